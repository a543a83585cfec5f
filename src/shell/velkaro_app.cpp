#include "shell/velkaro_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

#include "base/translation.h"
#include "family/file_kind.h"
#include "family/gedzip_import.h"
#include "framework/doc_template.h"
#include "framework/message_box.h"
#include "guide/demo_guide.h"
#include "scene/c3d_view.h"
#include "shell/about_box.h"
#include "shell/file_problem_text.h"
#include "shell/file_types.h"
#include "shell/filtered_tree_view.h"
#include "shell/graph_opening.h"
#include "shell/graphics_probe.h"
#include "shell/main_frame.h"
#include "shell/options_form.h"
#include "shell/relationship_dialog.h"
#include "shell/shell_ids.h"
#include "shell/shell_resources.h"
#include "shell/velkaro_doc.h"
#include "shell/velkaro_view.h"

namespace {

CVelkaroApp* g_app = nullptr;

// How often the toolbar asks the commands for their state.
constexpr qint64 kToolBarUpdateMs = 100;

}  // namespace

CVelkaroApp::CVelkaroApp() {
    g_app = this;
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    // Turned on from the menu, the guide shows at once, not at the next start.
    OnCommand(ID_GENIE, [] {
        OnGenie();
        ShowGenie();
    });
    OnUpdateCommandUI(ID_GENIE, [](framework::CommandUI& ui) { ui.SetCheck(g_bGenieOn); });
}

CVelkaroApp::~CVelkaroApp() {
    ShutdownGenie();
    // The main window takes its windows, and with them the documents' views, along.
    delete m_mainWindow;
    g_app = nullptr;
}

CVelkaroApp* CVelkaroApp::Instance() {
    return g_app;
}

bool CVelkaroApp::InitInstance(const QStringList& arguments) {
    m_profile = std::make_unique<framework::Profile>("Quenvik, Inc", "Velkaro");
    SetProfile(m_profile.get());
    SetDefaultDocumentFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    m_mainWindow = new CMainFrame();
    SetMainFrame(m_mainWindow);
    const auto document = [] { return std::make_unique<CVelkaroDoc>(); };
    const struct {
        int id;
        framework::DocTemplate::ViewFactory view;
        framework::DocTemplate** member;
    } templates[] = {
        {IDR_LIST_TEMPLATE, [] { return new CVelkaroView(); }, &m_pListTemplate},
        {IDR_FORM_TEMPLATE, [] { return new C3DFilterTreeDialog(); }, &m_pFormTemplate},
        {IDR_FILTERED_TEMPLATE, [] { return new C3DFilteredTreeView(); }, &m_pFilteredTemplate},
        {IDR_GRAPH_TEMPLATE,
         [] {
             auto* view = new C3DView();
             view->SetGraphShownHandler(SpeakGraphStep);
             view->SetOpenFromHandler(
                 [view](std::int32_t person, const C3DFilterDialogValue& settings) {
                     if (auto* document = dynamic_cast<CVelkaroDoc*>(view->GetDocument())) {
                         OpenGraphWindowFrom(view, *document, settings, person);
                     }
                 });
             view->SetShowInListHandler([view](std::int32_t person) {
                 if (auto* document = dynamic_cast<CVelkaroDoc*>(view->GetDocument())) {
                     ShowInPersonList(*document, person);
                 }
             });
             view->SetRelationshipHandler([view](std::int32_t person) {
                 if (auto* document = dynamic_cast<CVelkaroDoc*>(view->GetDocument())) {
                     AskRelationship(view, *document, person);
                 }
             });
             return view;
         },
         &m_pGraphTemplate},
    };
    for (const auto& t : templates) {
        auto docTemplate =
            std::make_unique<framework::DocTemplate>(t.id, TemplateStrings(t.id), document, t.view);
        docTemplate->SetMenu(TemplateMenu(t.id));
        docTemplate->SetFileTypeText(Velkaro::tr("Velkaro family") + " (*.velk)");
        *t.member = docTemplate.get();
        AddDocTemplate(std::move(docTemplate));
    }

    auto toolBarClock = std::make_shared<QElapsedTimer>();
    toolBarClock->start();
    SetIdleHandler([this, toolBarClock] {
        OnIdle();
        if (toolBarClock->elapsed() >= kToolBarUpdateMs) {
            toolBarClock->restart();
            m_mainWindow->UpdateToolBarStates();
        }
        const C3DView* current = TurnedToGraphWindow(*this);
        return current && current->IsAnimating();  // the others draw once
    });

    // The document type on the desktop, for this user, where it is not yet known. A failure
    // costs only the file association: it is not worth a box at every start.
    if (const Outcome<> registered = RegisterFileTypes(QCoreApplication::applicationFilePath());
        !registered) {
        m_mainWindow->SetMessageText(Velkaro::tr("File types not registered: %1")
                                         .arg(QString::fromStdString(registered.Error().Text())));
    }

    // Shown before the first window opens in it, so that the window has the main window's
    // room to open at its size. Without a window manager nothing maximises a window: it is
    // given the screen's free area first.
    // The graphics stack is probed before the main window takes an OpenGL context of its own
    // (the probe's surfaceless context cannot be made current over a window's).
    std::uint32_t graphicsVersion = 0;
    std::uint32_t graphicsPlatform = 0;
    ProbeDirectXVersion(&graphicsVersion, &graphicsPlatform);
    if (const QScreen* screen = m_mainWindow->screen()) {
        m_mainWindow->setGeometry(screen->availableGeometry());
    }
    m_mainWindow->showMaximized();

    // No argument: a new person list. A document opens; any other file is imported.
    if (arguments.isEmpty()) {
        OnFileNew();
    } else {
        OpenOrImport(arguments.front());
    }
    m_mainWindow->UpdateToolBarStates();
    StartGenie();
    return true;
}

void CVelkaroApp::OpenOrImport(const QString& path) {
    if (IsGedcomFile(path.toStdString()) || IsGedzipFile(path.toStdString()) ||
        path.endsWith(".ged", Qt::CaseInsensitive) || path.endsWith(".gdz", Qt::CaseInsensitive)) {
        // After a failed import the program starts as without a file: an empty list.
        ImportIntoNewDocument(path, true);
        return;
    }
    if (!OpenDocumentFile(path) && m_pListTemplate->GetDocuments().empty()) {
        OnFileNew();
    }
}

std::optional<framework::Document*> CVelkaroApp::OpenOtherFile(const QString& path) {
    if (!IsGedcomFile(path.toStdString()) && !IsGedzipFile(path.toStdString())) {
        return std::nullopt;
    }
    const QString name = QFileInfo(path).fileName();
    if (framework::ShowMessage(m_mainWindow,
                               Velkaro::tr("%1 is a GEDCOM file. Import it?").arg(name), "Velkaro",
                               framework::MessageButtons::YesNo,
                               framework::MessageIcon::Question) != framework::MessageAnswer::Yes) {
        return nullptr;
    }
    return ImportIntoNewDocument(path);
}

framework::Document* CVelkaroApp::ImportIntoNewDocument(const QString& path, bool keepOnFailure) {
    OnFileNew();
    const auto& documents = m_pListTemplate->GetDocuments();
    auto* document =
        documents.empty() ? nullptr : dynamic_cast<CVelkaroDoc*>(documents.back().get());
    const Outcome<void, FileProblem> imported =
        document ? document->ImportFile(path.toStdString()) : Outcome<void, FileProblem>();
    if (!imported) {
        // The new window goes with the failed import: nothing is left of it but the message,
        // which names the file once (the reason names it already).
        if (!keepOnFailure) {
            document->CloseFrames();
        }
        framework::ShowMessage(
            m_mainWindow,
            imported.Error().code == FileProblem::Code::Cancelled
                ? Velkaro::tr("Cannot import \"%1\": %2").arg(path, Velkaro::tr("cancelled"))
                : Velkaro::tr("Cannot import: %1").arg(FileProblemText(imported.Error())),
            "Velkaro", framework::MessageButtons::Ok, framework::MessageIcon::Warning);
        return nullptr;
    }
    return document;
}

void CVelkaroApp::OnIdle() {
    C3DView* current = TurnedToGraphWindow(*this);
    if (current) {
        current->RenderFrame();
    }
    // The other 3D windows draw once when they must (a new size after Tile or Cascade), so
    // that none stays black until it is clicked.
    for (const auto& docTemplate : GetDocTemplates()) {
        for (const auto& document : docTemplate->GetDocuments()) {
            for (framework::View* view : document->GetViews()) {
                auto* graph = dynamic_cast<C3DView*>(view);
                if (graph && graph != current && graph->GetScene() &&
                    graph->GetScene()->RedrawPending()) {
                    graph->RenderFrame();
                }
            }
        }
    }
}

void CVelkaroApp::OnAppAbout() {
    AboutDialog::Show(m_mainWindow);
}
