/*
 * Holds the program's commands, document templates, recent files and idle work together around one
 * Application object, which the profile functions at the end reach through Instance. A command or
 * a menu entry's state travels along Route, from the active view outward to the application, until
 * a target answers. Opening a file tries the documents already open, then OpenOtherFile, then a
 * template chosen by the file's extension. The main frame and the profile may both be absent, so
 * the code tests for them before calling into them.
 */
#include "framework/application.h"

#include <QFileInfo>
#include <QMdiSubWindow>

#include "base/translation.h"
#include "framework/document.h"
#include "framework/file_dialog.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/profile.h"
#include "framework/standard_ids.h"
#include "framework/view.h"

namespace framework {

namespace {

// Points to the Application without owning it; null before one is built and after it is destroyed.
Application* g_instance = nullptr;

// Between idle passes while nothing is moving: short enough that a key or button starts a
// motion without a noticeable delay.
constexpr int kQuietIdleMs = 10;

}  // namespace

Application::Application() {
    g_instance = this;
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_APP_EXIT, [this] {
        if (m_mainFrame) {
            m_mainFrame->close();
        }
    });
    // The recent-file commands are numbered upward from ID_FILE_MRU_FILE1, so kRecentFiles ids in
    // a row must stay free for them.
    for (int i = 0; i < Profile::kRecentFiles; ++i) {
        OnCommand(ID_FILE_MRU_FILE1 + i, [this, i] {
            // The list is fetched when the command runs, since it changes while the program is
            // open. The local list also keeps files[i] valid while OpenDocumentFile alters the
            // profile's own.
            const QStringList files = m_profile ? m_profile->RecentFiles() : QStringList();
            if (i < files.size()) {
                OpenDocumentFile(files[i]);
            }
        });
        OnUpdateCommandUI(ID_FILE_MRU_FILE1 + i, [this, i](CommandUI& ui) {
            ui.Enable(m_profile && i < m_profile->RecentFiles().size());
        });
    }
}

void Application::AddToRecentFileList(const QString& path) {
    if (m_profile) {
        m_profile->AddRecentFile(path);
    }
}

void Application::OnFileNew() {
    for (const auto& docTemplate : m_templates) {
        std::string name;
        // A template without a name for new files is passed over. The first one that has it is
        // used, and the return below ends the search even if making the document failed.
        if (docTemplate->GetDocString(name, DocTemplate::fileNewName)) {
            // A null path asks for a new document; opening a file passes a path instead.
            if (const Outcome<Document*> made = docTemplate->OpenDocumentFile(nullptr); !made) {
                ShowMessage(m_mainFrame, QString::fromStdString(made.Error().Text()), "Velkaro",
                            MessageButtons::Ok, MessageIcon::Warning);
            }
            return;
        }
    }
}

void Application::OnFileOpen() {
    FileDialogRequest request;
    request.owner = m_mainFrame;
    request.title = Velkaro::tr("Open");
    for (const auto& docTemplate : m_templates) {
        const QString fileType = docTemplate->FileTypeText();
        if (!fileType.isEmpty()) {
            // Qt separates the filters of a file dialog with ";;". Only the first template with a
            // file type sets them, and without one the filter stays unset.
            request.filter = fileType + ";;" + Velkaro::tr("All Files (*)");
            break;
        }
    }
    if (const std::optional<QString> path = ShowFileDialog(request)) {
        OpenDocumentFile(*path);
    }
}

Document* Application::FindOpenDocument(const QString& path) const {
    // The canonical path resolves links and "..", so two spellings of one file compare equal. Qt
    // gives an empty string where the file does not exist.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty()) {
        return nullptr;  // no such file: it cannot be open
    }
    for (const auto& docTemplate : m_templates) {
        for (const auto& document : docTemplate->GetDocuments()) {
            const QString open = QString::fromStdString(document->GetPathName());
            // A document that was never saved has no path to compare. One whose file has since
            // been deleted gives an empty canonical path, which cannot equal `wanted`.
            if (!open.isEmpty() && QFileInfo(open).canonicalFilePath() == wanted) {
                return document.get();
            }
        }
    }
    return nullptr;
}

// No value means that the file is not handled here, and OpenDocumentFile goes on to the templates.
// A value ends the opening there, even if the pointer in it is null.
std::optional<Document*> Application::OpenOtherFile(const QString&) {
    return std::nullopt;
}

Document* Application::OpenDocumentFile(const QString& path) {
    // A file already open is not read a second time: two copies would each lose the
    // other's changes. Its window comes forward instead.
    if (Document* open = FindOpenDocument(path)) {
        if (!open->GetViews().empty() && m_mainFrame) {
            // The cast gives null for a view that does not sit directly in an MDI window; the
            // document is then returned without any window being raised.
            if (auto* frame =
                    qobject_cast<QMdiSubWindow*>(open->GetViews().front()->parentWidget())) {
                m_mainFrame->GetMdiArea()->setActiveSubWindow(frame);
            }
        }
        AddToRecentFileList(path);
        return open;
    }
    // This return skips the recent list and the status message below, so neither is updated here
    // for such a file.
    if (const std::optional<Document*> other = OpenOtherFile(path)) {
        return *other;
    }
    DocTemplate* chosen = nullptr;
    for (const auto& docTemplate : m_templates) {
        std::string extension;
        std::string name;
        // The first template whose extension ends the path wins, so the order in which templates
        // were added matters when two would match.
        if (docTemplate->GetDocString(name, DocTemplate::fileNewName) &&
            docTemplate->GetDocString(extension, DocTemplate::filterExt) &&
            path.endsWith(QString::fromStdString(extension), Qt::CaseInsensitive)) {
            chosen = docTemplate.get();
            break;
        }
    }
    // An ending that no template claims goes to the first template, which then decides whether it
    // can read the file.
    if (!chosen && !m_templates.empty()) {
        chosen = m_templates.front().get();
    }
    const std::string file = path.toStdString();
    // Having no template at all becomes an ordinary failure, so it is reported in the same way as
    // a file that cannot be read.
    const Outcome<Document*> opened =
        chosen ? chosen->OpenDocumentFile(&file) : Fail("no kind of document can be opened");
    if (!opened) {
        // A file that cannot be opened (moved, deleted, damaged) leaves the recent list.
        if (m_profile) {
            m_profile->RemoveRecentFile(path);
        }
        ShowMessage(m_mainFrame, QString::fromStdString(opened.Error().Text()), "Velkaro",
                    MessageButtons::Ok, MessageIcon::Warning);
        return nullptr;
    }
    Document* document = opened.Value();
    AddToRecentFileList(path);
    if (m_mainFrame) {
        // The whole path, as Saved names it, however the file was named on the command line.
        const QString opened = Velkaro::tr("Opened %1").arg(QFileInfo(path).absoluteFilePath());
        const QString note = document->OpenedNote();
        m_mainFrame->SetMessageText(note.isEmpty() ? opened : opened + " (" + note + ")",
                                    kDoneMessageMs);
    }
    return document;
}

// Sets what runs while the program is idle; an empty handler stops the timer. The timer is made
// and connected once, and later calls only exchange the handler, so one tick never runs it twice.
void Application::SetIdleHandler(std::function<bool()> handler) {
    m_idleHandler = std::move(handler);
    if (!m_idleTimer) {
        m_idleTimer = std::make_unique<QTimer>();
        // With an interval of 0, Qt fires the timer each time the waiting events have been worked
        // off.
        m_idleTimer->setInterval(0);
        QObject::connect(m_idleTimer.get(), &QTimer::timeout, [this] { OnIdleTimer(); });
    }
    if (m_idleHandler) {
        m_idleTimer->start();
    } else {
        m_idleTimer->stop();
    }
}

void Application::OnIdleTimer() {
    // A minimised window needs no frames: look again a little later instead of spinning.
    if (m_mainFrame && m_mainFrame->isMinimized()) {
        // This pace lasts until the first tick after the window is restored, which sets the
        // interval anew below.
        m_idleTimer->setInterval(100);
        return;
    }
    // A handler with nothing to do waits a little before the next pass instead of keeping a
    // core busy; events arriving meanwhile are handled at once all the same.
    const bool busy = m_idleHandler && m_idleHandler();
    m_idleTimer->setInterval(busy ? 0 : kQuietIdleMs);
}

Application::~Application() {
    // If a newer Application has taken over the pointer, destroying the older one must not clear
    // it.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

Application* Application::Instance() {
    return g_instance;
}

void Application::AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    // Templates and main frame may arrive in either order: a template gets the frame known so far,
    // perhaps null, and SetMainFrame hands a later one to those already added. This must come
    // before the move, which empties `docTemplate`.
    docTemplate->SetMainFrame(m_mainFrame);
    m_templates.push_back(std::move(docTemplate));
}

void Application::SetMainFrame(MainFrame* mainFrame) {
    m_mainFrame = mainFrame;
    for (const auto& docTemplate : m_templates) {
        docTemplate->SetMainFrame(mainFrame);
    }
}

// Lists the targets from the most specific to the most general. It is built anew for each command
// because the active view may have changed, and its pointers are not meant to be kept.
std::vector<CommandTarget*> Application::Route() {
    std::vector<CommandTarget*> route;
    if (m_mainFrame) {
        if (View* view = m_mainFrame->ActiveView()) {
            route.push_back(view);
            if (Document* document = view->GetDocument()) {
                route.push_back(document);
            }
        }
        if (ChildFrame* child = m_mainFrame->ActiveChild()) {
            route.push_back(child);
        }
        route.push_back(m_mainFrame);
    }
    // The application comes last and is there even without a main frame, so its own commands still
    // work then.
    route.push_back(this);
    return route;
}

bool Application::RouteCommand(int id) {
    for (CommandTarget* target : Route()) {
        // A null second argument asks the target to carry the command out; RouteUpdate passes a
        // CommandUI to ask only for its state. True ends the search in both.
        if (target->OnCmdMsg(id, nullptr)) {
            return true;
        }
    }
    return false;
}

void Application::RouteUpdate(CommandUI& ui) {
    for (CommandTarget* target : Route()) {
        if (target->OnCmdMsg(ui.Id(), &ui)) {
            return;
        }
    }
    // Reached when no target answered for the id, so a command without a handler is shown as
    // unavailable.
    ui.Enable(false);
}

QString ProfileString(const QString& section, const QString& key, const QString& fallback) {
    const Application* application = Application::Instance();
    const Profile* profile = application ? application->GetProfile() : nullptr;
    // Without an application or a profile the caller gets its fallback, so settings can be asked
    // for at any time.
    return profile ? profile->GetString(section, key, fallback) : fallback;
}

void WriteProfileString(const QString& section, const QString& key, const QString& value) {
    const Application* application = Application::Instance();
    // Without a profile the value is dropped silently, and a later ProfileString gives its
    // fallback.
    if (Profile* profile = application ? application->GetProfile() : nullptr) {
        profile->WriteString(section, key, value);
    }
}

}  // namespace framework
