/*
 * Checks the drawing path from mesh file to PNG with a small built-in family, so no family file is
 * needed. After the arguments, it makes the Qt application, then the OpenGL context, and then the
 * renderer and target that depend on it. One loaded mesh serves for both the labelled cards and
 * the lines between them. The finished scene is rendered into the target, whose pixels are copied
 * into an image and saved.
 */
#include "cli/render_test_command.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <charconv>
#include <filesystem>
#include <memory>

#include "rm/gl/offscreen.h"
#include "rm/gl/renderer.h"
#include "rm/mesh.h"
#include "rm/qt_image.h"

namespace {

constexpr const char* kUsage = "usage: velkaro-cli render-test -o OUT.png [--size WxH]\n";

// Where the program's meshes are: beside an installed program, else in the source tree.
std::vector<std::string> MeshFolders() {
    std::vector<std::string> folders;
    // A folder named by the environment goes first in the list; an unset variable gives null and
    // adds nothing.
    if (const char* data = std::getenv("VELKARO_DATA_DIR")) {
        folders.push_back(std::string(data) + "/meshes");
    }
    std::error_code error;
    // On Linux this link names the running program, so /usr/bin/velkaro-cli gives
    // /usr/share/velkaro/meshes. The error_code form does not throw, and a system without the link
    // just skips the folder.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        folders.push_back((exe.parent_path().parent_path() / "share/velkaro/meshes").string());
    }
    // The macro must be a string literal, since it is joined with the text beside it at compile
    // time.
    folders.push_back(VELKARO_SOURCE_RESOURCES "/meshes");
    return folders;
}

std::shared_ptr<rm::Texture> Label(const QString& text, QRgb background) {
    QImage image(256, 64, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 2));
    // The pen is 2 pixels wide and straddles the edge, so the frame is inset by 1 to stay inside
    // the 256 x 64 image.
    painter.drawRect(1, 1, 253, 61);
    QFont font("Liberation Sans");
    // Set in pixels, not points, so the text keeps its size whatever the screen resolution.
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(8, 4, 240, 56), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Ends the painting before the image is read for the texture.
    painter.end();
    auto texture = rm::TextureFromImage(image);
    texture->SetDecalTransparency(true);
    return texture;
}

// Splits at the first x and needs each part to be a number to its very end, from 16 to 8192:
// "800x600" passes, "800x600x2" fails at the second x and "20x8" is too low. A failed call may
// already have changed width, which does no harm as the caller then gives up.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto parse = [](std::string_view part, int& value) {
        const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        return result.ec == std::errc() && result.ptr == part.data() + part.size() && value >= 16 &&
               value <= 8192;
    };
    return parse(std::string_view(text).substr(0, x), width) &&
           parse(std::string_view(text).substr(x + 1), height);
}

}  // namespace

int RunRenderTestCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    std::string output;
    int width = 640;
    int height = 480;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // The test for a following argument keeps the index in range; a trailing -o ends in the
        // error branch.
        if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (args[i] == "--size" && i + 1 < args.size() &&
                   ParseSize(args[i + 1], width, height)) {
            ++i;
        } else {
            err << "velkaro-cli render-test: unexpected argument \"" << args[i] << "\"\n" << kUsage;
            return 2;
        }
    }
    if (output.empty()) {
        err << "velkaro-cli render-test: needs -o OUT.png\n" << kUsage;
        return 2;
    }
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt refers to these as long as the application lives. As locals declared before it, they are
    // destroyed after it.
    int argc = 1;
    char name[] = "velkaro-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    // Declared before the renderer and the target, so it outlives both; they work through its API.
    rm::gl::OffscreenContext context;
    std::string error;
    if (!context.Create(error)) {
        err << "velkaro-cli render-test: " << error << "\n";
        return 1;
    }
    rm::gl::Renderer renderer(context.GetApi());
    rm::gl::OffscreenTarget target(context.GetApi());
    if (!renderer.Initialize(error) || !target.Create(width, height, error)) {
        err << "velkaro-cli render-test: " << error << "\n";
        return 1;
    }

    rm::MeshBuilder builder;
    if (const rm::Result result = builder.Load("individual1.x", MeshFolders());
        rm::Failed(result)) {
        err << "velkaro-cli render-test: " << builder.LastError() << "\n";
        return 1;
    }
    auto scene = rm::Frame::CreateRoot();
    scene->SetSceneBackground({0, 0, 0, 1});
    scene->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
    rm::Frame* camera = scene->CreateChild();
    // The cards stand at z = 0, so they are 7 units in front of the camera.
    camera->SetPosition(nullptr, 0, 0, -7);

    // Two generations: parents side by side above three children, and the lines between.
    const struct {
        float x, y;
        const char* text;
        QRgb color;
    } persons[] = {
        {-1.1f, 1.2f, "Arthur Lindqvist\nb. 1880/03/12", qRgb(50, 50, 255)},
        {1.1f, 1.2f, "Elin Berg\nb. 1884//", qRgb(200, 50, 50)},
        {-2.2f, -1.0f, "Karl Arthur\nb. 1907/07/05", qRgb(50, 50, 255)},
        {0.0f, -1.0f, "M\xC3\xA4rta\nb. 1910/08/30", qRgb(200, 50, 50)},
        {2.2f, -1.0f, "Nils\nb. 1912//", qRgb(50, 50, 255)},
    };
    for (const auto& p : persons) {
        // Each card gets its own mesh because each carries its own label texture.
        std::shared_ptr<rm::Mesh> card;
        builder.CreateMesh(card);
        card->SetGroupTexture(0, Label(QString::fromUtf8(p.text), p.color));
        rm::Frame* frame = scene->CreateChild();
        frame->AddVisual(card);
        frame->SetPosition(nullptr, p.x, p.y, 0);
    }
    const auto line = [&](float x, float y, float length, bool vertical, rm::Color color) {
        std::shared_ptr<rm::Mesh> bar;
        builder.CreateMesh(bar);
        const float thickness = 0.05f;
        // The wanted size is divided by 1.8 across and 0.45 up, the mesh's size as taken here, to
        // get scale factors. A level line of length 4.4 is scaled by about 2.44 across and 0.11
        // up.
        bar->Scale(vertical ? thickness / 1.8f : length / 1.8f,
                   vertical ? length / 0.45f : thickness / 0.45f, 0.2f);
        bar->SetGroupColor(0, color);
        bar->SetGroupColor(1, color);
        rm::Frame* frame = scene->CreateChild();
        frame->AddVisual(bar);
        // At z = 0.1 a line lies slightly farther from the camera than the cards, so they cover it
        // where they overlap.
        frame->SetPosition(nullptr, x, y, 0.1f);
    };
    // Runs from x = -0.2 to 0.2, the gap between the parents: their centres are at 1.1 either side
    // and half a card is 0.9.
    line(0, 1.2f, 0.4f, false, {1, 1, 0, 1});      // marriage
    // Centred at 0.19, it reaches from about 0.97, the parents' lower edge, down to about -0.59,
    // where it meets the siblings' line.
    line(0, 0.19f, 1.55f, true, {0, 1, 0, 1});     // child
    // Spans x = -2.2 to 2.2, the centres of the outer children.
    line(0, -0.6f, 4.4f, false, {0, 0.8f, 1, 1});  // siblings

    // Rendering goes to the bound target, so this has to come before Render.
    target.Bind();
    if (rm::Failed(renderer.Render(*scene, *camera, {1.0f, 100.0f, 0.5f}, width, height))) {
        err << "velkaro-cli render-test: rendering failed\n";
        return 1;
    }
    const std::vector<std::uint32_t> pixels = target.ReadPixels();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Copied row by row, with scanLine giving each row's own start in the image. At width 640,
        // row 2 begins at pixel 1280.
        std::copy(pixels.begin() + y * width, pixels.begin() + (y + 1) * width,
                  reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    // The format is named, so the file is a PNG whatever its extension.
    if (!image.save(QString::fromStdString(output), "PNG")) {
        err << "velkaro-cli render-test: cannot write \"" << output << "\"\n";
        return 1;
    }
    out << "Rendered " << width << " x " << height << " with " << context.RendererName() << " to \""
        << output << "\".\n";
    return 0;
}
