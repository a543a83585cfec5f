// How a rod (a mesh stretched along one axis to join two points) stands in a view: out of
// sight, thinner than a pixel across, or a solid worth its triangles.
//
// Graphs have as many rods as persons, and most of them are far away. A far rod drawn as
// triangles falls between the pixel centres (a dotted line) and costs the vertex work of a
// solid; drawn as a line it is unbroken and cheap. The renderer sorts its rods with this each
// frame.
#pragma once

#include "rm/math.h"

namespace rm {

// A rod in world space: its axis a-b (along the longest side of its box) and the half sizes
// of its box across, as world vectors.
struct Rod {
    Vector a;
    Vector b;
    Vector side1;
    Vector side2;
};

// The rod of a mesh placed by `world` (row-vector form) whose box is centre +- half.
Rod RodFromBox(const Matrix& world, Vector boxCentre, Vector boxHalf);

enum class RodSight { Hidden, Dot, Thin, Thick };

// Where the rod stands for `viewProjection` (row-vector form, into GL's clip space) and a
// view of halfWidth x halfHeight pixels each side of its centre: Hidden when no part is in
// the view volume, Thin when the part in view is under a pixel across at both its ends, Dot
// when it is under a pixel long as well (what stands at its ends covers it).
RodSight SeeRod(const Rod& rod, const Matrix& viewProjection, float halfWidth, float halfHeight);

}  // namespace rm
