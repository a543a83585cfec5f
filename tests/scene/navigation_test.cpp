// The camera's motions, preset views and mouse turn, on the scene's frames (no device needed).
#include <gtest/gtest.h>

#include <cmath>

#include "rm/faults.h"
#include "scene/c3d_scene.h"
#include "scene/result_code_text.h"

namespace {

// The tests below work a C3DScene by hand: they set motion or preset flags on its navigator, call
// MotionStep or PresetStep where a window's tick would, and read the result back from the camera
// and tree frames. Error texts collect in boxes instead of being shown.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override { Make(1); }
    // Injected faults are kept by call name outside the scene, so they outlast it and would make
    // the next test's frame calls fail too.
    void TearDown() override { rm::ClearFaults(); }

    // Graph type 0 gives the half-turned scene, which is viewed along x; type 1 is viewed along z.
    // The boxes are not emptied here, so a test that remakes the scene for each case can check
    // them once at its end. A failed ASSERT leaves only this helper, not the test that called it.
    void Make(int graphType) {
        scene.reset();
        graph.settings.m_nGraphType = graphType;
        scene = std::make_unique<C3DScene>(
            graph, [this](const std::string& text) { boxes.push_back(text); });
        scene->InitializeMembers();
        ASSERT_TRUE(scene->CreateFrames());
        ASSERT_TRUE(scene->CreateTreeFrame());
    }
    rm::Vector Camera() {
        rm::Vector pos;
        scene->Camera()->GetPosition(scene->SceneFrame(), pos);
        return pos;
    }
    // The camera and the tree frame are placed through the scene's pose (which stops every
    // motion): the camera at `pos`, looking along `direction` with `up` as up, as a frame's
    // SetOrientation turns it; the tree frame unturned.
    void PlaceCamera(rm::Vector pos) {
        // The whole pose is read, one part changed and all of it written back, so the tree and the
        // camera's direction stay as they were. Since this also stops motions, a test has to place
        // the camera first and set its flags afterwards.
        ScenePose pose = *scene->Pose();
        pose.camera.SetTranslationPart(pos);
        ASSERT_TRUE(scene->SetPose(pose));
    }
    void Orient(rm::Vector direction, rm::Vector up) {
        ScenePose pose = *scene->Pose();
        const rm::Vector z = direction * (1.0f / rm::Length(direction));
        rm::Vector x = rm::Cross(up, z);
        x = x * (1.0f / rm::Length(x));
        rm::Matrix camera = rm::Matrix::FromAxes(x, rm::Cross(z, x), z);
        camera.SetTranslationPart(pose.camera.TranslationPart());
        pose.camera = camera;
        ASSERT_TRUE(scene->SetPose(pose));
    }
    void UnturnTree() {
        ScenePose pose = *scene->Pose();
        pose.tree = rm::Matrix();
        ASSERT_TRUE(scene->SetPose(pose));
    }
    // Where the tree frame takes one of its axes, in scene coordinates.
    rm::Vector TreeAxis(rm::Vector axis) {
        return scene->TreeFrame()->WorldTransform().TransformDirection(axis);
    }

    // Members are destroyed in reverse order, so the scene goes first, while the graph it was
    // built from and the boxes its callback writes to still exist.
    Graph graph;
    std::vector<std::string> boxes;
    std::unique_ptr<C3DScene> scene;
};

// The default tolerance suits plain moves; callers pass 1e-3 for axes that have been through
// rotations. All three components are checked even if the first is off.
void ExpectNear(rm::Vector actual, rm::Vector expected, const std::string& what,
                float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Speeds grow with the camera's distance along the viewing axis, z or, half-turned, x. The near
// bound is -10 and the far one 10. Zooming in ends at 10 - 20 = -10, so -9 is already past it.
// Near the graph the zoom speed would be |-10.5 + 10| = 0.5, but it is held at one unit a second,
// hence 0.1 in a tenth. Moving up ends below 0 - 4 = -4, so -5 is past that.
TEST_F(Navigation, MovesAndZoomsScaleWithDistanceAndStopAtTheirLimits) {
    struct Case {
        const char* what;
        int graphType;
        CameraMotion flag;
        rm::Vector pos;
        float dt;
        rm::Vector after;
        // A motion that meets its limit switches itself off and leaves the camera in place; one
        // that merely had no time to move stays on.
        bool flagAfter;
    } cases[] = {
        // g = |0.04 * -100| = 4; the camera sinks 4 * 0.1.
        {"move up", 1, CameraMotion::MoveUp, {0, 0, -100}, 0.1f, {0, -0.4f, -100}, true},
        {"a slow frame moves as far as a tenth of a second",
         1,
         CameraMotion::MoveUp,
         {0, 0, -100},
         2.0f,
         {0, -0.4f, -100},
         true},
        {"move up past its limit (more than g below the lowest person)",
         1,
         CameraMotion::MoveUp,
         {0, -5, -100},
         0.5f,
         {0, -5, -100},
         false},
        {"move down", 1, CameraMotion::MoveDown, {0, 0, -100}, 0.1f, {0, 0.4f, -100}, true},
        // h = |0.0625 * -100| = 6.25.
        {"move right", 1, CameraMotion::MoveRight, {0, 0, -100}, 0.1f, {-0.625f, 0, -100}, true},
        {"move left", 1, CameraMotion::MoveLeft, {0, 0, -100}, 0.1f, {0.625f, 0, -100}, true},
        {"move right, half-turned: along z",
         0,
         CameraMotion::MoveRight,
         {-100, 0, 0},
         0.1f,
         {-100, 0, 0.625f},
         true},
        {"move left, half-turned",
         0,
         CameraMotion::MoveLeft,
         {-100, 0, 0},
         0.1f,
         {-100, 0, -0.625f},
         true},
        // s = -100 + 10 = -90: step |s * dt|.
        {"zoom in", 1, CameraMotion::ZoomIn, {0, 0, -100}, 0.1f, {0, 0, -91}, true},
        {"zoom in near the graph: one unit a second",
         1,
         CameraMotion::ZoomIn,
         {0, 0, -10.5f},
         0.1f,
         {0, 0, -10.4f},
         true},
        {"zoom in past 20 short of the far bound",
         1,
         CameraMotion::ZoomIn,
         {0, 0, -9},
         0.5f,
         {0, 0, -9},
         false},
        {"zoom in, half-turned: along x",
         0,
         CameraMotion::ZoomIn,
         {-100, 0, 0},
         0.1f,
         {-91, 0, 0},
         true},
        {"zoom out in front of the near bound: one unit a tick, whatever dt",
         1,
         CameraMotion::ZoomOut,
         {0, 0, -5},
         0,
         {0, 0, -6},
         true},
        // (pos.v + vmin) * dt = (-100 - 10) * 0.1.
        {"zoom out behind the near bound",
         1,
         CameraMotion::ZoomOut,
         {0, 0, -100},
         0.1f,
         {0, 0, -111},
         true},
        {"zoom out at its limit (back plane less 1000 behind the origin)",
         1,
         CameraMotion::ZoomOut,
         {0, 0, -4001},
         0.5f,
         {0, 0, -4001},
         false},
        {"dt 0 moves nothing", 1, CameraMotion::MoveUp, {0, 0, -100}, 0, {0, 0, -100}, true},
    };
    for (const Case& c : cases) {
        Make(c.graphType);
        scene->Navigation().SetBounds(SceneExtent{-10, 0, -10, 10, 4, 10}, HomeValues{});
        PlaceCamera(c.pos);
        // Set after PlaceCamera, which would clear the flag again and leave the camera still in
        // every case.
        scene->Navigation().Set(c.flag, true);
        scene->MotionStep(c.dt, Camera());
        ExpectNear(Camera(), c.after, c.what);
        EXPECT_EQ(scene->Navigation().IsOn(c.flag), c.flagAfter) << c.what;
    }
    // Reaching a limit is not an error, so no case may have produced a text.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Navigation, OppositeMotionsCancelAndRotationsTurnTheTree) {
    PlaceCamera({0, 0, -100});
    scene->Navigation().Set(CameraMotion::MoveUp, true);
    scene->Navigation().Set(CameraMotion::MoveDown, true);
    // Alone, each of the two would shift the camera by 4 * 0.1 = 0.4, as the half second counts as
    // a tenth.
    scene->MotionStep(0.5f, Camera());
    ExpectNear(Camera(), {0, 0, -100}, "up and down together");

    scene->Navigation().Set(CameraMotion::MoveUp, false);
    scene->Navigation().Set(CameraMotion::MoveDown, false);
    scene->Navigation().Set(CameraMotion::RotateLeft, true);
    // Many short ticks rather than one long one, because a step cuts the time it moves for to a
    // tenth of a second.
    for (int tick = 0; tick < 20; ++tick) {
        scene->MotionStep(0.1f, Camera());
    }
    // 0.7854 * 2 seconds: a quarter turn about y. The graph's front moves left: its right side
    // comes towards the camera.
    ExpectNear(TreeAxis({1, 0, 0}), {0, 0, -1}, "rotate left", 1e-3f);
    scene->Navigation().Set(CameraMotion::RotateLeft, false);
    // The second quarter turn has to start from unturned axes to be compared with a plain one.
    // This also stops motions, so RotateUp is set after it.
    UnturnTree();
    scene->Navigation().Set(CameraMotion::RotateUp, true);
    for (int tick = 0; tick < 20; ++tick) {
        scene->MotionStep(0.1f, Camera());
    }
    // A quarter turn about x: the graph's front moves up, its top goes away from the camera.
    ExpectNear(TreeAxis({0, 1, 0}), {0, 0, 1}, "rotate up", 1e-3f);
}

TEST_F(Navigation, FailingMotionsSayWhichAndKeepTheirFlags) {
    PlaceCamera({0, 0, -100});
    // Moves and zooms go through AddTranslation and turns through AddRotation, so these two faults
    // reach all three motions set below.
    rm::InjectFault("Frame::AddTranslation", rm::kBadValue);
    rm::InjectFault("Frame::AddRotation", rm::kBadValue);
    scene->Navigation().Set(CameraMotion::MoveUp, true);
    scene->Navigation().Set(CameraMotion::ZoomIn, true);
    scene->Navigation().Set(CameraMotion::RotateRight, true);
    scene->MotionStep(0.5f, Camera());
    // The texts come in the step's own order, with the turn before the zoom, although the zoom
    // flag was set first. One failure does not keep the later motions from being tried.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Failed to move scene up\n",
                                               "Failed to move scene to the forward rotate\n",
                                               "Failed to move scene inward\n"}));
    // Unlike a limit, a failure leaves the flag on, so the motion is tried again at the next step.
    EXPECT_TRUE(scene->Navigation().IsOn(CameraMotion::MoveUp) &&
                scene->Navigation().IsOn(CameraMotion::ZoomIn) &&
                scene->Navigation().IsOn(CameraMotion::RotateRight));
    boxes.clear();
    // The faults are still in force for the new scene. Half-turned, the same turn reports a text
    // that differs only in its capital F.
    Make(0);
    scene->Navigation().Set(CameraMotion::RotateRight, true);
    scene->MotionStep(0.5f, Camera());
    EXPECT_EQ(boxes, (std::vector<std::string>{"Failed to move scene to the Forward rotate\n"}));
}

TEST_F(Navigation, PresetViewsPlaceCameraAndGraph) {
    // The front view shows the graph face on; the side view edge on (its x axis towards the
    // camera); the top view from above (its generations, y, towards the camera).
    struct Case {
        const char* what;
        int graphType;
        CameraMotion preset;
        rm::Vector camera;
        rm::Vector cameraDirection;
        rm::Vector treeX;
        rm::Vector treeY;
    } cases[] = {
        {"front", 1, CameraMotion::FrontView, {3, 4, -50}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"side", 1, CameraMotion::SideView, {0, 4, -50}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}},
        {"top", 1, CameraMotion::TopView, {3, 0, -50}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}},
        {"front, half-turned",
         0,
         CameraMotion::FrontView,
         {-20, 1.5f, 2.5f},
         {1, 0, 0},
         {1, 0, 0},
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Make(c.graphType);
        // The third home value is a distance for the unturned graph, whose camera ends at z = -50,
        // but a plain z coordinate for the half-turned one, whose camera ends at z = 2.5 with the
        // first value as its distance, x = -20.
        const float homeZ = c.graphType != 0 ? 50 : 2.5f;
        scene->Navigation().SetBounds(SceneExtent{}, HomeValues{20, 1.5f, homeZ, 3, 4, true});
        // Two motions are running beforehand so that the checks at the end can show the preset
        // switching them off.
        scene->Navigation().Set(CameraMotion::MoveUp, true);
        scene->Navigation().Set(CameraMotion::RotateLeft, true);
        scene->Navigation().Set(c.preset, true);
        scene->PresetStep();
        ExpectNear(Camera(), c.camera, c.what);
        rm::Vector direction, up;
        scene->Camera()->GetOrientation(scene->SceneFrame(), direction, up);
        ExpectNear(direction, c.cameraDirection, c.what);
        ExpectNear(TreeAxis({1, 0, 0}), c.treeX, std::string(c.what) + ": tree x", 1e-3f);
        ExpectNear(TreeAxis({0, 1, 0}), c.treeY, std::string(c.what) + ": tree y", 1e-3f);
        EXPECT_FALSE(scene->Navigation().IsOn(c.preset)) << "one-shot";
        EXPECT_FALSE(scene->Navigation().IsOn(CameraMotion::MoveUp) ||
                     scene->Navigation().IsOn(CameraMotion::RotateLeft))
            << "a preset stops the motions";
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Navigation, HomeViewTurnsTheGraphAThirdOfAQuarterAndIsTheSameEveryTime) {
    scene->Navigation().SetBounds(SceneExtent{}, HomeValues{1, 2, 40});
    scene->Navigation().Set(CameraMotion::RotateLeft, true);
    // Starting from a turned tree shows that home sets the view from a fixed start instead of
    // adding to the present turn.
    scene->MotionStep(1.3f, Camera());  // turned some way first
    scene->Navigation().Set(CameraMotion::HomeView, true);
    scene->PresetStep();
    ExpectNear(Camera(), {1, 2, -40}, "home");
    // The turn about y leaves y.y at 1 and brings x.x to cos 0.39, about 0.925; the turn about x
    // then leaves x.x alone and brings y.y to the same value. Each component therefore shows one
    // of the two turns.
    const rm::Vector x = TreeAxis({1, 0, 0});
    const rm::Vector y = TreeAxis({0, 1, 0});
    // Turned 0.39 about y, then 0.39 about x: still mostly face on.
    EXPECT_NEAR(x.x, std::cos(0.39f), 1e-3f);
    EXPECT_NEAR(y.y, std::cos(0.39f), 1e-3f);
    // The flag went off with the first run, so it is set again. Turns that added up would land the
    // x axis somewhere else.
    scene->Navigation().Set(CameraMotion::HomeView, true);
    scene->PresetStep();
    ExpectNear(TreeAxis({1, 0, 0}), x, "the same again");
}

TEST_F(Navigation, FailingPresetStepsAllRunAndSaySo) {
    rm::InjectFault("Frame::SetPosition", rm::kBadValue);
    rm::InjectFault("Frame::SetOrientation", rm::kBadValue);
    rm::InjectFault("Frame::LookAt", rm::kBadObject);
    rm::InjectFault("Frame::AddRotation", rm::kBadValue);
    scene->Navigation().Set(CameraMotion::HomeView, true);
    scene->PresetStep();
    // Every step of the preset is tried although those before it failed. The last three equal
    // texts come from three separate rotations, and the wording is compared exactly, down to the
    // double space in the LookAt line.
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Camera position failed with D3DRMERR_BADVALUE",
                         "Camera orientation failed with D3DRMERR_BADVALUE",
                         "LookAt failed with  D3DRMERR_BADOBJECT",
                         "Failed to move scene to the left rotate\n",
                         "Failed to move scene to the left rotate\n",
                         "Failed to move scene to the left rotate\n",
                     }));
}

// Dragging, on a navigator of its own frames: the turn per pixel is the window's (see
// DragTurnPerPixel); here 0.001.
class Drag : public ::testing::Test {
protected:
    void SetUp() override {
        scene = rm::Frame::CreateRoot();
        camera = scene->CreateChild();
        Orient({0, 0, 1});
    }
    void TearDown() override { rm::ClearFaults(); }
    void Orient(rm::Vector direction) {
        ASSERT_FALSE(rm::Failed(camera->SetOrientation(scene.get(), direction, {0, 1, 0})));
    }
    rm::Vector Direction() const {
        rm::Vector direction, up;
        camera->GetOrientation(scene.get(), direction, up);
        return direction;
    }
    // Stands in for a window's mouse event at an absolute position. The result is true when a drag
    // turned the camera, and false without a button down or on the half-turned graph.
    bool Move(int x, int y, bool halfTurned = false) {
        return navigator.PointerMovedTo(
            {scene.get(), camera, nullptr, halfTurned}, x, y, 0.001f,
            [this](const std::string& text, std::optional<rm::Result> code) {
                // The code is optional; when one comes with the text, its name is appended, which
                // gives the complete messages the tests compare.
                boxes.push_back(text + (code ? ResultCodeText(*code) : ""));
            });
    }

    std::unique_ptr<rm::Frame> scene;
    // A child of the root frame, held by a plain pointer that the fixture does not delete.
    rm::Frame* camera = nullptr;
    CameraNavigator navigator;
    std::vector<std::string> boxes;
};

TEST_F(Drag, EveryPixelTurnsTheCameraAgainstTheDrag) {
    struct Case {
        int dx, dy;
        float directionX, directionY;
    } cases[] = {
        {150, 0, -0.15f, 0},  // a slow frame's jump counts whole
        {100, 0, -0.1f, 0},         {-130, 0, 0.13f, 0}, {0, 20, 0, 0.02f},  // down raises dy
        {-40, -250, 0.04f, -0.25f},
    };
    for (const auto& c : cases) {
        // Each case starts from straight ahead, since a turn is added to the direction the camera
        // already has.
        Orient({0, 0, 1});
        navigator.StartDrag(500, 500);
        EXPECT_TRUE(Move(500 + c.dx, 500 + c.dy));
        // SetOrientation normalises what it is given.
        const float length =
            std::sqrt(c.directionX * c.directionX + c.directionY * c.directionY + 1);
        // For 150 pixels to the right the direction becomes (-0.15, 0, 1), of length 1.0112, so
        // the camera reports x = -0.1483.
        ExpectNear(Direction(), {c.directionX / length, c.directionY / length, 1 / length},
                   "drag " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        navigator.EndDrag();
    }
    // Far to one side the direction's x is held at -1 before the camera takes it.
    Orient({-0.95f, 0, 0.31f});
    // Read back because the camera stores the direction normalised. Here x is about -0.951, and 99
    // pixels would take it to -1.050. Held at -1 it normalises to -0.955, unheld to -0.959, a gap
    // the tolerance of 0.001 can tell apart.
    const float z = Direction().z;
    navigator.StartDrag(0, 0);
    Move(99, 0);
    EXPECT_NEAR(Direction().x, -1 / std::sqrt(1 + z * z), 1e-3f) << "x - 0.099 held at -1";
    navigator.EndDrag();

    // Moving without the button only records the place; the half-turned graph ignores the
    // mouse.
    Orient({0, 0, 1});
    EXPECT_FALSE(Move(10, 10));
    navigator.StartDrag(10, 10);
    Move(20, 10);
    // The drag before ended at x = 99. Measured from there, the pointer would have gone 79 pixels
    // left and turned the camera to the positive side.
    EXPECT_LT(Direction().x, 0) << "measured from the button-down place";
    navigator.EndDrag();
    Orient({1, 0, 0});
    navigator.StartDrag(0, 0);
    // The button is down, so it is the half turn alone that makes the navigator refuse the move.
    EXPECT_FALSE(Move(50, 50, true));
    ExpectNear(Direction(), {1, 0, 0}, "half-turned: no turn");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Drag, FailingOrientationKeepsTheOldMousePlace) {
    navigator.StartDrag(0, 0);
    rm::InjectFault("Frame::SetOrientation", rm::kBadValue);
    Move(30, 0);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Camera Set orientation failed with D3DRMERR_BADVALUE"}));
    rm::ClearFaults();
    // The place stayed at 0: the same move, now working, turns by 30 pixels' worth.
    Move(30, 0);
    // Had the failed move been recorded, this one would have covered no pixels and left x at 0.
    EXPECT_NEAR(Direction().x, -0.03f, 1e-3f);
    rm::InjectFault("Frame::GetOrientation", rm::kBadValue);
    // The pointer has not moved since the last call, yet the orientation is still asked for and
    // its failure reported.
    Move(30, 0);
    EXPECT_EQ(boxes.back(), "Camera get orientation failed with D3DRMERR_BADVALUE");
}

}  // namespace
