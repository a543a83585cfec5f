/*
 * Wires up the main window's commands, file drops, help and Person panel. The constructor installs
 * the menus, the accelerators and the command handlers; the window commands find the active view
 * and its document when they run, not when they are set up. They meet in OpenWindow, which makes
 * one more frame on that document from a template. The help commands meet in ShowHelpPage, where
 * an empty page name stands for the index.
 */
#include "shell/main_frame.h"

#include <limits>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUrl>

#include "base/install_folder.h"
#include "base/translation.h"
#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "framework/url_opener.h"
#include "framework/view.h"
#include "rm/gl/widget_device.h"
#include "scene/c3d_view.h"
#include "shell/about_box.h"
#include "shell/graph_budget.h"
#include "shell/help_window.h"
#include "shell/options_form.h"
#include "shell/person_panel.h"
#include "shell/shell_ids.h"
#include "shell/shell_resources.h"
#include "shell/toolbar_icons.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"
#include "shell/velkaro_view.h"

CMainFrame::CMainFrame(QWidget* parent) : framework::MainFrame(parent) {
    setWindowTitle("Velkaro");
    rm::gl::PrepareWindowForDevices(this);
    SetPrompts(CommandPrompts());
    SetToolBar(MainToolBar(), ToolBarIcons(), ToolBarTips());
    SetAccelerators(MainAccelerators());
    SetDefaultMenu(MainMenu());
    // A new message to technical support in the user's mail program.
    OnCommand(ID_EMAIL_SUPPORT, [this] {
        framework::OpenUrlOrShowAddress(this, QUrl("mailto:" + SupportAddress()), "Velkaro");
    });
    // The help file in the program's data folder, at its first page or its index.
    OnCommand(ID_HELP_CONTENTS, [this] { ShowHelp(false); });
    OnCommand(ID_HELP_INDEX, [this] { ShowHelp(true); });
    OnCommand(ID_HELP, [this] { ShowHelpHere(); });
    // The Person panel follows the person chosen in any window; hidden until asked for.
    m_personPanel = new PersonPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, m_personPanel);
    m_personPanel->hide();
    SetItemChosenHandler([this](framework::View* view, std::int64_t item) {
        const auto* document =
            view ? dynamic_cast<const CVelkaroDoc*>(view->GetDocument()) : nullptr;
        // Items come as 64-bit numbers and persons have 32-bit ones: an item outside 0 to
        // 2147483647 is dropped rather than cut down to some other person's number. A view without
        // a CVelkaroDoc leaves the panel as it is.
        if (document && item >= 0 && item <= std::numeric_limits<std::int32_t>::max()) {
            m_personPanel->ShowPerson(*document, static_cast<std::int32_t>(item));
        }
    });
    OnCommand(ID_VIEW_PERSON, [this] {
        if (!m_personPanel->isVisible()) {
            // Hidden again, the panel gives the keyboard back where it was (a graph, a list),
            // not to whichever window comes next.
            m_focusBeforePanel = QApplication::focusWidget();
            m_personPanel->show();
            m_personPanel->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        // Asked before hide(), since a hidden widget loses the focus. If the keyboard was outside
        // the panel, it is left where it is.
        const bool hadFocus = m_personPanel->isAncestorOf(QApplication::focusWidget());
        m_personPanel->hide();
        // The QPointer turns null when the widget was destroyed while the panel was open; then
        // there is nothing to go back to.
        if (hadFocus && m_focusBeforePanel) {
            // Its window first: the MDI area turns to the child that holds it.
            for (QWidget* up = m_focusBeforePanel; up; up = up->parentWidget()) {
                if (auto* child = qobject_cast<QMdiSubWindow*>(up)) {
                    GetMdiArea()->setActiveSubWindow(child);
                    break;
                }
            }
            m_focusBeforePanel->setFocus(Qt::ShortcutFocusReason);
        }
    });
    OnUpdateCommandUI(ID_VIEW_PERSON, [this](framework::CommandUI& ui) {
        ui.SetCheck(m_personPanel->isVisible());
    });
    // Files dropped on the window open as from File Open (documents) or are imported.
    setAcceptDrops(true);
    OnCommand(ID_WINDOW_FORM, [this] {
        OpenWindow(CVelkaroApp::Instance() ? CVelkaroApp::Instance()->m_pFormTemplate : nullptr,
                   false);
    });
    OnCommand(ID_WINDOW_FILTERED, [this] {
        OpenWindow(CVelkaroApp::Instance() ? CVelkaroApp::Instance()->m_pFilteredTemplate : nullptr,
                   true);
    });
    OnCommand(ID_WINDOW_GRAPH, [this] {
        // Another window of a graph beyond the memory budget asks again, as the form did.
        framework::View* view = ActiveView();
        const auto* document =
            view ? dynamic_cast<const CVelkaroDoc*>(view->GetDocument()) : nullptr;
        // Without a document this check is passed over and OpenWindow reports the failure, so the
        // user gets a single message in that case.
        if (document && !MayOpenGraphWindow(this, *document)) {
            return;
        }
        OpenWindow(CVelkaroApp::Instance() ? CVelkaroApp::Instance()->m_pGraphTemplate : nullptr,
                   false);
    });
}

void CMainFrame::ShowHelp(bool index) {
    ShowHelpPage(index ? QString() : QStringLiteral("introduction.htm"));
}

void CMainFrame::ShowHelpHere() {
    // The casts test what kind of view is active. With no active view they all fail on the null
    // pointer, and the first page stays chosen.
    const framework::View* view = ActiveView();
    QString page = "introduction.htm";
    if (dynamic_cast<const C3DView*>(view)) {
        page = "navigation.htm";
    } else if (dynamic_cast<const C3DFilterTreeDialog*>(view)) {
        page = "graph_options.htm";
    } else if (dynamic_cast<const CVelkaroView*>(view)) {
        page = "person_list.htm";
    }
    ShowHelpPage(page);
}

void CMainFrame::ShowHelpPage(const QString& page) {
    std::string meshes;
    if (FindInstallFolder(meshes) != InstallFolderLookup::Found) {
        framework::ShowMessage(this, Velkaro::tr(framework::kCommandFailedMessage), "Velkaro",
                               framework::MessageButtons::Ok, framework::MessageIcon::Error);
        return;
    }
    // absolutePath drops the last part of the path found: "/data/meshes" gives "/data", the folder
    // in which the help file is looked for.
    const QString folder = QFileInfo(QString::fromStdString(meshes)).absolutePath();
    // Kept after the first request, so later ones reuse the same window.
    if (!m_help) {
        m_help = new HelpWindow(this);
    }
    // A missing help file shows nothing (the window says why on standard error).
    if (page.isEmpty()) {
        m_help->ShowIndex(HelpIndexLocation(folder));
    } else {
        // A page's location is the file's location, which HelpIndexLocation gives, followed by
        // "::/" and the page.
        m_help->ShowTopic(HelpIndexLocation(folder) + "::/" + page);
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that carries URLs is taken whatever they point to; dropEvent sorts them out and skips
    // those that are not local files.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && CVelkaroApp::Instance()) {
            CVelkaroApp::Instance()->OpenOrImport(url.toLocalFile());
        }
    }
    event->acceptProposedAction();
}

// Each step may come up empty: no active view, no document or a null template all lead to a null
// frame and so to the one failure message. With passActiveFrame the template also gets the active
// child window.
void CMainFrame::OpenWindow(framework::DocTemplate* docTemplate, bool passActiveFrame) {
    framework::ChildFrame* active = ActiveChild();
    framework::View* view = ActiveView();
    framework::Document* document = view ? view->GetDocument() : nullptr;
    framework::ChildFrame* frame =
        docTemplate && document
            ? docTemplate->CreateNewFrame(document, passActiveFrame ? active : nullptr)
            : nullptr;
    if (!frame) {
        framework::ShowMessage(this, Velkaro::tr(framework::kCommandFailedMessage), "Velkaro",
                               framework::MessageButtons::Ok, framework::MessageIcon::Error);
        return;
    }
    docTemplate->InitialUpdateFrame(frame, document, true);
}
