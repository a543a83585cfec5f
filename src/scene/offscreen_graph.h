// A graph drawn offscreen, as a 3D window shows it when it opens: the scene set up on the
// best offscreen device, the first frame drawn in the view asked for, the image read back.
// The command line's render and the benchmarks draw through it.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/outcome.h"
#include "scene/c3d_scene.h"

struct OffscreenGraphRequest {
    int width = 1280;
    int height = 1024;
    // The preset view the first frame shows.
    CameraMotion view = CameraMotion::HomeView;
    // The starting person's cards outlined, as the window shows them; the cards of this
    // person (a number) outlined as selected (the first of them), when set.
    bool markStart = false;
    std::optional<std::int32_t> select;
    // Or the card itself (a person may stand on several cards), as a window selected it.
    std::optional<std::size_t> selectCard;
    // A window's camera and tree frame, in place of the preset view.
    std::optional<ScenePose> pose;
    // The photos the cards show with the graph option "Portraits".
    std::shared_ptr<PortraitBook> portraits;
};

// What opening took: the device's name, and seconds to build the scene and to draw the first
// frame (its uploads included).
struct OffscreenGraphReport {
    std::string deviceName;
    double buildSeconds = 0;
    double firstFrameSeconds = 0;
};

// The scene of the graph with its first frame drawn (never null), or why it could not be
// opened: no device, or the first failure the scene met on the way. `errorBox` is the scene's
// from then on.
using OpenedGraph = Outcome<std::unique_ptr<C3DScene>>;
OpenedGraph OpenOffscreenGraph(std::shared_ptr<const Graph> graph,
                               const OffscreenGraphRequest& request, C3DScene::ErrorBox errorBox,
                               OffscreenGraphReport& report);
inline OpenedGraph OpenOffscreenGraph(Graph graph, const OffscreenGraphRequest& request,
                                      C3DScene::ErrorBox errorBox, OffscreenGraphReport& report) {
    return OpenOffscreenGraph(std::make_shared<const Graph>(std::move(graph)), request,
                              std::move(errorBox), report);
}

// What the scene's offscreen device shows, opaque.
QImage OffscreenGraphImage(C3DScene& scene);
