// The application end to end under a virtual X server: start-up, the person list, the
// options form, the 3D window and the graph list. With VELKARO_SCREENSHOTS set to a folder,
// it also writes screenshots of each window there.
#include <gtest/gtest.h>

#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <optional>

#include "agent/desktop_character.h"
#include "agent/voice.h"
#include "family/family_data.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/modal_dialog.h"
#include "framework/profile.h"
#include "framework/standard_ids.h"
#include "framework/url_opener.h"
#include "guide/demo_guide.h"
#include "image_compare.h"
#include "layout/graph_options.h"
#include "outcome_testing.h"
#include "rm/gl/widget_device.h"
#include "scene/c3d_view.h"
#include "scene/command_ids.h"
#include "scene/export_image_dialog.h"
#include "scene/graph_find_dialog.h"
#include "scene/portrait_archive.h"
#include "scene/publish_page_dialog.h"
#include "shell/about_box.h"
#include "shell/file_types.h"
#include "shell/filtered_tree_view.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "shell/options_form.h"
#include "shell/person_find_bar.h"
#include "shell/person_list_model.h"
#include "shell/person_panel.h"
#include "shell/prerequisite_dlg.h"
#include "shell/relationship_dialog.h"
#include "shell/shell_ids.h"
#include "shell/toolbar_icons.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"
#include "shell/velkaro_view.h"

namespace {

// Twenty persons, numbered 0 to 19. Many tests below rely on its count, names and numbers, so a
// change to this file changes their expected values.
const QString kFamily = QStringLiteral(VELKARO_TEST_DATA "/graph_family.ged");

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
        qputenv("XDG_DATA_HOME", settings.filePath("data").toUtf8());
        framework::SetMessageHandler([this](const framework::MessageRequest& request) {
            boxes.push_back(request.text.toStdString());
            return framework::MessageAnswer::Ok;
        });
    }
    void TearDown() override {
        app.reset();
        framework::SetMessageHandler({});
    }
    void Start(const QStringList& arguments) {
        app = std::make_unique<CVelkaroApp>();
        ASSERT_TRUE(app->InitInstance(arguments));
        main = app->GetMainWindow();
        // Without a window manager a window is active only once the X server says so (a
        // dialog of the test before may have left the keyboard with nobody).
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        QApplication::processEvents();
    }
    template <typename T>
    T* Active() {
        return dynamic_cast<T*>(main->ActiveView());
    }
    std::vector<std::string> MenuTitles() {
        std::vector<std::string> titles;
        for (QAction* action : main->menuBar()->actions()) {
            titles.push_back(action->text().toStdString());
        }
        return titles;
    }
    bool ToolBarEnabled(int id) {
        main->UpdateToolBarStates();
        for (QAction* action : main->GetToolBar()->actions()) {
            if (action->data().toInt() == id) {
                return action->isEnabled();
            }
        }
        return false;
    }
    // The family's bloodline graph from the person list's first row, through the form;
    // null when a step failed (said).
    C3DView* OpenBloodlineOfFirstRow() {
        auto* list = Active<CVelkaroView>();
        EXPECT_NE(list, nullptr);
        if (!list) {
            return nullptr;
        }
        list->OpenFormForRow(0);
        auto* form = Active<C3DFilterTreeDialog>();
        EXPECT_NE(form, nullptr);
        if (!form) {
            return nullptr;
        }
        form->m_graphTypes[3]->setChecked(true);
        EXPECT_TRUE(form->OnOK());
        return Active<C3DView>();
    }
    // Lets the program run until `done` holds (idle passes draw, labels come in, a flight
    // ends), for at most a minute on a loaded machine; whether it held.
    static bool WaitUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 60000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return done();
    }
    // Until the window has drawn and nothing moves or waits to be drawn.
    static bool WaitUntilStill(C3DView* view) {
        return WaitUntil([view] {
            return view->GetScene() && view->GetScene()->FramesDrawn() > 0 && !view->IsAnimating();
        });
    }
    void Screenshot(QWidget* widget, const char* name) {
        const QByteArray folder = qgetenv("VELKARO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            widget->grab().save(QString::fromUtf8(folder) + "/" + name);
        }
    }

    // Declared before app so that it is destroyed after it: the application may still write
    // settings while it closes.
    QTemporaryDir settings;
    // The texts of the boxes shown, oldest first. A test that expects none checks at its end that
    // this is empty; one that causes a box on purpose clears it before going on.
    std::vector<std::string> boxes;
    std::unique_ptr<CVelkaroApp> app;
    // Owned by the application: set by Start, and not to be used between app.reset() and the next
    // Start.
    CMainFrame* main = nullptr;
};

TEST_F(Shell, StartsWithANewPersonListOrTheFileGiven) {
    Start({});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetDocument()->GetTitle(), "Untitled");
    EXPECT_EQ(list->GetModel()->rowCount(), 0);
    EXPECT_EQ(list->GetModel()->columnCount(), 8);
    EXPECT_EQ(MenuTitles(),
              (std::vector<std::string>{"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_FALSE(ToolBarEnabled(ID_MOVE_LEFT)) << "no 3D window";
    EXPECT_FALSE(ToolBarEnabled(ID_EDIT_CUT)) << "nobody handles Cut";
    EXPECT_TRUE(ToolBarEnabled(framework::ID_FILE_NEW));
    // The document type registered for this user, in the user's own data folder.
    QFile entry(settings.filePath("data/applications/velkaro.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("MimeType=application/x-velkaro-document;"));
    EXPECT_TRUE(QFile::exists(settings.filePath("data/mime/packages/velkaro.xml")));
    QFile installed(VELKARO_RESOURCES "/velkaro-mime.xml");
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(installed.readAll()), MimeTypeXml()) << "the installed one alike";
    app.reset();

    Start({kFamily});
    list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetModel()->rowCount(), 20) << "the GEDCOM file imported";
    EXPECT_TRUE(boxes.empty());
    auto* document = dynamic_cast<CVelkaroDoc*>(list->GetDocument());
    const QString saved = settings.filePath("family.velk");
    std::string error;
    ASSERT_TRUE(Succeeded(document->SaveFile(saved.toStdString()), error)) << error;
    app.reset();

    Start({saved});
    list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetModel()->rowCount(), 20) << "the document opened";
    app.reset();

    // A file that is no document: the reader's reason, and the list stays as it was.
    const QString bad = settings.filePath("bad.velk");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a document");
    }
    Start({saved});
    boxes.clear();
    app->OpenOrImport(bad);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("bad.velk"), std::string::npos) << boxes[0];
    EXPECT_EQ(Active<CVelkaroView>()->GetModel()->rowCount(), 20);
    app.reset();
    boxes.clear();

    Start({settings.filePath("missing.ged")});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("missing.ged"), std::string::npos) << boxes[0];
    EXPECT_NE(Active<CVelkaroView>(), nullptr) << "an empty list all the same";
}

// File > Open of the wrong file (answered Yes where it asks "Import it?"): one message that
// says first what the file is and names it once, and no window is left behind.
TEST_F(Shell, AWrongFileLeavesNoWindow) {
    Start({kFamily});
    std::string random(4000, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    const std::string document = [this] {
        FamilyData family;
        GedcomImportSummary summary;
        std::string error;
        const std::string whole = settings.filePath("whole.velk").toStdString();
        EXPECT_TRUE(Succeeded(family.ImportGedcomFile(kFamily.toStdString(), summary), error) &&
                    Succeeded(family.SaveFile(whole), error))
            << error;
        QFile file(QString::fromStdString(whole));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    ASSERT_GT(document.size(), 100u);
    const struct {
        const char* name;
        std::string bytes;
        const char* words;  // what the message says after the file's name
    } files[] = {
        {"photo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "\" is not a Velkaro document (it looks like a PNG picture)"},
        {"letter.pdf", "%PDF-1.7\n1 0 obj", "\" is not a Velkaro document (it looks like a PDF"},
        {"family.zip", std::string("PK\x03\x04\x14\0\0\0", 8),
         "\" is not a Velkaro document (it looks like a ZIP archive"},
        {"empty.velk", "", "\" is not a Velkaro document (it is empty)"},
        {"noise.velk", random, "\" is not a readable Velkaro document: byte 0"},
        {"cut.velk", document.substr(0, document.size() / 2),
         "\" is not a readable Velkaro document: byte "},
        {"families.ged", "0 HEAD\n0 @F1@ FAM\n1 HUSB @I1@\n0 TRLR\n",
         "\" holds no persons: the GEDCOM file has no individual records"},
        {"folder", "", "\": it is a folder"},
    };
    const auto windows = [this] { return main->GetMdiArea()->subWindowList().size(); };
    const auto before = windows();
    framework::SetMessageHandler([this](const framework::MessageRequest& request) {
        boxes.push_back(request.text.toStdString());
        return framework::MessageAnswer::Yes;
    });
    for (const auto& [name, bytes, words] : files) {
        const QString path = settings.filePath(name);
        if (std::string_view(name) == "folder") {
            ASSERT_TRUE(QDir(settings.path()).mkdir(name));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                      static_cast<qint64>(bytes.size()));
        }
        boxes.clear();
        EXPECT_EQ(app->OpenDocumentFile(path), nullptr) << name;
        ASSERT_FALSE(boxes.empty()) << name;
        const std::string& message = boxes.back();  // after "Import it?" for a GEDCOM file
        const std::string quoted = "\"" + path.toStdString();
        const std::size_t at = message.find(quoted);
        ASSERT_NE(at, std::string::npos) << message;
        EXPECT_EQ(message.compare(at + quoted.size(), std::strlen(words), words), 0) << message;
        EXPECT_EQ(message.find(quoted, at + 1), std::string::npos) << "the file once: " << message;
        // A failed import's window goes once the events are done.
        QElapsedTimer waited;
        waited.start();
        while (windows() != before && waited.elapsed() < 5000) {
            QApplication::processEvents();
        }
        EXPECT_EQ(windows(), before) << name << ": no empty window left";
    }
}

TEST_F(Shell, AboutBoxAndSupportOpenTheVendorsAddresses) {
    Start({});
    std::vector<std::string> opened;
    // Stands in for the desktop's mail program and browser. Returning true says the address was
    // opened, which keeps the application from showing its box.
    framework::SetUrlHandler([&](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    EXPECT_TRUE(app->RouteCommand(ID_EMAIL_SUPPORT));
    std::vector<std::string> dialogs;
    // The handler takes the place of the dialog's modal loop, which would otherwise block the test
    // until somebody closed the dialog. It gets the dialog ready made and returns at once.
    framework::ModalDialog<AboutDialog>::SetHandler(
        [&](AboutDialog& shown) { dialogs.push_back(shown.windowTitle().toStdString()); });
    EXPECT_TRUE(app->RouteCommand(ID_APP_ABOUT));
    framework::ModalDialog<AboutDialog>::SetHandler({});
    EXPECT_EQ(dialogs, std::vector<std::string>{"About Velkaro"});
    // Built directly and never run, so that its button can be clicked here, outside a modal loop.
    AboutDialog about(main);
    EXPECT_NE(about.findChild<QLabel*>(), nullptr);
    about.HomePageButton()->click();
    // The address is looked up each time the command runs, so the new value counts without a
    // restart. The first address opened above is the default used when the profile has none.
    app->GetProfile()->WriteString(g_profileSection, "SupportAddress", "help@example.org");
    app->RouteCommand(ID_EMAIL_SUPPORT);
    framework::SetUrlHandler({});
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:support@quenvik.com",
                                                "https://www.quenvik.com/velkaro",
                                                "mailto:help@example.org"}));
    EXPECT_TRUE(boxes.empty());
    // No mail program or browser set up: a box gives the address to copy.
    framework::SetUrlHandler([](const QUrl&) { return false; });
    app->RouteCommand(ID_EMAIL_SUPPORT);
    about.HomePageButton()->click();
    framework::SetUrlHandler({});
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "No mail program is set up here. Write to:\n\nhelp@example.org",
                         "No web browser is set up here. The page is:\n\n"
                         "https://www.quenvik.com/velkaro"}));
}

TEST_F(Shell, DriversTooOldForTheGraphShowThePrerequisiteDialog) {
    std::vector<std::string> shown;
    std::vector<std::string> opened;
    framework::SetUrlHandler([&](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    framework::ModalDialog<PrerequisiteDialog>::SetHandler([&](PrerequisiteDialog& dialog) {
        shown.push_back(dialog.windowTitle().toStdString());
        // Clicking Upgrade opens the drivers' page while the dialog is still up; Cancel remains
        // the default button.
        dialog.UpgradeButton()->click();
        EXPECT_TRUE(dialog.CancelButton()->isDefault());
    });
    // Two versions that are enough, with 0x600 exactly on the limit, and two that are not. The
    // check runs at every start, so four starts should show the dialog twice.
    for (const std::uint32_t version : {0x700u, 0x600u, 0x500u, 0u}) {
        // Replaces the question to the real drivers, so the outcome does not depend on the machine
        // running the test.
        g_graphicsProbe = [version](std::uint32_t* v, std::uint32_t* platform) {
            *v = version;
            *platform = 1;
        };
        Start({});
        app.reset();
    }
    // These hooks are global and outlast the fixture. Left in place, the made-up version would
    // reach later tests, and the handlers would write to vectors that are gone by then.
    g_graphicsProbe = nullptr;
    framework::ModalDialog<PrerequisiteDialog>::SetHandler({});
    framework::SetUrlHandler({});
    EXPECT_EQ(shown, (std::vector<std::string>{"Velkaro Prerequesite", "Velkaro Prerequesite"}))
        << "below 0x600 only";
    EXPECT_EQ(opened, (std::vector<std::string>{kDefaultDriversPage, kDefaultDriversPage}));
}

TEST_F(Shell, HelpOpensAtItsFirstPageAndAtItsIndex) {
    Start({});
    EXPECT_TRUE(app->RouteCommand(ID_HELP_CONTENTS));
    // The window belongs to the main window, which creates it for the first help command; the
    // later commands in this test use the same one.
    HelpWindow* help = main->GetHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Browser()->toPlainText().contains("Welcome to Velkaro"));
    EXPECT_EQ(help->Contents()->topLevelItemCount(), 10);
    EXPECT_EQ(help->Tabs()->currentWidget(), help->Contents());
    // A link to a page with pictures and the style sheet, all from the help file.
    help->Browser()->setSource(QUrl("graph_options.htm"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains("All in One (Bloodline)"));
    // Asks the document for the picture as the page's own image reference does. A null image would
    // mean the browser shows the page with a gap.
    const QVariant picture =
        help->Browser()->document()->resource(QTextDocument::ImageResource, QUrl("bloodline.png"));
    EXPECT_FALSE(picture.value<QImage>().isNull()) << "the picture comes from the help file";
    Screenshot(help, "help_window.png");

    EXPECT_TRUE(app->RouteCommand(ID_HELP_INDEX));
    EXPECT_EQ(help->Tabs()->currentWidget(), help->Index());
    EXPECT_GE(help->Index()->count(), 10);

    // Index entries open their sections; the contents follow the page shown.
    const auto activateIndex = [&](const QString& name) {
        // The name has to match one entry exactly. Return on the entry opens its section, so this
        // takes the same way as a user at the keyboard.
        const QList<QListWidgetItem*> found = help->Index()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        help->Index()->setCurrentItem(found[0]);
        QTest::keyClick(help->Index(), Qt::Key_Return);
    };
    QScrollBar* scroll = help->Browser()->verticalScrollBar();
    activateIndex("Descendant graph");
    EXPECT_EQ(help->Browser()->source().fragment(), "descendant");
    // Kept to compare with the next section: both are on the same page with the bloodline further
    // down, so its scroll position must be greater.
    const int descendant = scroll->value();
    EXPECT_GT(descendant, 0) << "scrolled to the section";
    activateIndex("Bloodline graph");
    EXPECT_GT(scroll->value(), descendant);
    ASSERT_NE(help->Contents()->currentItem(), nullptr);
    // The contents have an entry for a page, not for every section in it, so two index entries on
    // the same page lead to the same contents entry.
    EXPECT_EQ(help->Contents()->currentItem()->text(0), "Graph options");
    activateIndex("Person list");
    EXPECT_EQ(help->Contents()->currentItem()->text(0), "The person list");

    // Back and Forward walk the pages seen, as Alt+Left and Alt+Right do.
    EXPECT_TRUE(help->BackButton()->isEnabled());
    // The page just opened is the newest, so there is nothing to go forward to until Back has been
    // used.
    EXPECT_FALSE(help->ForwardButton()->isEnabled());
    help->BackButton()->click();
    // Back leads to the section and not merely the page: the fragment is part of each step in the
    // history.
    EXPECT_EQ(help->Browser()->source().fragment(), "bloodline");
    EXPECT_EQ(help->Contents()->currentItem()->text(0), "Graph options");
    EXPECT_TRUE(help->ForwardButton()->isEnabled());
    help->ForwardButton()->click();
    EXPECT_EQ(help->Browser()->source().path(), "person_list.htm");

    // Beside the main window, wholly on the screen; Escape closes it.
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help->frameGeometry())) << "on the screen";
    EXPECT_GE(help->y(), main->frameGeometry().top() + 40) << "not at the screen's corner";
    help->activateWindow();
    // The key goes to the browser inside the window, where the keyboard normally is, and still has
    // to close the whole window.
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(app->RouteCommand(ID_HELP_CONTENTS));
    EXPECT_TRUE(help->isVisible()) << "and opens again";
    EXPECT_EQ(help->Contents()->currentItem()->text(0), "Welcome to Velkaro");

    // Where it opens beside a main window of each width.
    const QRect desk(0, 0, 1280, 1024);
    const QSize size(900, 640);
    // The first choice is the right edge of the main window: 300 + 900 = 1200 still fits into
    // 1280. For the next case there is no room on the right, so it goes to the left at 1000 - 900
    // = 100. The top is 60 below that of the main window.
    EXPECT_EQ(HelpWindowPlace(QRect(0, 0, 300, 400), desk, size), QPoint(300, 60)) << "right";
    EXPECT_EQ(HelpWindowPlace(QRect(1000, 0, 280, 400), desk, size), QPoint(100, 60)) << "left";
    // There is room on neither side, so the window lies over the main one. Its x of 350 leaves 30
    // free at the right: 1280 - 900 - 30.
    EXPECT_EQ(HelpWindowPlace(desk, desk, size), QPoint(350, 60)) << "over the right side";
    // The usual 60 below the main window's top would be 960, and the window would hang off the
    // screen. It is moved up to 1024 - 640 = 384, where its lower edge just meets the desk's.
    EXPECT_EQ(HelpWindowPlace(QRect(0, 900, 1280, 124), desk, size), QPoint(350, 384));

    // The folder as given, a trailing slash and all; a missing file shows nothing.
    EXPECT_EQ(HelpContentsLocation("/opt/velkaro/"),
              "/opt/velkaro//Velkaro.chm::/introduction.htm");
    HelpWindow other;
    // The temporary folder holds no help file. The window must report that and stay hidden, so
    // that the caller can tell the user instead of showing an empty frame.
    EXPECT_FALSE(other.ShowTopic(HelpContentsLocation(settings.path())));
    EXPECT_FALSE(other.isVisible());
}

TEST_F(Shell, OpenEvaluationDataLoadsTheSampleFamily) {
    Start({});
    std::vector<framework::FileDialogRequest> asked;
    framework::SetFileDialogHandler([&](const framework::FileDialogRequest& request) {
        asked.push_back(request);
        // The answer is built from the folder the application proposes, so the test fails too if
        // the dialog would start anywhere but beside the sample data.
        return std::optional<QString>(request.initialFolder + "/Tellwyn.velk");
    });
    EXPECT_TRUE(app->RouteCommand(ID_OPEN_EVALUATION_DATA));
    framework::SetFileDialogHandler({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Read Evaluation Data");
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetModel()->rowCount(), 62) << asked[0].initialFolder.toStdString();
    // CellText takes a person's number and a column, not a row of the table, so sorting would not
    // change this line. First names are kept with a trailing blank.
    EXPECT_EQ(list->GetModel()->CellText(17, 1), "Corvel ") << "number 17, as the guide says";
    EXPECT_EQ(list->GetDocument()->GetTitle(), "Tellwyn.velk");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Shell, FromThePersonListThroughTheFormToThe3DWindow) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    Screenshot(main, "main_window_person_list.png");
    // Numbers sort as numbers; a second click on the heading turns the order round, and the
    // heading shows which way.
    const auto firstNumbers = [&] {
        std::vector<std::string> numbers;
        for (int row = 0; row < 4; ++row) {
            numbers.push_back(list->GetModel()->CellText(list->GetModel()->PersonAt(row), 0));
        }
        return numbers;
    };
    QHeaderView* header = list->GetTable()->horizontalHeader();
    list->SortByColumn(0);
    EXPECT_EQ(firstNumbers(), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    EXPECT_EQ(firstNumbers(), (std::vector<std::string>{"19", "18", "17", "16"}));
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    list->SortByColumn(0);
    EXPECT_EQ(firstNumbers(), (std::vector<std::string>{"0", "1", "2", "3"})) << "and back";
    list->SortByColumn(2);  // Last Name
    const PersonListModel& model = *list->GetModel();
    EXPECT_EQ(model.CellText(model.PersonAt(0), 2), "Ahl");
    // "Holm" rows come after "Ek" and "Dahl"; take the first Holm shown.
    int holm = 0;
    while (model.CellText(model.PersonAt(holm), 2) != "Holm") {
        ++holm;
    }
    const std::string first = model.CellText(model.PersonAt(holm), 1);
    list->OpenFormForRow(holm);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&File", "&View", "&Window", "&Help"}));
    const QModelIndex selected = form->m_startList->currentIndex();
    ASSERT_TRUE(selected.isValid());
    EXPECT_EQ(form->m_startModel->Entry(selected.row()).rfind("Holm,  " + first, 0), 0u)
        << form->m_startModel->Entry(selected.row());
    Screenshot(main, "options_form.png");

    // Every option of the table has its controls on the form, inside it.
    std::size_t wanted = 0;
    for (const GraphOption& option : GraphOptions()) {
        wanted += option.kind == GraphOptionKind::Choice ? option.formChoices.size() : 1;
    }
    std::size_t made = 0;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QLineEdit*>(control)) {
            ++made;
            EXPECT_TRUE(QRect(QPoint(), form->minimumSize()).contains(control->geometry()))
                << control->accessibleName().toStdString() << " at " << control->geometry().x()
                << "," << control->geometry().y();
        }
    }
    EXPECT_EQ(made, wanted);

    // The form's defaults, whatever the settings held.
    auto* document = dynamic_cast<CVelkaroDoc*>(form->GetDocument());
    EXPECT_EQ(form->m_above->text(), "1");
    EXPECT_EQ(form->m_distanceY->text(), "1.25");
    EXPECT_TRUE(form->m_graphTypes[0]->isChecked());
    EXPECT_TRUE(form->m_pedigree[1]->isChecked());
    EXPECT_TRUE(form->m_seeThru[0]->isChecked() && form->m_background[0]->isChecked());

    // A value out of range: the standard message, nothing else.
    form->m_above->setText("1000");
    EXPECT_FALSE(form->OnOK());
    EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter an integer between 0 and 999."}));
    EXPECT_EQ(document->m_settings.m_nGenerationsAbove, 1) << "the settings keep earlier values";
    EXPECT_TRUE(document->m_graphPersons.empty());
    boxes.clear();

    form->m_above->setText("1");
    form->m_below->setText("2");
    form->m_graphTypes[3]->setChecked(true);
    ASSERT_TRUE(form->OnOK());
    for (const std::string& box : boxes) {
        ADD_FAILURE() << box;
    }
    EXPECT_EQ(document->m_settings.m_nGraphType, 3);
    EXPECT_FALSE(document->m_graphPersons.empty());
    auto* view = Active<C3DView>();
    ASSERT_NE(view, nullptr) << "OK opens a 3D window";
    // The window names the person chosen (the graph's first card is the eldest of their
    // brothers and sisters); the Window menu checks it as the active one.
    EXPECT_EQ(view->parentWidget()->windowTitle().toStdString(),
              "graph_family[*]: " + QString::fromStdString(first).trimmed().toStdString() +
                  " Holm, All in One (Bloodline)");
    QMenu* windowMenu = main->menuBar()->actions().at(3)->menu();
    emit windowMenu->aboutToShow();
    const QList<QAction*> windowItems = windowMenu->actions();
    ASSERT_FALSE(windowItems.isEmpty());
    EXPECT_TRUE(windowItems.back()->isChecked()) << windowItems.back()->text().toStdString();
    EXPECT_NE(windowItems.back()->text().toStdString().find("All in One (Bloodline)"),
              std::string::npos);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&File", "&Edit", "&View", "&Window",
                                                      "&3D Options", "&Help"}));
    EXPECT_TRUE(ToolBarEnabled(ID_MOVE_LEFT)) << "a 3D window is active";

    // The idle passes draw the graph into the window.
    auto* device = dynamic_cast<rm::gl::WidgetDevice*>(view->GetScene()->Device());
    ASSERT_NE(device, nullptr);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        QApplication::processEvents();
    }
    EXPECT_FALSE(view->GetScene()->Navigation().IsOn(CameraMotion::HomeView))
        << "ticked: the home view is in place";
    Screenshot(main, "graph_window.png");
    const QImage image = device->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            pixels.push_back(row[x] | 0xFF000000u);  // as shown: the window is opaque
        }
    }
    const ImageCompareResult compared =
        CompareWithBaseline("shell_bloodline.png", image.width(), image.height(), pixels);
    EXPECT_TRUE(compared.ok) << compared.message;

    // The preset views from the keyboard: Ctrl+1 to Ctrl+4, and View > Camera.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(view->GetScene()->Navigation().IsOn(CameraMotion::TopView)) << "Ctrl+2";
    QMenu* viewMenu = main->menuBar()->actions().at(2)->menu();
    ASSERT_NE(viewMenu, nullptr);
    std::vector<std::string> cameraItems;
    for (QAction* item : viewMenu->actions()) {
        if (item->menu() && item->text() == "&Camera") {
            for (QAction* camera : item->menu()->actions()) {
                cameraItems.push_back(camera->text().toStdString() + "|" +
                                      camera->shortcut().toString().toStdString());
            }
        }
    }
    EXPECT_EQ(cameraItems, (std::vector<std::string>{
                               "&Original Position|Ctrl+1", "&Top View|Ctrl+2", "&Side View|Ctrl+3",
                               "&Front View|Ctrl+4", "Fit to &Window|Ctrl+0", "|", "S&tats|"}));
    // Ctrl+0 fits the graph to the window: the camera moves, and Ctrl+1 brings it home again.
    rm::Vector before;
    view->GetScene()->Camera()->GetPosition(nullptr, before);
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    rm::Vector fitted;
    view->GetScene()->Camera()->GetPosition(nullptr, fitted);
    EXPECT_FALSE(fitted == before) << "Ctrl+0";
    EXPECT_FALSE(view->GetScene()->Navigation().IsOn(CameraMotion::TopView))
        << "fitting ends a preset on its way";

    // Window > Tile lays the list, the form and the graph side by side within the main window,
    // however large the form would rather be.
    const QSize mainSize = main->size();
    ASSERT_TRUE(app->RouteCommand(framework::ID_WINDOW_TILE_HORZ));
    timer.restart();
    while (timer.elapsed() < 500) {
        QApplication::processEvents();
    }
    EXPECT_EQ(main->size(), mainSize);
    const QRect area = main->GetMdiArea()->viewport()->rect();
    ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 3);
    for (const QMdiSubWindow* child : main->GetMdiArea()->subWindowList()) {
        EXPECT_TRUE(area.contains(child->geometry()))
            << child->windowTitle().toStdString() << " wholly in sight";
    }

    // The graph list of the same document.
    app->RouteCommand(ID_WINDOW_FILTERED);
    auto* graphList = Active<C3DFilteredTreeView>();
    ASSERT_NE(graphList, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(graphList->GetTable()->model()->rowCount()),
              document->m_graphPersons.size());
    Screenshot(main, "graph_list.png");
    EXPECT_TRUE(app->RouteCommand(ID_WINDOW_FILTERED)) << "handled, and nothing opens";
    EXPECT_EQ(Active<C3DFilteredTreeView>(), graphList);
    for (QMdiSubWindow* child : main->GetMdiArea()->subWindowList()) {
        if (child->isAncestorOf(graphList)) {
            child->close();
        }
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(document->m_graphPersons.empty()) << "closing the list forgets the graph";
}

// A double click on a card opens a graph of the same type and options from that person;
// Edit > Show in Person List (Ctrl+L) selects the selected card's person in the list.
TEST_F(Shell, ACardOpensItsOwnGraphAndShowsInTheList) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    auto* first = OpenBloodlineOfFirstRow();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitUntilStill(first));
    // A card of somebody other than the starting person.
    C3DScene& scene = *first->GetScene();
    const std::int32_t start = scene.CardNumber(0);
    std::optional<QPointF> other;
    std::int32_t person = -1;
    for (int y = 10; y < first->height() && !other; y += 10) {
        for (int x = 10; x < first->width() && !other; x += 10) {
            const std::optional<std::size_t> card = first->CardAtPoint(QPointF(x, y));
            if (card && scene.CardNumber(*card) >= 0 && scene.CardNumber(*card) != start) {
                other = QPointF(x, y);
                person = scene.CardNumber(*card);
            }
        }
    }
    ASSERT_TRUE(other.has_value());
    EXPECT_FALSE(first->DescribeCard(*first->CardAtPoint(*other)).isEmpty());
    QTest::mouseDClick(first, Qt::LeftButton, {}, other->toPoint());
    // The new window opens once the mouse events are over.
    ASSERT_TRUE(WaitUntil([&] { return Active<C3DView>() && Active<C3DView>() != first; }));
    auto* second = Active<C3DView>();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first) << "a window of its own";
    auto* document = dynamic_cast<CVelkaroDoc*>(second->GetDocument());
    EXPECT_EQ(document->m_settings.m_nGraphType, 3);
    EXPECT_TRUE(document->m_settings.m_strStartPerson.ends_with(" " + std::to_string(person)))
        << document->m_settings.m_strStartPerson;
    EXPECT_EQ(second->GetScene()->CardNumber(0), person) << "the new graph starts there";

    // Show in Person List: disabled without a selection, then the list with the person.
    std::size_t away = 1;
    while (second->GetScene()->CardNumber(away) < 0) {
        ++away;
    }
    app->RouteCommand(ID_SHOW_IN_LIST);
    EXPECT_EQ(Active<C3DView>(), second) << "nothing selected: nothing to show";
    second->GetScene()->SelectCard(away);
    list->GetFindBar()->Open();
    list->GetFindBar()->Field()->setText("zzz");  // hides everybody
    second->setFocus();
    QTest::keyClick(second, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(Active<CVelkaroView>(), list);
    const QModelIndex current = list->GetTable()->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(static_cast<std::int32_t>(list->GetModel()->PersonAt(current.row())),
              second->GetScene()->CardNumber(away));

    // Ctrl+F in the 3D window asks for a person of its graph and flies to their card.
    const std::int32_t sought = second->GetScene()->CardNumber(away);
    const CPerson& soughtPerson = document->m_persons[static_cast<std::size_t>(sought)];
    std::size_t listed = 0;
    framework::ModalDialog<GraphFindDialog>::SetHandler([&](GraphFindDialog& dialog) {
        dialog.Field()->setText(QString::fromStdString(soughtPerson.m_lastName));
        listed = static_cast<std::size_t>(dialog.Matches()->count());
        for (int row = 0; row < dialog.Matches()->count(); ++row) {
            if (dialog.Matches()->item(row)->text().endsWith(QString(" (%1)").arg(sought))) {
                dialog.Matches()->setCurrentRow(row);
            }
        }
        dialog.accept();
    });
    second->GetScene()->SelectCard(std::nullopt);
    main->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    second->setFocus();
    QTest::keyClick(second, Qt::Key_F, Qt::ControlModifier);
    framework::ModalDialog<GraphFindDialog>::SetHandler({});
    EXPECT_GE(listed, 1u);
    EXPECT_TRUE(second->GetScene()->Flying());
    ASSERT_TRUE(WaitUntil([&] { return !second->GetScene()->Flying(); }));
    ASSERT_TRUE(second->GetScene()->SelectedCard().has_value());
    EXPECT_EQ(second->GetScene()->CardNumber(*second->GetScene()->SelectedCard()), sought);
    EXPECT_TRUE(boxes.empty());
}

// Years along the height in a window: the ruler is there, the status bar names the year at the
// pointer over empty space, and Find takes a year and flies to its height.
TEST_F(Shell, InTimeThePointerNamesItsYearAndFindFliesToAYear) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    list->OpenFormForRow(0);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr);
    for (QCheckBox* check : form->findChildren<QCheckBox*>()) {
        const QString text = check->text().remove('&');
        if (text == "Years along the height" || text == "Lifespans") {
            EXPECT_FALSE(check->isChecked()) << "off at first";
            check->setChecked(true);
        }
    }
    form->m_graphTypes[3]->setChecked(true);
    ASSERT_TRUE(form->OnOK());
    auto* view = Active<C3DView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntilStill(view));
    C3DScene& scene = *view->GetScene();
    ASSERT_TRUE(scene.Ruler().Built());
    ASSERT_TRUE(scene.YearAtOrigin());
    // Over empty space the year at the pointer's height; over a card its person.
    std::optional<QPointF> empty;
    for (int y = 5; y < view->height() && !empty; y += 10) {
        if (!view->CardAtPoint(QPointF(5, y))) {
            empty = QPointF(5, y);
        }
    }
    ASSERT_TRUE(empty);
    view->HoverAt(*empty);
    EXPECT_TRUE(main->MessageText().startsWith("Year at the pointer: "))
        << main->MessageText().toStdString();

    // Ctrl+F: "1850" lists the year first; chosen, the camera flies to its height.
    QString first;
    framework::ModalDialog<GraphFindDialog>::SetHandler([&](GraphFindDialog& dialog) {
        dialog.Field()->setText("1850");
        first = dialog.Matches()->count() ? dialog.Matches()->item(0)->text() : QString();
        EXPECT_EQ(dialog.ChosenYear(), 1850);
        EXPECT_EQ(dialog.Chosen(), -1);
        dialog.accept();
    });
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    framework::ModalDialog<GraphFindDialog>::SetHandler({});
    EXPECT_EQ(first, "The year 1850");
    EXPECT_TRUE(scene.Flying());
    ASSERT_TRUE(WaitUntil([&] { return !scene.Flying(); }));
    const int width = scene.Viewport()->GetWidth();
    const int height = scene.Viewport()->GetHeight();
    const std::optional<int> middle = scene.YearAtPixel(width / 2, height / 2);
    ASSERT_TRUE(middle);
    if (!scene.CardAt(width / 2, height / 2)) {
        EXPECT_EQ(*middle, 1850);
    } else {
        EXPECT_NEAR(*middle, 1850, 30) << "a card at the middle: its person's year";
    }
    EXPECT_TRUE(boxes.empty());
}

// File > Publish as Web Page from a graph window: the box says how many persons the page holds
// and how many it shows as "Living", and the page is written.
TEST_F(Shell, PublishingFromTheWindowCountsThePagesPersons) {
    Start({kFamily});
    auto* view = OpenBloodlineOfFirstRow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntilStill(view));
    QTemporaryDir folder;
    QString counted;
    framework::ModalDialog<PublishPageDialog>::SetHandler([&](PublishPageDialog& dialog) {
        counted = dialog.CountText();
        EXPECT_TRUE(dialog.HideLiving());
        dialog.accept();
    });
    framework::SetFileDialogHandler([&](const framework::FileDialogRequest&) {
        return std::optional<QString>(folder.filePath("page.html"));
    });
    view->OnPublishPage();
    framework::ModalDialog<PublishPageDialog>::SetHandler({});
    framework::SetFileDialogHandler({});
    const std::size_t cards = view->GetScene()->CardCount();
    EXPECT_EQ(counted.toStdString(),
              std::to_string(cards) + " persons on the page, 0 of them shown as Living")
        << "every person of the graph family died long ago";
    EXPECT_GT(QFileInfo(folder.filePath("page.html")).size(), 100000);
}

// File > Export Image (Ctrl+E): the picture is what the window shows, from its camera after a
// turn and with its selection, drawn offscreen beside the window's own rendering; another size
// keeps the window's proportions; a picture beyond the memory budget is asked about first.
TEST_F(Shell, ExportImageSavesWhatTheWindowShows) {
    Start({kFamily});
    auto* view = OpenBloodlineOfFirstRow();
    ASSERT_NE(view, nullptr);
    C3DScene& scene = *view->GetScene();
    ASSERT_TRUE(WaitUntilStill(view));
    // A turn of some frames, then the selection drawn.
    const std::uint64_t before = scene.FramesDrawn();
    scene.Navigation().Set(CameraMotion::RotateRight, true);
    ASSERT_TRUE(WaitUntil([&] { return scene.FramesDrawn() >= before + 5; }));
    scene.Navigation().Set(CameraMotion::RotateRight, false);
    scene.SelectCard(2);
    ASSERT_TRUE(WaitUntilStill(view));
    auto* device = dynamic_cast<rm::gl::WidgetDevice*>(scene.Device());
    ASSERT_NE(device, nullptr);
    const QImage frame = device->grabFramebuffer().convertToFormat(QImage::Format_RGB32);

    QTemporaryDir folder;
    std::optional<QSize> offered;
    std::optional<QSize> asked;
    framework::ModalDialog<ExportImageDialog>::SetHandler([&](ExportImageDialog& dialog) {
        offered = dialog.ChosenSize();
        if (asked) {
            dialog.WidthBox()->setValue(asked->width());
        }
        dialog.accept();
    });
    QString name = "window.png";
    framework::SetFileDialogHandler([&](const framework::FileDialogRequest& request) {
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.filter, "PNG Images (*.png)");
        return std::optional<QString>(folder.filePath(name));
    });
    const auto exportImage = [&] {
        // Without a window manager nobody gives the main window its focus back after the
        // last export's dialogs.
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        main->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
        return QImage(folder.filePath(name));
    };
    const QImage written = exportImage();
    ASSERT_FALSE(written.isNull()) << "Ctrl+E wrote the picture";
    EXPECT_EQ(offered, frame.size()) << "the window's size first";
    const ImageCompareResult compared = CompareImages(written, frame);
    EXPECT_TRUE(compared.ok) << compared.message;
    Screenshot(view, "export_image_window.png");

    // Twice the width: the height follows, and the selected card keeps its outline.
    name = "large.png";
    asked = QSize(frame.width() * 2, 0);
    const QImage large = exportImage();
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(large.width(), frame.width() * 2);
    EXPECT_NEAR(large.height(), frame.height() * 2, 1);
    std::size_t outline = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            outline += (large.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
        }
    }
    EXPECT_GT(outline, 100u) << "the selection's cyan rim";

    // Beyond the budget the user is asked; No exports nothing.
    qputenv("VELKARO_GRAPH_MEMORY_MB", "1");
    std::vector<QString> questions;
    framework::SetMessageHandler([&](const framework::MessageRequest& request) {
        questions.push_back(request.text);
        return framework::MessageAnswer::No;
    });
    name = "refused.png";
    asked.reset();
    EXPECT_TRUE(exportImage().isNull());
    qunsetenv("VELKARO_GRAPH_MEMORY_MB");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].endsWith("Export it all the same?")) << questions[0].toStdString();
    framework::ModalDialog<ExportImageDialog>::SetHandler({});
    framework::SetFileDialogHandler({});
    EXPECT_TRUE(boxes.empty());
}

// Edit > Relationship (Ctrl+R): from the list's current person, the other found by name, the
// answer in a sentence; Show in 3D opens the path's graph, where a selected card asks again.
TEST_F(Shell, RelationshipNamesItAndOpensThePathsGraph) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    QTableView* table = list->GetTable();
    const PersonListModel& model = *list->GetModel();
    table->setFocus();
    table->setCurrentIndex(model.index(model.RowOf(15), 0));  // Hugo Holm
    QString answer;
    bool accept = true;
    framework::ModalDialog<RelationshipDialog>::SetHandler([&](RelationshipDialog& dialog) {
        dialog.Field()->setText(accept ? "axel" : "hugo");
        answer = dialog.Answer()->text();
        if (accept) {
            dialog.accept();
        } else {
            dialog.reject();
        }
    });
    QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(
        answer.toStdString(),
        "\u200EHugo Holm is the first cousin once removed of Axel Holm; common ancestors: Per "
        "Holm and Anna Sjö.");
    auto* view = Active<C3DView>();
    ASSERT_NE(view, nullptr) << "Show in 3D opened the path's graph";
    auto* document = dynamic_cast<CVelkaroDoc*>(view->GetDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->SharedGraph()->relationship, std::make_pair(15, 18));
    C3DScene& scene = *view->GetScene();
    ASSERT_EQ(scene.CardCount(), 7u) << "six on the path and Anna beside Per";
    EXPECT_EQ(scene.CardNumber(0), 15);
    EXPECT_EQ(scene.CardNumber(5), 18);

    // In the graph, the selected card's person is the one asked about.
    accept = false;
    scene.SelectCard(5);
    main->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(
        answer.toStdString(),
        "\u200EAxel Holm is the first cousin once removed of Hugo Holm; common ancestors: Per "
        "Holm and Anna Sjö.");
    framework::ModalDialog<RelationshipDialog>::SetHandler({});
    EXPECT_TRUE(boxes.empty());
}

// Edit > Find Person (Ctrl+F): typing shows only the persons found, accents or not; Return
// goes on to the list and Return again opens the form; Escape shows everybody again.
TEST_F(Shell, FindPersonShowsOnlyThePersonsFound) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    QTableView* table = list->GetTable();
    const PersonListModel& model = *list->GetModel();
    const int everybody = model.rowCount();
    table->setFocus();
    table->setCurrentIndex(model.index(5, 2));
    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = list->GetFindBar()->Field();
    ASSERT_TRUE(field->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), field);
    // The person's number is noted, because the row means nothing once the search changes which
    // rows are shown. The open but empty search bar has not hidden anybody yet.
    const std::size_t fifth = model.PersonAt(5);
    // Typed in capitals and without the accent, and it still has to find the name spelled with
    // both a small letter and an accent.
    QTest::keyClicks(field, "SJO");
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.CellText(model.PersonAt(0), 2), "Sjö");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(model.rowCount(), everybody);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), table);
    ASSERT_TRUE(table->currentIndex().isValid()) << "hidden by the search, current again after";
    EXPECT_EQ(model.PersonAt(table->currentIndex().row()), fifth);

    // The current person stays current while they are found; the column stays too.
    const std::size_t tellwyn = model.PersonAt(table->currentIndex().row());
    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(field, model.CellText(tellwyn, 2).c_str());
    ASSERT_GE(model.rowCount(), 1);
    EXPECT_LT(model.rowCount(), everybody);
    // Rows that are left after the search must all match it, so the loop runs over the narrowed
    // list and not over everybody.
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.CellText(model.PersonAt(row), 2), model.CellText(tellwyn, 2));
    }
    EXPECT_EQ(model.PersonAt(table->currentIndex().row()), tellwyn);
    EXPECT_EQ(table->currentIndex().column(), 2);
    // A number finds by number; sorting keeps the search.
    field->setText("1");
    const int withOne = model.rowCount();
    // Sorting rebuilds the order of the rows. It has to work on the persons found, or the hidden
    // ones would come back.
    list->SortByColumn(2);
    EXPECT_EQ(model.rowCount(), withOne);
    for (int row = 0; row < model.rowCount(); ++row) {
        const std::size_t person = model.PersonAt(row);
        // The search looks at the number, first name and last name, so the digit may stand in any
        // of them; person 10 and person 15 are found as well as person 1.
        const std::string names =
            model.CellText(person, 0) + model.CellText(person, 1) + model.CellText(person, 2);
        EXPECT_NE(names.find('1'), std::string::npos) << names;
    }
    field->setText("wilma");
    // The first Return only moves the keyboard from the field to the list, with the person found
    // as the current one. It takes a second Return there to open the form.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(model.CellText(model.PersonAt(table->currentIndex().row()), 1), "Wilma ");
    QTest::keyClick(table, Qt::Key_Return);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr) << "Return on a person found opens the options form";
    EXPECT_EQ(form->m_startModel->Entry(form->m_startList->currentIndex().row()).rfind("Dahl,", 0),
              0u);
    EXPECT_TRUE(boxes.empty());
}

// The toolbar takes the desktop theme's icon where the theme has one of the standard name,
// and keeps its own drawing elsewhere.
TEST_F(Shell, ToolbarIconsComeFromTheDesktopThemeWhereItHasThem) {
    // Builds a small icon theme in the temporary folder with a single icon in it, so the outcome
    // does not depend on the themes installed on the machine.
    const QString folder = settings.filePath("icons/test-theme/16x16/actions");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(settings.filePath("icons/test-theme/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Test\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n");
    // Closed here so that the index is on disk when the theme is looked up.
    index.close();
    QImage square(16, 16, QImage::Format_ARGB32);
    // A plain red square can't be mistaken for the program's own drawing, so one pixel from its
    // middle tells where the icon came from.
    square.fill(Qt::red);
    ASSERT_TRUE(square.save(folder + "/zoom-in.png"));
    // The theme's name and search paths are global to Qt. They are kept here and put back at the
    // end, so that later tests see the icons they expect.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({settings.filePath("icons")});
    QIcon::setThemeName("test-theme");
    const std::map<int, QIcon> icons = ToolBarIcons();
    // An icon taken from the theme carries the theme's name for it, while one the program drew has
    // none. The checks below tell the two kinds apart by that.
    EXPECT_EQ(icons.at(ID_ZOOM_IN).name(), "zoom-in");
    EXPECT_EQ(icons.at(ID_ZOOM_IN).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(icons.at(ID_ZOOM_OUT).name().isEmpty()) << "not in the theme: drawn";
    EXPECT_FALSE(icons.at(ID_ZOOM_OUT).isNull());
    EXPECT_FALSE(icons.at(ID_TOP_VIEW).isNull()) << "no standard name: drawn";
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);
}

// After a document opens the keyboard is in the list: typed letters find a person there and
// never go into a hidden search. A search always shows its bar; Escape in the list ends it.
TEST_F(Shell, TypingAfterOpeningGoesToTheListNeverToAHiddenSearch) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    QTableView* table = list->GetTable();
    const PersonListModel& model = *list->GetModel();
    QLineEdit* field = list->GetFindBar()->Field();
    const int everybody = model.rowCount();
    ASSERT_EQ(QApplication::focusWidget(), table);
    // The keys go to whichever widget has the focus, not to the table by name. If a hidden search
    // field held the keyboard, they would end up there and the list would shrink.
    QTest::keyClicks(QApplication::focusWidget(), "wil");
    EXPECT_EQ(model.rowCount(), everybody);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(field->isEnabled()) << "a hidden field takes no keys";
    ASSERT_TRUE(table->currentIndex().isValid());
    EXPECT_EQ(model.CellText(model.PersonAt(table->currentIndex().row()), 1), "Wilma ");

    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(field, "dahl");
    // Return moves the keyboard to the list but leaves the search in force, so the bar has to
    // remain as a sign that persons are hidden.
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), table);
    EXPECT_TRUE(list->GetFindBar()->isVisible()) << "the search is shown while it narrows";
    EXPECT_LT(model.rowCount(), everybody);
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_EQ(model.rowCount(), everybody);
    EXPECT_FALSE(list->GetFindBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_TRUE(boxes.empty());
}

// The person list works from the keyboard: Home and End go to the first and last person,
// typing finds a person by last or first name from any column, Return opens the options for
// the current person.
TEST_F(Shell, ThePersonListWorksFromTheKeyboard) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    QTableView* table = list->GetTable();
    const PersonListModel& model = *list->GetModel();
    // The list opens wide enough for all eight columns.
    QApplication::processEvents();
    EXPECT_GE(table->viewport()->width(), table->horizontalHeader()->length());
    table->setFocus();
    table->setCurrentIndex(model.index(3, 0));  // on the Number column
    const auto current = [&](int column) {
        return model.CellText(model.PersonAt(table->currentIndex().row()), column);
    };
    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(table->currentIndex().row(), model.rowCount() - 1);
    EXPECT_EQ(table->currentIndex().column(), 0) << "the column stays";
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0, {}));
    // "sj" finds Anna Sjö by her last name, "wi" Wilma Dahl by her first.
    QTest::keyClicks(table, "sj");
    EXPECT_EQ(current(1), "Anna ") << current(2);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(table, "wi");
    EXPECT_EQ(current(1), "Wilma ") << "first names keep the blank before the surname";
    const std::string first = current(1);
    QTest::keyClick(table, Qt::Key_Return);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr) << "Return opens the options form";
    QApplication::processEvents();
    EXPECT_EQ(form->parentWidget()->windowTitle(), "graph_family[*]: Graph Options");
    EXPECT_GE(form->width(), form->minimumWidth()) << "the form opens showing its whole layout";
    EXPECT_GE(form->height(), form->minimumHeight());
    EXPECT_GT(form->m_ok->geometry().right(), 0);
    EXPECT_LE(form->m_ok->geometry().right(), form->width());
    const QModelIndex chosen = form->m_startList->currentIndex();
    ASSERT_TRUE(chosen.isValid());
    EXPECT_EQ(form->m_startModel->Entry(chosen.row()).rfind("Dahl,  " + first, 0), 0u);
    // Tab from the list goes to the graph type's checked button, then on to the next group's
    // checked button, not through every choice.
    form->m_graphTypes[2]->setChecked(true);
    form->m_startList->setFocus();
    QTest::keyClick(form->m_startList, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->m_graphTypes[2]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->m_eachPersonOnce))
        << "the box under the types";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->m_pedigree[1]) << "Paternal, the checked one";
    // Focus shows on the list and the OK button.
    form->m_startList->setFocus();
    const QImage listFocused = form->m_startList->grab().toImage();
    form->m_ok->setFocus();
    const QImage okFocused = form->m_ok->grab().toImage();
    EXPECT_NE(form->m_startList->grab().toImage(), listFocused);
    form->m_startList->setFocus();
    EXPECT_NE(form->m_ok->grab().toImage(), okFocused);
    // Escape is Cancel: the form closes, nothing opens.
    EXPECT_EQ(form->m_cancel->text(), "Cancel");
    EXPECT_LE(form->m_cancel->geometry().bottom(), form->height());
    QTest::keyClick(form->m_startList, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Active<C3DFilterTreeDialog>(), nullptr);
    EXPECT_EQ(Active<C3DView>(), nullptr);
    EXPECT_NE(Active<CVelkaroView>(), nullptr) << "back in the list";
}

// The persons change under an open form and 3D window: the form lists the new persons, the
// 3D window of persons no longer there closes, nothing reads the old rows.
TEST_F(Shell, TheFormAndTheGraphFollowAnImportIntoTheirDocument) {
    Start({kFamily});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    list->OpenFormForRow(0);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr);
    const WId window = main->winId();
    ASSERT_TRUE(form->OnOK());
    QApplication::processEvents();
    EXPECT_EQ(main->winId(), window) << "the main window is not made again for the 3D window";
    auto* view = Active<C3DView>();
    ASSERT_NE(view, nullptr);
    auto* document = dynamic_cast<CVelkaroDoc*>(form->GetDocument());
    const QPointer<C3DView> graph(view);

    std::string error;
    ASSERT_TRUE(Succeeded(document->ImportFile(VELKARO_TEST_DATA "/small_family.ged"), error))
        << error;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(graph.isNull()) << "the graph of the old persons closed";
    const int rows = form->m_startModel->rowCount();
    EXPECT_EQ(static_cast<std::size_t>(rows), document->m_persons.size());
    for (int row = 0; row < rows; ++row) {
        const std::string entry = form->m_startModel->Entry(row);
        const std::string number = entry.substr(entry.find_last_of(' ') + 1);
        EXPECT_LT(std::stoul(number), document->m_persons.size()) << entry;
        form->m_startModel->data(form->m_startModel->index(row), Qt::DisplayRole);
    }
    // A larger family: every new person is listed.
    ASSERT_TRUE(Succeeded(document->ImportFile(kFamily.toStdString()), error)) << error;
    EXPECT_EQ(form->m_startModel->rowCount(), 20);
    form->m_startList->setCurrentIndex(form->m_startModel->index(3));
    EXPECT_TRUE(form->OnOK()) << "a graph of the new persons";
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The facts of an import are read after its persons, saved beside the document and opened
// with it; a document whose facts file is damaged opens with its persons alone, and says so.
TEST_F(Shell, TheFactsComeWithTheDocument) {
    Start({VELKARO_TEST_DATA "/royal92.ged"});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    auto* document = dynamic_cast<CVelkaroDoc*>(list->GetDocument());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return document->Facts() != nullptr; }));
    const Outcome<PersonFacts> victoria = document->Facts()->Person(0);
    ASSERT_TRUE(victoria);
    const std::vector<Fact>& facts = victoria.Value().facts;
    EXPECT_NE(std::find_if(facts.begin(), facts.end(),
                           [](const Fact& f) { return f.value == "Queen of England"; }),
              facts.end());
    boxes.clear();  // the import's note of what it could not keep
    // The Person panel (View > Person) follows the person chosen in the list.
    PersonPanel* panel = main->GetPersonPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(app->RouteCommand(ID_VIEW_PERSON));
    EXPECT_TRUE(panel->isVisible());
    int victoriaRow = 0;
    while (victoriaRow < list->GetModel()->rowCount() &&
           list->GetModel()->PersonAt(victoriaRow) != 0) {
        ++victoriaRow;
    }
    list->GetTable()->setCurrentIndex(list->GetModel()->index(victoriaRow == 0 ? 1 : 0, 0));
    list->GetTable()->setCurrentIndex(list->GetModel()->index(victoriaRow, 0));
    const QString shown = panel->Text();
    EXPECT_NE(shown.indexOf("Victoria Hanover (0)"), -1) << shown.toStdString();
    EXPECT_NE(shown.indexOf("Title\nQueen of England"), -1) << shown.toStdString();
    EXPECT_NE(shown.indexOf("With Albert Augustus Charles (1)"), -1) << shown.toStdString();
    EXPECT_NE(
        shown.indexOf("Child of Edward Augustus Hanover (132) and Victoria Mary Louisa (137)"), -1)
        << shown.toStdString();
    EXPECT_FALSE(panel->ShowsPicture());
    // Find matches the facts' texts too: the queens of England are found by their title.
    list->GetModel()->SetSearchText("Queen of England");
    EXPECT_NE(list->GetModel()->RowOf(0), -1) << "Victoria, by her title";
    EXPECT_LT(list->GetModel()->rowCount(), 100);
    list->GetModel()->SetSearchText("");
    // So does the relationship dialog's person search: no name holds the title.
    int queens = -1;
    framework::ModalDialog<RelationshipDialog>::SetHandler([&](RelationshipDialog& dialog) {
        dialog.Field()->setText("Queen of England");
        queens = dialog.Matches()->count();
        dialog.reject();
    });
    list->GetTable()->setFocus();
    QTest::keyClick(list->GetTable(), Qt::Key_R, Qt::ControlModifier);
    framework::ModalDialog<RelationshipDialog>::SetHandler({});
    EXPECT_GT(queens, 0);
    EXPECT_LT(queens, 100);
    Screenshot(main, "person_panel.png");
    EXPECT_NE(main->MessageText().indexOf("kept the facts of 3,010 persons"), -1)
        << main->MessageText().toStdString();
    // A person found in a 3D window (Find flies to the card) is the one the panel tells of,
    // as a clicked card is.
    C3DView* graph = OpenBloodlineOfFirstRow();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(graph->FlyToPerson(1)) << "Albert, Victoria's husband, on her bloodline";
    EXPECT_TRUE(panel->Text().startsWith("Albert Augustus Charles")) << panel->Text().toStdString();

    const QString path = settings.filePath("royal.velk");
    std::string error;
    ASSERT_TRUE(Succeeded(document->OnSaveDocument(path.toStdString()), error)) << error;
    ASSERT_TRUE(QFile::exists(path + ".facts"));
    app.reset();
    Start({path});
    document = dynamic_cast<CVelkaroDoc*>(Active<CVelkaroView>()->GetDocument());
    ASSERT_NE(document->Facts(), nullptr) << "opened with the document";
    EXPECT_EQ(document->Facts()->PersonCount(), 3010);
    EXPECT_EQ(document->OpenedNote(), "");
    app.reset();

    QFile factsFile(path + ".facts");
    ASSERT_TRUE(factsFile.open(QIODevice::Append));
    factsFile.write("more");
    factsFile.close();
    Start({path});
    document = dynamic_cast<CVelkaroDoc*>(Active<CVelkaroView>()->GetDocument());
    EXPECT_EQ(Active<CVelkaroView>()->GetModel()->rowCount(), 3010) << "the persons open";
    EXPECT_EQ(document->Facts(), nullptr);
    EXPECT_NE(document->OpenedNote().indexOf("damaged"), -1)
        << document->OpenedNote().toStdString();
    EXPECT_NE(main->MessageText().indexOf("the persons alone"), -1)
        << main->MessageText().toStdString();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// A family imported from a GEDZIP archive with photos: the form's "Portraits" puts them on the
// cards (placeholders first, and for the photos that cannot be shown, said in the status bar),
// the Person panel shows a photo read inside the archive, a page published from the window
// holds the portraits of those it names, and the document saved remembers the archive.
TEST_F(Shell, PortraitsFromAnArchiveInTheWindowThePanelAndThePage) {
    const QString archive = settings.filePath("holm.gdz");
    std::string problem;
    ASSERT_TRUE(
        MakePortraitArchive(VELKARO_TEST_DATA "/graph_family.ged", archive.toStdString(), problem))
        << problem;
    Start({archive});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    auto* document = dynamic_cast<CVelkaroDoc*>(list->GetDocument());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return document->Facts() != nullptr; }));
    EXPECT_EQ(document->Portraits()->LinkCount(), 20u);
    list->OpenFormForRow(9);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr);
    QCheckBox* box = nullptr;
    for (QCheckBox* check : form->findChildren<QCheckBox*>()) {
        box = check->text().remove('&') == "Portraits" ? check : box;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked()) << "off at first";
    box->setChecked(true);
    form->m_graphTypes[3]->setChecked(true);
    ASSERT_TRUE(form->OnOK());
    auto* view = Active<C3DView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntil([&] {
        return view->GetScene() && view->GetScene()->Cards().PortraitsDue() == 0 &&
               main->MessageText().contains("Photos that could not be shown");
    })) << main->MessageText().toStdString();
    EXPECT_TRUE(main->MessageText().startsWith("Photos that could not be shown: 4"))
        << main->MessageText().toStdString();
    std::size_t shown = 0;
    for (const GraphCards::Label& label : view->GetScene()->Cards().Labels()) {
        shown += label.portrait.empty() ? 0 : 1;
    }
    EXPECT_EQ(shown, view->GetScene()->LabelCount()) << "every person of the graph has a link";
    Screenshot(main, "portraits_shell.png");

    PersonPanel* panel = main->GetPersonPanel();
    ASSERT_NE(panel, nullptr);
    panel->ShowPerson(*document, kPortraitOtherCase);
    EXPECT_TRUE(panel->ShowsPicture()) << "read inside the archive, linked in another case";
    panel->ShowPerson(*document, kPortraitTooLarge);
    EXPECT_FALSE(panel->ShowsPicture());

    QTemporaryDir folder;
    bool offered = false;
    framework::ModalDialog<PublishPageDialog>::SetHandler([&](PublishPageDialog& dialog) {
        offered = dialog.Portraits();
        dialog.accept();
    });
    framework::SetFileDialogHandler([&](const framework::FileDialogRequest&) {
        return std::optional<QString>(folder.filePath("page.html"));
    });
    view->OnPublishPage();
    framework::ModalDialog<PublishPageDialog>::SetHandler({});
    framework::SetFileDialogHandler({});
    EXPECT_TRUE(offered) << "the box follows the graph's option";
    const QRegularExpression told("(\\d+) of them shown as Living; (\\d+) portraits \\(");
    const QRegularExpressionMatch counts = told.match(main->MessageText());
    ASSERT_TRUE(counts.hasMatch()) << main->MessageText().toStdString();
    EXPECT_GT(counts.captured(2).toInt(), 5) << main->MessageText().toStdString();

    const QString path = settings.filePath("saved/holm.velk");
    ASSERT_TRUE(QDir(settings.path()).mkdir("saved"));
    std::string error;
    ASSERT_TRUE(Succeeded(document->OnSaveDocument(path.toStdString()), error)) << error;
    app.reset();
    Start({path});
    document = dynamic_cast<CVelkaroDoc*>(Active<CVelkaroView>()->GetDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->Portraits()->Square("photos/p0.jpg").isNull())
        << "the photos inside the archive the document came from";
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// A graph beyond the memory a graph may take opens only when the user says so.
TEST_F(Shell, TheFormAsksBeforeOpeningAGraphBeyondTheMemoryBudget) {
    // Royal92's million cards show 3,000 labels: they fit in 2 GB, not in 1.
    qputenv("VELKARO_GRAPH_MEMORY_MB", "1000");
    Start({QStringLiteral(VELKARO_TEST_DATA "/royal92.ged")});
    Active<CVelkaroView>()->OpenFormForRow(0);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr);
    std::vector<framework::MessageRequest> asked;
    framework::SetMessageHandler([&](const framework::MessageRequest& request) {
        asked.push_back(request);
        return framework::MessageAnswer::No;
    });
    const int rows = form->m_startModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (form->m_startModel->Entry(row).ends_with(" 878")) {
            form->m_startList->setCurrentIndex(form->m_startModel->index(row));
        }
    }
    form->m_graphTypes[3]->setChecked(true);  // bloodline
    form->m_above->setText("999");
    form->m_below->setText("999");
    EXPECT_FALSE(form->OnOK());
    ASSERT_EQ(asked.size(), 3u) << "each person once?, the cut, then the question";
    EXPECT_EQ(asked[0].text.toStdString().rfind("This graph shows ", 0), 0u);
    EXPECT_NE(asked[0].text.toStdString().find(" persons 1,000,000 times. Show each person once?"),
              std::string::npos);
    asked.erase(asked.begin());
    EXPECT_EQ(asked[1].buttons, framework::MessageButtons::YesNo);
    const std::string text = asked[1].text.toStdString();
    EXPECT_EQ(text.rfind("The graph places 1,000,000 persons and would need about ", 0), 0u)
        << text;
    EXPECT_NE(text.find("fewer generations above or below"), std::string::npos) << text;
    EXPECT_EQ(Active<C3DView>(), nullptr) << "No opens nothing";
    EXPECT_EQ(Active<C3DFilterTreeDialog>(), form) << "the form stays for fewer generations";
    // Window > 3D graph of that graph asks the same.
    EXPECT_TRUE(app->RouteCommand(ID_WINDOW_GRAPH));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].text, asked[1].text);
    EXPECT_EQ(Active<C3DView>(), nullptr);
    // Yes to each person once: the graph is laid out again, small, and opens at once.
    asked.clear();
    framework::SetMessageHandler([&](const framework::MessageRequest& request) {
        asked.push_back(request);
        return framework::MessageAnswer::Yes;
    });
    EXPECT_TRUE(form->OnOK());
    ASSERT_EQ(asked.size(), 1u) << "only the question";
    auto* graph = Active<C3DView>();
    ASSERT_NE(graph, nullptr);
    EXPECT_LE(graph->GetScene()->CardCount(), 3010u);
    EXPECT_TRUE(graph->GetDocument() &&
                static_cast<CVelkaroDoc*>(graph->GetDocument())->m_settings.m_eachPersonOnce);
    EXPECT_TRUE(
        graph->parentWidget()->windowTitle().endsWith(", All in One (Bloodline), each person once"))
        << graph->parentWidget()->windowTitle().toStdString();
    framework::SetMessageHandler({});
    qunsetenv("VELKARO_GRAPH_MEMORY_MB");
}

// A wrong file picked for an import costs nothing; a real import is a document not saved
// yet: Save asks for a name, the GEDCOM file's as a document.
// File > Open of a GEDCOM file offers to import it (No opens nothing); a GEDCOM file on the
// command line is imported whatever its name.
TEST_F(Shell, AGedcomFileIsImportedNotReadAsADocument) {
    Start({});
    // Picks a GEDCOM file in the Open dialog, which is meant for documents.
    framework::SetFileDialogHandler([](const framework::FileDialogRequest&) {
        return std::optional<QString>(VELKARO_TEST_DATA "/small_family.ged");
    });
    // No comes first and must leave the number of documents as it was; Yes then adds exactly one.
    // The count is taken anew in each round.
    for (const auto reply : {framework::MessageAnswer::No, framework::MessageAnswer::Yes}) {
        std::vector<framework::MessageRequest> questions;
        framework::SetMessageHandler([&](const framework::MessageRequest& request) {
            questions.push_back(request);
            return reply;
        });
        const std::size_t lists = app->m_pListTemplate->GetDocuments().size();
        app->RouteCommand(framework::ID_FILE_OPEN);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, "small_family.ged is a GEDCOM file. Import it?");
        EXPECT_EQ(questions[0].buttons, framework::MessageButtons::YesNo);
        const bool yes = reply == framework::MessageAnswer::Yes;
        EXPECT_EQ(app->m_pListTemplate->GetDocuments().size(), lists + (yes ? 1 : 0));
        if (yes) {
            EXPECT_EQ(Active<CVelkaroView>()->GetModel()->rowCount(), 9);
            EXPECT_EQ(Active<CVelkaroView>()->GetDocument()->GetTitle(), "small_family");
            // The new list opens in sight, not beside the first where the area would scroll.
            QApplication::processEvents();
            const QRect room = main->GetMdiArea()->viewport()->rect();
            for (QMdiSubWindow* window : main->GetMdiArea()->subWindowList()) {
                EXPECT_TRUE(room.contains(window->geometry()))
                    << window->geometry().x() << ", " << window->geometry().y() << ", "
                    << window->width() << " x " << window->height() << " in " << room.width()
                    << " x " << room.height();
            }
        }
    }
    framework::SetFileDialogHandler({});
    // The handler set in the loop refers to variables of a round that is over, so the recording
    // one from SetUp is put back before anything else can show a message.
    framework::SetMessageHandler([this](const framework::MessageRequest& request) {
        boxes.push_back(request.text.toStdString());
        return framework::MessageAnswer::Ok;
    });
    app.reset();

    const QString named = settings.filePath("named.velk");
    // A GEDCOM file under a document's name: it can be told from a document only by its contents,
    // not by the extension.
    ASSERT_TRUE(QFile::copy(VELKARO_TEST_DATA "/small_family.ged", named));
    Start({named});
    EXPECT_EQ(Active<CVelkaroView>()->GetModel()->rowCount(), 9);
    EXPECT_TRUE(Active<CVelkaroView>()->GetDocument()->GetPathName().empty())
        << "an import, not the document file named.velk";
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(Shell, AWrongImportIsRefusedAndAnImportIsNotSavedYet) {
    const QString velk = settings.filePath("family.velk");
    {
        Start({kFamily});
        std::string error;
        auto* document = dynamic_cast<CVelkaroDoc*>(Active<CVelkaroView>()->GetDocument());
        ASSERT_TRUE(Succeeded(document->SaveFile(velk.toStdString()), error)) << error;
        app.reset();
    }
    const QString photo = settings.filePath("photo.ged");
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11).repeated(50));
    }
    Start({velk});
    auto* list = Active<CVelkaroView>();
    auto* document = dynamic_cast<CVelkaroDoc*>(list->GetDocument());
    QString answer = photo;
    std::vector<framework::FileDialogRequest> asked;
    framework::SetFileDialogHandler([&](const framework::FileDialogRequest& request) {
        asked.push_back(request);
        return answer.isEmpty() ? std::nullopt : std::optional<QString>(answer);
    });
    EXPECT_TRUE(app->RouteCommand(ID_FILE_IMPORT));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("is not a GEDCOM file (it looks like a JPEG picture)"),
              std::string::npos)
        << boxes[0];
    EXPECT_EQ(list->GetModel()->rowCount(), 20);
    EXPECT_EQ(document->GetPathName(), velk.toStdString()) << "still the document's file";
    EXPECT_FALSE(document->IsModified());

    answer = VELKARO_TEST_DATA "/small_family.ged";
    EXPECT_TRUE(app->RouteCommand(ID_FILE_IMPORT));
    EXPECT_EQ(list->GetModel()->rowCount(), 9);
    EXPECT_TRUE(document->GetPathName().empty()) << "Save must not write over family.velk";
    EXPECT_EQ(document->GetTitle(), "small_family");
    EXPECT_TRUE(document->IsModified());
    answer = QString();
    asked.clear();
    EXPECT_TRUE(app->RouteCommand(framework::ID_FILE_SAVE));
    ASSERT_EQ(asked.size(), 1u) << "Save asks for a name";
    EXPECT_TRUE(asked[0].initialName.endsWith("/small_family.velk"))
        << asked[0].initialName.toStdString();
    EXPECT_EQ(asked[0].filter, "Velkaro family (*.velk)");

    // Another import over the unsaved one asks first: Cancel keeps it, No replaces it.
    answer = kFamily;
    for (const auto reply : {framework::MessageAnswer::Cancel, framework::MessageAnswer::No}) {
        std::vector<framework::MessageRequest> questions;
        framework::SetMessageHandler([&](const framework::MessageRequest& request) {
            questions.push_back(request);
            return reply;
        });
        asked.clear();
        app->RouteCommand(ID_FILE_IMPORT);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, "Save changes to small_family?");
        EXPECT_EQ(questions[0].buttons, framework::MessageButtons::YesNoCancel);
        EXPECT_EQ(asked.size(), reply == framework::MessageAnswer::No ? 1u : 0u)
            << "Cancel asks for no file";
        EXPECT_EQ(list->GetModel()->rowCount(), reply == framework::MessageAnswer::No ? 20 : 9);
    }
    framework::SetFileDialogHandler({});
    QFile saved(velk);
    EXPECT_GT(saved.size(), 1000) << "the earlier document is untouched";
}

// A voice that is never heard: the guide shows its words in balloons.
class SilentVoice : public agent::Voice {
public:
    // The vector is held by reference and has to outlive the voice, which belongs to the guide and
    // not to the test.
    explicit SilentVoice(std::vector<std::string>& said) : m_said(said) {}
    bool Say(const QString& text, double) override {
        m_said.push_back(text.toStdString());
        // False says that the text was not spoken, and the guide then shows it in a balloon. The
        // text is noted first, so the test can count what was handed to the voice.
        return false;
    }
    void Stop() override {}

private:
    std::vector<std::string>& m_said;
};

TEST_F(Shell, TheGuideWalksThroughTheSampleFamily) {
    std::vector<std::string> said;
    // Set before Start, because the guide is created while the application starts and takes its
    // voice from this factory.
    agent::SetVoiceFactory([&] { return std::make_unique<SilentVoice>(said); });
    // The application remembers here whether the guide was on. Writing the value first makes the
    // start behave like the one after a session that ended with the guide showing.
    QSettings("Quenvik, Inc", "Velkaro").setValue("1.1/Demo", "Yes");
    Start({});
    // No window manager here to maximise it.
    main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    ASSERT_NE(g_pCharacter, nullptr) << "the guide was on last time";
    auto* genie = dynamic_cast<agent::DesktopCharacter*>(g_pCharacter);
    ASSERT_NE(genie, nullptr);
    framework::CommandUI check(ID_GENIE);
    app->RouteUpdate(check);
    EXPECT_TRUE(check.Checked());

    // Moves the guide on (faster than the clock) until it says a text, and lets it show.
    const auto until = [&](const std::string& start) {
        // Moves the guide in steps of 100 until the balloon's text begins with the words given.
        // After 2000 steps it gives up and returns whatever is shown, so a wrong text fails a
        // check and does not hang the test. The 300 ms that follow let the windows draw
        // themselves.
        for (int step = 0; step < 2000 && genie->Queue().BalloonText().rfind(start, 0) != 0;
             ++step) {
            genie->Advance(100);
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 300) {
            QApplication::processEvents();
        }
        return genie->Queue().BalloonText();
    };
    const auto screenshot = [&](const char* name) {
        const QByteArray folder = qgetenv("VELKARO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            // The guide has a window of its own above the main one, so the picture is taken of the
            // whole screen and not of a single widget.
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/" +
                                                                 name);
        }
    };

    EXPECT_EQ(until("Hello"),
              "Hello, Welcome to the Velkaro Demo. This presentation will show you how to read "
              "the Tellwyn family tree, choose graph options and then move the graph.")
        << "the volume tag is not shown";
    EXPECT_TRUE(genie->Window().isVisible());
    EXPECT_EQ(genie->Window().pos(), QPoint(40, 40));
    until("Now, use the File.");
    screenshot("guide_welcome.png");

    framework::SetFileDialogHandler([&](const framework::FileDialogRequest& request) {
        return std::optional<QString>(request.initialFolder + "/Tellwyn.velk");
    });
    // The guide waits at each stage for the user to do what it said. Opening the sample data is
    // the step that lets it go on to the person list; opening the form and pressing OK do the same
    // further down.
    app->RouteCommand(ID_OPEN_EVALUATION_DATA);
    framework::SetFileDialogHandler({});
    auto* list = Active<CVelkaroView>();
    ASSERT_NE(list, nullptr);
    main->GetMdiArea()->activeSubWindow()->showMaximized();  // as a user would, to see more
    until("Now, double click on Corvel");
    screenshot("guide_person_list.png");

    // The list is unsorted here, so row 17 is person 17, the one the guide has just named.
    list->OpenFormForRow(17);
    auto* form = Active<C3DFilterTreeDialog>();
    ASSERT_NE(form, nullptr);
    until("Choose a graph type of All-in-One");
    screenshot("guide_options_form.png");

    form->m_graphTypes[3]->setChecked(true);
    ASSERT_TRUE(form->OnOK());
    ASSERT_NE(Active<C3DView>(), nullptr);
    until("Use your mouse");
    screenshot("guide_graph.png");
    // Far enough ahead for the last text to run out, after which the guide leaves by itself.
    genie->Advance(60'000);
    EXPECT_FALSE(genie->Window().isVisible()) << "the last step hides the guide";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(said.size(), 8u) << "every text went to the voice";

    // The same command turns the guide off that would turn it on. The character is destroyed with
    // it, so genie must not be used from here on.
    app->RouteCommand(ID_GENIE);
    EXPECT_EQ(g_pCharacter, nullptr);
    app->RouteUpdate(check);
    EXPECT_FALSE(check.Checked());
    app.reset();
    // Read after the application has closed: the choice has to be in the settings by then, for the
    // next start to find it.
    EXPECT_EQ(QSettings("Quenvik, Inc", "Velkaro").value("1.1/Demo").toString(), "No");
    agent::SetVoiceFactory({});
}

}  // namespace

// Qt allows one application object in a process, and widgets need it, so it is made here once and
// outlives all the tests. The CVelkaroApp objects come and go within it.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
