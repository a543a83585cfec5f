// How a small solid stands in a view: out of sight, a point (it covers a pixel or two), or a
// solid worth its triangles and its texture.
//
// Graphs of a million cards seen whole cover a few pixels each: drawn as solids they cost
// the triangles and texture reads of a million cards for a picture of points. The renderer
// sorts the meshes that may go as points with this each frame, and whole blocks of them at
// once (a block's ball round all its members).
#pragma once

#include "rm/math.h"

namespace rm {

// A ball round a solid, in world space.
struct Ball {
    Vector centre;
    float radius = 0;
};

// The ball round `a` and `b`.
Ball Enclose(const Ball& a, const Ball& b);

enum class BallSight { Hidden, Point, Solid };

struct BallView {
    BallSight sight = BallSight::Hidden;
    // For a point: the pixel, from the view's lower left, and the depth in clip space (-1 to
    // 1) and its w.
    int x = 0;
    int y = 0;
    float depth = 0;
};

// Sees balls for `viewProjection` (row-vector form, into GL's clip space) and a view of
// halfWidth x halfHeight pixels each side of its centre (made once a frame, used for every
// ball of it).
class BallViewer {
public:
    BallViewer(const Matrix& viewProjection, float halfWidth, float halfHeight);
    // Hidden when the ball lies wholly outside the view volume, Point when it is less than
    // `pointPixels` across on screen.
    BallView See(const Ball& ball, float pointPixels) const;
    // The pixel of a point (from the view's lower left) and the point's clip w; false behind
    // the camera.
    bool Pixel(const Vector& point, float& x, float& y) const;
    // For a rod from a to b whose sides reach `side` across: whether both ends lie well
    // inside the view volume, and then their pixels and whether the rod is under a pixel
    // across (the cheap case of SeeRod, for most rods of a graph seen whole).
    bool InsideRod(const Vector& a, const Vector& b, float side, float& x1, float& y1, float& x2,
                   float& y2, bool& thin) const;

private:
    Matrix m_matrix;
    float m_halfWidth;
    float m_halfHeight;
    float m_stretch[4];  // how far a unit length reaches along each clip axis at most
};

inline BallView SeeBall(const Ball& ball, const Matrix& viewProjection, float halfWidth,
                        float halfHeight, float pointPixels) {
    return BallViewer(viewProjection, halfWidth, halfHeight).See(ball, pointPixels);
}

}  // namespace rm
