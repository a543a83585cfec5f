// Families that marry among themselves: royal92's bloodline from person 0, 20 generations up
// and down (891,502 cards for some 1,700 persons: one card for every line that reaches a
// person), the same graph with each person once, and 999/999 with each person once. For each:
// layout, scene build, first frame, frames at the home view and while zooming in from it,
// closing the scene, and the peak memory; beside them the floor, taken in turns run by run:
// 100,000 cards of the same graph with one shared label and no lines, each drawn as a solid
// however small (as the scene benchmark's floor), along the same camera paths, at 1280 x 1024
// offscreen.
// Run as: velkaro_collapse_bench royal92.ged
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/family_loading.h"
#include "layout/graph_layout.h"
#include "layout/graph_settings.h"
#include "rm/gl/offscreen_device.h"
#include "rm/mesh.h"
#include "scene/offscreen_graph.h"
#include "scene_bench_tools.h"

namespace {

constexpr int kRuns = 5;
constexpr int kPathFrames = 40;

// The camera's places, tick by tick, from the home view: still, or zooming in.
std::vector<rm::Vector> CameraPath(C3DScene& scene, bool zoomIn) {
    std::int64_t now = FrameClockNow();
    std::vector<rm::Vector> path;
    scene.Navigation().Set(CameraMotion::ZoomIn, zoomIn);
    for (int i = 0; i < kPathFrames; ++i) {
        scene.RequestRedraw();
        scene.RenderFrame(now += 16);
        rm::Vector at;
        scene.Camera()->GetPosition(scene.SceneFrame(), at);
        path.push_back(at);
    }
    scene.Navigation().Set(CameraMotion::ZoomIn, false);
    return path;
}

bool LayOut(const FamilyData& family, Graph& graph, int generations, bool once, std::size_t most) {
    C3DFilterDialogValue settings;
    settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    settings.m_nGenerationsAbove = generations;
    settings.m_nGenerationsBelow = generations;
    settings.m_eachPersonOnce = once;
    const CPerson& start = family.m_persons.at(0);
    settings.m_strStartPerson = StartPersonEntry(start.m_lastName, start.m_firstName, 0);
    graph = GraphLayout(family.m_persons, settings, most).Run();
    return !graph.cut;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velkaro_collapse_bench royal92.ged\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    FamilyData family;
    {
        std::ostringstream err;
        if (!LoadFamily(argv[1], family, err, nullptr, FamilyRecordLinks::Skip)) {
            std::fprintf(stderr, "%s", err.str().c_str());
            return 1;
        }
    }
    // The floor: the first 100,000 cards of the 20/20 graph, one label, no lines.
    Graph floorGraph;
    LayOut(family, floorGraph, 20, false, 100000);
    OffscreenGraphReport floorReport;
    std::unique_ptr<C3DScene> floor = OpenScene(floorGraph, floorReport);
    if (!floor) {
        return 1;
    }
    StripToFloor(*floor->TreeFrame());
    floorGraph = Graph{};

    struct Case {
        const char* name;
        int generations;
        bool once;
    };
    const Case graphs[] = {{"bloodline 20/20", 20, false},
                           {"bloodline 20/20, each person once", 20, true},
                           {"bloodline 999/999, each person once", 999, true}};
    for (const Case& g : graphs) {
        std::ofstream("/proc/self/clear_refs") << "5";
        Graph document;
        auto start = std::chrono::steady_clock::now();
        LayOut(family, document, g.generations, g.once, GraphLayout::kDefaultMaxPlacedPersons);
        const double layout = Seconds(start);
        OffscreenGraphReport report;
        std::unique_ptr<C3DScene> scene = OpenScene(document, report);
        if (!scene) {
            return 1;
        }
        const std::size_t cards = scene->CardCount();
        document = Graph{};
        // Home: the camera stays where the home view put it; zooming in: the keypad's plus
        // from there.
        const std::vector<rm::Vector> home = CameraPath(*scene, false);
        const std::vector<rm::Vector> zoom = CameraPath(*scene, true);
        const auto [homeMs, homeFloorMs] = FramesAlong(*scene, *floor, home, kRuns);
        const auto [zoomMs, zoomFloorMs] = FramesAlong(*scene, *floor, zoom, kRuns);
        // The longest the window waits to answer input while the user navigates: a frame
        // after one step of turning the graph (Page Up), the median of the runs.
        std::vector<double> turnRuns;
        for (int run = 0; run < kRuns; ++run) {
            scene->Navigation().Set(CameraMotion::RotateUp, true);
            const auto turnStart = std::chrono::steady_clock::now();
            scene->RenderFrame(FrameClockNow());
            static_cast<rm::gl::OffscreenDevice&>(*scene->Device()).Finish();
            turnRuns.push_back(Seconds(turnStart) * 1000.0);
            scene->Navigation().Set(CameraMotion::RotateUp, false);
        }
        const double turnMs = Median(turnRuns);
        const long peakKb = StatusKb("VmHWM:");
        start = std::chrono::steady_clock::now();
        scene->OnDestroy();
        scene.reset();
        const double closing = Seconds(start);
        const double opens = layout + report.buildSeconds + report.firstFrameSeconds;
        std::printf(
            "%s: %zu cards; layout %.2f s, build %.2f s, first frame %.2f s: opens in %.2f s "
            "(goal: %s); at home %.1f ms a frame, floor %.1f ms: %.2f of the floor; zooming in "
            "%.1f ms, floor %.1f ms: %.2f of the floor (goal: 1.00 or less where the graph is "
            "larger than the floor); a step of turning the graph %.0f ms (the longest wait for "
            "input while navigating; goal: under 200 ms); closes in %.3f s (goal: under 1 s); "
            "peak RSS %ld MB\n",
            g.name, cards, layout, report.buildSeconds, report.firstFrameSeconds, opens,
            g.once ? "under 1 s" : "under 10 s", homeMs, homeFloorMs, homeMs / homeFloorMs, zoomMs,
            zoomFloorMs, zoomMs / zoomFloorMs, turnMs, closing, peakKb / 1024);
        std::fflush(stdout);
    }
    return 0;
}
