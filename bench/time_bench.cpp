// Years along the height: royal92's bloodline 20/20 (891,502 cards) and a bloodline of the
// generated family of 1,000,000 cut at 100,000 cards, each laid out and opened in time and in
// generations, in the same run: the layout (medians of 5, the two taking turns), the scene's
// build and first frame, and frames at the home view and along a zoom from there towards the
// starting person (drawing only, the ruler following the camera; medians of 5 runs in turns).
// Each scene is seen along its own path: in time the graph is taller than in generations.
// Run as: velkaro_time_bench royal92.ged [family_1000000.ged]
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/family_loading.h"
#include "kinship/graph_request.h"
#include "rm/gl/offscreen_device.h"
#include "scene_bench_tools.h"

namespace {

constexpr int kRuns = 5;
constexpr int kPathFrames = 30;

// The camera's path: the home view, then on towards the tree frame's origin (the starting
// person) by a fortieth of the way a frame.
std::vector<rm::Vector> ZoomPath(C3DScene& scene) {
    rm::Vector home;
    scene.Camera()->GetPosition(scene.SceneFrame(), home);
    rm::Vector origin;
    scene.TreeFrame()->GetPosition(scene.SceneFrame(), origin);
    std::vector<rm::Vector> path;
    for (int i = 0; i < kPathFrames; ++i) {
        path.push_back(home + (origin - home) * (static_cast<float>(i) / 40.0f));
    }
    return path;
}

double MillisecondsAlong(C3DScene& scene, const std::vector<rm::Vector>& path) {
    auto& device = static_cast<rm::gl::OffscreenDevice&>(*scene.Device());
    const auto start = std::chrono::steady_clock::now();
    for (const rm::Vector& at : path) {
        PlaceCamera(scene, at);
        scene.RenderScene();
        device.Finish();
    }
    return Seconds(start) * 1000.0 / static_cast<double>(path.size());
}

void Measure(const char* name, GraphRequest request) {
    std::shared_ptr<const Graph> graphs[2];
    std::vector<double> layout[2];
    for (int run = 0; run < kRuns; ++run) {
        for (int years = 0; years < 2; ++years) {
            request.settings.m_years = years == 1;
            const auto start = std::chrono::steady_clock::now();
            graphs[years] = LayOutGraph(request);
            layout[years].push_back(Seconds(start) * 1000.0);
        }
    }
    const double layoutPlain = Median(layout[0]);
    const double layoutTime = Median(layout[1]);
    std::printf(
        "%s: %zu cards; laid out in %.0f ms in generations, %.0f ms in time: %.2f "
        "(goal at most 1.1)\n",
        name, graphs[1]->persons.size(), layoutPlain, layoutTime, layoutTime / layoutPlain);
    OffscreenGraphReport reports[2];
    std::unique_ptr<C3DScene> scenes[2];
    for (int years = 0; years < 2; ++years) {
        scenes[years] = OpenScene(*graphs[years], reports[years]);
        if (!scenes[years]) {
            return;
        }
    }
    std::printf(
        "  opened: built in %.2f s and %.2f s, first frame %.2f s and %.2f s "
        "(generations, time); %zu ruler labels\n",
        reports[0].buildSeconds, reports[1].buildSeconds, reports[0].firstFrameSeconds,
        reports[1].firstFrameSeconds, scenes[1]->Ruler().ShownLabels().size());
    std::vector<rm::Vector> homes[2];
    std::vector<rm::Vector> zooms[2];
    for (int years = 0; years < 2; ++years) {
        zooms[years] = ZoomPath(*scenes[years]);
        homes[years] = std::vector<rm::Vector>(kPathFrames, zooms[years].front());
    }
    std::vector<double> home[2];
    std::vector<double> zoom[2];
    for (int run = 0; run < kRuns; ++run) {
        for (int years = 0; years < 2; ++years) {
            home[years].push_back(MillisecondsAlong(*scenes[years], homes[years]));
            zoom[years].push_back(MillisecondsAlong(*scenes[years], zooms[years]));
        }
    }
    std::printf(
        "  a frame at home %.1f ms in generations, %.1f ms in time: %.2f of the rate; "
        "zooming in %.1f ms and %.1f ms: %.2f (goal 1.0 within noise)\n",
        Median(home[0]), Median(home[1]), Median(home[0]) / Median(home[1]), Median(zoom[0]),
        Median(zoom[1]), Median(zoom[0]) / Median(zoom[1]));
    for (auto& scene : scenes) {
        scene->OnDestroy();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velkaro_time_bench royal92.ged [family_1000000.ged]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    for (int i = 1; i < argc; ++i) {
        FamilyData family;
        std::ostringstream err;
        if (!LoadFamily(argv[i], family, err)) {
            std::fprintf(stderr, "%s", err.str().c_str());
            return 1;
        }
        const bool royal = i == 1;
        GraphRequest request;
        request.persons = &family.m_persons;
        request.lives = family.m_lifeEvents;
        request.settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
        request.settings.m_nGenerationsAbove = royal ? 20 : 999;
        request.settings.m_nGenerationsBelow = royal ? 20 : 999;
        request.startPerson = royal ? 0 : static_cast<std::int32_t>(family.m_persons.size() / 2);
        if (!royal) {
            request.maxPlacedPersons = 100000;
        }
        Measure(royal ? "royal92 bloodline 20/20" : "the generated family's bloodline", request);
    }
    return 0;
}
