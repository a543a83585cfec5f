// Frames of the offscreen renderer at 1280 x 1024, timed by the wall clock (the renderer
// works on other threads, so the main thread's processor time says little), as medians of
// five runs, the kinds taking turns run by run. For N cards each: the floor (the cards with one
// shared label: one texture page, one instanced draw, no lines), the cards with a label each, and
// the same with N lines; every figure with its speed as a share of the floor's, measured in the
// same run.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "rm/device.h"
#include "rm/gl/offscreen_device.h"
#include "rm/qt_image.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kRuns = 5;
constexpr double kRunSeconds = 1.0;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A person's label; `small` gives the 64 x 16 image a far person gets instead.
std::shared_ptr<rm::Texture> Label(int number, bool small = false) {
    QImage image(256, 64, QImage::Format_ARGB32);
    image.fill(number % 2 ? qRgb(50, 50, 255) : qRgb(200, 50, 50));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font("Liberation Sans");
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(4, 18, QString("Person %1").arg(number));
    painter.drawText(4, 38, "Surname");
    painter.drawText(4, 58, "b. 1917/05/29 d. 1990/01/01");
    painter.end();
    if (small) {
        image = image.scaled(64, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    auto texture = rm::TextureFromImage(image);
    texture->SetDecalTransparency(true);
    return texture;
}

enum class Kind { Floor, Cards, CardsAndLines };

struct Scene {
    std::unique_ptr<rm::Frame> root;
    rm::Frame* camera = nullptr;
};

// N cards in a square grid below one tree frame, as the 3D window builds them; labels of
// their own beyond 10,000 are the small ones (100,000 full labels would take 6 GiB).
Scene BuildScene(rm::Root& root, int persons, Kind kind) {
    Scene scene;
    scene.root = rm::Frame::CreateRoot();
    scene.root->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
    std::unique_ptr<rm::MeshBuilder> builder;
    root.CreateMeshBuilder(builder);
    builder->Load("individual1.x");
    std::unique_ptr<rm::MeshBuilder> lineBuilder;
    root.CreateMeshBuilder(lineBuilder);
    lineBuilder->Load("Child_Line.x");
    lineBuilder->SetColorRGB(1.0f, 0.9f, 0.33f);
    const int side = static_cast<int>(std::ceil(std::sqrt(persons)));
    const std::shared_ptr<rm::Texture> shared = Label(0);
    rm::Frame* tree = scene.root->CreateChild();
    for (int i = 0; i < persons; ++i) {
        std::shared_ptr<rm::Mesh> card;
        builder->CreateMesh(card);
        card->SetGroupTexture(0, kind == Kind::Floor ? shared : Label(i, persons > 10000));
        rm::Frame* frame = tree->CreateChild();
        frame->AddVisual(card);
        const float x = static_cast<float>(i % side) * 2.1f;
        const float y = static_cast<float>(i / side) * 1.1f;
        frame->SetPosition(nullptr, x, y, 0);
        if (kind == Kind::CardsAndLines) {
            std::shared_ptr<rm::Mesh> bar;
            lineBuilder->CreateMesh(bar);
            bar->Scale(1, 15, 1);
            bar->SetLineWhenThin(true);  // as the 3D window's lines are
            rm::Frame* lineFrame = tree->CreateChild();
            lineFrame->AddVisual(bar);
            lineFrame->SetPosition(nullptr, x, y - 0.5f, 0);
        }
    }
    scene.camera = scene.root->CreateChild();
    const float middle = static_cast<float>(side) * 1.05f;
    scene.camera->SetPosition(nullptr, middle, middle * 0.5f, -static_cast<float>(side) * 2.2f);
    return scene;
}

struct Timing {
    double msPerFrame = 0;
    int drawCalls = 0;
};

// One kind of scene on a device of its own (the renderer keeps what it drew from frame to
// frame, so scenes taking turns on one device would be built again at every turn).
struct Bench {
    Scene scene;
    std::unique_ptr<rm::Device> device;
    std::unique_ptr<rm::Viewport> viewport;
    float step = 0.01f;
    std::vector<double> runs;
};

bool Prepare(rm::Root& root, const std::string& identifier, int persons, Kind kind, Bench& bench) {
    if (rm::Failed(root.CreateOffscreenDevice(identifier, kWidth, kHeight, bench.device))) {
        return false;
    }
    bench.scene = BuildScene(root, persons, kind);
    root.CreateViewport(*bench.device, *bench.scene.camera, 0, 0, kWidth, kHeight, bench.viewport);
    bench.viewport->SetBack(5000.0f);
    bench.viewport->Render(*bench.scene.root);  // uploads everything once
    static_cast<rm::gl::OffscreenDevice&>(*bench.device).Finish();
    return true;
}

// One run: frames for a second while the camera flies on a little each frame, as in the
// window.
void Run(Bench& bench) {
    auto& offscreen = static_cast<rm::gl::OffscreenDevice&>(*bench.device);
    const Clock::time_point start = Clock::now();
    int frames = 0;
    while (Seconds(start) < kRunSeconds || frames < 3) {
        bench.scene.camera->AddTranslation(rm::Combine::Before, 0, 0, bench.step);
        bench.step = -bench.step;
        bench.viewport->Render(*bench.scene.root);
        offscreen.Finish();
        ++frames;
    }
    bench.runs.push_back(Seconds(start) * 1000.0 / frames);
}

Timing Result(Bench& bench) {
    return {Median(bench.runs),
            static_cast<rm::gl::OffscreenDevice&>(*bench.device).GetRenderer().LastDrawCalls()};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    rm::Root root;
    root.AddSearchPath(VELKARO_SOURCE_RESOURCES "/meshes");
    std::vector<rm::DeviceInfo> devices;
    root.EnumerateOffscreenDevices(devices);
    if (devices.empty()) {
        std::fprintf(stderr, "velkaro_render_bench: no offscreen OpenGL device\n");
        return 1;
    }
    for (const int persons : {1000, 10000, 100000}) {
        // The kinds take turns run by run, so that a machine that slows down or speeds up
        // during the measurement does so for all three alike.
        Bench benches[3];
        const Kind kinds[3] = {Kind::Floor, Kind::Cards, Kind::CardsAndLines};
        for (int k = 0; k < 3; ++k) {
            if (!Prepare(root, devices[0].identifier, persons, kinds[k], benches[k])) {
                std::fprintf(stderr, "velkaro_render_bench: no offscreen OpenGL device\n");
                return 1;
            }
        }
        for (int run = 0; run < kRuns; ++run) {
            for (Bench& bench : benches) {
                Run(bench);
            }
        }
        const Timing floor = Result(benches[0]);
        const Timing cards = Result(benches[1]);
        const Timing all = Result(benches[2]);
        const auto line = [&](const char* what, const Timing& t) {
            std::printf("%7d %-24s %8.2f ms/frame %7.1f fps %5d draws  %.2f of the floor\n",
                        persons, what, t.msPerFrame, 1000.0 / t.msPerFrame, t.drawCalls,
                        floor.msPerFrame / t.msPerFrame);
        };
        line("floor (one shared label)", floor);
        line("cards, own labels", cards);
        line("cards and lines", all);
        std::printf("%7d lines add %.0f%% to the frame of the cards\n", persons,
                    100.0 * (all.msPerFrame - cards.msPerFrame) / cards.msPerFrame);
    }
    // Making labels: the painting and the images the cards hold.
    for (const int count : {1000, 10000}) {
        const Clock::time_point start = Clock::now();
        std::vector<std::shared_ptr<rm::Texture>> labels;
        for (int i = 0; i < count; ++i) {
            labels.push_back(Label(i));
        }
        std::printf("%7d labels made in %.0f ms, %.0f MiB of images\n", count,
                    Seconds(start) * 1000.0, static_cast<double>(count) * 256 * 64 * 4 / (1 << 20));
    }
    return 0;
}
