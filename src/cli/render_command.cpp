#include "cli/render_command.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <memory>

#include "cli/layout_command.h"
#include "family/file_io.h"
#include "layout/graph_options.h"
#include "rm/gl/offscreen_device.h"
#include "scene/c3d_scene.h"
#include "scene/device_choice.h"
#include "scene/scene_memory.h"

namespace {

std::string Usage() {
    std::vector<std::string> items = {"-o OUT.png", "[layout options, see layout --help]",
                                      "[--view home|top|side|front]", "[--size WxH]"};
    for (std::string& item : GraphOptionsUsage(false)) {
        items.push_back(std::move(item));
    }
    return UsageText("velkaro-cli render FILE", items);
}

class RenderDocument : public CVelkaroDocData {};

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

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    LayoutOptions options;
    options.layoutOnly = false;  // the options of the picture as well
    std::string path;
    std::string output;
    std::string view = "home";
    int width = 1280;
    int height = 1024;
    const std::string problem = ParseLayoutArguments(
        args, options, path,
        [&](const std::string& option, const std::string& value) -> std::optional<std::string> {
            if (option == "-o") {
                output = value;
            } else if (option == "--view") {
                if (value != "home" && value != "top" && value != "side" && value != "front") {
                    return "--view is home, top, side or front";
                }
                view = value;
            } else if (option == "--size") {
                if (!ParseSize(value, width, height)) {
                    return "--size is WIDTHxHEIGHT, each from 16 to 8192";
                }
            } else {
                return "unknown option \"" + option + "\"";
            }
            return std::nullopt;
        });
    if (problem == kHelpRequested) {
        out << Usage();
        return 0;
    }
    if (!problem.empty() || output.empty()) {
        err << "velkaro-cli render: " << (problem.empty() ? "needs -o OUT.png" : problem) << "\n"
            << Usage();
        return 2;
    }
    RenderDocument document;
    if (!LoadAndLayOut(path, options, document, err, "render")) {
        return 1;
    }
    // Refused before anything is built: a graph beyond the budget would run for minutes and
    // could take all the machine's memory.
    const std::uint64_t needed =
        EstimatedSceneBytes(document.m_graphPersons.size(), document.m_graphRelationships.size());
    if (needed > SceneMemoryBudget()) {
        err << "velkaro-cli render: "
            << GraphTooLargeText(document.m_graphPersons.size(), needed, SceneMemoryBudget())
            << " (--above, --below), or --max-persons sets how many it may place\n";
        return 1;
    }

    // Fonts need a GUI application; the offscreen platform needs no display.
    std::unique_ptr<QGuiApplication> application;
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "velkaro-cli";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }

    bool failed = false;
    C3DScene scene(document, [&](const std::string& text) {
        err << "velkaro-cli render: " << text << "\n";
        failed = true;
    });
    scene.InitializeMembers();
    scene.SetMeshSearchPath();
    failed = false;  // a missing setting is no failure while the meshes are found
    if (!scene.CreateFrames()) {
        return 1;
    }
    std::vector<rm::DeviceInfo> devices;
    std::string why;
    if (rm::Failed(scene.GetRoot().EnumerateOffscreenDevices(devices, &why))) {
        err << "velkaro-cli render: no OpenGL 3.3 device to render with (" << why << ")\n";
        return 1;
    }
    const DriverTable drivers = ChooseDrivers(devices, 32);
    if (drivers.current < 0) {
        err << "velkaro-cli render: no OpenGL 3.3 device to render with\n";
        return 1;
    }
    const std::string& device = drivers.identifiers[static_cast<std::size_t>(drivers.current)];
    if (rm::Failed(scene.CreateDeviceAndView(device, width, height)) || !scene.BuildScene() ||
        !scene.SetStateOptions() || failed) {
        return 1;
    }
    // BuildScene asked for the home view; another view replaces it.
    if (view != "home") {
        scene.m_bHomeView = false;
        (view == "top"    ? scene.m_bTopView
         : view == "side" ? scene.m_bSideView
                          : scene.m_bFrontView) = true;
    }
    if (!scene.RenderFrame(FrameClockNow()) || failed) {
        return 1;
    }
    auto& offscreen = static_cast<rm::gl::OffscreenDevice&>(*scene.m_pDevice);
    const std::vector<std::uint32_t> pixels = offscreen.ReadPixels();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * width,
                  reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    // The image as shown: opaque, whatever alpha the background was cleared with.
    image = image.convertToFormat(QImage::Format_RGB32);
    // Encoded in memory, then written as documents are: a full disk leaves the earlier image.
    QByteArray png;
    QBuffer buffer(&png);
    std::string error;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        err << "velkaro-cli render: cannot encode the image as PNG\n";
        return 1;
    }
    if (!WriteFileAtomically(output, std::string_view(png.constData(), png.size()), error)) {
        err << "velkaro-cli render: " << error << "\n";
        return 1;
    }
    out << "Rendered " << document.m_graphPersons.size() << " persons and "
        << document.m_graphRelationships.size() << " lines, " << width << " x " << height
        << ", with " << drivers.names[static_cast<std::size_t>(drivers.current)] << " to \""
        << output << "\".\n";
    return 0;
}
