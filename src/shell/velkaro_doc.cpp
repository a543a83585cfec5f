/*
 * Keeps one family document in step with its files: the persons are loaded, saved or imported
 * first, and the facts about them follow as a second step that may fail on its own. Opening reads
 * both in one call, while an import returns with the persons in place and merges the facts from a
 * callback later. The portrait book and the start order are caches built on request, so code that
 * replaces the persons or the links behind them has to drop them. Views learn of changes through
 * hints, the person panel through a direct call.
 */
#include "shell/velkaro_doc.h"

#include <filesystem>

#include <QApplication>
#include <QProgressDialog>

#include "base/install_folder.h"
#include "base/translation.h"
#include "family/file_io.h"
#include "family/gedcom_facts.h"
#include "family/gedzip_import.h"
#include "family/import_notes.h"
#include "family/text_encoding.h"
#include "framework/application.h"
#include "framework/busy_cursor.h"
#include "framework/file_dialog.h"
#include "framework/frames.h"
#include "framework/memory_release.h"
#include "framework/message_box.h"
#include "framework/text_order.h"
#include "guide/demo_guide.h"
#include "layout/start_person_list.h"
#include "shell/file_problem_text.h"
#include "shell/import_note_text.h"
#include "shell/main_frame.h"
#include "shell/person_panel.h"
#include "shell/shell_ids.h"

namespace {

// Documents larger than this take a noticeable time to read.
constexpr std::uintmax_t kBusyFileBytes = 8 << 20;

// Files smaller than this import before a progress dialog would be worth showing.
constexpr std::uint64_t kProgressFromBytes = 4 << 20;

// One person has a wording of its own; zero takes the plural. With 1 person, no character set, no
// conversion and 3 skipped lines the text is "Imported 1 person (character set not declared; 3
// lines skipped)".
QString DescribeImport(const GedcomImportSummary& summary) {
    const QString persons = summary.persons == 1 ? Velkaro::tr("1 person")
                                                 : Velkaro::tr("%1 persons").arg(summary.persons);
    const QString skipped = summary.linesSkipped == 1
                                ? Velkaro::tr("1 line skipped")
                                : Velkaro::tr("%1 lines skipped").arg(summary.linesSkipped);
    const QString characterSet = summary.characterSet.empty()
                                     ? Velkaro::tr("not declared")
                                     : QString::fromStdString(summary.characterSet);
    // The four texts go into one arg call, which fills all places in a single pass. Chained calls
    // would also replace a "%1" that came in with the file's character set name.
    return Velkaro::tr("Imported %1 (character set %2%3; %4)")
        .arg(persons, characterSet,
             summary.convertedToUtf8 ? Velkaro::tr(", converted to UTF-8") : QString(), skipped);
}

}  // namespace

CVelkaroDoc::CVelkaroDoc() {
    OnCommand(ID_FILE_IMPORT, [this] { OnFileImport(); });
    OnCommand(ID_OPEN_EVALUATION_DATA, [this] { OnOpenEvaluationData(); });
}

// The panel is told in the destructor's body, while the document's own members still exist.
CVelkaroDoc::~CVelkaroDoc() {
    TellPersonPanel(true);
}

// Does nothing when there is no application, no main frame of this program's class or no panel, so
// it can also be called while the program starts or ends.
void CVelkaroDoc::TellPersonPanel(bool goes) const {
    framework::Application* application = framework::Application::Instance();
    auto* main = application ? dynamic_cast<CMainFrame*>(application->GetMainFrame()) : nullptr;
    if (main && main->GetPersonPanel()) {
        if (goes) {
            main->GetPersonPanel()->DocumentGoes(*this);
        } else {
            main->GetPersonPanel()->FactsChanged(*this);
        }
    }
}

// Built at the first request from the links and path of that moment, then handed out again until a
// reset. Later changes to either do not reach a finished book, so the code that changes them
// resets it. A caller's shared pointer keeps an old book alive past the reset.
std::shared_ptr<PortraitBook> CVelkaroDoc::Portraits() const {
    if (!m_portraitBook) {
        const std::string& from = m_portraitsFrom.empty() ? GetPathName() : m_portraitsFrom;
        m_portraitBook =
            std::make_shared<PortraitBook>(m_portraitLinks, std::make_shared<PortraitFiles>(from));
    }
    return m_portraitBook;
}

void CVelkaroDoc::DeleteContents() {
    VelkaroDocData::DeleteContents();
    m_portraitBook.reset();
    m_facts.Clear();
    m_startOrder.reset();  // other persons come
    framework::ReturnFreeMemoryWhenIdle();
}

// The order holds indexes into m_persons and is rebuilt when it was dropped or when the number of
// persons differs from the one it was made for: an order made for 500 persons is not reused for
// 501. Callers share a constant vector, so a rebuild makes a new one and leaves theirs unchanged.
std::shared_ptr<const std::vector<std::uint32_t>> CVelkaroDoc::StartOrder() {
    if (!m_startOrder || m_startOrderPersons != m_persons.size()) {
        const framework::BusyCursor busy(m_persons.size() > kBusyPersons);
        std::vector<std::uint32_t> order = SortStartEntries(m_persons);
        // This second sort works on the order just made, not on the persons as stored; that is how
        // equal names come to keep their earlier sequence.
        if (framework::SortsByLanguage()) {
            // As the user's language orders names; entries alike keep the folded order.
            framework::SortByLocale(order, [this](std::uint32_t person) {
                return QString::fromStdString(DecodeForDisplay(StartEntryOf(m_persons[person])));
            });
        }
        m_startOrder = std::make_shared<const std::vector<std::uint32_t>>(std::move(order));
        m_startOrderPersons = m_persons.size();
    }
    return m_startOrder;
}

bool CVelkaroDoc::OnNewDocument() {
    DeleteContents();
    return framework::Document::OnNewDocument();
}

// Fails only when the persons cannot be loaded, and then returns before the paths, the facts and
// the opened note are touched. Trouble with the facts still counts as success and is told through
// m_openedNote.
Outcome<> CVelkaroDoc::OnOpenDocument(const std::string& path) {
    std::error_code sizeUnknown;
    // With an error code file_size does not throw but returns the largest possible number, which
    // would pass the size test; the second condition rules that out. It must stay on the right,
    // since the code is set by the call on the left.
    const framework::BusyCursor busy(
        std::filesystem::file_size(path, sizeUnknown) > kBusyFileBytes && !sizeUnknown);
    if (const Outcome<void, FileProblem> loaded = LoadFile(path); !loaded) {
        return Fail(FileProblemText(loaded.Error()).toStdString());
    }
    // The persons open whatever becomes of their facts: a document without them (an older
    // one, one whose facts file went or belongs to another version) shows the records alone.
    m_familyFile = path;
    m_portraitsFrom = AbsolutePath(path);
    m_portraitBook.reset();
    Outcome<> facts = m_facts.OpenBeside(path);
    // The store is dereferenced only after OpenBeside succeeded. A failure of either step ends up
    // in the same outcome and so in the note below.
    if (facts) {
        facts = LearnFactsOf(*m_facts.Store(), *this);
    }
    TellPersonPanel(false);
    m_openedNote =
        facts
            ? QString()
            : Velkaro::tr("the persons alone: %1").arg(QString::fromStdString(facts.Error().what));
    return {};
}

// The persons are written first, and the facts only if that worked. A failure in the facts is
// returned as a failed save although the family file is already written, hence the wording of its
// message.
Outcome<> CVelkaroDoc::OnSaveDocument(const std::string& path) {
    if (Outcome<> saved = SaveFile(path); !saved) {
        return saved;
    }
    if (const Outcome<> facts = m_facts.SaveBeside(path); !facts) {
        return Fail(Velkaro::tr("The persons are saved, but not their facts: %1")
                        .arg(QString::fromStdString(facts.Error().Text()))
                        .toStdString());
    }
    return {};
}

// Success means the persons are in; the facts may still be on their way. A failure is returned
// without a message, so each caller shows its own.
Outcome<void, FileProblem> CVelkaroDoc::ImportFile(const std::string& path) {
    framework::Application* application = framework::Application::Instance();
    framework::MainFrame* main = application ? application->GetMainFrame() : nullptr;
    std::unique_ptr<QProgressDialog> progress;
    GedcomImportSummary summary;
    const Outcome<void, FileProblem> imported =
        ImportFamilyFile(*this, path, summary, [&](std::uint64_t done, std::uint64_t total) {
            // Besides sparing small files the dialog, this keeps a total of 0 away from the
            // division below.
            if (total < kProgressFromBytes) {
                return true;
            }
            // Created at the first report of a large file and reused for the later ones; it goes
            // when the function returns.
            if (!progress) {
                progress = std::make_unique<QProgressDialog>(
                    Velkaro::tr("Importing %1").arg(QString::fromStdString(path)),
                    Velkaro::tr("Cancel"), 0, 1000, main);
                progress->setWindowTitle("Velkaro");
                // For a modal dialog setValue handles pending events itself, which is how a click
                // on Cancel gets through. The processEvents call after it leaves user input out.
                progress->setWindowModality(Qt::WindowModal);
                progress->setMinimumDuration(300);
            }
            // Progress in thousandths, matching the dialog's range: 3 MB of 12 MB gives 250.
            // Multiplying before dividing keeps the fraction from being cut to 0.
            progress->setValue(static_cast<int>(done * 1000 / total));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return !progress->wasCanceled();
        });
    // Leaves before the name, the modified flag and the paths change, and before any facts are
    // requested.
    if (!imported) {
        return imported;
    }
    // The persons are the GEDCOM file's now, in no document file yet: Save asks for a name
    // (the GEDCOM file's, as a document), and closing asks whether to save them.
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    // Only the last extension goes: "smith.tree.ged" becomes "smith.tree". A name whose only dot
    // comes first, such as ".ged", stays whole instead of becoming empty.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    SetUntitled(name);
    SetModifiedFlag(true);
    m_openedNote.clear();
    m_familyFile = path;
    m_portraitsFrom = AbsolutePath(path);
    m_portraitBook.reset();
    UpdateAllViews(nullptr, kHintNewPersons);
    // The facts come after the persons: the list does not wait for them.
    const auto factsProgress = [summary](int permille) {
        // The frame is looked up anew at each report rather than captured, since reports can come
        // after ImportFile has returned. The whole percent is cut, not rounded: 457 shows as 45%.
        framework::Application* application = framework::Application::Instance();
        if (framework::MainFrame* frame = application ? application->GetMainFrame() : nullptr) {
            frame->SetMessageText(DescribeImport(summary) + "; " +
                                  Velkaro::tr("keeping the facts: %1%").arg(permille / 10));
        }
    };
    // The summary is captured by copy because the local one is gone once ImportFile returns.
    m_facts.ReadInBackground(
        path, FactsReading::Of(summary), factsProgress,
        [this, summary](Outcome<DocumentFacts::Read> read) {
            framework::Application* application = framework::Application::Instance();
            framework::MainFrame* frame = application ? application->GetMainFrame() : nullptr;
            if (!read) {
                if (frame) {
                    frame->SetMessageText(DescribeImport(summary) + "; " +
                                          Velkaro::tr("the facts could not be kept: %1")
                                              .arg(QString::fromStdString(read.Error().Text())));
                }
                // The imported persons stay as they are; only the facts are missing.
                return;
            }
            // Links only the family records state fill the records' empty places.
            const std::size_t filled = ApplyFamilyRecordLinks(m_persons, read.Value().families);
            // Ties and portraits are moved out of the result here and must not be read from it
            // afterwards. The person count and the seconds used in the message are left in place.
            LearnFromFacts(std::move(read.Value().ties), read.Value().lives,
                           std::move(read.Value().portraits));
            // A book requested between the import and this point was made without the links just
            // learned.
            m_portraitBook.reset();
            // Filled links alter the person records themselves, so the views get the stronger hint
            // first; without any, the facts hint alone is enough.
            if (filled > 0) {
                UpdateAllViews(nullptr, kHintNewPersons);
            }
            UpdateAllViews(nullptr, kHintFactsRead);
            TellPersonPanel(false);
            if (frame) {
                // After the import's own line, which it would otherwise replace.
                QString text = DescribeImport(summary) + "; " +
                               Velkaro::tr("kept the facts of %L1 persons in %2 s")
                                   .arg(static_cast<qulonglong>(read.Value().persons))
                                   .arg(read.Value().seconds, 0, 'f', 1);
                if (filled > 0) {
                    text += Velkaro::tr("; %L1 links only the family records state were added")
                                .arg(static_cast<qulonglong>(filled));
                }
                frame->SetMessageText(text, framework::kDoneMessageMs);
            }
        });
    if (main) {
        main->SetMessageText(DescribeImport(summary), framework::kDoneMessageMs);
    }
    // What the document could not keep of the file explains answers that look wrong later.
    if (const std::vector<ImportNote> notes = ImportNoteList(summary); !notes.empty()) {
        // For a path without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path
        // is taken as the name.
        QString text = Velkaro::tr("Not everything in %1 could be kept:")
                           .arg(QString::fromStdString(path.substr(path.rfind('/') + 1)));
        for (const ImportNote& note : notes) {
            text += "\n" + ImportNoteWords(note, m_persons) + ".";
        }
        framework::ShowMessage(main, text, "Velkaro", framework::MessageButtons::Ok,
                               framework::MessageIcon::Warning);
    }
    return {};
}

void CVelkaroDoc::OnOpenEvaluationData() {
    if (!SaveModified()) {
        return;
    }
    framework::FileDialogRequest request;
    request.open = true;
    request.title = Velkaro::tr("Read Evaluation Data");
    request.defaultExtension = "velk";
    request.filter = Velkaro::tr("Velkaro family") + " (*.velk *.Velk)";
    request.initialFolder = QString::fromStdString(ProgramDataFolder());
    const std::optional<QString> path = framework::ShowFileDialog(request);
    if (path) {
        // The document takes the file's name only when it holds the file's persons: a file
        // that cannot be read must not become the place the current persons are saved to.
        if (const Outcome<> opened = OnOpenDocument(path->toStdString()); !opened) {
            framework::ShowMessage(nullptr, QString::fromStdString(opened.Error().Text()),
                                   "Velkaro", framework::MessageButtons::Ok,
                                   framework::MessageIcon::Warning);
        } else {
            SetPathName(path->toStdString());
            SetModifiedFlag(false);
            if (framework::Application* application = framework::Application::Instance()) {
                application->AddToRecentFileList(*path);
            }
            SpeakEvaluationDataStep();
        }
    }
    // Reached on every way past the save question, including a dismissed dialog and a failed read.
    UpdateAllViews(nullptr, kHintNewPersons);
}

// True only for a completed import; a refused save, a dismissed dialog, a cancelled import and a
// failed one all give false.
bool CVelkaroDoc::OnFileImport() {
    // The import replaces the persons: unsaved ones are offered a save first.
    if (!SaveModified()) {
        return false;
    }
    framework::FileDialogRequest request;
    request.open = true;
    request.title = Velkaro::tr("Import GEDCOM File");
    request.defaultExtension = "ged";
    request.filter =
        Velkaro::tr("GEDCOM Files") + " (*.ged *.GED *.gdz *.GDZ);;" + Velkaro::tr("All Files (*)");
    request.acceptText = Velkaro::tr("Import");
    const std::optional<QString> path = framework::ShowFileDialog(request);
    if (!path) {
        return false;
    }
    const Outcome<void, FileProblem> imported = ImportFile(path->toStdString());
    // A cancelled import needs no message.
    if (!imported && imported.Error().code != FileProblem::Code::Cancelled) {
        framework::ShowMessage(nullptr, FileProblemText(imported.Error()), "Velkaro",
                               framework::MessageButtons::Ok, framework::MessageIcon::Warning);
    }
    return imported.Ok();
}
