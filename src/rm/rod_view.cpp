/*
 * Sorts a box-shaped rod by how it would look on screen, working in clip space. RodFromBox reduces
 * a placed mesh box to an axis and two half sides. SeeRod projects these, cuts the axis down to
 * the stretch that can reach the view volume, and measures pixels at the two cut ends. It tests
 * for hidden first, then width, then length, so Dot is reached by a rod already known to be thin.
 */
#include "rm/rod_view.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rm {

namespace {

using Clip = std::array<float, 4>;

// (p, w) * m: a point for w = 1, a direction for w = 0.
Clip ToClip(const Matrix& m, Vector p, float w) {
    Clip c;
    for (int j = 0; j < 4; ++j) {
        c[j] = p.x * m.At(0, j) + p.y * m.At(1, j) + p.z * m.At(2, j) + w * m.At(3, j);
    }
    return c;
}

Clip Mix(const Clip& a, const Clip& b, float t) {
    Clip c;
    for (int j = 0; j < 4; ++j) {
        c[j] = a[j] + (b[j] - a[j]) * t;
    }
    return c;
}

// Pixels across the rod at clip point `at`, its sides being `s1` and `s2` (clip-space
// directions: projection is linear before the divide).
float Across(const Clip& at, const Clip& s1, const Clip& s2, float halfWidth, float halfHeight) {
    const float w1 = at[3] + s1[3];
    const float w2 = at[3] + s2[3];
    // At or behind the eye a divide by w gives no usable pixel. The huge width makes SeeRod answer
    // Thick for such a rod.
    if (at[3] <= 0 || w1 <= 0 || w2 <= 0) {
        return 1e9f;
    }
    const float cx = at[0] / at[3];
    const float cy = at[1] / at[3];
    const auto pixels = [&](const Clip& s, float w) {
        const float dx = ((at[0] + s[0]) / w - cx) * halfWidth;
        const float dy = ((at[1] + s[1]) / w - cy) * halfHeight;
        return std::sqrt(dx * dx + dy * dy);
    };
    return 2 * std::max(pixels(s1, w1), pixels(s2, w2));
}

}  // namespace

Rod RodFromBox(const Matrix& world, Vector boxCentre, Vector boxHalf) {
    const Vector axes[3] = {world.TransformDirection({boxHalf.x, 0, 0}),
                            world.TransformDirection({0, boxHalf.y, 0}),
                            world.TransformDirection({0, 0, boxHalf.z})};
    int longest = 0;
    for (int i = 1; i < 3; ++i) {
        if (Length(axes[i]) > Length(axes[longest])) {
            longest = i;
        }
    }
    const Vector centre = world.TransformPoint(boxCentre);
    // The modulo picks the two remaining axes: with longest = 2 the sides are axes 0 and 1. On a
    // tie the earlier axis stays the longest.
    return Rod{centre - axes[longest], centre + axes[longest], axes[(longest + 1) % 3],
               axes[(longest + 2) % 3]};
}

RodSight SeeRod(const Rod& rod, const Matrix& viewProjection, float halfWidth, float halfHeight) {
    const Clip ca = ToClip(viewProjection, rod.a, 1);
    const Clip cb = ToClip(viewProjection, rod.b, 1);
    const Clip s1 = ToClip(viewProjection, rod.side1, 0);
    const Clip s2 = ToClip(viewProjection, rod.side2, 0);
    // The part of a-b whose rod reaches into the view volume, plane by plane (-w <= x, y,
    // z <= w): the axis may lie just outside while the rod's body shows.
    float t0 = 0;
    float t1 = 1;
    for (int plane = 0; plane < 6; ++plane) {
        const int axis = plane / 2;
        const float sign = plane % 2 == 0 ? 1.0f : -1.0f;
        // The most that the rod's corners can gain towards the inside of this plane over its axis.
        // Adding it to both ends makes a negative value mean the whole cross-section is outside.
        const float body = std::fabs(s1[3] + sign * s1[axis]) + std::fabs(s2[3] + sign * s2[axis]);
        const float fa = ca[3] + sign * ca[axis] + body;
        const float fb = cb[3] + sign * cb[axis] + body;
        if (fa < 0 && fb < 0) {
            return RodSight::Hidden;
        }
        if (fa < 0) {
            // The distance runs linearly from fa to fb, so it is zero at fa / (fa - fb): -1 and 3
            // give t = 0.25. The signs differ here, so the divisor is not zero.
            t0 = std::max(t0, fa / (fa - fb));
        } else if (fb < 0) {
            t1 = std::min(t1, fa / (fa - fb));
        }
    }
    if (t0 > t1) {
        return RodSight::Hidden;
    }
    const Clip from = Mix(ca, cb, t0);
    const Clip to = Mix(ca, cb, t1);
    const float across = std::max(Across(from, s1, s2, halfWidth, halfHeight),
                                  Across(to, s1, s2, halfWidth, halfHeight));
    if (across >= 1) {
        return RodSight::Thick;
    }
    if (from[3] > 0 && to[3] > 0) {
        const float dx = (from[0] / from[3] - to[0] / to[3]) * halfWidth;
        const float dy = (from[1] / from[3] - to[1] / to[3]) * halfHeight;
        if (dx * dx + dy * dy < 1) {
            return RodSight::Dot;
        }
    }
    return RodSight::Thin;
}

}  // namespace rm
