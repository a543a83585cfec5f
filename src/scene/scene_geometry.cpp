#include "scene/scene_geometry.h"

#include <algorithm>
#include <cmath>

SceneScale GetSceneScale(GraphType graphType, float distanceX, float distanceY, float distanceZ,
                         const SceneScaleFactors& factors) {
    if (graphType == GraphType::AncestorHalfTurned) {
        return {distanceX * factors.turnedX, distanceY * factors.turnedY,
                distanceZ * factors.turnedZ};
    }
    return {distanceX * factors.x, distanceY * factors.y, distanceZ * factors.z};
}

HomeValues ComputeHomeValues(GraphType graphType, const SceneExtent& e) {
    HomeValues home;
    const float b = (e.maxY - e.minY + 2.0f) * 12.5f;
    if (graphType == GraphType::AncestorHalfTurned) {
        const float a = (e.maxZ - e.minZ + 2.0f) * 8.0f;
        home.homeX = b > a ? b : a;
        home.homeY = (e.minY + e.maxY) * 0.6f;
        home.homeZ = (e.minZ + e.maxZ) * 0.5f;
        return home;
    }
    const float a = (e.maxX - e.minX + 2.0f) * 8.0f;
    home.homeZ = a < b ? b : a;
    home.centerX = (e.minX + e.maxX) * 0.5f;
    home.centerY = (e.minY + e.maxY) * 0.5f;
    home.hasCenter = true;
    home.homeX = (e.minX + e.maxX) * 0.45f;
    home.homeY = (e.minY + e.maxY) * 0.65f;
    return home;
}

std::optional<LinePlacement> PlaceRelationship(const CGraphRelationship& line, GraphType graphType,
                                               const SceneScale& scale) {
    const float x1 = line.m_x1 * scale.x;
    const float y1 = line.m_y1 * scale.y;
    const float z1 = line.m_z1 * scale.z;
    const float x2 = line.m_x2 * scale.x;
    const float y2 = line.m_y2 * scale.y;
    const float z2 = line.m_z2 * scale.z;
    LinePlacement p;
    p.path = line.m_path;
    if (line.m_kind == CGraphRelationship::kSamePerson) {
        // Straight from one card to the other, wherever the two stand: the child line's rod
        // (along y) turned onto the direction between them, half a unit short at each end.
        const rm::Vector d{x2 - x1, y2 - y1, z2 - z1};
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        p.mesh = LineMesh::Child;
        p.samePerson = true;
        p.position = {(x1 + x2) / 2, (y1 + y2) / 2, (z1 + z2) / 2};
        p.scale = {1, std::max(length - 1, 0.1f) * 10, 1};
        // The turn that takes y onto the direction: about y x d, by the angle between them.
        const float across = std::hypot(d.x, d.z);
        if (length > 0 && across > 0) {
            p.rotated = true;
            p.axis = {d.z / across, 0, -d.x / across};
            p.angle = std::acos(std::clamp(d.y / length, -1.0f, 1.0f));
        }
        return p;
    }
    if (graphType == GraphType::AncestorHalfTurned) {
        // The ancestor layouts put everybody at x = 0: the lines stand in that plane, at the
        // first end's x unscaled.
        if (line.m_kind == CGraphRelationship::kChild) {
            p.mesh = LineMesh::Child;
            p.position = {line.m_x1, (y1 + y2) / 2, z1};
            p.scale = {1, (y1 - y2 - 1) * 10, 1};
            return p;
        }
        if (line.m_kind == CGraphRelationship::kMarriage) {
            // From the third generation up, marriage lines shift up or down by their z slot
            // so that neighbouring couples' lines do not run into one another.
            float offset = 0;
            if (!(line.m_y1 < 3)) {
                const float slot = line.m_z1 < 0 ? line.m_z1 + 1 : line.m_z1;
                offset = std::fabs(std::fmod(slot, 10.0f)) * 0.1f - 0.45f;
            }
            p.mesh = LineMesh::Marriage;
            p.position = {line.m_x1, y1 + offset, (z1 + z2) / 2};
            p.scale = {1, 1, (std::fabs(z1 - z2) - 1.8f) * 10};
            return p;
        }
        return std::nullopt;
    }
    switch (line.m_kind) {
        case CGraphRelationship::kChild:
            p.mesh = LineMesh::Child;
            if (line.m_x1 == line.m_x2) {
                p.position = {x1, (y1 + y2) / 2, z1};
                p.scale = {1, (std::fabs(y2 - y1) - 1) * 10, 1};
            } else {
                const float d = std::hypot(std::fabs(x1 - x2), std::fabs(y2 - y1 - 1));
                p.position = {(x1 + x2) / 2, (y1 + y2) / 2, z1};
                p.rotated = true;
                // The first end is the child, the second its parent above. A positive turn
                // about z takes the line's y axis towards -x: the line rises from the child
                // towards the parent when the turn follows the child's x less the parent's.
                p.angle = std::asin((x1 - x2) / d);
                p.scale = {1, d * 10, 1};
            }
            return p;
        case CGraphRelationship::kMarriage:
            p.mesh = LineMesh::Marriage;
            p.position = {x1 + std::fmod(std::fabs(z1), 10.0f) * 0.1f - 0.45f, y1 + 0.5f,
                          (z1 + z2) / 2};
            p.scale = {1, 1, (std::fabs(z1 - z2) - 0.1f) * 10};
            return p;
        case CGraphRelationship::kSibling:
            p.mesh = LineMesh::Sibling;
            p.position = {(x1 + x2) / 2, y1, z1};
            p.scale = {(std::fabs(x1 - x2) - 2) * 10, 1, 1};
            return p;
        default:
            return std::nullopt;
    }
}
