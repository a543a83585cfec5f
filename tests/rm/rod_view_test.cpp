#include "rm/rod_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "rm/square_view.h"

namespace {

// A rod 0.1 across from `a` to `b` (along x or z).
rm::Rod RodBetween(rm::Vector a, rm::Vector b) {
    const bool alongX = a.x != b.x;
    return rm::Rod{a, b, {0, 0.05f, 0}, alongX ? rm::Vector{0, 0, 0.05f} : rm::Vector{0.05f, 0, 0}};
}

// At distance d a rod 0.1 across is 5 / d pixels across: thin beyond 5.
TEST(RodView, SortsRodsByWhatOfThemIsInView) {
    const struct {
        const char* what;
        rm::Vector a;
        rm::Vector b;
        rm::RodSight sight;
    } cases[] = {
        {"across the view at 10", {-1, 0, 10}, {1, 0, 10}, rm::RodSight::Thin},
        {"across the view at 2", {-1, 0, 2}, {1, 0, 2}, rm::RodSight::Thick},
        {"behind the camera", {-1, 0, -5}, {1, 0, -5}, rm::RodSight::Hidden},
        {"off to the side", {100, 0, 10}, {102, 0, 10}, rm::RodSight::Hidden},
        // At 2 the view's edge is at y = 2. The rod's box reaches 0.05 above its axis and
        // 0.05 farther away, where the edge is at y = 2.05.
        {"just off the edge, its body reaching in",
         {-1, 2.04f, 2},
         {1, 2.04f, 2},
         rm::RodSight::Thick},
        {"off the edge by more than its box", {-1, 2.15f, 2}, {1, 2.15f, 2}, rm::RodSight::Hidden},
        {"beyond the far plane", {-1, 0, 2000}, {1, 0, 2000}, rm::RodSight::Hidden},
        // Its near end is cut at the near plane, where it is 5 pixels across.
        {"from before the near plane into the distance",
         {0, 0, 0.5f},
         {0, 0, 100},
         rm::RodSight::Thick},
        // Straight along the view: under a pixel long as well as across.
        {"from 20 into the distance", {0, 0, 20}, {0, 0, 100}, rm::RodSight::Dot},
        {"from 20 into the distance, off the middle", {0, 0, 20}, {5, 0, 100}, rm::RodSight::Thin},
        // Only the part in view counts: the near end, at 2, is out to the side.
        {"near end out of view", {4, 0, 2}, {40, 0, 60}, rm::RodSight::Thin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rm::SeeRod(RodBetween(c.a, c.b), SquareView(), 50, 50), c.sight) << c.what;
    }
}

TEST(RodView, ARodRunsAlongTheLongestSideOfItsPlacedBox) {
    // The rod mesh: 0.1 long along y, 0.1 across; stretched 300 times and laid along x.
    rm::Matrix world = rm::Matrix::Rotation({0, 0, 1}, 1.5707964f);
    rm::Matrix stretch;
    stretch.At(1, 1) = 300;
    world = stretch * world;
    world.SetTranslationPart({5, 1, 2});
    const rm::Rod rod = rm::RodFromBox(world, {0, 0, 0}, {0.05f, 0.05f, 0.05f});
    const rm::Vector ends[2] = {rod.a, rod.b};
    EXPECT_NEAR(std::min(ends[0].x, ends[1].x), 5 - 15, 1e-3);
    EXPECT_NEAR(std::max(ends[0].x, ends[1].x), 5 + 15, 1e-3);
    for (const rm::Vector& end : ends) {
        EXPECT_NEAR(end.y, 1, 1e-3);
        EXPECT_NEAR(end.z, 2, 1e-3);
    }
    EXPECT_NEAR(rm::Length(rod.side1), 0.05f, 1e-5);
    EXPECT_NEAR(rm::Length(rod.side2), 0.05f, 1e-5);
}

}  // namespace
