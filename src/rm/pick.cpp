/*
 * Finds what lies under a pixel in three steps: make a ray in world space, carry it into a box's
 * own space, and clip it against the box. The direction is never normalised along the way, so
 * parameters from different boxes are depths that can be compared directly.
 */
#include "rm/pick.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rm {

Ray RayThroughPixel(const Matrix& cameraWorld, float front, float field, int width, int height,
                    float x, float y) {
    // The projection's own arithmetic run backwards: at depth 1 the view is field / front
    // across half its longer side.
    const float longer = static_cast<float>(std::max(1, std::max(width, height)));
    const float atDepthOne = field / front;
    const float ndcX = 2 * (x + 0.5f) / static_cast<float>(std::max(1, width)) - 1;
    const float ndcY = 1 - 2 * (y + 0.5f) / static_cast<float>(std::max(1, height));
    // With z = 1 the parameter equals depth. In an 800 x 600 view with field / front = 0.5, the
    // right edge gives x = 0.5 and the top edge y = 0.5 * 600 / 800 = 0.375.
    const Vector inCamera{ndcX * atDepthOne * static_cast<float>(width) / longer,
                          ndcY * atDepthOne * static_cast<float>(height) / longer, 1};
    return Ray{cameraWorld.TranslationPart(), cameraWorld.TransformDirection(inCamera)};
}

Ray TransformRay(const Ray& ray, const Matrix& transform) {
    return Ray{transform.TransformPoint(ray.origin), transform.TransformDirection(ray.direction)};
}

std::optional<float> RayEntersBox(const Ray& ray, Vector boxMin, Vector boxMax, float nearest) {
    float enter = nearest;
    float leave = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {boxMin.x, boxMin.y, boxMin.z};
    const float high[3] = {boxMax.x, boxMax.y, boxMax.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Handled apart because dividing by zero could give NaN when the origin lies on a face.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;  // parallel to the slab, outside it
            }
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        // A ray running backwards meets the high face first: from 10 with direction -1, a slab
        // from 5 to 7 gives 5 and 3, swapped to 3 and 5.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The spans inside the slabs no longer overlap, or the box ends before `nearest`. Equality
        // passes, so grazing an edge counts as a hit.
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

}  // namespace rm
