// Fit to view: the whole graph in the window, as the camera looks now.
#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/c3d_scene.h"

namespace {

// The share of the view's half-size left free round the graph.
constexpr float kMargin = 0.08f;

}  // namespace

bool C3DScene::FitToView() {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cardPlaces.empty() || !MeasureCards()) {
        return false;
    }
    m_navigation.StopAll();
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Vector right = camera.Row(0);
    const rm::Vector up = camera.Row(1);
    const rm::Vector ahead = camera.Row(2);
    const rm::Matrix tree = m_pTreeFrame->WorldTransform();
    const rm::Viewport& view = *m_pViewport;
    const float longer = static_cast<float>(std::max(view.GetWidth(), view.GetHeight()));
    const float slopeX = view.GetField() / view.GetFront() * static_cast<float>(view.GetWidth()) /
                         longer * (1 - kMargin);
    const float slopeY = view.GetField() / view.GetFront() * static_cast<float>(view.GetHeight()) /
                         longer * (1 - kMargin);
    // Each card as a ball round its middle, in the camera's axes (x right, y up, z ahead).
    // A camera at (cx, cy, cz) sees the ball when |x +- r - cx| <= (z - r - cz) * slope on
    // both axes: cz <= a + cx / slope and cz <= b - cx / slope, with a and b below. The
    // nearest camera sets cx where the two least bounds meet.
    const float radius = rm::Length(m_cardBoxMax - m_cardBoxMin) / 2;
    constexpr float kHuge = std::numeric_limits<float>::max();
    float leastA = kHuge, leastB = kHuge, leastC = kHuge, leastD = kHuge;
    float nearest = kHuge, farthest = -kHuge;
    const SceneScale s = CurrentScale();
    for (const rm::Vector& place : m_cardPlaces) {
        const rm::Vector at = tree.TransformPoint({place.x * s.x, place.y * s.y, place.z * s.z});
        const float x = rm::Dot(at, right);
        const float y = rm::Dot(at, up);
        const float z = rm::Dot(at, ahead);
        leastA = std::min(leastA, z - radius - (x + radius) / slopeX);
        leastB = std::min(leastB, z - radius + (x - radius) / slopeX);
        leastC = std::min(leastC, z - radius - (y + radius) / slopeY);
        leastD = std::min(leastD, z - radius + (y - radius) / slopeY);
        nearest = std::min(nearest, z - radius);
        farthest = std::max(farthest, z + radius);
    }
    const float cx = slopeX * (leastB - leastA) / 2;
    const float cy = slopeY * (leastD - leastC) / 2;
    // No card nearer than the front plane either.
    const float cz =
        std::min({(leastA + leastB) / 2, (leastC + leastD) / 2, nearest - view.GetFront()});
    const rm::Vector position = right * cx + up * cy + ahead * cz;
    if (rm::Failed(m_pCamera->SetPosition(nullptr, position.x, position.y, position.z))) {
        return false;
    }
    // A graph deeper than the back plane would lose its far side: the plane moves out.
    const float depth = (farthest - cz) * 1.05f;
    if (depth > m_fBackClip && !rm::Failed(m_pViewport->SetBack(depth))) {
        m_fBackClip = depth;
    }
    m_bRedraw = true;
    m_bLabelsPending = m_detailedLabels;
    return true;
}
