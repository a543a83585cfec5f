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
    const float radius = (distance + a.radius + b.radius) / 2;
    return Ball{a.centre + between * ((radius - a.radius) / distance), radius};
}

BallView SeeBall(const Ball& ball, const Matrix& m, float halfWidth, float halfHeight,
                 float pointPixels) {
    float clip[4];
    float reach[4];  // how far the ball reaches along each clip axis
    const Vector c = ball.centre;
    for (int j = 0; j < 4; ++j) {
        clip[j] = c.x * m.At(0, j) + c.y * m.At(1, j) + c.z * m.At(2, j) + m.At(3, j);
        reach[j] = ball.radius * std::sqrt(m.At(0, j) * m.At(0, j) + m.At(1, j) * m.At(1, j) +
                                           m.At(2, j) * m.At(2, j));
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
    const float across = 2 * std::max(reach[0] * halfWidth, reach[1] * halfHeight) / (w - reach[3]);
    if (across >= pointPixels || std::fabs(clip[0]) > w || std::fabs(clip[1]) > w) {
        return view;
    }
    view.sight = BallSight::Point;
    view.x = std::min(static_cast<int>((clip[0] / w + 1) * halfWidth),
                      static_cast<int>(2 * halfWidth) - 1);
    view.y = std::min(static_cast<int>((clip[1] / w + 1) * halfHeight),
                      static_cast<int>(2 * halfHeight) - 1);
    view.depth = clip[2] / w;
    return view;
}

}  // namespace rm
