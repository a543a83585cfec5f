// A graph laid out in time: the year at the pointer's height, and flights to a year.
#include "layout/time_marks.h"
#include "navigation/view_placing.h"
#include "rm/pick.h"
#include "scene/c3d_scene.h"

#include <cmath>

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
    // The upright plane through the graph's middle, facing the way the graph is seen.
    const SceneExtent& extent = m_navigator.Motions().Extent();
    const bool turned = GraphTypeOf(m_graph->settings) == GraphType::AncestorHalfTurned;
    const float middle = turned ? (extent.minX + extent.maxX) / 2 : (extent.minZ + extent.maxZ) / 2;
    const float towards = turned ? ray.direction.x : ray.direction.z;
    if (std::fabs(towards) < 1e-6f) {
        return std::nullopt;
    }
    const float t = (middle - (turned ? ray.origin.x : ray.origin.z)) / towards;
    if (!(t > 0)) {
        return std::nullopt;
    }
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
    // middle of the view, where the view's middle meets the graph's middle plane.
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Matrix tree = m_pTreeFrame->WorldTransform();
    const rm::Matrix toTree = tree.RigidInverse();
    const rm::Vector eye = toTree.TransformPoint(camera.TranslationPart());
    const rm::Vector ahead = toTree.TransformDirection(camera.Row(2));
    const SceneExtent& extent = m_navigator.Motions().Extent();
    const bool turned = GraphTypeOf(m_graph->settings) == GraphType::AncestorHalfTurned;
    const float middle = turned ? (extent.minX + extent.maxX) / 2 : (extent.minZ + extent.maxZ) / 2;
    const float towards = turned ? ahead.x : ahead.z;
    float seenHeight = eye.y;
    if (std::fabs(towards) > 1e-6f) {
        const float t = (middle - (turned ? eye.x : eye.z)) / towards;
        if (t > 0) {
            seenHeight = eye.y + ahead.y * t;
        }
    }
    const float wanted = HeightOfYear(*m_yearAtOrigin, year) * CurrentScale().y;
    const rm::Vector to = camera.TranslationPart() + tree.Row(1) * (wanted - seenHeight);
    m_navigator.StartFlight(camera.TranslationPart(), to, std::nullopt);
    m_redraw = true;
    return true;
}
