// The 3D graph as the window opens it: bloodline graphs from a generated family, cut at
// 1,000, 10,000 and 100,000 persons; the time to build its scene (labels, meshes, frames),
// the first frame (uploads) and the frames per second after, at 1280 x 1024 offscreen.
// The generator's families give no single graph of 100,000 (their largest bloodline has some
// 35,000 persons): graphs from further start persons are laid out beside the first until
// there are enough, as a user comparing several lineages would see them.
// Frames per second come from the wall clock, as medians of five runs along a zoom-out of 150
// frames from the home view; beside them the bare floor, taking turns with the graph run by
// run: the same cards at the same places with one shared label and no lines, each drawn as a
// solid however small, in a scene of its own along the same camera path.
// Run as: velkaro_scene_bench FAMILY.velk START[,START...] [PERSONS...]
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
constexpr double kRunSeconds = 1.0;

// Milliseconds a frame, the median of the runs, and the longest single frame (a frame that
// waits for label work shows as a stall however good the median): `frame` draws one frame
// and says whether it did.
struct FrameTimes {
    double median = 0;
    double longest = 0;
};

template <typename DrawOne>
FrameTimes MillisecondsPerFrame(rm::gl::OffscreenDevice& device, DrawOne frame) {
    std::vector<double> runs;
    double longest = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (Seconds(start) < kRunSeconds || frames < 3) {
            const auto frameStart = std::chrono::steady_clock::now();
            const bool drawn = frame();
            device.Finish();
            if (drawn) {
                ++frames;
                longest = std::max(longest, Seconds(frameStart) * 1000.0);
            }
        }
        runs.push_back(Seconds(start) * 1000.0 / frames);
    }
    return FrameTimes{Median(runs), longest};
}

// Frames along a camera path, taking turns with the floor run by run (a machine that changes
// speed during the measurement does so for both): `frameAt` draws one frame from a point.
constexpr int kPathFrames = 150;

template <typename DrawAt>
void RunPath(rm::gl::OffscreenDevice& device, const std::vector<rm::Vector>& path, DrawAt frameAt,
             std::vector<double>& runs, double& longest) {
    const auto start = std::chrono::steady_clock::now();
    for (const rm::Vector& at : path) {
        const auto frameStart = std::chrono::steady_clock::now();
        frameAt(at);
        device.Finish();
        longest = std::max(longest, Seconds(frameStart) * 1000.0);
    }
    runs.push_back(Seconds(start) * 1000.0 / static_cast<double>(path.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velkaro_scene_bench FAMILY START [PERSONS...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::vector<long long> sizes;
    for (int i = 3; i < argc; ++i) {
        sizes.push_back(std::stoll(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {1000, 10000, 100000};
    }
    std::vector<long long> starts;
    for (std::stringstream list(argv[2]); list.good();) {
        std::string item;
        std::getline(list, item, ',');
        starts.push_back(std::stoll(item));
    }
    // The family is read once, as the program reads it once for all its graphs.
    VelkaroDocData family;
    auto start = std::chrono::steady_clock::now();
    {
        std::ostringstream err;
        if (!LoadFamily(argv[1], family, err, nullptr, FamilyRecordLinks::Skip)) {
            std::fprintf(stderr, "%s", err.str().c_str());
            return 1;
        }
    }
    const double load = Seconds(start);
    for (const long long persons : sizes) {
        // Each graph's peak on its own: the kernel starts the peak again from now (a refusal
        // leaves the peak of the whole run, which the figures then say).
        std::ofstream("/proc/self/clear_refs") << "5";
        Graph document;
        start = std::chrono::steady_clock::now();
        float left = 0;
        for (const long long startPerson : starts) {
            const auto placed = static_cast<long long>(document.persons.size());
            if (placed >= persons || startPerson < 0 ||
                static_cast<std::size_t>(startPerson) >= family.m_persons.size()) {
                break;
            }
            const CPerson& first = family.m_persons[static_cast<std::size_t>(startPerson)];
            family.m_settings = C3DFilterDialogValue{};
            family.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
            family.m_settings.m_nGenerationsAbove = 999;
            family.m_settings.m_nGenerationsBelow = 999;
            family.m_settings.m_strStartPerson =
                StartPersonEntry(first.m_lastName, first.m_firstName, startPerson);
            const Graph part = GraphLayout(family.m_persons, family.m_settings,
                                           static_cast<std::size_t>(persons - placed))
                                   .Run();
            float right = left;
            for (CGraphPerson p : part.persons) {
                p.m_x += left;
                right = std::max(right, p.m_x);
                document.persons.push_back(p);
            }
            for (CGraphRelationship r : part.relationships) {
                r.m_x1 += left;
                r.m_x2 += left;
                document.relationships.push_back(r);
            }
            left = right + 3;
            document.settings = part.settings;
        }
        const double layout = Seconds(start);
        const long beforeKb = StatusKb("VmRSS:");
        OffscreenGraphReport report;
        const std::unique_ptr<C3DScene> opened = OpenScene(document, report);
        if (!opened) {
            return 1;
        }
        C3DScene& scene = *opened;
        const double build = report.buildSeconds;
        const double first = report.firstFrameSeconds;
        auto& device = static_cast<rm::gl::OffscreenDevice&>(*scene.Device());
        // The camera's path: the window's ticks, 16 ms apart, while the camera zooms out from
        // the home view. Label detail follows the camera as it does in the window.
        std::int64_t now = FrameClockNow();
        rm::Vector home;
        scene.Camera()->GetPosition(scene.SceneFrame(), home);
        scene.Navigation().Set(CameraMotion::ZoomOut, true);
        std::vector<rm::Vector> path;
        for (int i = 0; i < kPathFrames; ++i) {
            scene.RequestRedraw();
            scene.RenderFrame(now += 16);
            device.Finish();
            rm::Vector at;
            scene.Camera()->GetPosition(scene.SceneFrame(), at);
            path.push_back(at);
        }
        scene.Navigation().Set(CameraMotion::ZoomOut, false);
        // Picking: the card under the pointer, at pixels spread over the view.
        std::vector<double> picks;
        std::size_t picked = 0;
        const int width = scene.Viewport()->GetWidth();
        const int height = scene.Viewport()->GetHeight();
        for (int i = 0; i < 41; ++i) {
            const auto pickStart = std::chrono::steady_clock::now();
            picked += scene.CardAt(width * (i % 7 + 1) / 8, height * (i % 5 + 1) / 6) ? 1 : 0;
            picks.push_back(Seconds(pickStart) * 1000);
        }
        std::sort(picks.begin(), picks.end());
        // Flying in from the home view to the starting person's card, in 60 frames: persons
        // come near and get their full labels.
        PlaceCamera(scene, {home.x, home.y, home.z});
        rm::Vector from;
        rm::Vector direction;
        rm::Vector up;
        scene.Camera()->GetPosition(scene.TreeFrame(), from);
        scene.Camera()->GetOrientation(scene.TreeFrame(), direction, up);
        const rm::Vector to = direction * -40.0f;  // the card ahead, in the middle of the view
        int step = 0;
        std::size_t mostFull = 0;  // full labels at most at a time
        const FrameTimes flyIn = MillisecondsPerFrame(device, [&] {
            const float t = std::min(1.0f, static_cast<float>(step++) / 60);
            const rm::Vector at = from + (to - from) * t;
            PlaceCamera(scene, scene.TreeFrame()->WorldTransform().TransformPoint(at));
            const std::uint64_t before = scene.FramesDrawn();
            scene.RequestRedraw();
            scene.RenderFrame(now += 16);
            mostFull = std::max(mostFull, scene.FullLabelCount());
            return scene.FramesDrawn() > before;
        });
        const long peakKb = StatusKb("VmHWM:");
        const long windowKb = StatusKb("VmRSS:") - beforeKb;
        // The floor in a scene of its own, along the same path.
        OffscreenGraphReport floorReport;
        const std::unique_ptr<C3DScene> floorScene = OpenScene(document, floorReport);
        if (!floorScene) {
            return 1;
        }
        StripToFloor(*floorScene->TreeFrame());
        auto& floorDevice = static_cast<rm::gl::OffscreenDevice&>(*floorScene->Device());
        std::vector<double> graphRuns;
        std::vector<double> floorRuns;
        FrameTimes graph;
        double floorLongest = 0;
        for (int run = 0; run < kRuns; ++run) {
            RunPath(
                device, path,
                [&](const rm::Vector& at) {
                    PlaceCamera(scene, at);
                    scene.RequestRedraw();
                    scene.RenderFrame(now += 16);
                },
                graphRuns, graph.longest);
            RunPath(
                floorDevice, path,
                [&](const rm::Vector& at) {
                    PlaceCamera(*floorScene, at);
                    floorScene->RenderScene();
                },
                floorRuns, floorLongest);
        }
        graph.median = Median(graphRuns);
        const double floorMs = Median(floorRuns);
        const double graphMs = graph.median;
        std::printf(
            "%7zu persons %7zu lines: family read in %.2f s, layout %.2f s, build %.2f s, first "
            "frame %.2f s (opens in %.2f s with the read); %.1f fps (%.1f ms, longest frame "
            "%.0f ms), floor %.1f fps (%.1f ms): %.2f of the floor; peak RSS %ld MB, the "
            "graph's window %ld MB; flying in %.1f fps, longest frame %.0f ms, up to %zu full "
            "labels; picking a card %.2f ms (longest %.2f ms, %zu of %zu pixels on a card)\n",
            document.persons.size(), document.relationships.size(), load, layout, build, first,
            load + layout + build + first, 1000.0 / graphMs, graphMs, graph.longest,
            1000.0 / floorMs, floorMs, floorMs / graphMs, peakKb / 1024, windowKb / 1024,
            1000.0 / flyIn.median, flyIn.longest, mostFull, picks[picks.size() / 2], picks.back(),
            picked, picks.size());
        std::fflush(stdout);
    }
    return 0;
}
