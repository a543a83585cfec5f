// A graph laid out in time: the year at the pointer's height, and flights to a year.
#include "layout/time_marks.h"
#include "navigation/view_placing.h"
#include "rm/pick.h"
#include "scene/c3d_scene.h"

#include <cmath>

namespace {

// How far along `ray` (in the tree frame) the graph is seen: where the ray meets the upright
// plane of the starting person's blood relatives (depth 0, facing the way the graph is seen;
// marriages reach out from it, hundreds of units in large families), else the plane through
// the graph's middle, when that is ahead and within the graph's reach; else the depth of the
// graph's middle, at least `front`. A ray almost along the plane never sends the camera off.
float SeenDepth(const rm::Ray& ray, const SceneExtent& extent, bool turned, float front) {
    const rm::Vector middle{(extent.minX + extent.maxX) / 2, (extent.minY + extent.maxY) / 2,
                            (extent.minZ + extent.maxZ) / 2};
    const rm::Vector size{extent.maxX - extent.minX, extent.maxY - extent.minY,
                          extent.maxZ - extent.minZ};
    const float toMiddle = rm::Dot(middle - ray.origin, ray.direction);
    const float reach = std::fabs(toMiddle) + rm::Length(size) + front;
    const float towards = turned ? ray.direction.x : ray.direction.z;
    const float from = turned ? ray.origin.x : ray.origin.z;
    if (std::fabs(towards) > 1e-6f) {
        for (const float plane : {0.0f, turned ? middle.x : middle.z}) {
            const float t = (plane - from) / towards;
            if (t > front && t < reach) {
                return t;
            }
        }
    }
    return std::max(toMiddle, front);
}

}  // namespace

std::optional<int> C3DScene::YearAtPixel(int x, int y) {
    if (!m_yearAtOrigin || !m_pViewport || !m_pCamera || !m_pTreeFrame || m_cards.Empty()) {
        return std::nullopt;
    }
    if (const std::optional<std::size_t> card = CardAt(x, y)) {
        return static_cast<int>(
            std::lround(YearAtHeight(*m_yearAtOrigin, m_cards.Places()[*card].y)));
    }
    const rm::Viewport& view = *m_pViewport;
    const rm::Ray ray =
        rm::TransformRay(rm::RayThroughPixel(m_pCamera->WorldTransform(), view.GetFront(),
                                             view.GetField(), view.GetWidth(), view.GetHeight(),
                                             static_cast<float>(x), static_cast<float>(y)),
                         m_pTreeFrame->WorldTransform().RigidInverse());
    const bool turned = GraphTypeOf(m_graph->settings) == GraphType::AncestorHalfTurned;
    const float t = SeenDepth(ray, m_navigator.Motions().Extent(), turned, view.GetFront());
    const float height = (ray.origin.y + ray.direction.y * t) / CurrentScale().y;
    const double year = YearAtHeight(*m_yearAtOrigin, height);
    if (!(year > -100000 && year < 100000)) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(year));
}

bool C3DScene::FlyToYear(int year) {
    if (!m_yearAtOrigin || !m_pViewport || !m_pCamera || !m_pTreeFrame || m_cards.Empty()) {
        return false;
    }
    // The camera rises or sinks along the graph's upright until the year's height is at the
    // middle of the view, where the graph is seen there.
    const rm::Viewport& view = *m_pViewport;
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Matrix tree = m_pTreeFrame->WorldTransform();
    const rm::Ray ray = rm::TransformRay(
        rm::RayThroughPixel(camera, view.GetFront(), view.GetField(), view.GetWidth(),
                            view.GetHeight(), static_cast<float>(view.GetWidth()) / 2,
                            static_cast<float>(view.GetHeight()) / 2),
        tree.RigidInverse());
    const bool turned = GraphTypeOf(m_graph->settings) == GraphType::AncestorHalfTurned;
    const float t = SeenDepth(ray, m_navigator.Motions().Extent(), turned, view.GetFront());
    const float seenHeight = ray.origin.y + ray.direction.y * t;
    const float wanted = HeightOfYear(*m_yearAtOrigin, year) * CurrentScale().y;
    const rm::Vector to = camera.TranslationPart() + tree.Row(1) * (wanted - seenHeight);
    m_navigator.StartFlight(camera.TranslationPart(), to, std::nullopt);
    m_redraw = true;
    return true;
}
