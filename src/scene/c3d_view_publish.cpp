// File > Publish as Web Page: the window's graph as one page that any current browser shows,
// opening where the window looks now, with its selection. Packing a large family takes a
// moment: it runs on a thread of its own behind a progress box that can stop it.
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <cctype>
#include <deque>
#include <mutex>
#include <thread>

#include "base/install_folder.h"
#include "base/translation.h"
#include "family/facts_store.h"
#include "family/file_io.h"
#include "family/person_name.h"
#include "framework/document.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/modal_dialog.h"
#include "layout/document_data.h"
#include "layout/graph_options.h"
#include "publish/web_page.h"
#include "scene/c3d_view.h"
#include "scene/page_portraits.h"
#include "scene/publish_page_dialog.h"

namespace {

// Gathers a publishing request from the window, has a second thread turn it into HTML, and writes
// the result to the chosen file. OnPublishPage asks its questions first and fills the request
// completely before the thread starts. While packing runs, the two threads exchange only a
// percentage and a stop flag, both atomic; the page text and the report are read after the join.
// The request, the callbacks and what they refer to are locals of OnPublishPage, so the thread
// must be joined before that method returns.
std::array<float, 16> Cells(const rm::Matrix& matrix) {
    std::array<float, 16> cells{};
    for (int i = 0; i < 16; ++i) {
        // Flattens row by row: i / 4 is the first index and i % 4 the second, so cell 6 comes from
        // At(1, 2).
        cells[static_cast<std::size_t>(i)] = matrix.At(i / 4, i % 4);
    }
    return cells;
}

// "Corvel Tellwyn, All in One (Bloodline)"; only "Living" for a living starting person.
QString DefaultTitle(const PersonArray& persons, const std::vector<bool>& living,
                     const Graph& graph) {
    const std::int32_t start = graph.startPerson;
    // A relationship graph is named as such whatever graph type its settings asked for.
    const QString type =
        graph.relationship
            ? Velkaro::tr("Relationship")
            : Velkaro::tr(std::string(GraphTypeName(graph.askedSettings.m_nGraphType)).c_str());
    // Without a valid starting person the title is the graph's type alone.
    if (start < 0 || static_cast<std::size_t>(start) >= persons.size()) {
        return type;
    }
    // The flags may be fewer than the persons; someone beyond their end is titled by name. A
    // living person's title drops the graph type as well.
    if (static_cast<std::size_t>(start) < living.size() &&
        living[static_cast<std::size_t>(start)]) {
        return Velkaro::tr("Living");
    }
    return QString::fromStdString(DisplayName(persons[static_cast<std::size_t>(start)])) + ", " +
           type;
}

}  // namespace

// Ends silently if there is no document, pose or card, or if one of the two dialogs is dismissed.
// Later failures are reported in a message box.
void C3DView::OnPublishPage() {
    const auto* document = dynamic_cast<const VelkaroDocData*>(GetDocument());
    const std::optional<ScenePose> pose = m_scene ? m_scene->Pose() : std::nullopt;
    if (!document || !pose || m_scene->CardCount() == 0) {
        return;
    }
    const Graph& graph = m_scene->GetGraph();
    const std::vector<bool> living =
        LivingPersons(document->m_persons, document->m_lifeEvents, Today());
    const PageCount count = CountPagePersons(graph, living);
    // Null when the document does not offer portraits; the box is then disabled. Otherwise it
    // starts ticked only if the window's graph shows portraits itself.
    auto* described = dynamic_cast<const DocumentPortraits*>(GetDocument());
    PublishPageDialog dialog(DefaultTitle(document->m_persons, living, graph), count.persons,
                             count.living, described && graph.settings.m_portraits, this);
    dialog.PortraitsBox()->setEnabled(described != nullptr);
    framework::ModalDialog<PublishPageDialog>::Show(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return;
    }
    const QString caption = Velkaro::tr("Publish as Web Page");
    framework::FileDialogRequest request;
    request.owner = this;
    request.open = false;
    request.title = caption;
    request.initialFolder =
        framework::WritableFolder(framework::StartFolder(), QStandardPaths::DocumentsLocation);
    // completeBaseName drops only the last suffix: a title "tree.v2.ged" suggests "tree.v2.html".
    request.initialName =
        QDir(request.initialFolder)
            .filePath(
                QFileInfo(QString::fromStdString(GetDocument()->GetTitle())).completeBaseName() +
                ".html");
    request.defaultExtension = "html";
    request.filter = Velkaro::tr("Web Pages") + " (*.html *.htm)";
    request.acceptText = Velkaro::tr("&Publish");
    const std::optional<QString> path = framework::ShowFileDialog(request);
    if (!path) {
        return;
    }

    PublishRequest page;
    page.graph = m_scene->SharedGraph();  // the window's own graph, not laid out again
    // Uses the pose read at the top of the method, before the dialogs were shown.
    page.pose =
        PagePose{Cells(pose->camera), Cells(pose->tree), pose->front, pose->back, pose->field};
    // A selected card without a person leaves selectedPerson at its default.
    if (const std::optional<std::size_t> card = m_scene->SelectedCard();
        card && m_scene->CardNumber(*card) >= 0) {
        page.selectedPerson = m_scene->CardNumber(*card);
    }
    page.title = dialog.Title().toStdString();
    page.hideLiving = dialog.HideLiving();
    page.ties = document->m_parentTies;
    page.living = living;  // decided once, for the box's count and the page
    page.version = VELKARO_VERSION;
    // The portraits and facts of the persons shown by name, read while the page is packed.
    PageDescriptions descriptions;
    // Owns the families whose addresses the family callback returns. Appending to a deque leaves
    // references to its elements valid, whereas a vector could move them and break pointers
    // already handed out.
    std::deque<FamilyFacts> families;
    std::mutex familiesMutex;
    if (described && dialog.Portraits()) {
        // The store may be null even when portraits exist, so both callbacks test it before
        // reading.
        const FactsStore* store = described->Facts();
        descriptions.portraits = described->Portraits();
        descriptions.persons = &document->m_persons;
        // A failed read counts as a person without facts: the error is dropped and publishing goes
        // on.
        descriptions.personFacts = [store](std::int32_t person) -> std::optional<PersonFacts> {
            if (!store) {
                return std::nullopt;
            }
            Outcome<PersonFacts> read = store->Person(person);
            return read ? std::optional(std::move(read.Value())) : std::nullopt;
        };
        // Returns null for a missing store, a failed read or an unknown family. The read happens
        // outside the lock, which guards only the append; each successful call adds an element,
        // even for a number asked before.
        descriptions.family = [store, &families,
                               &familiesMutex](std::int32_t number) -> const FamilyFacts* {
            Outcome<std::optional<FamilyFacts>> read =
                store ? store->Family(number) : Outcome<std::optional<FamilyFacts>>(std::nullopt);
            if (!read || !read.Value()) {
                return nullptr;
            }
            const std::lock_guard lock(familiesMutex);
            return &families.emplace_back(std::move(*read.Value()));
        };
        // Set only if portraits were asked for. It holds descriptions by reference, so that object
        // has to outlive the packing.
        page.describePersons = [&descriptions](PublishedGraph& published) {
            published.settings.m_portraits = true;
            DescribePagePersons(published, descriptions);
        };
    }
    // Shows a reason as a sentence: "disk full" becomes "Disk full." The cast to unsigned char is
    // needed because toupper is undefined for negative values, which bytes above 127 can be where
    // char is signed.
    const auto fail = [&](const std::string& why) {
        std::string text = why;
        if (!text.empty()) {
            text.front() =
                static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        }
        framework::ShowMessage(this,
                               Velkaro::tr("The web page could not be published.\n\n%1.")
                                   .arg(QString::fromStdString(text)),
                               caption, framework::MessageButtons::Ok,
                               framework::MessageIcon::Warning);
    };
    // Read before the box and the thread exist, so a failure here needs nothing stopped or closed.
    const Outcome<WebViewerFiles> files = ReadWebViewerFiles(ProgramDataFolder() + "/web");
    if (!files) {
        fail(files.Error().Text());
        return;
    }

    QProgressDialog progress(Velkaro::tr("Packing the graph into a web page..."),
                             Velkaro::tr("Cancel"), 0, 100, this);
    progress.setWindowTitle(caption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // Starts the clock by which the dialog judges whether the work will outlast the 300 ms and the
    // box should appear.
    progress.setValue(0);
    QEventLoop waiting;
    std::atomic<int> percent{0};
    std::atomic<bool> stop{false};
    // The progress callback captures nothing and gets its state through a single void*, so both
    // flags travel in this struct.
    struct Context {
        std::atomic<int>* percent;
        std::atomic<bool>* stop;
    } context{&percent, &stop};
    Outcome<std::string> made = Fail("not made");
    PublishReport report;
    // The persons stay as they are meanwhile: the progress box keeps the user from commands.
    std::thread packing([&] {
        made = MakeWebPage(
            document->m_persons, document->m_lifeEvents, page, files.Value(), report,
            [](void* data, int done) {
                auto* c = static_cast<Context*>(data);
                c->percent->store(done);
                // Returns false once Cancel has been pressed, so a stop takes effect at the next
                // progress report, not at once.
                return !c->stop->load();
            },
            &context);
        // The quit is queued to the thread that owns the loop. If packing ends before exec()
        // starts, the request waits in the queue and still ends the loop; a direct call that early
        // would have no effect.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { stop = true; });
    QTimer ticker;
    // Widgets may be touched only on the interface thread, so the worker just stores its
    // percentage and this timer carries it to the box ten times a second.
    QObject::connect(&ticker, &QTimer::timeout, [&] { progress.setValue(percent.load()); });
    ticker.start(100);
    waiting.exec();
    // After the join the worker's writes to made and report are visible here without a lock.
    packing.join();
    ticker.stop();
    // Closing the box says "cancelled" too: what the user asked for is read first.
    const bool stopped = stop.load();
    progress.disconnect();
    progress.close();
    // A stop wins even if the page was finished in the meantime: no file is written, and no error
    // is shown for a packing the user ended.
    if (stopped) {
        return;
    }
    const std::string file = QDir::toNativeSeparators(*path).toStdString();
    if (!made) {
        fail(made.Error().Text());
        return;
    }
    const std::string& html = made.Value();
    // The first touch of the chosen file by the packing steps: a page that was stopped or failed
    // to pack leaves an existing file there as it was.
    if (auto written = WriteFileAtomically(file, html); !written) {
        fail(written.Error().Text());
        return;
    }
    // Sizes round up to whole KB: 2048 bytes give 2 and 2049 give 3. The part on portraits appears
    // only if the page was given a portrait source.
    SetStatusText(Velkaro::tr("Published %L1 cards as a web page of %L2 KB to %3: %L4 persons on "
                              "the page, %L5 of them shown as Living")
                      .arg(report.cards)
                      .arg((html.size() + 1023) / 1024)
                      .arg(QDir::toNativeSeparators(*path))
                      .arg(static_cast<qulonglong>(report.pagePersons))
                      .arg(static_cast<qulonglong>(report.hiddenPersons)) +
                  (descriptions.portraits ? Velkaro::tr("; %L1 portraits (%L2 KB)")
                                                .arg(static_cast<qulonglong>(report.portraits))
                                                .arg((report.portraitBytes + 1023) / 1024)
                                          : QString()));
}
