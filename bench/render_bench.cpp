// Frames per second of the offscreen renderer at 1280 x 1024 with N labelled cards and N
// lines, and the time and memory to make their labels; beside it the floor: the same N cards
// with one shared label and no lines.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

#include "rm/device.h"
#include "rm/gl/offscreen_device.h"
#include "rm/qt_image.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// A person's label; `small` gives the 64 x 16 image a far person gets instead (100,000 full
// labels would take 6 GiB at 32 bits).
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

struct Scene {
    std::unique_ptr<rm::Frame> root;
    rm::Frame* camera = nullptr;
};

// N cards in a square grid, each with its own label (or one shared), and N bars, all below
// one tree frame as the 3D window builds them.
Scene BuildScene(rm::Root& root, int persons, bool ownLabels, bool lines) {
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
        card->SetGroupTexture(0, ownLabels ? Label(i, persons > 10000) : shared);
        rm::Frame* frame = tree->CreateChild();
        frame->AddVisual(card);
        const float x = static_cast<float>(i % side) * 2.1f;
        const float y = static_cast<float>(i / side) * 1.1f;
        frame->SetPosition(nullptr, x, y, 0);
        if (lines) {
            std::shared_ptr<rm::Mesh> bar;
            lineBuilder->CreateMesh(bar);
            bar->Scale(1, 15, 1);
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

void RunFrames(benchmark::State& state, bool ownLabels, bool lines) {
    rm::Root root;
    root.AddSearchPath(VELKARO_SOURCE_RESOURCES "/meshes");
    std::vector<rm::DeviceInfo> devices;
    root.EnumerateOffscreenDevices(devices);
    std::unique_ptr<rm::Device> device;
    if (devices.empty() ||
        rm::Failed(root.CreateOffscreenDevice(devices[0].identifier, kWidth, kHeight, device))) {
        state.SkipWithError("no offscreen OpenGL device");
        return;
    }
    Scene scene = BuildScene(root, static_cast<int>(state.range(0)), ownLabels, lines);
    std::unique_ptr<rm::Viewport> viewport;
    root.CreateViewport(*device, *scene.camera, 0, 0, kWidth, kHeight, viewport);
    viewport->SetBack(5000.0f);
    auto& offscreen = static_cast<rm::gl::OffscreenDevice&>(*device);
    viewport->Render(*scene.root);  // uploads everything once
    // The camera flies on a little each frame, as in the window.
    float step = 0.01f;
    for (auto _ : state) {
        scene.camera->AddTranslation(rm::Combine::Before, 0, 0, step);
        step = -step;
        viewport->Render(*scene.root);
        offscreen.Finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LabelledCardsAndLines(benchmark::State& state) {
    RunFrames(state, true, true);
}
void BM_Floor_SharedLabelNoLines(benchmark::State& state) {
    RunFrames(state, false, false);
}

void BM_MakeLabels(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::shared_ptr<rm::Texture>> labels;
        for (int i = 0; i < state.range(0); ++i) {
            labels.push_back(Label(i));
        }
        benchmark::DoNotOptimize(labels.data());
    }
    state.counters["MiB"] = static_cast<double>(state.range(0)) * 256 * 64 * 4 / (1 << 20);
}

BENCHMARK(BM_MakeLabels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// At 100,000 the labels are the small ones.
BENCHMARK(BM_LabelledCardsAndLines)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_SharedLabelNoLines)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
