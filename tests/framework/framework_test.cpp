// The document/view framework under Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "framework/application.h"
#include "framework/data_exchange.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/file_dialog.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/profile.h"
#include "framework/standard_ids.h"
#include "framework/view.h"
#include "framework/window_tiling.h"
#include "outcome_testing.h"

namespace {

using namespace framework;

// One id that the document, the view, the main frame and the application can all handle. Each
// handler adds its own name to g_calls, so the list shows who answered.
constexpr int kCommand = 32800;

// A log shared by all the handlers, which capture nothing. Updates and deletions write to it too,
// so a test clears it just before the step whose calls it compares exactly.
std::vector<std::string> g_calls;

// A document whose command handler is there from construction, while the view, main frame and
// application below answer kCommand only after their HandleCommand() is called. Opening a document
// is therefore enough to put it on the route.
class TestDocument : public Document {
public:
    TestDocument() {
        OnCommand(kCommand, [] { g_calls.push_back("document"); });
    }
    // Makes the moment of deletion visible in g_calls, which the test of document lifetime
    // compares.
    ~TestDocument() override { g_calls.push_back("document deleted"); }

    // The document's contents: one line of text in its file.
    std::string m_text;

    // The whole file becomes the text. On failure m_text stays as it was, and the returned string
    // is the very text that a test later expects in the message box.
    Outcome<> OnOpenDocument(const std::string& path) override {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            return Fail("cannot open " + path);
        }
        m_text = file.readAll().toStdString();
        return {};
    }
    // WriteOnly empties an existing file first, so a shorter text leaves no tail of the old one.
    // The QFile closes when it goes out of scope, and the data is on its way to the file before a
    // caller reads it back.
    Outcome<> OnSaveDocument(const std::string& path) override {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly)) {
            return Fail("cannot save " + path);
        }
        file.write(m_text.c_str());
        return {};
    }
};

class TestView : public View {
public:
    // Called by a test once it has seen the document answer, to show that the view then takes the
    // command over.
    void HandleCommand() {
        OnCommand(kCommand, [] { g_calls.push_back("view"); });
        // Checks the item, which the document does not do. A checked state therefore proves that
        // the view supplied it.
        OnUpdateCommandUI(kCommand, [](CommandUI& ui) { ui.SetCheck(true); });
    }
    // Records the hint and whether there was a sender, as in "update 7 from a view".
    void OnUpdate(View* sender, long hint) override {
        g_calls.push_back("update " + std::to_string(hint) + (sender ? " from a view" : ""));
    }
};

class TestMainFrame : public MainFrame {
public:
    void HandleCommand() {
        OnCommand(kCommand, [] { g_calls.push_back("main frame"); });
    }
};

class TestApplication : public Application {
public:
    void HandleCommand() {
        OnCommand(kCommand, [] { g_calls.push_back("application"); });
    }
};

// Builds an application with one main window and one document template, without any document.
// Tests open documents themselves, and activate a child window where the route has to pass through
// it.
class Framework : public testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        m_main = new TestMainFrame();
        m_application.SetMainFrame(m_main);
        // The string holds seven fields separated by line breaks, and the first is empty. The
        // fifth, ".velk", is the extension, and the seventh, "3DList Document", is the registered
        // type name. DocumentStrings reads them back.
        auto docTemplate = std::make_unique<DocTemplate>(
            129,
            "\n3DList\n3DList\n3DList Files (*.velk)\n.velk\nVelkaro.Document\n3DList Document",
            [] { return std::make_unique<TestDocument>(); }, [] { return new TestView(); });
        // The raw pointer is taken before the move, which leaves docTemplate empty. From then on
        // the application owns the template and m_template only refers to it.
        m_template = docTemplate.get();
        m_application.AddDocTemplate(std::move(docTemplate));
        m_main->show();
    }

    // The window goes first, while m_application and its templates still exist, since members are
    // destroyed only after TearDown. Child windows that a test left open close down against a live
    // application.
    void TearDown() override { delete m_main; }

    // The cast holds because the template's factory makes nothing but TestView. Callers open a
    // document and activate its window first.
    TestView* ActiveView() { return static_cast<TestView*>(m_main->ActiveView()); }

    TestApplication m_application;
    TestMainFrame* m_main = nullptr;
    DocTemplate* m_template = nullptr;
};

// Handlers are added from the far end of the route to the near end: application, main frame,
// document, view. Earlier ones stay registered, so each new name in g_calls shows that the nearer
// handler wins and that the command stops there.
TEST_F(Framework, CommandsTakeTheRouteFromTheViewToTheApplication) {
    m_application.HandleCommand();
    EXPECT_TRUE(m_application.RouteCommand(kCommand));
    EXPECT_EQ(g_calls, std::vector<std::string>{"application"});

    m_main->HandleCommand();
    g_calls.clear();
    m_application.RouteCommand(kCommand);
    EXPECT_EQ(g_calls, std::vector<std::string>{"main frame"});

    std::string error;
    // A null path asks for a new, untitled document. ValueOr gives the fallback, here nullptr,
    // when the call fails, and puts the reason into error.
    ASSERT_NE(ValueOr(m_template->OpenDocumentFile(nullptr), nullptr, error), nullptr) << error;
    // The route enters through the active child window, so the test activates it itself and does
    // not depend on the platform's window activation.
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetMdiArea()->subWindowList().front());
    g_calls.clear();
    m_application.RouteCommand(kCommand);
    EXPECT_EQ(g_calls, std::vector<std::string>{"document"});

    ActiveView()->HandleCommand();
    g_calls.clear();
    m_application.RouteCommand(kCommand);
    EXPECT_EQ(g_calls, std::vector<std::string>{"view"});
    // With a view, a document, a main frame and an application all present, an id that none of
    // them handles still gives false.
    EXPECT_FALSE(m_application.RouteCommand(4711));
}

TEST_F(Framework, CommandStatesComeFromTheRoute) {
    std::string error;
    ASSERT_NE(ValueOr(m_template->OpenDocumentFile(nullptr), nullptr, error), nullptr);
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetMdiArea()->subWindowList().front());
    CommandUI nobody(4711);
    m_application.RouteUpdate(nobody);
    EXPECT_FALSE(nobody.Enabled()) << "a command nobody handles is disabled";
    // The document has a command handler but no update handler. Having the first is enough to
    // enable the command, and its check mark stays off.
    CommandUI byDocument(kCommand);
    m_application.RouteUpdate(byDocument);
    EXPECT_TRUE(byDocument.Enabled());
    EXPECT_FALSE(byDocument.Checked());
    // The view is asked before the document, so its update handler now decides the state.
    ActiveView()->HandleCommand();
    CommandUI byView(kCommand);
    m_application.RouteUpdate(byView);
    EXPECT_TRUE(byView.Checked());

    // The part of an item's text after the tab is its key: "&Do it\tCtrl+D" becomes the text "&Do
    // it" and the shortcut Ctrl+D.
    m_main->SetMenu(
        {MenuItem::Popup("&File", {MenuItem::Command("&Do it\tCtrl+D", kCommand),
                                   MenuItem::Separator(), MenuItem::Command("&Nothing", 4711)})});
    // Brings the items up to date from the same route that RouteUpdate asks, so the view's check
    // and the disabled 4711 appear in the menu.
    m_main->UpdateMenuStates();
    ASSERT_NE(m_main->FindMenuAction(kCommand), nullptr);
    // The key is shown in the menu's key column; the accelerator table binds it.
    EXPECT_EQ(m_main->FindMenuAction(kCommand)->text(), "&Do it");
    EXPECT_EQ(m_main->FindMenuAction(kCommand)->shortcut(), QKeySequence("Ctrl+D"));
    // With this context Qt fires the shortcut only when the widget owning the action has the
    // focus. A wider context would compete with the accelerator for the same key, and Qt runs
    // neither of two ambiguous shortcuts.
    EXPECT_EQ(m_main->FindMenuAction(kCommand)->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_TRUE(m_main->FindMenuAction(kCommand)->isChecked());
    EXPECT_FALSE(m_main->FindMenuAction(4711)->isEnabled());
    g_calls.clear();
    // Choosing the item sends the command along the route again, so it reaches the view and not a
    // handler tied to the menu.
    m_main->FindMenuAction(kCommand)->trigger();
    EXPECT_EQ(g_calls, std::vector<std::string>{"view"});

    // The status bar says "Ready" when idle; a prompt shows over it while a menu item is
    // hovered, and then "Ready" is back.
    EXPECT_EQ(m_main->MessageText(), "Ready");
    // Qt sends such an event when the pointer enters an item with a status tip. Sending it
    // directly spares the test a real hover.
    QStatusTipEvent hovered("Do it now");
    QCoreApplication::sendEvent(m_main, &hovered);
    EXPECT_EQ(m_main->statusBar()->currentMessage(), "Do it now");
    // An empty tip is how Qt reports that the pointer has left. It clears the temporary message,
    // and the text behind MessageText() has not changed.
    QStatusTipEvent left{QString()};
    QCoreApplication::sendEvent(m_main, &left);
    EXPECT_TRUE(m_main->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(m_main->MessageText(), "Ready");
}

TEST_F(Framework, ADocumentLivesAsLongAsItsViews) {
    std::string error;
    Document* document = ValueOr(m_template->OpenDocumentFile(nullptr), nullptr, error);
    ASSERT_NE(document, nullptr) << error;
    // An untitled document is named after the template with a running number: "3DList" and 1.
    EXPECT_EQ(document->GetTitle(), "3DList1");
    // A second frame on the same document, not a second document. InitialUpdateFrame completes it,
    // as opening does for the first frame.
    ChildFrame* second = m_template->CreateNewFrame(document, nullptr);
    ASSERT_NE(second, nullptr);
    m_template->InitialUpdateFrame(second, document);
    ASSERT_EQ(document->GetViews().size(), 2u);

    g_calls.clear();
    // The first view is named as the sender and is left out, so two views give a single entry.
    document->UpdateAllViews(document->GetViews()[0], 7);
    EXPECT_EQ(g_calls, std::vector<std::string>{"update 7 from a view"}) << "not the sender";

    // The list is in order of creation, so this is the frame made by OpenDocumentFile and not
    // second. One view remains, and the document with it.
    delete m_main->GetMdiArea()->subWindowList().front();
    EXPECT_EQ(m_template->GetDocuments().size(), 1u);
    g_calls.clear();
    // The last view goes, and the document is deleted within this call. No event loop has to run
    // before the next lines look.
    delete second;
    EXPECT_TRUE(m_template->GetDocuments().empty());
    EXPECT_EQ(g_calls, std::vector<std::string>{"document deleted"});
}

TEST_F(Framework, NewSaveAsOpenAndClose) {
    // Declared before the profile, so the profile is destroyed first and the folder with its
    // settings afterwards. Where native settings are files, setPath keeps them in this folder and
    // away from the user's own.
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    Profile profile("Quenvik, Inc", "Velkaro");
    m_application.SetProfile(&profile);
    m_application.SetDefaultDocumentFolder(folder.path());
    std::vector<FileDialogRequest> dialogs;
    std::optional<QString> answer;
    // Replaces the real dialog, which would block the test. The lambda refers to local variables,
    // so it has to be removed before the test ends.
    SetFileDialogHandler([&](const FileDialogRequest& request) {
        dialogs.push_back(request);
        return answer;
    });
    std::vector<MessageRequest> messages;
    SetMessageHandler([&](const MessageRequest& request) {
        messages.push_back(request);
        return MessageAnswer::Ok;
    });

    ASSERT_TRUE(m_application.RouteCommand(ID_FILE_NEW));
    ASSERT_EQ(m_template->GetDocuments().size(), 1u);
    auto* document = static_cast<TestDocument*>(m_template->GetDocuments().front().get());
    // Set directly, without SetModifiedFlag, so the document does not count as modified and no
    // question about saving joins the messages counted below.
    document->m_text = "Rose";
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetMdiArea()->subWindowList().front());

    // Save of a new document asks for a name; cancelling saves nothing.
    m_application.RouteCommand(ID_FILE_SAVE);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Save As");
    EXPECT_FALSE(dialogs[0].open);
    EXPECT_EQ(dialogs[0].defaultExtension, "velk");
    // The proposal is a full path: the default folder, the title "3DList1" and the template's
    // extension. The default extension itself is passed without its dot.
    EXPECT_EQ(dialogs[0].initialName, folder.filePath("3DList1.velk"));
    EXPECT_TRUE(document->GetPathName().empty());

    // The same command now gets a name. The document takes the path, shows the file name as its
    // title and enters the list of recent files.
    answer = folder.filePath("rose.velk");
    m_application.RouteCommand(ID_FILE_SAVE);
    EXPECT_EQ(document->GetPathName(), answer->toStdString());
    EXPECT_EQ(document->GetTitle(), "rose.velk");
    EXPECT_EQ(profile.RecentFiles(), QStringList{*answer});

    // The file already open is not read again: its window comes forward.
    m_application.RouteCommand(ID_FILE_NEW);
    ASSERT_EQ(m_template->GetDocuments().size(), 2u);
    // The dialog still answers with rose.velk, which the first document has open. The count stays
    // at two and the active view changes from the new document to that one.
    m_application.RouteCommand(ID_FILE_OPEN);
    EXPECT_EQ(m_template->GetDocuments().size(), 2u);
    EXPECT_EQ(m_main->ActiveView()->GetDocument(), document);
    m_template->GetDocuments().back()->CloseFrames();
    // Closed windows are deleted later through posted events. The test runs no event loop that
    // would deliver them, so it does so here, or the document would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_template->GetDocuments().size(), 1u);

    // Open reads another file into a new document; a file that cannot be read says why.
    ASSERT_TRUE(QFile::copy(*answer, folder.filePath("copy.velk")));
    answer = folder.filePath("copy.velk");
    m_application.RouteCommand(ID_FILE_OPEN);
    // The document for rose.velk and the new one for the copy. Newly opened documents are at the
    // back of the list.
    ASSERT_EQ(m_template->GetDocuments().size(), 2u);
    EXPECT_EQ(static_cast<TestDocument*>(m_template->GetDocuments().back().get())->m_text, "Rose");
    answer = folder.filePath("missing.velk");
    m_application.RouteCommand(ID_FILE_OPEN);
    // A failed open leaves no empty document or window behind.
    EXPECT_EQ(m_template->GetDocuments().size(), 2u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(), "cannot open " + answer->toStdString());

    // Close shuts every frame of the active document, and the document goes with them.
    CommandUI recent(ID_FILE_MRU_FILE1 + 2);
    // The third entry of the list, counting from ID_FILE_MRU_FILE1. Only rose.velk and copy.velk
    // were opened or saved with success, so there is no third file and the item is disabled.
    m_application.RouteUpdate(recent);
    EXPECT_FALSE(recent.Enabled()) << "two recent files";
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetMdiArea()->subWindowList().front());
    m_application.RouteCommand(ID_FILE_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_template->GetDocuments().size(), 1u);

    // The handlers and the profile refer to local variables of this test. They are detached here
    // because the application and the main window live on into TearDown.
    SetFileDialogHandler({});
    SetMessageHandler({});
    m_application.SetProfile(nullptr);
}

// The Window menu lists the open windows, the active one checked; two windows on one
// document are numbered.
TEST_F(Framework, TheWindowMenuListsTheWindows) {
    std::string error;
    Document* document = ValueOr(m_template->OpenDocumentFile(nullptr), nullptr, error);
    ASSERT_NE(document, nullptr);
    ChildFrame* second = m_template->CreateNewFrame(document, nullptr);
    ASSERT_NE(second, nullptr);
    m_template->InitialUpdateFrame(second, document, true);
    const QString title = QString::fromStdString(document->GetTitle());
    QList<QMdiSubWindow*> windows = m_main->GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    // "[*]" is Qt's placeholder for the modified mark. Qt shows a "*" there while the window is
    // modified and nothing otherwise, and windowTitle() returns the placeholder as it stands.
    EXPECT_EQ(windows[0]->windowTitle(), title + "[*]:1");
    EXPECT_EQ(windows[1]->windowTitle(), title + "[*]:2");
    // Unsaved changes show as Qt's "*" in every window of the document, and go with a save.
    EXPECT_FALSE(windows[0]->isWindowModified());
    // The flag is set once on the document and reaches both of its windows.
    document->SetModifiedFlag(true);
    EXPECT_TRUE(windows[0]->isWindowModified() && windows[1]->isWindowModified());
    document->SetModifiedFlag(false);
    EXPECT_FALSE(windows[1]->isWindowModified());
    m_main->GetMdiArea()->setActiveSubWindow(windows[1]);

    m_main->SetMenu(
        {MenuItem::Popup("&Window", {MenuItem::Command("&Cascade", ID_WINDOW_CASCADE)})});
    QMenu* menu = m_main->menuBar()->actions()[0]->menu();
    for (int shown = 0; shown < 2; ++shown) {  // made anew each time, never twice
        // The list of windows is built when the menu is about to open. The signal is sent by hand,
        // since the menu is not really opened here.
        emit menu->aboutToShow();
    }
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text() + (action->isChecked() ? " (checked)" : "");
    }
    // The empty text is the separator between the menu's own item and the windows. The titles
    // appear without "[*]", numbered from 1 with the digit as mnemonic.
    EXPECT_EQ(texts,
              (QStringList{"&Cascade", "", "&1 " + title + ":1", "&2 " + title + ":2 (checked)"}));
    // Index 2 is the first window, after "Cascade" and the separator. The second window was
    // active, so the change is visible.
    menu->actions()[2]->trigger();
    EXPECT_EQ(m_main->GetMdiArea()->currentSubWindow(), windows[0]);

    delete windows[1];
    // Events get a chance to run before the remaining window's title is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(windows[0]->windowTitle(), title + "[*]") << "one window again: no number";
}

// Window > Tile gives each window at least its minimum where the area has room for that.
TEST(WindowTiling, SharesOutTheRoomAboveTheMinimums) {
    struct Case {
        int total;
        std::vector<int> minimums;
        std::vector<int> sizes;
    };
    // Windows whose minimum exceeds the even share take it, and the rest is shared again. For 1280
    // and {703, 300, 0} the share is 426, so 703 is fixed. The other two share 577, or 288 each,
    // so 300 is fixed too, and 277 is left. For 900 and {0, 0, 500} the share is 300, so 500 is
    // fixed and the others get 200 each.
    const Case cases[] = {
        {1280, {0, 0}, {640, 640}},
        {1281, {0, 0, 0}, {427, 427, 427}},
        {1280, {0, 703}, {577, 703}},            // the form's column first
        {1280, {703, 300, 0}, {703, 300, 277}},  // each above an even share: its minimum
        {1000, {600, 600}, {600, 600}},          // no room: minimums, the area scrolls
        {900, {0, 0, 500}, {200, 200, 500}},
        {100, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShareOut(c.total, c.minimums), c.sizes) << c.total;
    }
}

// Window > Cascade gives every window a usable size, whatever small size its view asks for
// (a 3D window asks for none), each a step below the one before, wrapping to the top.
TEST(WindowTiling, CascadeGivesEveryWindowAUsableSize) {
    struct Case {
        QSize area;
        std::vector<QSize> minimums;
        std::vector<QRect> rects;
    };
    // A window gets three quarters of the area, 900 by 600 out of 1200 by 800, or its minimum
    // where that is larger, but no more than the area. In the area of 400 the windows are 300
    // wide. The fourth, at 90, ends at 390 and fits, while a fifth at 120 would end at 420.
    const Case cases[] = {
        {{1200, 800},
         {{120, 20}, {120, 20}, {0, 0}},
         {{0, 0, 900, 600}, {30, 30, 900, 600}, {60, 60, 900, 600}}},
        {{1200, 800}, {{1000, 700}, {0, 0}}, {{0, 0, 1000, 700}, {30, 30, 900, 600}}},
        {{1200, 800}, {{1300, 900}}, {{0, 0, 1200, 800}}},  // bounded by the area
        // The fifth would leave the area: back at the top left.
        {{400, 400},
         std::vector<QSize>(5),
         {{0, 0, 300, 300},
          {30, 30, 300, 300},
          {60, 60, 300, 300},
          {90, 90, 300, 300},
          {0, 0, 300, 300}}},
    };
    for (const Case& c : cases) {
        // 30 is the step, to the right and downwards, from one window to the next.
        EXPECT_EQ(CascadeRects(c.area, 30, c.minimums), c.rects);
    }
}

// File dialogs open where a file was last chosen; before that in the documents folder, made
// when it is missing; a dialog belongs to the main window.
TEST_F(Framework, FileDialogsStartInTheFolderLastUsed) {
    QTemporaryDir root;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.filePath("settings"));
    Profile profile("Quenvik, Inc", "Velkaro");
    m_application.SetProfile(&profile);
    // The file chosen below does not exist, so opening it reports an error. This answer keeps a
    // real message box from waiting for a user.
    SetMessageHandler([](const MessageRequest&) { return MessageAnswer::Ok; });
    std::vector<FileDialogRequest> dialogs;
    QString answer;
    // Here an empty string stands for a cancelled dialog.
    SetFileDialogHandler([&](const FileDialogRequest& request) {
        dialogs.push_back(request);
        return answer.isEmpty() ? std::nullopt : std::optional<QString>(answer);
    });
    // Only the name. The folder is not created here, so finding it later proves that the
    // application made it.
    const QString documents = root.filePath("Documents");
    m_application.SetDefaultDocumentFolder(documents);
    answer = root.filePath("families/royal92.velk");
    // The folder exists but the file in it does not. Choosing a file is enough for its folder to
    // be remembered, even when opening it then fails.
    QDir().mkpath(root.filePath("families"));
    m_application.OnFileOpen();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].initialFolder, documents);
    EXPECT_TRUE(QFileInfo(documents).isDir()) << "the documents folder is made";
    EXPECT_EQ(dialogs[0].owner, m_main);
    // The next dialog, a save of a new document, starts where the last file was chosen.
    ASSERT_TRUE(m_application.RouteCommand(ID_FILE_NEW));
    // The next dialog is cancelled, since only the folder it starts in matters.
    answer = QString();
    auto* document = m_template->GetDocuments().back().get();
    // With true, DoSave asks for a name even if the document has one. The result is ignored
    // because the dialog is cancelled.
    document->DoSave(true);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].initialFolder, root.filePath("families"));
    EXPECT_EQ(QFileInfo(dialogs[1].initialName).absolutePath(), root.filePath("families"));
    // The folder is written under a key of the profile, and is there as soon as a file has been
    // chosen.
    EXPECT_EQ(profile.GetString("Settings", "Last Folder", QString()), root.filePath("families"))
        << "kept in the profile for the next run";
    m_application.SetProfile(nullptr);
    SetFileDialogHandler({});
    SetMessageHandler({});
}

// Save As proposes the document's own file name; a modified document asks before its last
// window or the program closes, and a Cancel keeps everything open.
TEST_F(Framework, SaveAsProposesTheFilesNameAndClosingAsksToSaveChanges) {
    QTemporaryDir folder;
    std::vector<FileDialogRequest> dialogs;
    // Accepts whatever name the request proposes, so a wrong proposal would also become the
    // document's path.
    SetFileDialogHandler([&](const FileDialogRequest& request) {
        dialogs.push_back(request);
        return std::optional<QString>(request.initialName);
    });
    std::vector<QString> asked;
    MessageAnswer answer = MessageAnswer::Cancel;
    SetMessageHandler([&](const MessageRequest& request) {
        EXPECT_EQ(request.buttons, MessageButtons::YesNoCancel);
        asked.push_back(request.text);
        return answer;
    });
    m_application.SetDefaultDocumentFolder(folder.path());
    ASSERT_TRUE(m_application.RouteCommand(ID_FILE_NEW));
    auto* document = static_cast<TestDocument*>(m_template->GetDocuments().front().get());
    std::string error;
    const std::string path = folder.filePath("Tellwyn.velk").toStdString();
    // Writes the file directly and then sets the path, which gives the document a name without
    // going through a dialog.
    ASSERT_TRUE(Succeeded(document->OnSaveDocument(path), error)) << error;
    document->SetPathName(path);
    // Twice, because the second proposal is built from the path that the first one produced. An
    // extension added to a full file name would pile up here.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(document->DoSave(true));
    }
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].initialName.toStdString(), path) << "not Tellwyn.velk.velk";
    EXPECT_EQ(document->GetPathName(), path);

    // An import, say: untitled and modified, Save proposes its title as a document.
    document->SetUntitled("royal92");
    // Without this flag the windows would close without a question.
    document->SetModifiedFlag(true);
    EXPECT_EQ(document->ProposedFileName(".velk"), "royal92.velk");

    QWidget* frame = m_main->ActiveChild();
    ASSERT_NE(frame, nullptr);
    // close() returns false when the window refuses the close event. Closing the frame and closing
    // the main window each ask once, which makes the two questions counted below.
    EXPECT_FALSE(frame->close()) << "Cancel";
    EXPECT_FALSE(m_main->close()) << "Cancel";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Save changes to royal92?");
    EXPECT_TRUE(document->IsModified());

    // Yes saves before the window closes. The document is untitled, so the save needs a dialog,
    // whose handler accepts "royal92.velk" in the folder, and the close goes on only after that.
    answer = MessageAnswer::Yes;
    dialogs.clear();
    EXPECT_TRUE(frame->close());
    ASSERT_EQ(dialogs.size(), 1u) << "Save asked for a name";
    EXPECT_EQ(dialogs[0].initialName, folder.filePath("royal92.velk"));
    EXPECT_TRUE(QFile::exists(folder.filePath("royal92.velk")));
    // The closed frame is still waiting for deletion, and the document goes with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_template->GetDocuments().empty());
    SetFileDialogHandler({});
    SetMessageHandler({});
}

// Save notices that another program saved the document's file since this document read or
// wrote it, and asks: Yes overwrites, No offers Save As, Cancel leaves both as they are.
TEST_F(Framework, SaveAsksBeforeOverwritingAnotherProgramsSave) {
    QTemporaryDir folder;
    const std::string shared = folder.filePath("shared.velk").toStdString();
    const std::string other = folder.filePath("other.velk").toStdString();
    // ASSERT_TRUE returns from the function it stands in, so it needs a lambda without a return
    // value. A failure ends this write but not the test around it.
    const auto write = [](const std::string& path, const char* text) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // An unreadable file gives an empty string, which equals none of the expected contents.
    const auto read = [](const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    std::vector<MessageRequest> asked;
    MessageAnswer answer = MessageAnswer::Cancel;
    SetMessageHandler([&](const MessageRequest& request) {
        asked.push_back(request);
        return answer;
    });
    int dialogs = 0;
    // Always chooses the other file, so after No the shared one keeps the other program's text.
    // The counter shows whether a dialog appeared at all.
    SetFileDialogHandler([&](const FileDialogRequest&) {
        ++dialogs;
        return std::optional<QString>(QString::fromStdString(other));
    });
    struct Case {
        MessageAnswer answer;
        bool saved;
        const char* sharedAfter;
        int dialogs;
    };
    // The columns are the answer, whether DoSave succeeds, what the shared file then holds, and
    // how many dialogs appeared. After No the save succeeds too, only into other.velk.
    const Case cases[] = {
        {MessageAnswer::Cancel, false, "theirs, longer", 0},
        {MessageAnswer::No, true, "theirs, longer", 1},
        {MessageAnswer::Yes, true, "mine", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each round starts from a fresh file, whatever the previous round left in it.
        write(shared, "first");
        std::string error;
        // A path is given here instead of null, so the document reads the file and knows its state
        // on disk.
        auto* document = static_cast<TestDocument*>(
            ValueOr(m_template->OpenDocumentFile(&shared), nullptr, error));
        ASSERT_NE(document, nullptr) << error;
        document->m_text = "mine";
        // With false, DoSave writes to the document's own path. The document's own write must
        // count as known afterwards, or the next save would ask about it.
        EXPECT_TRUE(document->DoSave(false)) << "nobody else wrote it: no question";
        EXPECT_TRUE(asked.empty());
        // The text has 14 bytes and "mine" has 4, so the file differs in size even if both writes
        // get the same time stamp.
        write(shared, "theirs, longer");  // the other program's Save
        asked.clear();
        dialogs = 0;
        answer = c.answer;
        EXPECT_EQ(document->DoSave(false), c.saved);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, "shared.velk has been changed by another program. Overwrite it?");
        EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(asked[0].icon, MessageIcon::Warning);
        EXPECT_EQ(read(shared), c.sharedAfter);
        EXPECT_EQ(dialogs, c.dialogs);
        asked.clear();
        // After Yes the shared file is the document's own work, and after No the document has
        // moved to other.velk, so neither asks. After Cancel nothing was settled, and the same
        // question comes again with the same answer.
        EXPECT_EQ(document->DoSave(false), c.saved) << "once saved, Save asks no more";
        EXPECT_EQ(asked.size(), c.saved ? 0u : 1u);
        // Closing after a refused save could otherwise ask about changes, so the flag is cleared
        // first.
        document->SetModifiedFlag(false);
        document->CloseFrames();
        // The document has to be gone before the next round. A file that is still open is not read
        // again, so the round would get this document back instead of a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        asked.clear();
    }
    SetFileDialogHandler({});
    SetMessageHandler({});
}

// A message about something done goes back to "Ready" after a while; a message that
// describes what is under the pointer stays until the next, and a new message is not cut
// short by an older one's time.
TEST_F(Framework, DoneMessagesGiveWayToReady) {
    // The second argument is the time in milliseconds after which "Ready" returns.
    m_main->SetMessageText("Saved a.velk", 50);
    EXPECT_EQ(m_main->MessageText(), "Saved a.velk");
    // Waits for at most two seconds but goes on as soon as the text changes, so a slow machine
    // does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_main->MessageText() == kIdleMessage; }, 2000));
    m_main->SetMessageText("Saved b.velk", 50);
    m_main->SetMessageText("Corvel Tellwyn (number 0)");
    // Three times the older message's 50 ms, so a timer that was still running would have replaced
    // the new text by now.
    QTest::qWait(150);
    EXPECT_EQ(m_main->MessageText(), "Corvel Tellwyn (number 0)");
}

// Files are proposed where they can be written: the folder asked for, else the user's own
// folder of the kind (made when missing).
TEST(FileDialogs, FilesAreProposedWhereTheyCanBeWritten) {
    // A switch for the whole process, so it is turned off again at the end for the tests that
    // follow.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir root;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFile file(root.filePath("family.velk"));
    // Opening for writing creates the file, which then serves below as a path that exists but is
    // not a folder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(WritableFolder(root.path(), QStandardPaths::PicturesLocation), root.path());
    // A folder that does not exist, a plain file and an empty path all lead to the user's folder.
    for (const QString& wanted : {root.filePath("none"), file.fileName(), QString()}) {
        EXPECT_EQ(WritableFolder(wanted, QStandardPaths::PicturesLocation), pictures)
            << wanted.toStdString();
    }
    EXPECT_TRUE(QFileInfo(pictures).isDir());
    QStandardPaths::setTestModeEnabled(false);
}

// Qt's own Save dialog greys out Save for a name too long for the folder; the name's field
// says why.
TEST_F(Framework, TheSaveDialogSaysWhyANameIsTooLong) {
    QTemporaryDir folder;
    FileDialogRequest request;
    request.open = false;
    request.title = "Save As";
    request.initialFolder = folder.path();
    request.defaultExtension = "velk";
    std::vector<QString> tips;
    // The dialog blocks inside ShowFileDialog until it is closed. The timer is set before that
    // call and fires in the dialog's own event loop, the one place where the test can reach it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The object name that Qt gives to the name field of its own dialog. If the dialog or the
        // field is not found, tips stays empty and the comparison below fails without a crash.
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (name) {
            // The extension counts although it is not typed: 250 letters and 5 bytes make exactly
            // 255, which is allowed, and 251 is one too many. The short name at the end shows that
            // the tip goes away again.
            for (const int length : {250, 251, 20}) {  // with ".velk": 255, 256, 25 bytes
                name->setText(QString(length, 'a'));
                tips.push_back(name->toolTip());
            }
        }
        if (dialog) {
            // Ends the modal loop. Without it ShowFileDialog would not return, and a rejected
            // dialog gives no file name.
            dialog->reject();
        }
    });
    EXPECT_FALSE(ShowFileDialog(request));
    EXPECT_EQ(tips, (std::vector<QString>{"",
                                          "This name is longer than the 255 bytes a file name "
                                          "may have in this folder.",
                                          ""}));
}

// Keys through Qt's shortcut machinery: a key a menu item shows runs its command once, and
// an accelerator whose command nobody handles here leaves the key to the focused list.
TEST_F(Framework, AcceleratorsRunOnceAndLeaveKeysOfDisabledCommandsToTheFocus) {
    constexpr int kUnhandled = 4712;
    m_main->SetMenu({MenuItem::Popup("&File", {MenuItem::Command("&Do it\tCtrl+D", kCommand)})});
    // Ctrl+D is both in the menu and in this table, which is the case that could run the command
    // twice or not at all. Down belongs to a command without a handler.
    m_main->SetAccelerators(
        {{QKeySequence("Ctrl+D"), kCommand}, {QKeySequence(Qt::Key_Down), kUnhandled}});
    std::string error;
    ASSERT_NE(ValueOr(m_template->OpenDocumentFile(nullptr), nullptr, error), nullptr) << error;
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetMdiArea()->subWindowList().front());
    ActiveView()->HandleCommand();
    auto* list = new QListWidget(ActiveView());
    list->addItems({"Ahl", "Berg", "Dahl"});
    // Starts in the first row so that Down has somewhere to go.
    list->setCurrentRow(0);
    list->show();
    m_main->activateWindow();
    list->setFocus();
    QApplication::processEvents();
    // Qt matches these shortcuts only in the active window, so the keys are sent once the window
    // is active and the list has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));

    g_calls.clear();
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(g_calls, std::vector<std::string>{"view"}) << "once, not ambiguous";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1) << "Down moved in the list";
    // Still the one entry from Ctrl+D: the Down key ran no command.
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Framework, IdleHandlerRunsWhileTheWindowIsNotMinimised) {
    int passes = 0;
    m_application.SetIdleHandler([&] {
        ++passes;
        return true;
    });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GE(passes, 1);
    m_main->showMinimized();
    // One round to let the minimising take effect before the count is taken.
    QCoreApplication::processEvents();
    const int whileMinimised = passes;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // One more pass is allowed, since one may already have been due when the count was taken.
    EXPECT_LE(passes, whileMinimised + 1);
    // The handler counts in a local variable, so it must not outlive the test.
    m_application.SetIdleHandler({});
}

TEST_F(Framework, MenusFollowTheActiveWindowAndListRecentFiles) {
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    Profile profile("Quenvik, Inc", "Velkaro");
    // Added in this order, "/a.velk" is the more recent and comes first in the menu.
    profile.AddRecentFile("/b.velk");
    profile.AddRecentFile("/a.velk");
    m_application.SetProfile(&profile);
    m_main->SetPrompts({{ID_FILE_NEW, "Create a new document\nNew"}});
    // The menu for when no document window is active. The template's menu, set below, takes its
    // place while one of its documents is active.
    m_main->SetDefaultMenu(
        {MenuItem::Popup("&File", {MenuItem::Command("&New", ID_FILE_NEW),
                                   MenuItem::Command("Recent File", ID_FILE_MRU_FILE1),
                                   MenuItem::Command("E&xit", ID_APP_EXIT)})});
    m_template->SetMenu(
        {MenuItem::Popup("&Window", {MenuItem::Command("&Cascade", ID_WINDOW_CASCADE)})});
    ASSERT_EQ(m_main->menuBar()->actions().size(), 1);
    EXPECT_EQ(m_main->menuBar()->actions()[0]->text(), "&File");
    EXPECT_EQ(m_main->FindMenuAction(ID_FILE_NEW)->statusTip(), "Create a new document\nNew");

    QMenu* file = m_main->menuBar()->actions()[0]->menu();
    // The single "Recent File" item is a placeholder, replaced on opening by one numbered item for
    // each file, between the items around it.
    emit file->aboutToShow();
    QStringList texts;
    for (QAction* action : file->actions()) {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"&New", "&1 /a.velk", "&2 /b.velk", "E&xit"}));
    // A 255-letter name is elided in the middle, its "&" shown as itself; the whole name is
    // the item's status tip.
    const QString longName = "/" + QString(120, 'a') + "&" + QString(130, 'b') + ".velk";
    // The newest file takes the first place, so its item has the id ID_FILE_MRU_FILE1.
    profile.AddRecentFile(longName);
    emit file->aboutToShow();
    const QAction* longest = m_main->FindMenuAction(ID_FILE_MRU_FILE1);
    ASSERT_NE(longest, nullptr);
    EXPECT_TRUE(longest->text().startsWith("&1 /aaa")) << longest->text().toStdString();
    EXPECT_TRUE(longest->text().endsWith("bbb.velk")) << longest->text().toStdString();
    // U+2026 is the single ellipsis character, so both the beginning and the end of the path stay
    // readable around it.
    EXPECT_TRUE(longest->text().contains(QChar(0x2026))) << "elided in the middle";
    EXPECT_LT(longest->text().size(), 90);
    EXPECT_EQ(longest->statusTip(), longName);
    // Takes the long name out again, which leaves two files and makes "/a.velk" the first entry
    // once more.
    profile.RemoveRecentFile(longName);
    emit file->aboutToShow();
    EXPECT_TRUE(m_main->FindMenuAction(ID_FILE_MRU_FILE1 + 1)->isEnabled());
    // A recent file that is gone leaves the list once it fails to open.
    SetMessageHandler([](const MessageRequest&) { return MessageAnswer::Ok; });
    // Tries to open "/a.velk", which does not exist. The failure removes that entry, and
    // "/b.velk", which was not tried, stays.
    m_application.RouteCommand(ID_FILE_MRU_FILE1);
    SetMessageHandler({});
    EXPECT_EQ(profile.RecentFiles(), (QStringList{"/b.velk"}));

    std::string error;
    ASSERT_NE(ValueOr(m_template->OpenDocumentFile(nullptr), nullptr, error), nullptr);
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetMdiArea()->subWindowList().front());
    // The whole menu bar changes to the template's menu, and is not merged with the default one.
    EXPECT_EQ(m_main->menuBar()->actions()[0]->text(), "&Window");
    delete m_main->GetMdiArea()->subWindowList().front();
    // The way back to the default menu may need pending events, so they run before the bar is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_main->menuBar()->actions()[0]->text(), "&File");
    m_application.SetProfile(nullptr);
}

TEST_F(Framework, ToolBarButtonsCarryIdsAndStates) {
    // 0 stands for a separator, and the last argument gives the texts of the buttons by id.
    m_main->SetToolBar({ID_FILE_NEW, 0, 57635, ID_VIEW_STATUS_BAR}, {}, {{ID_FILE_NEW, "New"}});
    m_main->UpdateToolBarStates();
    std::vector<int> ids;
    for (QAction* action : m_main->GetToolBar()->actions()) {
        // Each button carries its command id as the action's data. Separators are turned back into
        // 0 so that the list can be compared with the one passed in.
        ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    }
    EXPECT_EQ(ids, (std::vector<int>{ID_FILE_NEW, 0, 57635, ID_VIEW_STATUS_BAR}));
    const auto action = [&](int index) { return m_main->GetToolBar()->actions()[index]; };
    EXPECT_TRUE(action(0)->isEnabled());
    EXPECT_FALSE(action(2)->isEnabled()) << "Cut has no handler anywhere";
    // The check comes from the state of the window, without any handler added by the test.
    EXPECT_TRUE(action(3)->isChecked()) << "the status bar is shown";
    EXPECT_EQ(action(0)->text(), "New");
}

TEST_F(Framework, AcceleratorsSendTheirCommands) {
    m_application.HandleCommand();
    m_main->SetAccelerators(
        {{QKeySequence("Ctrl+N"), ID_FILE_NEW}, {QKeySequence(Qt::Key_Down), kCommand}});
    ASSERT_EQ(m_main->GetAccelerators().size(), 2u);
    EXPECT_EQ(m_main->GetAccelerators()[1]->shortcut(), QKeySequence(Qt::Key_Down));
    g_calls.clear();
    // Triggers the action itself and not the key, so the test needs no active window and no focus.
    // No document is open, and the command runs through to the application.
    m_main->GetAccelerators()[1]->trigger();
    EXPECT_EQ(g_calls, std::vector<std::string>{"application"});
}

TEST_F(Framework, DocumentStrings) {
    std::string text;
    EXPECT_TRUE(m_template->GetDocString(text, DocTemplate::filterExt));
    EXPECT_EQ(text, ".velk");
    // The first field of the template's string is empty, and an empty field is reported as absent.
    EXPECT_FALSE(m_template->GetDocString(text, DocTemplate::windowTitle));
    EXPECT_TRUE(m_template->GetDocString(text, DocTemplate::regFileTypeName));
    EXPECT_EQ(text, "3DList Document");
}

TEST(Profile, KeepsFourRecentFilesMostRecentFirst) {
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    Profile profile("Quenvik, Inc", "Velkaro");
    // After "/e.velk" the list is e, d, c, b, since "/a.velk" dropped out as the fifth. Adding
    // "/c.velk" again moves it to the front and makes no second entry: c, e, d, b.
    for (const char* file : {"/a.velk", "/b.velk", "/c.velk", "/d.velk", "/e.velk", "/c.velk"}) {
        profile.AddRecentFile(file);
    }
    EXPECT_EQ(profile.RecentFiles(), (QStringList{"/c.velk", "/e.velk", "/d.velk", "/b.velk"}));
    profile.RemoveRecentFile("/e.velk");
    // A second object with the same names reads the stored settings, so the removal must have
    // reached them and not just the first object.
    EXPECT_EQ(Profile("Quenvik, Inc", "Velkaro").RecentFiles(),
              (QStringList{"/c.velk", "/d.velk", "/b.velk"}));
    profile.WriteInt("1.1", "Demo", 1);
    EXPECT_EQ(profile.GetInt("1.1", "Demo", 0), 1);
    EXPECT_EQ(profile.GetInt("1.1", "Missing", 5), 5);
}

TEST(DataExchange, RadioGroupsAndCheckBoxes) {
    QWidget form;
    // Radio buttons with the same parent exclude one another in Qt, which is what ties these two
    // into a group.
    std::vector<QRadioButton*> group = {new QRadioButton("Maternal", &form),
                                        new QRadioButton("Paternal", &form)};
    auto* box = new QCheckBox("First name", &form);
    EXPECT_EQ(ReadRadioGroup(group), -1);
    WriteRadioGroup(group, 1);
    EXPECT_EQ(ReadRadioGroup(group), 1);
    group[0]->click();
    EXPECT_EQ(ReadRadioGroup(group), 0) << "the buttons stay exclusive";
    // Qt does not let the checked button of an exclusive group be unchecked, so clearing the group
    // takes more than setting each button to false. The click before this shows that exclusion
    // works after a write.
    WriteRadioGroup(group, -1);
    EXPECT_EQ(ReadRadioGroup(group), -1);
    WriteCheckBox(box, 1);
    EXPECT_EQ(ReadCheckBox(box), 1);
    WriteCheckBox(box, 0);
    EXPECT_EQ(ReadCheckBox(box), 0);
}

TEST(DataExchange, ListBoxStringSelectsByBeginningIgnoringCase) {
    QListView list;
    QStringListModel model({"Anne Boleyn", "Henry VIII", "henry Tudor", "Mary I"});
    list.setModel(&model);
    EXPECT_EQ(ReadListBoxString(&list), "") << "nothing selected yet";
    // Both "Henry VIII" and "henry Tudor" begin so when case is ignored, and the upper one is
    // selected.
    WriteListBoxString(&list, "HENRY");
    EXPECT_EQ(ReadListBoxString(&list), "Henry VIII") << "the first row that begins so";
    WriteListBoxString(&list, "Mary I");
    EXPECT_EQ(ReadListBoxString(&list), "Mary I");
    // "Mary I" was selected, so an empty result shows that a failed search clears the old
    // selection and does not leave it.
    WriteListBoxString(&list, "Elizabeth");
    EXPECT_EQ(ReadListBoxString(&list), "") << "no row begins so: none selected";
    // A model without rows must be searched without trouble and leaves nothing selected.
    QStringListModel empty;
    list.setModel(&empty);
    WriteListBoxString(&list, "Anne");
    EXPECT_EQ(ReadListBoxString(&list), "");
}

TEST(DataExchange, OutOfRangeValuesShowTheStandardMessage) {
    std::vector<MessageRequest> shown;
    SetMessageHandler([&](const MessageRequest& request) {
        shown.push_back(request);
        return MessageAnswer::Ok;
    });
    QWidget form;
    form.setWindowTitle("Velkaro");
    auto* above = new QLineEdit(&form);
    auto* distance = new QLineEdit(&form);
    form.show();

    int generations = 1;
    above->setText("1000");
    EXPECT_FALSE(ReadInteger(above, generations, 0, 999));
    above->setText("x");
    EXPECT_FALSE(ReadInteger(above, generations, 0, 999));
    // A refused value leaves the variable as it was, both for a number out of range and for text
    // that is no number.
    EXPECT_EQ(generations, 1);
    // Spaces around the number are accepted, and the upper limit itself is within the range.
    above->setText(" 999 ");
    EXPECT_TRUE(ReadInteger(above, generations, 0, 999));
    EXPECT_EQ(generations, 999);

    float factor = 1;
    distance->setText("5.5");
    EXPECT_FALSE(ReadNumber(distance, factor, 1, 5));
    // Not numbers at all, though the text reads them: refused like any value out of range.
    for (const char* notFinite : {"nan", "NaN", "inf", "-inf", "infinity"}) {
        distance->setText(notFinite);
        EXPECT_FALSE(ReadNumber(distance, factor, 1, 5)) << notFinite;
    }
    distance->setText("1.25");
    EXPECT_TRUE(ReadNumber(distance, factor, 1, 5));
    EXPECT_FLOAT_EQ(factor, 1.25f);
    // In German the comma is the decimal separator, and the point still reads; numbers show
    // with the comma. "1.500" is not fifteen hundred.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under the German locale both separators have to give the same kind of value, here 1.5 and
    // 2.5, within the range 1 to 5.
    for (const auto& [typed, read] : {std::pair{"1,5", 1.5f}, std::pair{"2.5", 2.5f}}) {
        distance->setText(typed);
        EXPECT_TRUE(ReadNumber(distance, factor, 1, 5)) << typed;
        EXPECT_FLOAT_EQ(factor, read) << typed;
    }
    WriteNumber(distance, 1.25f);
    EXPECT_EQ(distance->text(), "1,25");
    // The default locale belongs to the whole process, so it is set back. The same "1,5" is
    // refused from here on.
    QLocale::setDefault(QLocale::c());
    distance->setText("1,5");
    EXPECT_FALSE(ReadNumber(distance, factor, 1, 5)) << "no decimal comma in English";
    distance->setText("1.25");
    EXPECT_TRUE(ReadNumber(distance, factor, 1, 5));

    // One message for each refusal: two integers, 5.5, the five texts that are not finite, and
    // "1,5" under the C locale. Accepted values show none.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[0].text, "Please enter an integer between 0 and 999.");
    EXPECT_EQ(shown[1].text, "Please enter an integer between 0 and 999.");
    EXPECT_EQ(shown[2].text, "Please enter a number between 1 and 5.");
    // The message belongs to the window that holds the field, not to the field itself.
    EXPECT_EQ(shown[2].owner, &form);
    SetMessageHandler({});
}

}  // namespace
