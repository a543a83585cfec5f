/*
 * Checks how matrices and frames place, turn and aim things, then how injected faults behave and
 * how software renderers are told apart by name. Each frame test owns a root, holds the frames
 * below it as plain pointers, changes them and reads the result back relative to a reference,
 * where nullptr means the parent. The quarter-turn table fixes the sense of rotation on which the
 * later expected vectors rest.
 */
#include "rm/frame.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using rm::Combine;
using rm::Constraint;
using rm::Frame;
using rm::Matrix;
using rm::Vector;

constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// The tolerance is needed because a float quarter turn leaves tiny remainders where the exact
// answer is 0.
void ExpectNear(Vector actual, Vector expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Pins the sense of rotation: about +y, x goes to -z and z goes to x. Reversing the axis, as in
// the last row, reverses the turn.
TEST(RmMath, QuarterTurnsAboutEachAxis) {
    const struct {
        Vector axis, point, turned;
    } cases[] = {
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}},  // the axis need not be unit length
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        ExpectNear(Matrix::Rotation(c.axis, kQuarter).TransformPoint(c.point), c.turned);
    }
}

// Both frames start at (1, 0, 0). Before puts the turn ahead of the existing move, so the position
// stays; After turns the moved frame, so it swings to (0, 0, -1). The axes end up the same either
// way.
TEST(RmFrame, BeforeTurnsInPlaceAfterTurnsAboutTheParentsOrigin) {
    auto root = Frame::CreateRoot();
    Frame* before = root->CreateChild();
    Frame* after = root->CreateChild();
    for (Frame* frame : {before, after}) {
        ASSERT_EQ(frame->SetPosition(nullptr, 1, 0, 0), rm::kOk);
    }
    before->AddRotation(Combine::Before, 0, 1, 0, kQuarter);
    after->AddRotation(Combine::After, 0, 1, 0, kQuarter);
    Vector position;
    before->GetPosition(nullptr, position);
    ExpectNear(position, {1, 0, 0});
    after->GetPosition(nullptr, position);
    ExpectNear(position, {0, 0, -1});
    Vector direction;
    Vector up;
    for (Frame* frame : {before, after}) {
        frame->GetOrientation(nullptr, direction, up);
        ExpectNear(direction, {1, 0, 0}, "z axis after a quarter turn about y");
        ExpectNear(up, {0, 1, 0});
    }
}

// The first turn takes z to +x and the second takes that to +y. Up lies on the first turn's axis
// and stays at y, until the second turn takes it to -x.
TEST(RmFrame, AfterCombinationStacksOnTheOrientation) {
    auto root = Frame::CreateRoot();
    Frame* frame = root->CreateChild();
    frame->AddRotation(Combine::Replace, 0, 1, 0, kQuarter);  // z axis now +x
    frame->AddRotation(Combine::After, 0, 0, 1, kQuarter);    // then about the parent's z
    Vector direction;
    Vector up;
    frame->GetOrientation(nullptr, direction, up);
    ExpectNear(direction, {0, 1, 0});
    ExpectNear(up, {-1, 0, 0});
    // Replace forgets everything, the position too.
    frame->AddTranslation(Combine::After, 3, 4, 5);
    frame->AddRotation(Combine::Replace, 1, 0, 0, 0);
    Vector position;
    frame->GetPosition(nullptr, position);
    ExpectNear(position, {0, 0, 0});
    EXPECT_EQ(frame->AddRotation(Combine::After, 0, 0, 0, 1), rm::kBadValue);
}

TEST(RmFrame, PositionAndOrientationRelativeToARotatedReference) {
    auto root = Frame::CreateRoot();
    Frame* reference = root->CreateChild();
    reference->AddRotation(Combine::Replace, 0, 1, 0, kQuarter);
    // The turn has to come first: its Replace would wipe an earlier move. After then adds the move
    // unturned, as (5, 0, 0).
    reference->AddTranslation(Combine::After, 5, 0, 0);
    Frame* parent = root->CreateChild();
    parent->AddTranslation(Combine::Replace, 0, 10, 0);
    Frame* frame = parent->CreateChild();

    // The reference turns (1, 0, 0) to (0, 0, -1) and adds 5 in x, giving (5, 0, -1) in the root.
    // Seen from the parent at (0, 10, 0), y becomes -10.
    ASSERT_EQ(frame->SetPosition(reference, 1, 0, 0), rm::kOk);
    Vector position;
    frame->GetPosition(root.get(), position);
    ExpectNear(position, {5, 0, -1});
    frame->GetPosition(nullptr, position);
    ExpectNear(position, {5, -10, -1}, "relative to its parent");
    frame->GetPosition(reference, position);
    ExpectNear(position, {1, 0, 0});

    // Neither normalised nor perpendicular: the frame still looks along the direction.
    ASSERT_EQ(frame->SetOrientation(reference, {0, 0, 2}, {0, 3, 1}), rm::kOk);
    Vector direction;
    Vector up;
    frame->GetOrientation(reference, direction, up);
    ExpectNear(direction, {0, 0, 1});
    // Up is made square to the direction: (0, 3, 1) loses its z part and is scaled to length 1.
    ExpectNear(up, {0, 1, 0});
    frame->GetOrientation(root.get(), direction, up);
    ExpectNear(direction, {1, 0, 0}, "the reference's z is the world's x");
    frame->GetPosition(root.get(), position);
    ExpectNear(position, {5, 0, -1}, "turning keeps the position");
    // A zero direction, or an up vector parallel to the direction, leaves nothing to build the
    // axes from.
    EXPECT_EQ(frame->SetOrientation(nullptr, {0, 0, 0}, {0, 1, 0}), rm::kBadValue);
    EXPECT_EQ(frame->SetOrientation(nullptr, {0, 2, 0}, {0, 1, 0}), rm::kBadValue);
}

// The frame stays at the origin, so the direction is the target's position at unit length: (0, 5,
// 10) is 11.18 long, giving 0.447 and 0.894. Constraint X drops the height. The target has no x
// offset, so Y and Z agree.
TEST(RmFrame, LookAtWithConstraints) {
    auto root = Frame::CreateRoot();
    Frame* target = root->CreateChild();
    target->SetPosition(nullptr, 0, 5, 10);
    Frame* frame = root->CreateChild();
    const struct {
        Constraint constraint;
        Vector direction;
    } cases[] = {
        {Constraint::Z, {0, 0.4472136f, 0.8944272f}},
        {Constraint::X, {0, 0, 1}},  // stays level
        {Constraint::Y, {0, 0.4472136f, 0.8944272f}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(frame->LookAt(target, nullptr, c.constraint), rm::kOk);
        Vector direction;
        Vector up;
        frame->GetOrientation(nullptr, direction, up);
        ExpectNear(direction, c.direction);
    }
    // At the target's own origin there is no direction: the frame looks along the
    // reference's x axis, upright, whatever it looked at before.
    for (const Constraint constraint : {Constraint::X, Constraint::Y, Constraint::Z}) {
        // Replace also clears the position, which keeps the frame exactly on the target, the
        // root's origin.
        frame->AddRotation(Combine::Replace, 1, 1, 0, 1.0f);
        ASSERT_EQ(frame->LookAt(root.get(), nullptr, constraint), rm::kOk);
        Vector direction;
        Vector up;
        frame->GetOrientation(nullptr, direction, up);
        ExpectNear(direction, {1, 0, 0});
        ExpectNear(up, {0, 1, 0});
    }
}

TEST(RmFrame, ChildrenAndVisuals) {
    auto root = Frame::CreateRoot();
    Frame* a = root->CreateChild();
    Frame* b = root->CreateChild();
    // This grandchild must not show up in the root's list, and it makes the delete below remove a
    // branch.
    a->CreateChild();
    EXPECT_EQ(root->GetChildren(), (std::vector<Frame*>{a, b}));
    EXPECT_EQ(root->DeleteChild(a), rm::kOk);
    EXPECT_EQ(root->GetChildren(), (std::vector<Frame*>{b}));
    EXPECT_EQ(root->DeleteChild(a), rm::kObjectNotFound);

    auto visual = std::make_shared<rm::Visual>();
    EXPECT_EQ(b->AddVisual(visual), rm::kOk);
    EXPECT_EQ(root->AddVisual(visual), rm::kOk) << "a visual may hang on several frames";
    EXPECT_EQ(b->GetVisuals().size(), 1u);
    EXPECT_EQ(b->DeleteVisual(visual.get()), rm::kOk);
    EXPECT_TRUE(b->GetVisuals().empty());
    EXPECT_EQ(b->AddVisual(nullptr), rm::kBadObject);
}

}  // namespace

#include "rm/device.h"
#include "rm/faults.h"

namespace {

// A fault is set by operation name, not on a frame, so it has to be cleared before other tests
// run. The last argument is how many calls pass first. The checks are EXPECTs, so a failed one
// does not skip the clearing.
TEST(RmFaults, ChosenCallsFailWithChosenCodes) {
    auto root = rm::Frame::CreateRoot();
    rm::InjectFault("Frame::SetPosition", rm::kBadValue, 1);
    EXPECT_EQ(root->SetPosition(nullptr, 1, 2, 3), rm::kOk) << "the first call is skipped";
    EXPECT_EQ(root->SetPosition(nullptr, 1, 2, 3), rm::kBadValue);
    EXPECT_EQ(root->SetPosition(nullptr, 1, 2, 3), rm::kBadValue);
    EXPECT_EQ(root->SetName("Scene"), rm::kOk) << "other operations are not touched";
    rm::ClearFaults();
    EXPECT_EQ(root->SetPosition(nullptr, 1, 2, 3), rm::kOk);
}

// Mesa occurs in both a software and a hardware name, so that word alone cannot decide.
TEST(RmDevices, SoftwareRenderersAreRecognised) {
    EXPECT_TRUE(rm::IsSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(rm::IsSoftwareRenderer("Mesa Offscreen SoftPipe"));
    EXPECT_FALSE(rm::IsSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23)"));
    EXPECT_FALSE(rm::IsSoftwareRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

}  // namespace
