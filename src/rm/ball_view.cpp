/*
 * Judges in clip space how balls and rods appear on screen, without looking at their triangles.
 * The BallViewer constructor works out once how strongly the matrix can stretch a length along
 * each clip axis. See and InsideRod multiply that by a radius or a side to get margins around a
 * transformed centre or end, and compare these with w. Enclose stands apart and merges two balls
 * into one.
 */
#include "rm/ball_view.h"

#include <algorithm>
#include <cmath>

namespace rm {

Ball Enclose(const Ball& a, const Ball& b) {
    const Vector between = b.centre - a.centre;
    const float distance = Length(between);
    if (distance + b.radius <= a.radius) {
        return a;
    }
    if (distance + a.radius <= b.radius) {
        return b;
    }
    // The new ball spans both far sides. Radii 1 and 2 at distance 5 give radius 4, with the
    // centre 3/5 of the way from a to b. Equal centres never reach this division, as one of the
    // tests above then holds.
    const float radius = (distance + a.radius + b.radius) / 2;
    return Ball{a.centre + between * ((radius - a.radius) / distance), radius};
}

BallViewer::BallViewer(const Matrix& viewProjection, float halfWidth, float halfHeight)
    : m_matrix(viewProjection), m_halfWidth(halfWidth), m_halfHeight(halfHeight) {
    const Matrix& m = viewProjection;
    // Clip coordinate j is the point's dot product with column j, so a unit step changes it by at
    // most that column's length. Row 3 just shifts all points alike and is left out.
    for (int j = 0; j < 4; ++j) {
        m_stretch[j] =
            std::sqrt(m.At(0, j) * m.At(0, j) + m.At(1, j) * m.At(1, j) + m.At(2, j) * m.At(2, j));
    }
}

bool BallViewer::Pixel(const Vector& p, float& x, float& y) const {
    const Matrix& m = m_matrix;
    const float w = p.x * m.At(0, 3) + p.y * m.At(1, 3) + p.z * m.At(2, 3) + m.At(3, 3);
    // At w = 0 the division fails and behind the camera it would mirror the point; x and y stay
    // unset.
    if (w <= 0) {
        return false;
    }
    x = ((p.x * m.At(0, 0) + p.y * m.At(1, 0) + p.z * m.At(2, 0) + m.At(3, 0)) / w + 1) *
        m_halfWidth;
    y = ((p.x * m.At(0, 1) + p.y * m.At(1, 1) + p.z * m.At(2, 1) + m.At(3, 1)) / w + 1) *
        m_halfHeight;
    return true;
}

bool BallViewer::InsideRod(const Vector& a, const Vector& b, float side, float& x1, float& y1,
                           float& x2, float& y2, bool& thin) const {
    const Matrix& m = m_matrix;
    float wNear = 0;
    for (int end = 0; end < 2; ++end) {
        const Vector& p = end == 0 ? a : b;
        float clip[4];
        for (int j = 0; j < 4; ++j) {
            clip[j] = p.x * m.At(0, j) + p.y * m.At(1, j) + p.z * m.At(2, j) + m.At(3, j);
        }
        const float w = clip[3];
        // Across the rod, x or y can grow while w shrinks, so both reaches add up. The larger of x
        // and y serves for both.
        const float margin = side * (m_stretch[3] + std::max(m_stretch[0], m_stretch[1]));
        if (w - margin <= 0 || std::fabs(clip[0]) + margin > w || std::fabs(clip[1]) + margin > w ||
            std::fabs(clip[2]) + side * m_stretch[2] > w) {
            return false;
        }
        (end == 0 ? x1 : x2) = (clip[0] / w + 1) * m_halfWidth;
        (end == 0 ? y1 : y2) = (clip[1] / w + 1) * m_halfHeight;
        wNear = end == 0 ? w : std::min(wNear, w);
    }
    // Uses the nearer end, with w reduced by what the side can take off it, for the larger
    // estimate. The tests above keep the divisor positive.
    const float across = 2 * side *
                         std::max(m_stretch[0] * m_halfWidth, m_stretch[1] * m_halfHeight) /
                         (wNear - side * m_stretch[3]);
    thin = across < 1;
    return true;
}

BallView BallViewer::See(const Ball& ball, float pointPixels) const {
    const Matrix& m = m_matrix;
    float clip[4];
    float reach[4];  // how far the ball reaches along each clip axis
    const Vector c = ball.centre;
    for (int j = 0; j < 4; ++j) {
        clip[j] = c.x * m.At(0, j) + c.y * m.At(1, j) + c.z * m.At(2, j) + m.At(3, j);
        reach[j] = ball.radius * m_stretch[j];
    }
    const float w = clip[3];
    for (int axis = 0; axis < 3; ++axis) {
        // -w <= clip <= w for some point of the ball.
        const float slack = reach[axis] + reach[3];
        if (clip[axis] - w > slack || -clip[axis] - w > slack) {
            return {};
        }
    }
    BallView view;
    view.sight = BallSight::Solid;
    if (w - reach[3] <= 0) {
        return view;  // round the camera: as near as can be
    }
    const float across =
        2 * std::max(reach[0] * m_halfWidth, reach[1] * m_halfHeight) / (w - reach[3]);
    // A small ball whose centre is off screen has no pixel to be drawn at, so it stays a solid.
    if (across >= pointPixels || std::fabs(clip[0]) > w || std::fabs(clip[1]) > w) {
        return view;
    }
    view.sight = BallSight::Point;
    // A centre right on the edge, clip = w, would land one past the last pixel: with halfWidth
    // 400, 800 becomes 799.
    view.x = std::min(static_cast<int>((clip[0] / w + 1) * m_halfWidth),
                      static_cast<int>(2 * m_halfWidth) - 1);
    view.y = std::min(static_cast<int>((clip[1] / w + 1) * m_halfHeight),
                      static_cast<int>(2 * m_halfHeight) - 1);
    view.depth = clip[2] / w;
    return view;
}

}  // namespace rm
