// The 3D graph's scene on a real (offscreen) device: building it, its failure boxes, the
// frame tick and the statistics overlay, and reviewed images of every graph type.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "cli/render_command.h"
#include "graph_lines.h"
#include "image_compare.h"
#include "layout/card_dates.h"
#include "layout/graph_settings.h"
#include "rm/faults.h"
#include "rm/gl/offscreen_device.h"
#include "rm/gl/renderer.h"
#include "scene/c3d_scene.h"
#include "scene/label_image.h"
#include "scene/result_code_text.h"
#include "scene/shared_labels.h"
#include "test_files.h"

namespace {

CGraphPerson Person(float x, float y, float z, const char* sex, const char* first) {
    CGraphPerson p;
    p.m_x = x, p.m_y = y, p.m_z = z;
    p.m_strSex = sex;
    p.m_strFirstName = first;
    p.m_strLastName = "Holm";
    p.m_strDates = "b. 1900";
    return p;
}

// The camera at `at` in the scene, as it looks now; the graph unturned first, with `unturn`.
void PlaceCamera(C3DScene& scene, rm::Vector at, bool unturn) {
    std::optional<ScenePose> pose = scene.Pose();
    ASSERT_TRUE(pose);
    pose->camera.SetTranslationPart(at);
    if (unturn) {
        pose->tree = rm::Matrix();
    }
    ASSERT_TRUE(scene.SetPose(*pose));
}

// The graph turned about its y axis, then about its x axis.
void TurnTree(C3DScene& scene, float aboutY, float aboutX) {
    std::optional<ScenePose> pose = scene.Pose();
    ASSERT_TRUE(pose);
    pose->tree = rm::Matrix::Rotation({1, 0, 0}, aboutX) *
                 (rm::Matrix::Rotation({0, 1, 0}, aboutY) * pose->tree);
    ASSERT_TRUE(scene.SetPose(*pose));
}

class C3DSceneGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph.settings.m_nGraphType = 2;
        graph.settings.m_fDistanceY = 1;
        graph.persons.push_back(Person(0, 0, 0, "M", "Johan"));
        graph.persons.push_back(Person(0, 0, 1, "F", "Sara"));
        graph.persons.push_back(Person(1, -1, 0, "m", "Emil"));
        graph.relationships.push_back(Line('M', 0, 0, 0, 0, 0, 1));
        graph.relationships.push_back(Line('C', 0, 0, 0, 1, -1, 0));
    }
    void TearDown() override { rm::ClearFaults(); }

    // The window's set-up, as far as the scene: frames, device and viewport.
    void SetUpScene(int width = 64, int height = 48) {
        scene = std::make_unique<C3DScene>(
            graph, [this](const std::string& text) { boxes.push_back(text); });
        scene->InitializeMembers();
        scene->SetMeshSearchPath();
        ASSERT_TRUE(scene->CreateFrames());
        std::vector<rm::DeviceInfo> devices;
        ASSERT_EQ(scene->GetRoot().EnumerateOffscreenDevices(devices), rm::kOk);
        ASSERT_FALSE(devices.empty());
        device = devices[0].identifier;
        ASSERT_EQ(scene->CreateDeviceAndView(device, width, height), rm::kOk);
        ASSERT_TRUE(boxes.empty()) << boxes.front();
    }
    // The label image of the tree's `index`-th frame.
    const rm::Texture& Label(std::size_t index) {
        const auto frames = scene->TreeFrame()->GetChildren();
        const auto& mesh = dynamic_cast<const rm::Mesh&>(*frames.at(index)->GetVisuals().at(0));
        return *mesh.Groups().at(0).texture;
    }
    static std::string Text(rm::Result code) { return ResultCodeText(code); }
    // What the device shows.
    std::vector<std::uint32_t> Pixels() {
        return static_cast<rm::gl::OffscreenDevice&>(*scene->Device()).ReadPixels();
    }

    Graph graph;
    std::vector<std::string> boxes;
    std::unique_ptr<C3DScene> scene;
    std::string device;
};

TEST_F(C3DSceneGLTest, BuildsOneFramePerPersonAndLineAndAsksForTheHomeView) {
    SetUpScene();
    ASSERT_TRUE(scene->BuildScene());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(scene->TreeFrame()->GetChildren().size(), 5u);
    EXPECT_TRUE(scene->Navigation().IsOn(CameraMotion::HomeView));
    // Extent in scene units (2.1, 1.1, 0.5 a unit): x 0..2.1, y -1.1..0, z 0..0.5.
    EXPECT_FLOAT_EQ(scene->Navigation().Extent().maxX, 2.1f);
    EXPECT_FLOAT_EQ(scene->Navigation().Extent().minY, -1.1f);
    EXPECT_FLOAT_EQ(scene->Navigation().Extent().maxZ, 0.5f);
    EXPECT_FLOAT_EQ(scene->Navigation().Home().homeZ, std::max((2.1f + 2) * 8, (1.1f + 2) * 12.5f));

    // Labels: white border for the start person, dark blue for the others; blue behind a
    // man's text, red behind anything else ("m" included); see-through off by default.
    const auto texel = [&](std::size_t person, int x, int y) {
        return Label(person).Argb()[static_cast<std::size_t>(y) * 256 + x] & 0xFFFFFF;
    };
    EXPECT_EQ(Label(1).Format(), rm::TexelFormat::Rgb565) << "16 bits a texel, as drawn";
    EXPECT_EQ(texel(0, 255, 63), 0xFFFFFFu);
    EXPECT_EQ(texel(1, 255, 63), 0x0000CEu) << "(0, 0, 200) in 16 bits";
    // Below the baseline of "Holm", inside its text cell.
    EXPECT_EQ(texel(0, 1, 35), 0x3130FFu) << "(50, 50, 255) in 16 bits";
    EXPECT_EQ(texel(2, 1, 35), 0xCE3031u) << "(200, 50, 50) in 16 bits";
    EXPECT_EQ(texel(0, 200, 30), 0u) << "undrawn: black";
    EXPECT_FALSE(Label(0).DecalTransparency());

    // The first tick puts the camera at the home view.
    ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
    rm::Vector camera;
    scene->Camera()->GetPosition(scene->SceneFrame(), camera);
    EXPECT_FLOAT_EQ(camera.z, -scene->Navigation().Home().homeZ);
    EXPECT_FALSE(scene->Navigation().IsOn(CameraMotion::HomeView));
}

TEST_F(C3DSceneGLTest, SeeThroughLabelsAndAnEmptyGraph) {
    graph.settings.m_nSeeThru = 1;
    SetUpScene();
    ASSERT_TRUE(scene->BuildScene());
    EXPECT_TRUE(Label(0).DecalTransparency());

    graph.persons.clear();
    graph.relationships.clear();
    graph.settings.m_nGraphType = 0;
    SetUpScene();
    ASSERT_TRUE(scene->BuildScene());
    EXPECT_FLOAT_EQ(scene->Navigation().Home().homeX, 25);
    EXPECT_FLOAT_EQ(scene->Navigation().Home().homeY, 0);
    EXPECT_TRUE(scene->TreeFrame()->GetChildren().empty());
}

TEST_F(C3DSceneGLTest, EachFailingStepShowsItsBoxAndEndsTheBuild) {
    const std::string badValue = Text(rm::kBadValue);
    struct Case {
        const char* operation;
        int skip;
        std::vector<std::string> boxes;
        std::size_t framesLeft;  // in the tree frame, when it exists
    } cases[] = {
        {"Root::CreateLightRGB", 0, {"Light Creation failed with " + badValue}, 0},
        {"Frame::AddLight", 0, {"Add Light failed with " + badValue}, 0},
        {"Root::CreateFrame", 0, {"Create tree frame failed with " + badValue}, 0},
        {"Root::CreateMeshBuilder", 2, {"Create Mesh Builder2 failed with " + badValue}, 0},
        {"MeshBuilder::Load", 1, {"Loading Child line failed with " + badValue}, 0},
        {"MeshBuilder::SetColorRGB", 0, {"Set Color failed with " + badValue}, 0},
        {"Device::EnumerateTextureFormats",
         0,
         {"Could not Enumerate Textures failed with No error.",
          "CreateSurface failed with " + Text(rm::kInvalidPixelFormat),
          "Writing a person had an error"},
         0},
        {"Root::CreateTexture",
         1,
         {"Create Texture from Surface failed with " + badValue, "Writing a person had an error"},
         1},
        {"Texture::SetDecalTransparency",
         0,
         {"Set Transparency TRUE failed with " + badValue, "Writing a person had an error"},
         0},
        {"MeshBuilder::CreateMesh",
         0,
         {"Create Mesh failed with " + badValue, "Writing a person had an error"},
         0},
        {"Mesh::SetGroupTexture",
         2,
         {"Set Group Texture failed with " + badValue, "Writing a person had an error"},
         2},
        {"Frame::SetPosition",
         0,
         {"Set Position of user frame failed with " + badValue, "Writing a person had an error"},
         0},
        {"Frame::AddVisual",
         1,
         {"Add Visual of user frame failed with " + badValue, "Writing a person had an error"},
         1},
        // Persons are done after three meshes; the first line is a marriage line.
        {"Mesh::Scale",
         0,
         {"Set Z scale failed with " + badValue, "Writing a relationship had an error"},
         3},
        {"Frame::SetPosition",
         4,
         {"Set Child line position failed with " + badValue, "Writing a relationship had an error"},
         4},
        {"Frame::AddVisual",
         3,
         {"Add Visual of user1 frame failed with " + badValue,
          "Writing a relationship had an error"},
         3},
    };
    for (const Case& c : cases) {
        SetUpScene();
        rm::InjectFault(c.operation, rm::kBadValue, c.skip);
        EXPECT_FALSE(scene->BuildScene()) << c.operation;
        rm::ClearFaults();
        EXPECT_EQ(boxes, c.boxes) << c.operation;
        if (scene->TreeFrame()) {
            EXPECT_EQ(scene->TreeFrame()->GetChildren().size(), c.framesLeft) << c.operation;
        }
        EXPECT_FALSE(scene->Navigation().IsOn(CameraMotion::HomeView)) << c.operation;
        boxes.clear();
    }
}

TEST_F(C3DSceneGLTest, RelationshipKindsWithoutALineAndMissingMeshFiles) {
    graph.relationships.push_back(Line('X', 0, 0, 0, 1, 0, 0));
    SetUpScene();
    EXPECT_FALSE(scene->BuildScene());
    EXPECT_EQ(boxes, (std::vector<std::string>{"Relationship default entered with a X",
                                               "Writing a relationship had an error"}));
    EXPECT_EQ(scene->TreeFrame()->GetChildren().size(), 5u) << "the lines before it stay";

    boxes.clear();
    scene = std::make_unique<C3DScene>(graph,
                                       [this](const std::string& text) { boxes.push_back(text); });
    ASSERT_TRUE(scene->CreateFrames());  // no mesh folder on the search path
    ASSERT_EQ(scene->CreateDeviceAndView(device, 32, 32), rm::kOk);
    EXPECT_FALSE(scene->BuildScene());
    // One box; the loader's own words go to standard error.
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Loading individual failed with The file was not found."}));
}

TEST_F(C3DSceneGLTest, DeviceAndViewFailures) {
    SetUpScene();
    EXPECT_EQ(scene->CreateDeviceAndView(device, 0, 48), rm::kBadValue);
    EXPECT_TRUE(boxes.empty()) << "a zero size says nothing itself";
    EXPECT_FALSE(scene->Device());

    const std::string badValue = Text(rm::kBadValue);
    const struct {
        const char* operation;
        int skip;
        std::string box;
        bool device;
        bool viewport;
    } cases[] = {
        {"Root::CreateDevice", 0, "Failed on CreateDeviceFromClipper with " + badValue, false,
         false},
        {"Root::CreateViewport", 0, "Failed on CreateViewport with " + badValue, false, false},
        {"Viewport::SetBack", 0, "Failed on Viewport SetBack with " + badValue, false, false},
        {"Viewport::SetFront", 0, "Failed on Viewport SetFront with " + badValue, false, false},
        {"Device::SetStateChangeOptions", 0, "Set State Render failed with " + badValue, true,
         true},
        {"Device::SetStateChangeOptions", 1, "Set State Light failed with " + badValue, true, true},
        {"Device::SetTextureQuality", 0, "Set Texture Quality failed with " + badValue, true, true},
    };
    for (const auto& c : cases) {
        boxes.clear();
        rm::InjectFault(c.operation, rm::kBadValue, c.skip);
        EXPECT_EQ(scene->CreateDeviceAndView(device, 64, 48), rm::kBadValue) << c.operation;
        rm::ClearFaults();
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
        EXPECT_EQ(scene->Device() != nullptr, c.device) << c.operation;
        EXPECT_EQ(scene->Viewport() != nullptr, c.viewport) << c.operation;
    }
}

TEST_F(C3DSceneGLTest, TickRendersAndReportsEachFailingStepEveryTime) {
    SetUpScene();
    ASSERT_TRUE(scene->BuildScene());
    const std::string badValue = Text(rm::kBadValue);
    const struct {
        const char* operation;
        std::string box;
    } cases[] = {
        {"Frame::Move", "Scene Move failed " + badValue},
        {"Viewport::Clear", "Viewport Clear failed with " + badValue},
        {"Viewport::Render", "Viewport Render failed with " + badValue},
        {"Device::Update", "Device Update failed with " + badValue},
    };
    std::int64_t now = 1000000;
    for (const auto& c : cases) {
        boxes.clear();
        rm::InjectFault(c.operation, rm::kBadValue);
        EXPECT_FALSE(scene->RenderFrame(now += 10)) << c.operation;
        EXPECT_FALSE(scene->RenderFrame(now += 10)) << c.operation;
        rm::ClearFaults();
        EXPECT_EQ(boxes, (std::vector<std::string>{c.box, c.box})) << "again on every tick";
    }
    boxes.clear();
    EXPECT_TRUE(scene->RenderFrame(now += 10));
    EXPECT_TRUE(boxes.empty());

    // Without a viewport the tick does nothing, the clock included.
    scene->ReleaseDeviceAndView();
    const std::int64_t last = scene->Clock().LastTickMs();
    EXPECT_TRUE(scene->RenderFrame(now + 5000));
    EXPECT_EQ(scene->Clock().LastTickMs(), last);
}

// A graph that does not move is drawn once: ticks draw again only for a motion, a preset,
// the statistics overlay, a new device or a turn with the mouse.
TEST_F(C3DSceneGLTest, TicksDrawOnlyWhenSomethingChanged) {
    SetUpScene();
    ASSERT_TRUE(scene->BuildScene());
    std::int64_t now = 2000000;
    const auto drawnBy = [&](int ticks) {
        const std::uint64_t before = scene->FramesDrawn();
        for (int i = 0; i < ticks; ++i) {
            EXPECT_TRUE(scene->RenderFrame(now += 16));
        }
        return scene->FramesDrawn() - before;
    };
    EXPECT_TRUE(scene->Animating()) << "the home view is asked for";
    EXPECT_EQ(drawnBy(10), 1u) << "the home view, then nothing";
    EXPECT_FALSE(scene->Animating());
    const std::vector<std::uint32_t> still = Pixels();

    scene->Navigation().Set(CameraMotion::MoveLeft, true);
    EXPECT_EQ(drawnBy(5), 5u);
    scene->Navigation().Set(CameraMotion::MoveLeft, false);
    EXPECT_EQ(drawnBy(5), 0u);
    EXPECT_EQ(scene->Clock().LastTickMs(), now) << "the clock goes on while nothing is drawn";

    scene->ToggleStats();
    EXPECT_EQ(drawnBy(64), 4u) << "over a still graph (a second), the overlay four times";
    EXPECT_FALSE(scene->Animating()) << "no tick on the spot for the overlay";
    scene->Navigation().Set(CameraMotion::MoveLeft, true);
    EXPECT_EQ(drawnBy(5), 5u) << "every frame while it moves";
    scene->Navigation().Set(CameraMotion::MoveLeft, false);
    scene->ToggleStats();
    EXPECT_EQ(drawnBy(5), 1u) << "one more frame takes the overlay away";

    scene->StartDrag(100, 100);
    scene->PointerMovedTo(120, 100);
    scene->EndDrag();
    EXPECT_EQ(drawnBy(5), 1u) << "the turn by the mouse";
    scene->Navigation().Set(CameraMotion::HomeView, true);
    EXPECT_EQ(drawnBy(5), 1u);
    EXPECT_EQ(Pixels(), still) << "the home view again looks as it did";
}

TEST_F(C3DSceneGLTest, StatisticsRefreshAfterMoreThanASecond) {
    SetUpScene();
    ASSERT_TRUE(scene->BuildScene());
    const std::int64_t start = 5000000;
    scene->Clock().Restart(start);
    scene->ToggleStats();
    ASSERT_TRUE(scene->RenderFrame(start + 500));
    EXPECT_TRUE(scene->StatsFrame()->GetVisuals().empty());
    ASSERT_TRUE(scene->RenderFrame(start + 1000));
    EXPECT_TRUE(scene->StatsFrame()->GetVisuals().empty()) << "exactly a second: not yet";
    // Over a still graph the overlay's frames come a quarter of a second apart.
    ASSERT_TRUE(scene->RenderFrame(start + 1001));
    EXPECT_TRUE(scene->StatsFrame()->GetVisuals().empty()) << "no frame a moment after one";
    ASSERT_TRUE(scene->RenderFrame(start + 1250));
    ASSERT_EQ(scene->StatsFrame()->GetVisuals().size(), 1u);
    EXPECT_EQ(scene->Clock().FramesSinceRate(), 1u)
        << "the refreshing tick counts towards the next";
    EXPECT_EQ(scene->Clock().LastRateMs(), start + 1250);
    const auto decal = std::dynamic_pointer_cast<rm::Texture>(scene->StatsFrame()->GetVisuals()[0]);
    ASSERT_TRUE(decal);
    EXPECT_TRUE(decal->DecalTransparency());
    // A texel a pixel, whatever the window's size, its top left corner in the window.
    const rm::Viewport& viewport = *scene->Viewport();
    const ViewVolume view{viewport.GetWidth(), viewport.GetHeight(), viewport.GetFront(),
                          viewport.GetBack(), viewport.GetField()};
    const float pixel = 50 * DragTurnPerPixel(view);
    EXPECT_NEAR(decal->DecalHeight() / pixel, 64, 0.01);
    rm::Vector corner;
    scene->StatsFrame()->GetPosition(scene->Camera(), corner);
    const std::optional<WindowPoint> at =
        PointInWindow(scene->Camera()->WorldTransform(),
                      scene->Camera()->WorldTransform().TransformPoint(corner), view);
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 6, 0.1);
    EXPECT_NEAR(at->y, 6, 0.1);

    scene->ToggleStats();
    EXPECT_TRUE(scene->StatsFrame()->GetVisuals().empty()) << "off takes it away at once";

    // A refresh that cannot make its texture says so once and turns the overlay off.
    scene->ToggleStats();
    rm::InjectFault("Root::CreateTexture", rm::kBadValue);
    ASSERT_TRUE(scene->RenderFrame(start + 3000));
    rm::ClearFaults();
    EXPECT_EQ(boxes, (std::vector<std::string>{"Create Texture from Surface failed with " +
                                               Text(rm::kBadValue)}));
    EXPECT_FALSE(scene->StatsShown());
}

TEST_F(C3DSceneGLTest, LargeGraphsShowFullLabelsOnlyNearTheCamera) {
    graph.persons.clear();
    graph.relationships.clear();
    for (int i = 0; i < 2100; ++i) {
        graph.persons.push_back(Person(static_cast<float>(i), 0, 0, "M", "Many"));
        graph.persons.back().m_strDates = "b. " + std::to_string(1000 + i);
    }
    SetUpScene(640, 480);
    ASSERT_TRUE(scene->BuildScene());
    EXPECT_EQ(scene->FullLabelCount(), 0u);
    EXPECT_EQ(Label(1000).Width(), 32) << "an eighth-size label to start with";
    const std::vector<std::uint32_t> far = Label(1000).Argb();
    EXPECT_EQ(Label(1000).Format(), rm::TexelFormat::Rgb565);

    std::int64_t now = 7000000;
    ASSERT_TRUE(scene->RenderFrame(now));  // the home view: everybody far away
    EXPECT_EQ(scene->FullLabelCount(), 0u);

    // Close to person 1000 (x 2100 in the scene), the graph unturned.
    PlaceCamera(*scene, {2100, 0, -20}, true);
    ASSERT_TRUE(scene->RenderFrame(now += 300));
    EXPECT_EQ(scene->FullLabelCount(), 0u) << "painted away from the frame";
    EXPECT_TRUE(scene->Animating()) << "ticks go on while labels are painted";
    EXPECT_TRUE(scene->FinishLabels());
    const std::size_t full = scene->FullLabelCount();
    EXPECT_GE(full, 1u);
    EXPECT_LE(full, C3DScene::kMaxFullLabels);
    EXPECT_EQ(Label(1000).Width(), 256);
    EXPECT_EQ(Label(1000).Format(), rm::TexelFormat::Rgb565);
    EXPECT_EQ(Label(0).Width(), 32);
    EXPECT_EQ(Label(1010).Width(), 32) << "near enough, but out of the view to the side";
    ASSERT_TRUE(scene->RenderFrame(now += 300));
    EXPECT_FALSE(scene->FinishLabels());
    EXPECT_EQ(scene->FullLabelCount(), full) << "nothing changes while the camera stays";
    EXPECT_FALSE(scene->Animating()) << "all painted: the tick rests";

    PlaceCamera(*scene, {2100, 0, -4000}, false);
    ASSERT_TRUE(scene->RenderFrame(now += 300));
    EXPECT_EQ(scene->FullLabelCount(), 0u);
    EXPECT_EQ(Label(1000).Argb(), far) << "the same small label again";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(C3DSceneGLTest, CardsShowingTheSameLabelShareIt) {
    // Berit is placed four times, as pedigree collapse places persons; her card at the origin
    // is the starting person's and looks different from her others. Everybody else once.
    graph.persons.clear();
    graph.relationships.clear();
    std::vector<std::string> names;
    for (int i = 0; i < 2100; ++i) {
        names.push_back(i == 0 || i == 2 || i == 1000 || i == 2098 ? "Berit"
                                                                   : "P" + std::to_string(i));
    }
    for (int i = 0; i < 2100; ++i) {
        graph.persons.push_back(
            Person(static_cast<float>(i), 0, 0, "F", names[static_cast<std::size_t>(i)].c_str()));
    }
    EXPECT_EQ(DistinctLabelCount(graph.persons), 2098u);
    SetUpScene(640, 480);
    ASSERT_TRUE(scene->BuildScene());
    EXPECT_EQ(&Label(2), &Label(2098));
    EXPECT_EQ(&Label(2), &Label(1000));
    EXPECT_NE(&Label(0), &Label(2)) << "the starting person's own card";

    // Near card 1000: every card of Berit's shows her full label, however far.
    std::int64_t now = 7000000;
    ASSERT_TRUE(scene->RenderFrame(now));  // the home view
    PlaceCamera(*scene, {2100, 0, -20}, true);
    ASSERT_TRUE(scene->RenderFrame(now += 300));
    scene->FinishLabels();
    EXPECT_EQ(Label(2098).Width(), 256);
    EXPECT_EQ(Label(0).Width(), 32) << "the starting card is out of reach";
    EXPECT_EQ(Label(3).Width(), 32);
    EXPECT_TRUE(boxes.empty());
}

// Where the renderer puts a point of the tree frame on the screen: the pixel (from the top
// left) and the depth before the camera.
struct ScreenPoint {
    float x, y, depth;
};
ScreenPoint OnScreen(C3DScene& scene, rm::Vector inTree) {
    const rm::Viewport& view = *scene.Viewport();
    const rm::Matrix toClip =
        scene.Camera()->WorldTransform().RigidInverse() *
        rm::gl::ProjectionMatrix(
            rm::gl::ViewSettings{view.GetFront(), view.GetBack(), view.GetField()}, view.GetWidth(),
            view.GetHeight());
    const rm::Vector world = scene.TreeFrame()->WorldTransform().TransformPoint(inTree);
    float clip[4];
    for (int c = 0; c < 4; ++c) {
        clip[c] = world.x * toClip.At(0, c) + world.y * toClip.At(1, c) +
                  world.z * toClip.At(2, c) + toClip.At(3, c);
    }
    return {(clip[0] / clip[3] + 1) / 2 * static_cast<float>(view.GetWidth()),
            (1 - clip[1] / clip[3]) / 2 * static_cast<float>(view.GetHeight()), clip[3]};
}

// The card under a pixel is the one drawn there: each card's label is painted a colour of
// its own, and at the middle of each card the colour on the screen names the card picking
// must find (of cards one behind the other, the nearer); in every graph type, and after the
// graph has turned.
TEST_F(C3DSceneGLTest, PicksTheCardDrawnUnderThePointer) {
    const std::uint16_t colours[] = {0xF800, 0x07E0, 0x001F, 0xFFE0};  // 5-6-5
    const std::uint32_t shown[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    for (int type = 0; type < 4; ++type) {
        graph.persons.clear();
        graph.relationships.clear();
        graph.settings.m_nGraphType = type;
        // The last person stands close behind the first, one plane further on.
        const float places[][3] = {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0.2f, 0, 1}};
        for (int i = 0; i < 4; ++i) {
            graph.persons.push_back(Person(places[i][0], places[i][1], places[i][2], "F",
                                           ("P" + std::to_string(i)).c_str()));
            graph.persons.back().m_number = 10 + i;
        }
        SetUpScene(320, 240);
        ASSERT_TRUE(scene->BuildScene());
        for (std::size_t card = 0; card < 4; ++card) {
            const_cast<rm::Texture&>(Label(card)).SetPixels(4, 4, std::vector(16, colours[card]));
        }
        ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));  // the home view
        int checked = 0;
        int hidden = 0;  // middles of cards another card stands in front of
        for (int turned = 0; turned < 2; ++turned) {
            if (turned == 1) {
                TurnTree(*scene, 0.3f, 0.2f);
                scene->RequestRedraw();
                ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
            }
            const std::vector<std::uint32_t> pixels = Pixels();
            const SceneScale s = GetSceneScale(static_cast<GraphType>(type), 1, 1, 1);
            for (std::size_t card = 0; card < 4; ++card) {
                const float* p = places[card];
                const ScreenPoint point = OnScreen(*scene, {p[0] * s.x, p[1] * s.y, p[2] * s.z});
                const int x = static_cast<int>(point.x);
                const int y = static_cast<int>(point.y);
                ASSERT_TRUE(x >= 0 && x < 320 && y >= 0 && y < 240);
                const auto drawn = std::find(std::begin(shown), std::end(shown),
                                             pixels[static_cast<std::size_t>(y * 320 + x)]);
                if (drawn == std::end(shown)) {
                    continue;  // a card's side, not a label: no colour to go by
                }
                const auto expected = static_cast<std::size_t>(drawn - std::begin(shown));
                hidden += expected != card ? 1 : 0;
                const std::optional<std::size_t> picked = scene->CardAt(x, y);
                ASSERT_TRUE(picked.has_value()) << "type " << type << " at " << x << "," << y;
                EXPECT_EQ(*picked, expected) << "type " << type << ", turned " << turned;
                EXPECT_EQ(scene->CardNumber(*picked), static_cast<int>(10 + expected));
                ++checked;
            }
            EXPECT_FALSE(scene->CardAt(0, 0).has_value()) << "a corner shows no card";
        }
        EXPECT_GE(checked, 6) << "type " << type;
        if (type != GraphTypeNumber(GraphType::AncestorHalfTurned)) {
            EXPECT_GE(hidden, 1) << "type " << type << ": the card behind the first";
        }
        EXPECT_TRUE(boxes.empty());
    }
}

// Fit to view puts every card in the window, with the graph filling it: in every graph type,
// for a graph far wider than the home view shows, before and after a turn.
TEST_F(C3DSceneGLTest, FitToViewShowsEveryCard) {
    for (int type = 0; type < 4; ++type) {
        graph.persons.clear();
        graph.relationships.clear();
        graph.settings.m_nGraphType = type;
        for (int i = 0; i < 400; ++i) {  // a row 400 brothers and sisters long, two deep
            graph.persons.push_back(Person(static_cast<float>(i), -static_cast<float>(i % 2),
                                           static_cast<float>(i % 3), "F",
                                           ("P" + std::to_string(i)).c_str()));
        }
        SetUpScene(320, 240);
        ASSERT_TRUE(scene->BuildScene());
        ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));  // the home view
        for (int turned = 0; turned < 2; ++turned) {
            if (turned == 1) {
                TurnTree(*scene, 0.7f, 0.3f);
            }
            ASSERT_TRUE(scene->FitToView());
            // The planes follow the graph's depth when the frame is drawn.
            ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
            const SceneScale s = GetSceneScale(static_cast<GraphType>(type), 1, 1, 1);
            float left = 1e9f, rightmost = -1e9f, top = 1e9f, bottom = -1e9f;
            bool inside = true;
            for (const CGraphPerson& p : graph.persons) {
                for (int corner = 0; corner < 8; ++corner) {
                    // The card is 1.8 x 0.45 x 0.3 (turned a quarter in the half-turned type):
                    // its corners lie within 0.95 of its middle on every axis.
                    const rm::Vector at{p.m_x * s.x + (corner & 1 ? 0.95f : -0.95f),
                                        p.m_y * s.y + (corner & 2 ? 0.95f : -0.95f),
                                        p.m_z * s.z + (corner & 4 ? 0.95f : -0.95f)};
                    const ScreenPoint point = OnScreen(*scene, at);
                    inside = inside && point.x >= 0 && point.x <= 320 && point.y >= 0 &&
                             point.y <= 240 && point.depth >= scene->Viewport()->GetFront() &&
                             point.depth <= scene->Viewport()->GetBack();
                    left = std::min(left, point.x);
                    rightmost = std::max(rightmost, point.x);
                    top = std::min(top, point.y);
                    bottom = std::max(bottom, point.y);
                }
            }
            EXPECT_TRUE(inside) << "type " << type << ", turned " << turned;
            // The graph fills the window across one side at least, less the margin.
            EXPECT_TRUE(rightmost - left > 0.75f * 320 || bottom - top > 0.75f * 240)
                << "type " << type << ", turned " << turned << ": " << left << ".." << rightmost
                << " x " << top << ".." << bottom;
        }
        EXPECT_TRUE(boxes.empty());
    }
}

// The wheel zooms towards what is under the pointer: the card there stays under it and comes
// nearer; the other way it goes away.
TEST_F(C3DSceneGLTest, TheWheelZoomsTowardsThePointer) {
    SetUpScene(320, 240);
    ASSERT_TRUE(scene->BuildScene());
    ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
    const SceneScale s = GetSceneScale(GraphType::Descendant, 1, 1, 1);
    const rm::Vector emil{1 * s.x, -1 * s.y, 0};  // the third card
    const ScreenPoint before = OnScreen(*scene, emil);
    const int x = static_cast<int>(before.x);
    const int y = static_cast<int>(before.y);
    ASSERT_EQ(scene->CardAt(x, y), std::optional<std::size_t>(2));
    ASSERT_TRUE(scene->ZoomTowards(x, y, 2));
    const ScreenPoint nearer = OnScreen(*scene, emil);
    EXPECT_NEAR(nearer.x, before.x, 1.5);
    EXPECT_NEAR(nearer.y, before.y, 1.5);
    EXPECT_LT(nearer.depth, before.depth * 0.75f);
    EXPECT_GT(nearer.depth, scene->Viewport()->GetFront());
    EXPECT_EQ(scene->CardAt(x, y), std::optional<std::size_t>(2));
    ASSERT_TRUE(scene->ZoomTowards(x, y, -3));
    EXPECT_GT(OnScreen(*scene, emil).depth, nearer.depth);
    EXPECT_TRUE(scene->ZoomTowards(0, 0, 1)) << "over empty space it zooms towards the graph";
    EXPECT_TRUE(boxes.empty());
}

// A flight to a card takes about a second, moves gently from the camera's place to where the
// card fills a sixth of the width in the middle of the view, and selects the card.
TEST_F(C3DSceneGLTest, FlyingToACardEndsWithItInTheMiddleSelected) {
    SetUpScene(320, 240);
    ASSERT_TRUE(scene->BuildScene());
    std::int64_t now = 5000000;
    ASSERT_TRUE(scene->RenderFrame(now));  // the home view
    const SceneScale s = GetSceneScale(GraphType::Descendant, 1, 1, 1);
    const rm::Vector emil{1 * s.x, -1 * s.y, 0};
    rm::Vector from;
    scene->Camera()->GetPosition(nullptr, from);
    ASSERT_TRUE(scene->FlyToCard(2));
    EXPECT_TRUE(scene->Animating());
    ASSERT_TRUE(scene->RenderFrame(now += 16));  // the flight's first step
    ASSERT_TRUE(scene->RenderFrame(now += 500));
    rm::Vector halfway;
    scene->Camera()->GetPosition(nullptr, halfway);
    EXPECT_FALSE(halfway == from);
    EXPECT_FALSE(scene->SelectedCard().has_value()) << "not there yet";
    ASSERT_TRUE(scene->RenderFrame(now += 600));
    EXPECT_FALSE(scene->Flying());
    EXPECT_EQ(scene->SelectedCard(), std::optional<std::size_t>(2));
    const ScreenPoint middle = OnScreen(*scene, emil);
    EXPECT_NEAR(middle.x, 160, 1);
    EXPECT_NEAR(middle.y, 120, 1);
    const float width = OnScreen(*scene, emil + rm::Vector{0.9f, 0, 0}).x -
                        OnScreen(*scene, emil - rm::Vector{0.9f, 0, 0}).x;
    // A sixth of the width, less what the card turns away from a camera that looks at it
    // slantwise.
    EXPECT_NEAR(width, 320.0f / 6, 320.0f / 60);

    // A motion the user starts takes the camera over.
    ASSERT_TRUE(scene->FlyToCard(0));
    ASSERT_TRUE(scene->RenderFrame(now += 16));
    scene->Navigation().Set(CameraMotion::MoveLeft, true);
    ASSERT_TRUE(scene->RenderFrame(now += 16));
    EXPECT_FALSE(scene->Flying());
    EXPECT_TRUE(boxes.empty());
}

// The selected card and the starting person's card are outlined in a colour of their own,
// round the card, not over its label.
TEST_F(C3DSceneGLTest, SelectedAndStartingCardsAreOutlined) {
    // The starting person is Sara, whom the layout put beside the card at the origin.
    for (std::size_t i = 0; i < graph.persons.size(); ++i) {
        graph.persons[i].m_number = static_cast<std::int32_t>(i);
    }
    graph.settings.m_strStartPerson = StartPersonEntry("Holm", "Sara", 1);
    graph.startPerson = 1;
    SetUpScene(320, 240);
    ASSERT_TRUE(scene->BuildScene());
    ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
    const std::vector<std::uint32_t> plain = Pixels();
    const auto outlined = [&](const std::vector<std::uint32_t>& pixels) {
        return std::count(pixels.begin(), pixels.end(), 0xFF00FFFFu);
    };
    EXPECT_EQ(outlined(plain), 0) << "no label and no line is cyan";
    scene->SelectCard(std::size_t{2});
    ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
    const std::vector<std::uint32_t> selected = Pixels();
    EXPECT_GT(outlined(selected), 20);
    const std::size_t changed = [&] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            n += plain[i] != selected[i] && selected[i] != 0xFF00FFFFu ? 1 : 0;
        }
        return n;
    }();
    EXPECT_EQ(changed, 0u) << "only the rim round the card changes";
    scene->SetStartMarked(true);
    EXPECT_EQ(scene->TreeFrame()->GetChildren().size(), 7u) << "one outline each";
    ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
    EXPECT_GT(outlined(Pixels()), outlined(selected));
    scene->SelectCard(std::nullopt);
    scene->SetStartMarked(false);
    ASSERT_TRUE(scene->RenderFrame(FrameClockNow()));
    EXPECT_EQ(Pixels(), plain);
    EXPECT_EQ(scene->TreeFrame()->GetChildren().size(), 5u);
    EXPECT_TRUE(boxes.empty());
}

// A render that cannot write its image (the disk full here: files may not grow past 2 KB)
// leaves the earlier image as it was.
// render --reference: a picture that differs from the reference fails and shows where, beside
// the picture; a looser threshold or the right reference passes; a reference that cannot be
// read fails.
TEST(RenderCommand, AReferenceThatDiffersFailsAndShowsWhere) {
    TemporaryFolder folder;
    const std::string output = folder.File("graph.png");
    const std::string reference = std::string(VELKARO_BASELINES) + "/graph_ancestor_home.png";
    const auto render = [&](const char* type, std::vector<std::string> more) {
        std::vector<std::string> args = {"render",  TestDataPath("graph_family.ged"),
                                         "-o",      output,
                                         "--size",  "640x480",
                                         "--type",  type,
                                         "--start", "15",
                                         "--above", "3",
                                         "--below", "3"};
        args.insert(args.end(), more.begin(), more.end());
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunRenderCommand(args, out, err);
        return std::pair{status, err.str()};
    };
    const auto [differs, why] = render("descendant", {"--reference", reference});
    EXPECT_EQ(differs, 1);
    EXPECT_NE(why.find("the picture differs from"), std::string::npos) << why;
    EXPECT_TRUE(QImage(QString::fromStdString(folder.File("graph.diff.png"))).width() == 640);
    EXPECT_EQ(render("descendant", {"--reference", reference, "--threshold", "1"}).first, 0);
    EXPECT_EQ(render("ancestor", {"--above", "3", "--below", "0", "--reference", reference}).first,
              0);
    const auto [missing, unread] = render("ancestor", {"--reference", folder.File("none.png")});
    EXPECT_EQ(missing, 1);
    EXPECT_NE(unread.find("cannot read the reference"), std::string::npos) << unread;
}

TEST(RenderCommand, AFailedWriteKeepsTheEarlierImage) {
    TemporaryFolder folder;
    const std::string output = folder.File("graph.png");
    const std::vector<std::string> args = {
        "render", TestDataPath("graph_family.ged"), "-o", output, "--size", "320x240"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRenderCommand(args, out, err), 0) << err.str();
    const std::string good = ReadFileForTest(output);
    ASSERT_GT(good.size(), 2048u);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    limit.rlim_cur = 2048;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int status = RunRenderCommand(args, out, err);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("cannot save \"" + output + "\""), std::string::npos) << err.str();
    EXPECT_EQ(ReadFileForTest(output), good);
}

// The command line draws the window's outlines when asked: --mark-start round the starting
// person's card, --select N round a person's card as well; a number that is no number is
// refused with the usage.
TEST(RenderCommand, OutlinesTheStartAndASelectedPerson) {
    TemporaryFolder folder;
    const std::string output = folder.File("graph.png");
    const auto cyan = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"render",  TestDataPath("graph_family.ged"),
                                         "--type",  "descendant",
                                         "--start", "0",
                                         "-o",      output,
                                         "--size",  "320x240"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunRenderCommand(args, out, err), 0) << err.str();
        const QImage image(QString::fromStdString(output));
        long count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xFFFFFF) == 0x00FFFF ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(cyan({}), 0);
    const long start = cyan({"--mark-start"});
    EXPECT_GT(start, 20);
    EXPECT_GT(cyan({"--select", "1", "--mark-start"}), start);
    EXPECT_GT(cyan({"--select", "1"}), 20);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        RunRenderCommand(
            {"render", TestDataPath("graph_family.ged"), "-o", output, "--select", "x1"}, out, err),
        2);
    EXPECT_NE(err.str().find("--select is a person's number"), std::string::npos) << err.str();
}

// Names in the world's scripts: each line in a font that has all its letters (no empty boxes),
// shaped without Qt's warning for fonts that lack a script, and drawn as reviewed (with
// Debian's Noto fonts). Hebrew and Arabic run right to left within their line.
std::vector<std::string> g_warnings;

std::vector<std::uint32_t> SheetPixels(const QImage& sheet) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(sheet.constScanLine(y));
        pixels.insert(pixels.end(), row, row + sheet.width());
    }
    return pixels;
}

void KeepWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_warnings.push_back(message.toStdString());
}

TEST(PersonLabels, NamesInEveryScriptAreDrawnInAFontThatHasThem) {
    struct Name {
        const char* first;
        const char* last;
        const char* sex;
    };
    const Name names[] = {
        {"Иван", "Петров", "M"},       {"Γεωργία", "Παπαδοπούλου", "F"},
        {"דוד", "כהן", "M"},           {"محمد", "العلي", "M"},
        {"小明", "王", "M"},           {"さくら", "佐藤", "F"},
        {"민준", "김", "M"},           {"राहुल", "शर्मा", "M"},
        {"José", "Müller-Øster", "M"}, {"Nguyễn", "Thị Minh", "F"},
    };
    constexpr int columns = 2;
    constexpr int rows = 5;
    QImage sheet(kLabelWidth * columns, kLabelHeight * rows, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    for (int i = 0; i < rows * columns; ++i) {
        const Name& name = names[i];
        for (const char* line : {name.first, name.last}) {
            const QString text = QString::fromUtf8(line);
            const QFontMetrics metrics(LabelFont(text));
            for (const char32_t code : text.toUcs4()) {
                EXPECT_TRUE(metrics.inFontUcs4(code))
                    << line << ": U+" << std::hex << static_cast<unsigned>(code) << " not in "
                    << LabelFont(text).family().toStdString();
            }
        }
        const QImage label = DrawPersonLabel(name.first, name.last, "b. 1920", name.sex, false,
                                             QImage::Format_RGB32);
        QPainter(&sheet).drawImage((i % columns) * kLabelWidth, (i / columns) * kLabelHeight,
                                   label);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.empty()) << g_warnings.front();
    const ImageCompareResult result = CompareWithBaseline("labels_world_names.png", sheet.width(),
                                                          sheet.height(), SheetPixels(sheet));
    EXPECT_TRUE(result.ok) << result.message;
}

// The cards' date line in each language, as the record stores the dates and readable, as
// reviewed: the words and month names fit the label and keep their accents.
TEST(PersonLabels, TheDateLineInEachLanguage) {
    CPerson victoria;
    victoria.m_firstName = "Victoria";
    victoria.m_lastName = "Hanover";
    victoria.m_gender = "F";
    victoria.m_birthDate = "1819/05/24";
    victoria.m_deathDate = "1901/01/22";
    const Language languages[] = {Language::English, Language::German, Language::French,
                                  Language::Spanish};
    QImage sheet(kLabelWidth * 2, kLabelHeight * 4, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            C3DFilterDialogValue settings;
            settings.m_labelLanguage = languages[row];
            settings.m_readableDates = column == 1;
            const QImage label =
                DrawPersonLabel(victoria.m_firstName, victoria.m_lastName,
                                CardDateLine(victoria, settings), "F", false, QImage::Format_RGB32);
            QPainter(&sheet).drawImage(column * kLabelWidth, row * kLabelHeight, label);
        }
    }
    const ImageCompareResult result = CompareWithBaseline("labels_date_lines.png", sheet.width(),
                                                          sheet.height(), SheetPixels(sheet));
    EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
