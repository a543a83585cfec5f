// Which object is under a pixel: the ray from the camera through it, and where that ray meets
// a box.
#pragma once

#include <optional>

#include "rm/math.h"

namespace rm {

// A ray whose parameter counts the depth in front of the camera: at t the point
// origin + direction * t lies t units ahead of the camera, along its viewing direction.
struct Ray {
    Vector origin;
    Vector direction;
};

// The ray from the camera through the middle of pixel (x, y) of a `width` x `height` view
// (x to the right, y down, from the top left corner), in the space the camera's world
// transform leads to; `field` and `front` as the viewport has them (the field measured
// along the longer side at the front plane).
Ray RayThroughPixel(const Matrix& cameraWorld, float front, float field, int width, int height,
                    float x, float y);

// The ray carried over by a rigid transform (its parameter keeps counting depth).
Ray TransformRay(const Ray& ray, const Matrix& transform);

// Where the ray enters the box, as its parameter, when it does so at `nearest` or beyond; a
// ray starting inside the box enters it at `nearest`.
std::optional<float> RayEntersBox(const Ray& ray, Vector boxMin, Vector boxMax, float nearest);

}  // namespace rm
