/*
 * Checks how balls and rods are sorted by their size and place on the screen before drawing. The
 * view is 100 pixels wide with its middle at 50, so a point lands at x = 50 + 50 x / z, and at
 * distance z the view reaches z to either side. The cheap rod test may decline to answer, which
 * does not mean that the rod is out of view.
 */
#include "rm/ball_view.h"

#include <gtest/gtest.h>

#include "rm/square_view.h"

namespace {

// At distance d a ball of radius r is 100 r / d pixels across.
TEST(BallView, SortsBallsByWhatOfThemIsInView) {
    // With the limit of 2.5 pixels passed below, a ball of radius 1 turns from Solid to Point at
    // distance 100 / 2.5 = 40. A centre outside the view is not enough to hide a ball: at 10.5 it
    // is about 0.35 from the side plane, less than the radius.
    const struct {
        const char* what;
        rm::Ball ball;
        rm::BallSight sight;
    } cases[] = {
        {"a card at 10", {{0, 0, 10}, 1}, rm::BallSight::Solid},
        {"a card at 30: 3.3 pixels", {{0, 0, 30}, 1}, rm::BallSight::Solid},
        {"a card at 100: a pixel", {{0, 0, 100}, 1}, rm::BallSight::Point},
        {"a card at 1000 less a bit", {{0, 0, 990}, 1}, rm::BallSight::Point},
        {"behind the camera", {{0, 0, -5}, 1}, rm::BallSight::Hidden},
        {"off to the side", {{30, 0, 10}, 1}, rm::BallSight::Hidden},
        {"its edge reaching into the view", {{10.5f, 0, 10}, 1}, rm::BallSight::Solid},
        // (Near the far plane the test is loose: clip space hardly grows along z there.)
        {"far beyond the far plane", {{0, 0, 3000}, 1}, rm::BallSight::Hidden},
        {"round the camera", {{0, 0, 0.5f}, 2}, rm::BallSight::Solid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rm::SeeBall(c.ball, SquareView(), 50, 50, 2.5f).sight, c.sight) << c.what;
    }
    // A point's pixel, from the lower left.
    const rm::BallView point = rm::SeeBall({{5, -5, 500}, 0.1f}, SquareView(), 50, 50, 2.5f);
    ASSERT_EQ(point.sight, rm::BallSight::Point);
    // 50 + 50 * 5 / 500 = 50.5 and 50 - 0.5 = 49.5, both cut down to whole pixels.
    EXPECT_EQ(point.x, 50);
    EXPECT_EQ(point.y, 49);
}

TEST(BallView, EnclosesTwoBalls) {
    const rm::Ball a{{0, 0, 0}, 1};
    const rm::Ball b{{4, 0, 0}, 1};
    // Together they reach from -1 to 5 along x, hence centre 2 and radius 3. Ball a then touches
    // the new ball from within, the limit case of lying inside, and must not make it grow.
    const rm::Ball both = rm::Enclose(a, b);
    EXPECT_FLOAT_EQ(both.centre.x, 2);
    EXPECT_FLOAT_EQ(both.radius, 3);
    EXPECT_FLOAT_EQ(rm::Enclose(both, a).radius, 3) << "a ball inside stays inside";
    EXPECT_FLOAT_EQ(rm::Enclose(a, both).radius, 3);
}

TEST(BallView, RodsWellInsideTheViewAreSeenCheaply) {
    const rm::BallViewer viewer(SquareView(), 50, 50);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool thin = false;
    ASSERT_TRUE(viewer.InsideRod({-1, 0, 10}, {1, 0, 10}, 0.05f, x1, y1, x2, y2, thin));
    EXPECT_TRUE(thin) << "0.1 across at 10: half a pixel";
    EXPECT_FLOAT_EQ(x1, 45);
    EXPECT_FLOAT_EQ(x2, 55);
    // At distance 2 the same rod is 100 * 0.05 / 2 = 2.5 pixels across, too wide to be thin.
    ASSERT_TRUE(viewer.InsideRod({-1, 0, 2}, {1, 0, 2}, 0.05f, x1, y1, x2, y2, thin));
    EXPECT_FALSE(thin);
    EXPECT_FALSE(viewer.InsideRod({-1, 0, -2}, {1, 0, 10}, 0.05f, x1, y1, x2, y2, thin))
        << "an end behind the camera: the full test decides";
    EXPECT_FALSE(viewer.InsideRod({9.99f, 0, 10}, {1, 0, 10}, 0.05f, x1, y1, x2, y2, thin))
        << "an end at the view's edge";
}

}  // namespace
