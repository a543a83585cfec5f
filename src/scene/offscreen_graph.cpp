#include "scene/offscreen_graph.h"

#include <chrono>

#include "rm/gl/offscreen_device.h"
#include "scene/device_choice.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

OpenedGraph OpenOffscreenGraph(std::shared_ptr<const Graph> graph,
                               const OffscreenGraphRequest& request, C3DScene::ErrorBox errorBox,
                               OffscreenGraphReport& report) {
    // While it opens, the scene's first failure is what the opening failed of.
    std::optional<Failure> first;
    const auto failed = [&first] { return first.has_value(); };
    auto scene = std::make_unique<C3DScene>(std::move(graph), [&first](const std::string& text) {
        if (!first) {
            first = Fail(text);
        }
    });
    const auto refused = [&first] { return first ? *first : Fail("the graph could not be drawn"); };
    scene->InitializeMembers();
    scene->SetPortraits(request.portraits);
    scene->SetMeshSearchPath();
    first.reset();  // a missing setting is no failure while the meshes are found
    if (!scene->CreateFrames()) {
        return refused();
    }
    std::vector<rm::DeviceInfo> devices;
    std::string why;
    if (rm::Failed(scene->GetRoot().EnumerateOffscreenDevices(devices, &why))) {
        return Fail("no OpenGL 3.3 device to render with (" + why + ")");
    }
    const DriverTable drivers = ChooseDrivers(devices, 32);
    if (drivers.current < 0) {
        return Fail("no OpenGL 3.3 device to render with");
    }
    const auto current = static_cast<std::size_t>(drivers.current);
    report.deviceName = drivers.names[current];
    auto start = std::chrono::steady_clock::now();
    if (rm::Failed(scene->CreateDeviceAndView(drivers.identifiers[current], request.width,
                                              request.height)) ||
        !scene->BuildScene() || !scene->SetStateOptions() || failed()) {
        return refused();
    }
    report.buildSeconds = SecondsSince(start);
    scene->SetStartMarked(request.markStart);
    if (request.select) {
        for (std::size_t card = 0; card < scene->CardCount(); ++card) {
            if (scene->CardNumber(card) == *request.select) {
                scene->SelectCard(card);
                break;
            }
        }
    }
    if (request.selectCard && *request.selectCard < scene->CardCount()) {
        scene->SelectCard(*request.selectCard);
    }
    // BuildScene asked for the home view; another view or a window's pose replaces it.
    if (request.pose) {
        scene->Navigation().Set(CameraMotion::HomeView, false);
        if (!scene->SetPose(*request.pose)) {
            return Fail("the window's camera could not be taken over");
        }
    } else if (request.view != CameraMotion::HomeView) {
        scene->Navigation().Set(CameraMotion::HomeView, false);
        scene->Navigation().Set(request.view, true);
    }
    start = std::chrono::steady_clock::now();
    if (!scene->RenderFrame(FrameClockNow()) || failed()) {
        return refused();
    }
    // A picture shows the full labels the window would show once they are painted.
    if (scene->FinishLabels() && (rm::Failed(scene->RenderScene()) || failed())) {
        return refused();
    }
    static_cast<rm::gl::OffscreenDevice&>(*scene->Device()).Finish();
    report.firstFrameSeconds = SecondsSince(start);
    // The box above refers to this function's own variables: from now on the caller's.
    scene->SetErrorBox(std::move(errorBox));
    return scene;
}

QImage OffscreenGraphImage(C3DScene& scene) {
    // The cast is unchecked: the scene's device must be an OffscreenDevice.
    auto& device = static_cast<rm::gl::OffscreenDevice&>(*scene.Device());
    const std::vector<std::uint32_t> pixels = device.ReadPixels();
    const int width = device.GetWidth();
    const int height = device.GetHeight();
    QImage image(width, height, QImage::Format_ARGB32);
    // Pixels lie row after row without gaps; at width 1280, row 2 is elements 2560 to 3839.
    // scanLine finds where each row starts in the image.
    for (int y = 0; y < height; ++y) {
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * width,
                  reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    // The image as shown: opaque, whatever alpha the background was cleared with.
    return image.convertToFormat(QImage::Format_RGB32);
}
