/*
 * Widens the graph's bounding box position by position in layout units, then converts it to scene
 * units, so scaling follows the last Include.
 */
#include "navigation/camera_bounds.h"

#include <algorithm>

void SceneExtent::Include(float x, float y, float z) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    minZ = std::min(minZ, z);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    maxZ = std::max(maxZ, z);
}

void SceneExtent::Scale(const SceneScale& scale) {
    minX *= scale.x;
    maxX *= scale.x;
    minY *= scale.y;
    maxY *= scale.y;
    minZ *= scale.z;
    maxZ *= scale.z;
}
