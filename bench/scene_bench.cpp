// The 3D graph as the window opens it: bloodline graphs from a generated family, cut at
// 1,000, 10,000 and 100,000 persons; the time to build its scene (labels, meshes, frames),
// the first frame (uploads) and the frames per second after, at 1280 x 1024 offscreen.
// The generator's families give no single graph of 100,000 (their largest bloodline has some
// 35,000 persons): graphs from further start persons are laid out beside the first until
// there are enough, as a user comparing several lineages would see them.
// Run as: velkaro_scene_bench FAMILY.velk START[,START...] [PERSONS...]
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/layout_command.h"
#include "rm/gl/offscreen_device.h"
#include "scene/offscreen_graph.h"

namespace {

class Document : public CVelkaroDocData {};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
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
    for (const long long persons : sizes) {
        Document document;
        auto start = std::chrono::steady_clock::now();
        float left = 0;
        for (const long long startPerson : starts) {
            const auto placed = static_cast<long long>(document.m_graphPersons.size());
            if (placed >= persons) {
                break;
            }
            Document part;
            LayoutOptions options;
            options.settings.m_nGraphType = 3;
            options.settings.m_nGenerationsAbove = 999;
            options.settings.m_nGenerationsBelow = 999;
            options.start = startPerson;
            options.maxPersons = persons - placed;
            std::ostringstream err;
            if (!LoadAndLayOut(argv[1], options, part, err, "bench")) {
                std::fprintf(stderr, "%s", err.str().c_str());
                return 1;
            }
            float right = left;
            for (CGraphPerson p : part.m_graphPersons) {
                p.m_x += left;
                right = std::max(right, p.m_x);
                document.m_graphPersons.push_back(p);
            }
            for (CGraphRelationship r : part.m_graphRelationships) {
                r.m_x1 += left;
                r.m_x2 += left;
                document.m_graphRelationships.push_back(r);
            }
            left = right + 3;
            document.m_settings = part.m_settings;
        }
        const double layout = Seconds(start);
        OffscreenGraphReport report;
        std::string error;
        const std::unique_ptr<C3DScene> opened = OpenOffscreenGraph(
            document, OffscreenGraphRequest{},
            [](const std::string& text) { std::fprintf(stderr, "box: %s\n", text.c_str()); },
            report, error);
        if (!opened) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        C3DScene& scene = *opened;
        const double build = report.buildSeconds;
        const double first = report.firstFrameSeconds;
        std::int64_t now = FrameClockNow();
        // The camera flies (zooms out) while frames are timed; every tick is asked to draw,
        // and only frames really drawn count.
        scene.Navigation().Set(CameraMotion::ZoomOut, true);
        const std::uint64_t drawnBefore = scene.FramesDrawn();
        start = std::chrono::steady_clock::now();
        while (Seconds(start) < 3.0) {
            scene.RequestRedraw();
            scene.RenderFrame(now += 16);
            static_cast<rm::gl::OffscreenDevice&>(*scene.m_pDevice).Finish();
        }
        const double fps = static_cast<double>(scene.FramesDrawn() - drawnBefore) / Seconds(start);
        std::printf(
            "%7zu persons %7zu lines: layout %.2f s, build %.2f s, first frame %.2f s, "
            "%.1f fps, peak RSS %ld MB\n",
            document.m_graphPersons.size(), document.m_graphRelationships.size(), layout, build,
            first, fps, PeakRssKb() / 1024);
    }
    return 0;
}
