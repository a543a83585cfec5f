// Portraits on the cards: royal92's bloodline 12/12 with a made-up photo for each of the
// family's persons (600 x 800 JPEGs with a face and grain, as a scan would be), against the
// same graph without portraits in the same run: frames at the home view and along a zoom in
// (drawing only, the two scenes taking turns), the memory the portraits add, the time until
// every portrait near the camera shows once the camera stops there (and the longest tick
// meanwhile: no frame waits for a photo), and the size of a page with 500 portraits.
// Run as: velkaro_portrait_bench royal92.ged PHOTO-FOLDER WEB-VIEWER-FOLDER
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/family_loading.h"
#include "layout/graph_layout.h"
#include "publish/web_page.h"
#include "rm/gl/offscreen_device.h"
#include "scene/page_portraits.h"
#include "scene/portrait_book.h"
#include "scene_bench_tools.h"

namespace {

constexpr int kRuns = 5;
constexpr int kPathFrames = 40;

// A photo of a face on a coloured ground with the grain of a scan, the same for a person
// every time.
void MakePhoto(const std::string& path, int person) {
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((person * 37) % 360, 90, 150));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 190, 160));
    painter.drawEllipse(QRect(200, 130, 200, 260));
    painter.setBrush(QColor::fromHsv((person * 71) % 360, 120, 80));
    painter.drawChord(QRect(90, 420, 420, 500), 0, 180 * 16);
    // Detail at every scale, as a photo has: a small copy keeps some of it.
    QRandomGenerator grain(static_cast<quint32>(person));
    for (int i = 0; i < 300; ++i) {
        painter.setBrush(QColor(static_cast<int>(grain.bounded(256)),
                                static_cast<int>(grain.bounded(256)),
                                static_cast<int>(grain.bounded(256)), 90));
        const int size = 8 + static_cast<int>(grain.bounded(60));
        painter.drawEllipse(static_cast<int>(grain.bounded(600)),
                            static_cast<int>(grain.bounded(800)), size, size);
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = static_cast<int>(grain.bounded(25)) - 12;
            row[x] =
                qRgb(std::clamp(qRed(row[x]) + d, 0, 255), std::clamp(qGreen(row[x]) + d, 0, 255),
                     std::clamp(qBlue(row[x]) + d, 0, 255));
        }
    }
    image.save(QString::fromStdString(path), "JPEG", 85);
}

std::size_t CardsWithPortraitShown(const C3DScene& scene) {
    std::size_t shown = 0;
    for (const GraphCards::Label& label : scene.Cards().Labels()) {
        shown += label.full && !label.portrait.empty() && !label.portraitDue ? 1 : 0;
    }
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: velkaro_portrait_bench royal92.ged PHOTO-FOLDER WEB-VIEWER-FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    FamilyData family;
    {
        std::ostringstream err;
        if (!LoadFamily(argv[1], family, err)) {
            std::fprintf(stderr, "%s", err.str().c_str());
            return 1;
        }
    }
    const std::string folder = argv[2];
    ::mkdir(folder.c_str(), 0755);
    PortraitLinks links;
    auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < family.m_persons.size(); ++i) {
        const std::string name = "p" + std::to_string(i) + ".jpg";
        struct stat info {};
        if (::stat((folder + "/" + name).c_str(), &info) != 0) {
            MakePhoto(folder + "/" + name, static_cast<int>(i));
        }
        links.push_back({static_cast<std::int32_t>(i), name});
    }
    std::printf("%zu photos of 600 x 800 ready in %.1f s\n", links.size(), Seconds(start));
    const auto files = std::make_shared<PortraitFiles>(folder + "/family.ged");

    C3DFilterDialogValue settings;
    settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    settings.m_nGenerationsAbove = 12;
    settings.m_nGenerationsBelow = 12;
    const CPerson& first = family.m_persons.at(0);
    settings.m_strStartPerson = StartPersonEntry(first.m_lastName, first.m_firstName, 0);
    const Graph plain = GraphLayout(family.m_persons, settings, 2000000).Run();
    settings.m_portraits = true;
    const Graph withPortraits = GraphLayout(family.m_persons, settings, 2000000).Run();

    const long base = StatusKb("VmRSS:");
    OffscreenGraphReport plainReport;
    std::unique_ptr<C3DScene> without = OpenScene(plain, plainReport);
    if (!without) {
        return 1;
    }
    const long before = StatusKb("VmRSS:");
    const auto book = std::make_shared<PortraitBook>(links, files);
    OffscreenGraphRequest request;
    request.portraits = book;
    OffscreenGraphReport report;
    OpenedGraph opened = OpenOffscreenGraph(
        withPortraits, request,
        [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }, report);
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.Error().Text().c_str());
        return 1;
    }
    std::unique_ptr<C3DScene> with = std::move(opened.Value());
    std::printf(
        "royal92 bloodline 12/12: %zu cards, %zu labels; built in %.2f s with portraits, "
        "%.2f s without; first frame %.2f s and %.2f s\n",
        with->CardCount(), with->LabelCount(), report.buildSeconds, plainReport.buildSeconds,
        report.firstFrameSeconds, plainReport.firstFrameSeconds);

    // At home the cards are far: no portrait shows, only the labels' drawing is measured.
    rm::Vector home;
    with->Camera()->GetPosition(with->SceneFrame(), home);
    const auto [homeWith, homeWithout] =
        FramesAlong(*with, *without, std::vector<rm::Vector>(kPathFrames, home), kRuns);
    // Zooming in as the window does: ticks of the frame clock, the labels and portraits
    // following the camera (painted on their own thread, put in as they come), from the home
    // view for two seconds; the scenes take turns, the median tick of each run.
    const auto zoomTicks = [&](C3DScene& scene) {
        scene.Navigation().Set(CameraMotion::HomeView, true);
        std::int64_t now = FrameClockNow();
        for (int i = 0; i < 200 && scene.Navigation().IsOn(CameraMotion::HomeView); ++i) {
            scene.RenderFrame(now += 16);
        }
        scene.Navigation().Set(CameraMotion::ZoomIn, true);
        std::vector<double> ticks;
        const auto began = std::chrono::steady_clock::now();
        while (Seconds(began) < 2.0) {
            const auto tick = std::chrono::steady_clock::now();
            scene.RenderFrame(FrameClockNow());
            static_cast<rm::gl::OffscreenDevice&>(*scene.Device()).Finish();
            ticks.push_back(Seconds(tick) * 1000.0);
        }
        scene.Navigation().Set(CameraMotion::ZoomIn, false);
        return Median(ticks);
    };
    std::vector<double> zoomWithRuns;
    std::vector<double> zoomWithoutRuns;
    for (int run = 0; run < kRuns; ++run) {
        zoomWithRuns.push_back(zoomTicks(*with));
        zoomWithoutRuns.push_back(zoomTicks(*without));
    }
    const double zoomWith = Median(zoomWithRuns);
    const double zoomWithout = Median(zoomWithoutRuns);

    // A flight to the start person's card: once it ends, the ticks bring in the labels and
    // portraits near the camera, without waiting for them. The seconds until all are in and
    // the longest tick meanwhile (a tick puts in at most 128 painted labels).
    const auto afterFlight = [](C3DScene& scene) {
        scene.FlyToCard(0);
        for (std::int64_t now = FrameClockNow(); scene.Flying();) {
            scene.RenderFrame(now += 16);
        }
        const auto began = std::chrono::steady_clock::now();
        double longest = 0;
        do {
            const auto tick = std::chrono::steady_clock::now();
            if (scene.RenderFrame(FrameClockNow())) {
                static_cast<rm::gl::OffscreenDevice&>(*scene.Device()).Finish();
            }
            longest = std::max(longest, Seconds(tick) * 1000.0);
        } while (scene.Animating() && Seconds(began) < 120);
        return std::pair(Seconds(began), longest);
    };
    const auto [plainShown, plainLongest] = afterFlight(*without);
    const auto [allShown, longestTick] = afterFlight(*with);
    const long after = StatusKb("VmRSS:");
    std::printf(
        "at home %.2f ms a frame with portraits, %.2f ms without: %.2f of the rate without "
        "(goal: 0.8 or more); zooming in %.2f ms a tick and %.2f ms: %.2f; after a flight to "
        "the start person %zu portraits near the camera shown in %.2f s, the longest tick "
        "meanwhile %.1f ms (without portraits: the labels in %.2f s, the longest tick %.1f ms); "
        "%zu photos decoded, %.1f MB of squares "
        "held (bound %zu MB); memory: the scene without portraits %ld MB, with them %ld MB\n",
        homeWith, homeWithout, homeWithout / homeWith, zoomWith, zoomWithout,
        zoomWithout / zoomWith, CardsWithPortraitShown(*with), allShown, longestTick, plainShown,
        plainLongest, book->Decoded(), static_cast<double>(book->HeldBytes()) / (1 << 20),
        PortraitBook::kMostHeldBytes >> 20, (before - base) / 1024, (after - before) / 1024);
    with->OnDestroy();
    without->OnDestroy();

    // A page with 500 portraits: the first 500 persons of the graph's page.
    const Outcome<WebViewerFiles> viewer = ReadWebViewerFiles(argv[3]);
    if (!viewer) {
        std::fprintf(stderr, "%s\n", viewer.Error().Text().c_str());
        return 1;
    }
    const auto page = [&](bool portraits) {
        PublishRequest asked;
        asked.graph = std::make_shared<const Graph>(plain);
        asked.hideLiving = false;
        asked.version = "bench";
        PageDescriptions described;
        if (portraits) {
            described.portraits = book;
            described.persons = &family.m_persons;
            asked.describePersons = [&described](PublishedGraph& published) {
                std::vector<std::int32_t> named = published.namedFrom;
                std::size_t kept = 0;
                for (std::int32_t& from : published.namedFrom) {
                    from = from >= 0 && kept++ < 500 ? from : -1;
                }
                DescribePagePersons(published, described);
                published.namedFrom = std::move(named);
            };
        }
        PublishReport told;
        const Outcome<std::string> html =
            MakeWebPage(family.m_persons, family.m_lifeEvents, asked, viewer.Value(), told);
        return std::pair(html ? html.Value().size() : 0, told);
    };
    const auto [plainBytes, plainReportPage] = page(false);
    start = std::chrono::steady_clock::now();
    const auto [portraitBytes, portraitReport] = page(true);
    std::printf(
        "the page of the graph: %zu bytes without portraits, %zu "
        "with %zu portraits of 96 pixels (%zu bytes of pictures, %.0f a portrait; "
        "made in %.1f s): %.2f MB more\n",
        plainBytes, portraitBytes, portraitReport.portraits, portraitReport.portraitBytes,
        static_cast<double>(portraitReport.portraitBytes) /
            std::max<std::size_t>(1, portraitReport.portraits),
        Seconds(start), static_cast<double>(portraitBytes - plainBytes) / 1e6);
    return 0;
}
