// The 3D window in the document/view framework, on offscreen devices: set-up, the device
// menu, sizes, keys, commands and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "layout/document_data.h"
#include "layout/graph_settings.h"
#include "outcome_testing.h"
#include "rm/faults.h"
#include "scene/c3d_view.h"
#include "scene/command_ids.h"
#include "scene/export_image_dialog.h"
#include "scene/publish_page_dialog.h"
#include "scene/result_code_text.h"

namespace {

// A document of the graph: three persons and two lines.
class GraphDocument : public framework::Document, public VelkaroDocData {
public:
    // The graph is filled first and handed over after the base call, whose result is returned as
    // it is. The 3D window gets its persons and its line from this graph when it is set up.
    bool OnNewDocument() override {
        Graph graph;
        graph.settings.m_nGraphType = 2;
        for (const auto& [x, y, z, sex] :
             {std::tuple{0.0f, 0.0f, 0.0f, "M"}, std::tuple{0.0f, 0.0f, 1.0f, "F"},
              std::tuple{1.0f, -1.0f, 0.0f, "M"}}) {
            CGraphPerson person;
            person.m_x = x, person.m_y = y, person.m_z = z;
            person.m_strSex = sex;
            person.m_strFirstName = "Name";
            // The number is taken before the push, so the persons are numbered 0, 1 and 2, the
            // same as their places in the vector.
            person.m_number = static_cast<std::int32_t>(graph.persons.size());
            graph.persons.push_back(person);
        }
        // The entry (last name, first name, number) and startPerson have to point at the same
        // person: number 0 here, at index 0.
        graph.settings.m_strStartPerson = StartPersonEntry(" ", "Name", 0);
        graph.startPerson = 0;
        // One marriage line, from the first person at the origin to the second at z 1. The ends
        // not set here keep their defaults.
        CGraphRelationship marriage;
        marriage.m_kind = 'M';
        marriage.m_z2 = 1;
        graph.relationships.push_back(marriage);
        const bool made = framework::Document::OnNewDocument();
        SetGraph(std::move(graph));
        return made;
    }
};

// An application with a main frame and the graph's template, driven without a user. Message boxes
// are answered at once and their texts kept in `boxes` in the order shown; devices are offscreen
// and can be made to fail through failingDevices. Tests reach the view through a real MDI window
// (OpenView) or on its own at a chosen size (ViewOfSize).
class C3DViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        settingsFolder = std::make_unique<QTemporaryDir>();
        // A fresh settings folder for each test, set before any frame or view exists, so that
        // settings stored by one run cannot change what the next one sees.
        qputenv("XDG_CONFIG_HOME", settingsFolder->path().toUtf8());
        // The caption (with its two spaces) and the single Ok button are checked for whatever box
        // comes up, so a test needs to compare the text alone.
        framework::SetMessageHandler([this](const framework::MessageRequest& request) {
            EXPECT_EQ(request.caption, "Velkaro  3DView");
            EXPECT_EQ(request.buttons, framework::MessageButtons::Ok);
            boxes.push_back(request.text.toStdString());
            return framework::MessageAnswer::Ok;
        });
        C3DView::SetDeviceFactory([this](const std::string& identifier, int width, int height,
                                         std::unique_ptr<rm::Device>& device) {
            // Counts down one failure per request and leaves `device` untouched. With
            // failingDevices at 1 the first request fails and the second one, such as a fall-back
            // to device 0, succeeds.
            if (failingDevices > 0) {
                --failingDevices;
                return rm::kOutOfMemory;
            }
            // The root lives for this call alone, so the device handed out must be able to outlive
            // the root that made it.
            rm::Root root;
            return root.CreateOffscreenDevice(identifier, width, height, device);
        });
        main = new framework::MainFrame();
        application.SetMainFrame(main);
        auto graphTemplate = std::make_unique<framework::DocTemplate>(
            131, "\n3DGraph\n3DGraph\n\n\n\n", [] { return std::make_unique<GraphDocument>(); },
            [] { return new C3DView(); });
        // The popup with menuTitle is empty here; the view finds it by its title and fills it with
        // the devices. It stands second, so its position in the menu bar is 1.
        graphTemplate->SetMenu({framework::MenuItem::Popup("&File", {}),
                                framework::MenuItem::Popup(menuTitle, {}),
                                framework::MenuItem::Popup("&View", {})});
        // The plain pointer is taken before the move below, which leaves graphTemplate empty and
        // the application as the owner.
        graph = graphTemplate.get();
        application.AddDocTemplate(std::move(graphTemplate));
        main->SetDefaultMenu(graph->GetMenu());
        main->resize(900, 700);
        main->show();
    }
    // The frame goes first, so its windows close while the message handler and device factory are
    // still in place. Both hooks hold `this` and, like the display depth and the faults, outlast
    // the fixture: left set, they would reach a destroyed object from the next test.
    void TearDown() override {
        delete main;
        framework::SetMessageHandler({});
        C3DView::SetDeviceFactory({});
        C3DView::SetDisplayBitsForTests(-1);
        rm::ClearFaults();
    }

    // Opening without a path makes a new document with its window. The result is null if the
    // active view is not a 3D view, so callers assert on it before use.
    C3DView* OpenView() {
        std::string error;
        framework::Document* document = ValueOr(graph->OpenDocumentFile(nullptr), nullptr, error);
        EXPECT_NE(document, nullptr) << error;
        return dynamic_cast<C3DView*>(main->ActiveView());
    }
    // A view that is set up at the given size, outside any frame (the view before it, and
    // its document, go first).
    std::unique_ptr<C3DView> ViewOfSize(int width, int height,
                                        std::unique_ptr<GraphDocument>& document,
                                        std::unique_ptr<C3DView> previous = nullptr) {
        // The old view holds a plain pointer to the old document, which the next line destroys;
        // the view has to be gone by then.
        previous.reset();
        document = std::make_unique<GraphDocument>();
        document->OnNewDocument();
        auto view = std::make_unique<C3DView>();
        // The size must be set before OnInitialUpdate, which makes the device and viewport for the
        // size the view has at that moment.
        view->resize(width, height);
        view->AttachDocument(document.get());
        view->OnInitialUpdate();
        return view;
    }
    // Asks the way a menu would: the update is routed through the application, and whoever handles
    // the command sets the check mark on `ui`.
    bool Checked(int id) {
        framework::CommandUI ui(id);
        application.RouteUpdate(ui);
        return ui.Checked();
    }

    std::unique_ptr<QTemporaryDir> settingsFolder;
    std::vector<std::string> boxes;
    framework::Application application;
    framework::MainFrame* main = nullptr;
    framework::DocTemplate* graph = nullptr;
    std::string menuTitle = "&3D Options";
    // Device requests that fail before they succeed again.
    int failingDevices = 0;
};

TEST_F(C3DViewTest, SetsUpListsTheDevicesAndRendersFromTheIdleTick) {
    C3DView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(TurnedToGraphWindow(application), view);
    ASSERT_GE(view->GetDrivers().names.size(), 1u);
    const int position = C3DView::FindMenuPosition(main->menuBar(), "&3D Options");
    ASSERT_EQ(position, 1);
    const QList<QAction*> items = main->menuBar()->actions()[position]->menu()->actions();
    ASSERT_EQ(static_cast<std::size_t>(items.size()), view->GetDrivers().names.size());
    // Menu items carry their command in data(): the first device is 1000, and the commands below
    // use the same number to choose it.
    EXPECT_EQ(items[0]->data().toInt(), 1000);
    EXPECT_EQ(items[0]->text().toStdString(), view->GetDrivers().names[0]);
    EXPECT_TRUE(Checked(1000)) << "the device in use";
    EXPECT_FALSE(Checked(1001));

    C3DScene& scene = *view->GetScene();
    // Three persons, one marriage line and the outline make 5.
    EXPECT_EQ(scene.TreeFrame()->GetChildren().size(), 5u) << "and the starting card's outline";
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::HomeView));
    EXPECT_TRUE(view->RenderFrame());
    EXPECT_FALSE(scene.Navigation().IsOn(CameraMotion::HomeView))
        << "the first tick places the camera";

    // The menu keeps its devices when the menu bar is rebuilt.
    main->SetMenu({});
    main->SetDefaultMenu(graph->GetMenu());
    // Rebuilding the menu bar may destroy the actions in `items`, so nothing but the count of that
    // list is used here.
    EXPECT_EQ(main->menuBar()->actions()[1]->menu()->actions().size(), items.size());
}

TEST_F(C3DViewTest, SetUpFailuresShowTheirBoxAndLeaveAnEmptyWindow) {
    // Declared before the view, so the view is destroyed first at the end of the test, while its
    // document still exists.
    std::unique_ptr<GraphDocument> document;
    auto view = ViewOfSize(0, 0, document);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Failed to Device and View with " +
                                               ResultCodeText(rm::kBadValue)}))
        << "a zero-sized window: both tries fail, one box";
    EXPECT_FALSE(view->GetScene()->Device());
    EXPECT_TRUE(view->RenderFrame()) << "no viewport: the tick does nothing";

    boxes.clear();
    C3DView::SetDisplayBitsForTests(0);
    view = ViewOfSize(100, 100, document, std::move(view));
    EXPECT_EQ(boxes, (std::vector<std::string>{"DeviceCaps BPP out of range with 0"}));
    C3DView::SetDisplayBitsForTests(-1);

    boxes.clear();
    main->SetMenu({framework::MenuItem::Popup("&3D options", {})});
    view = ViewOfSize(100, 100, document, std::move(view));
    EXPECT_EQ(boxes, (std::vector<std::string>{"BuildDeviceMenu failed"}))
        << "the menu title must match exactly";

    // The chosen device fails: its own box, then device 0 is tried and works.
    boxes.clear();
    main->SetDefaultMenu(graph->GetMenu());
    // The first device request fails and the second works. The fault in AddLight then stops the
    // scene's build, which proves that set-up went on past the device; boxes between the first and
    // the last are not compared.
    failingDevices = 1;
    rm::InjectFault("Frame::AddLight", rm::kBadValue);
    view = ViewOfSize(100, 100, document, std::move(view));
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0],
              "Failed on CreateDeviceFromClipper with " + ResultCodeText(rm::kOutOfMemory));
    EXPECT_EQ(boxes.back(), "Failed to build scene ");
}

TEST_F(C3DViewTest, ResizingKeepsTheDeviceUnlessTheWindowOutgrowsIt) {
    std::unique_ptr<GraphDocument> document;
    auto view = ViewOfSize(800, 600, document);
    ASSERT_TRUE(boxes.empty());
    C3DScene& scene = *view->GetScene();
    // Kept to compare addresses while the device stays. Once the window has outgrown it the
    // pointer may dangle, so the new device is recognised by its width instead.
    const rm::Device* device = scene.Device();

    view->OnSize(400, 300);
    EXPECT_EQ(scene.Device(), device) << "a device is never made smaller";
    EXPECT_EQ(scene.Viewport()->GetWidth(), 400);
    EXPECT_EQ(scene.Viewport()->GetHeight(), 300);
    view->OnSize(800, 600);
    EXPECT_EQ(scene.Device(), device);
    EXPECT_EQ(scene.Viewport()->GetWidth(), 800);
    // One pixel more in one direction is enough: 801 no longer fits a device 800 wide, though the
    // height is unchanged.
    view->OnSize(801, 600);
    EXPECT_EQ(scene.Device()->GetWidth(), 801) << "outgrown: a new device";
    EXPECT_EQ(scene.Viewport()->GetWidth(), 801);

    // A zero size releases nothing; the same size afterwards still makes a new viewport.
    // (A viewport made anew has the default field again.)
    const auto setField = [&](float field) {
        // Reads the whole pose, changes the field and writes it back, so the camera and the planes
        // stay. The odd value 0.7 marks this viewport: reading 0.5 later means it was replaced.
        std::optional<ScenePose> pose = scene.Pose();
        ASSERT_TRUE(pose);
        pose->field = field;
        ASSERT_TRUE(scene.SetPose(*pose));
    };
    setField(0.7f);
    view->OnSize(0, 600);
    EXPECT_FLOAT_EQ(scene.Viewport()->GetField(), 0.7f);
    view->OnSize(801, 600);
    EXPECT_FLOAT_EQ(scene.Viewport()->GetField(), 0.5f) << "the pending resize is done";
    setField(0.7f);
    view->OnSize(801, 600);
    EXPECT_FLOAT_EQ(scene.Viewport()->GetField(), 0.7f) << "nothing pending, nothing changed";
    EXPECT_TRUE(boxes.empty());

    // A back plane moved out (Fit to Window of a deep graph) stays when the window shrinks.
    std::optional<ScenePose> pose = scene.Pose();
    ASSERT_TRUE(pose);
    pose->back = 9000;
    ASSERT_TRUE(scene.SetPose(*pose));
    view->OnSize(700, 500);
    EXPECT_FLOAT_EQ(scene.Viewport()->GetBack(), 9000.0f);
    view->OnSize(801, 600);

    // Outgrowing with a failing device: its box, then device 0 with the notice.
    failingDevices = 1;
    // The device is still 801 wide after the shrink, so 900 asks for a new one. That request uses
    // up the one failure, and device 0 then succeeds.
    view->OnSize(900, 600);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1],
              "Not enough vidmem to use the 3D hardware device.\nUsing software rendering "
              "failed with No error.");
    EXPECT_EQ(view->GetCurrentDriver(), 0);
    EXPECT_TRUE(view->RenderFrame());
}

TEST_F(C3DViewTest, DeviceMenuCommandsRemakeTheDevice) {
    C3DView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // (A device made anew has the texture quality the set-up gives it.)
    view->GetScene()->Device()->SetTextureQuality(rm::TextureQuality::Nearest);
    EXPECT_TRUE(application.RouteCommand(1000));
    EXPECT_EQ(view->GetScene()->Device()->GetTextureQuality(), rm::TextureQuality::LinearMipLinear)
        << "chosen again: made again";
    EXPECT_TRUE(boxes.empty());

    failingDevices = 1;
    application.RouteCommand(1000);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Failed to Device and View with " + ResultCodeText(rm::kOutOfMemory));
    EXPECT_FALSE(view->GetScene()->Device()) << "no fall-back from the menu";
    EXPECT_TRUE(view->RenderFrame());
    // failingDevices is back at 0, so the same command now succeeds although no device was left to
    // start from.
    application.RouteCommand(1000);
    EXPECT_TRUE(view->GetScene()->Viewport()) << "the menu brings the view back";
}

TEST_F(C3DViewTest, KeysHoldMotionsAndCommandsToggleThem) {
    C3DView* view = OpenView();
    ASSERT_NE(view, nullptr);
    C3DScene& scene = *view->GetScene();
    auto key = [&](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers = {},
                   bool autoRepeat = false) {
        // Sent straight to the view and handled before sendEvent returns, so the tests do not
        // depend on keyboard focus.
        QKeyEvent event(type, code, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(view, &event);
    };
    key(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::MoveLeft));
    key(QEvent::KeyRelease, Qt::Key_Left, {}, true);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::MoveLeft)) << "auto-repeat is not a release";
    key(QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::MoveLeft))
        << "released before any tick: the tap still makes its step";
    rm::Vector at;
    scene.Camera()->GetPosition(scene.SceneFrame(), at);
    // No frame is drawn here; the time is passed in by hand. Two halves add up to one whole tap,
    // after which the released motion ends.
    scene.MotionStep(CameraNavigator::kTapSeconds / 2, at);
    scene.MotionStep(CameraNavigator::kTapSeconds / 2, at);
    EXPECT_FALSE(scene.Navigation().IsOn(CameraMotion::MoveLeft)) << "then it stops";
    key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::ZoomIn));
    key(QEvent::KeyPress, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_FALSE(scene.Navigation().IsOn(CameraMotion::ZoomOut)) << "Ctrl+minus is no zoom";
    key(QEvent::KeyPress, Qt::Key_Minus);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::ZoomOut))
        << "the main row's minus zooms as the keypad's does";
    key(QEvent::KeyRelease, Qt::Key_Minus);
    key(QEvent::KeyPress, Qt::Key_Equal);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::ZoomIn)) << "+ without Shift";
    key(QEvent::KeyPress, Qt::Key_PageUp);
    EXPECT_TRUE(scene.Navigation().IsOn(CameraMotion::RotateUp));

    // A toolbar command toggles; a key release stops it whoever started it.
    application.RouteCommand(ID_MOVE_RIGHT);
    EXPECT_TRUE(Checked(ID_MOVE_RIGHT));
    // No key press came before this release, so no tap is owed and the motion ends at once, unlike
    // the left arrow above.
    key(QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_FALSE(Checked(ID_MOVE_RIGHT));
    application.RouteCommand(ID_TOP_VIEW);
    application.RouteCommand(ID_TOP_VIEW);
    EXPECT_FALSE(scene.Navigation().IsOn(CameraMotion::TopView)) << "twice between ticks: nothing";

    application.RouteCommand(ID_VIEW_STATS);
    EXPECT_TRUE(scene.StatsShown());
    EXPECT_FALSE(Checked(ID_VIEW_STATS)) << "Stats has no check mark";
}

TEST_F(C3DViewTest, AWindowRestoredFromMaximisedKeepsAUsableSize) {
    C3DView* view = OpenView();
    ASSERT_NE(view, nullptr);
    auto* child = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    // The window opens maximised, so its normal size has never been seen by a user; it has to lie
    // between half the area and the whole of its width.
    child->showNormal();
    const QSize area = main->GetMdiArea()->viewport()->size();
    EXPECT_GE(child->width(), area.width() / 2) << "not a bare title bar";
    EXPECT_GE(child->height(), area.height() / 2);
    EXPECT_LE(child->width(), area.width());
}

TEST_F(C3DViewTest, ClosingOneWindowLeavesTheOtherWorking) {
    C3DView* first = OpenView();
    C3DView* second = OpenView();
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(TurnedToGraphWindow(application), second);
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(first, &focus);
    EXPECT_EQ(TurnedToGraphWindow(application), first) << "the window turned to is the one ticked";
    // Turns back to the second window, so that the one closed below is the one being ticked.
    QCoreApplication::sendEvent(second, &focus);
    for (QMdiSubWindow* child : main->GetMdiArea()->subWindowList()) {
        if (child->isAncestorOf(second)) {
            child->close();
        }
    }
    // A deletion posted by the close waits for the event loop, which this test does not enter. It
    // is carried out here, so `second` must not be used afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TurnedToGraphWindow(application), first) << "the window left is the one driven";
    EXPECT_TRUE(first->RenderFrame());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace

// Export Image's sizes keep the window's proportions within 16 to 8192 pixels a side: a side
// that would leave the range sets the other one back.
TEST(ExportImageSizes, KeepTheWindowsProportionsWithinTheRange) {
    struct Case {
        QSize window;
        int side;
        bool fromWidth;
        QSize expected;
    };
    // At 1280 x 1024 a width of 8192 gives 6553.6, rounded to 6554. At 1000 x 2000 that width
    // would need a height of 16384, so the height stops at 8192 and the width becomes 4096. A side
    // of 20000 is first cut to 8192, and a window without a size counts as square.
    for (const Case& c : {
             Case{{1280, 1024}, 2560, true, {2560, 2048}},
             Case{{1280, 1024}, 8192, true, {8192, 6554}},
             Case{{1280, 1024}, 512, false, {640, 512}},
             Case{{1000, 2000}, 8192, true, {4096, 8192}},  // the height would be 16384
             Case{{1000, 2000}, 16, false, {16, 32}},       // the width would be 8
             Case{{1280, 1024}, 20000, true, {8192, 6554}},
             Case{{0, 0}, 300, true, {300, 300}},
         }) {
        EXPECT_EQ(ProportionalSize(c.window, c.side, c.fromWidth), c.expected)
            << c.window.width() << "x" << c.window.height() << " side " << c.side;
    }
}

// A size typed into Export Image stays as typed: the other side follows it once the field is
// left, and a side that only followed never sets the typed one back (4000 typed into the
// width came out as 4001, the width of the rounded height).
TEST(ExportImageSizes, ATypedSizeStaysAsTyped) {
    ExportImageDialog dialog(QSize(1271, 937));
    dialog.show();
    dialog.activateWindow();
    // Focus changes, and with them the Tab key below, need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    // The boxes come in the order the dialog holds them, width before height; the test depends on
    // that.
    QSpinBox* width = boxes[0];
    QSpinBox* height = boxes[1];
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "4000");
    EXPECT_EQ(height->value(), 937) << "no follow while typing";
    QTest::keyClick(width, Qt::Key_Tab);
    // 4000 x 937 / 1271 is 2948.9, so the height follows as 2949.
    EXPECT_EQ(dialog.ChosenSize(), QSize(4000, 2949));
    emit height->valueChanged(height->value());  // the height committed as it stands
    EXPECT_EQ(dialog.ChosenSize(), QSize(4000, 2949));
    // Leaving the height without typing into it must not count as an entry, or the width would be
    // worked out again from the rounded height.
    QTest::keyClick(height, Qt::Key_Tab);
    EXPECT_EQ(dialog.ChosenSize(), QSize(4000, 2949));
}

namespace {

// Publish as Web Page says how many persons the page holds and how many of them it shows as
// "Living", as the box to hide them is set; a picture to export shows everyone at first.
TEST(PublishPageDialog, CountsWhatThePageHolds) {
    PublishPageDialog dialog("Corvel Tellwyn, All in One (Bloodline)", 1304, 410);
    EXPECT_TRUE(dialog.HideLiving()) << "private by default";
    EXPECT_EQ(dialog.CountText(), "1,304 persons on the page, 410 of them shown as Living");
    // Unticking the box changes the second number from 410 to 0; the total stays, as nobody leaves
    // the page.
    dialog.HideLivingBox()->setChecked(false);
    EXPECT_EQ(dialog.CountText(), "1,304 persons on the page, 0 of them shown as Living");
    EXPECT_FALSE(ExportImageDialog(QSize(640, 480)).HideLiving());
}

}  // namespace
