// Fit to view, the mouse wheel and flights to a card: where the camera goes to show the graph
// or a person; the planes that follow the camera; the scene's pose.
#include <algorithm>
#include <cmath>
#include <limits>

#include "rm/pick.h"
#include "scene/c3d_scene.h"

namespace {

// The share of the view's half-size left free round the graph.
constexpr float kMargin = 0.08f;

}  // namespace

bool C3DScene::FitToView() {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cardPlaces.empty() || !MeasureCards()) {
        return false;
    }
    m_navigator.Motions().StopAll();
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
    float nearest = kHuge;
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
    // (A graph deeper than the back plane: the planes follow it when the frame is drawn.)
    m_bRedraw = true;
    m_bLabelsPending = m_detailedLabels;
    return true;
}

bool C3DScene::ZoomTowards(int x, int y, float steps) {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || steps == 0) {
        return false;
    }
    const rm::Viewport& view = *m_pViewport;
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Ray ray =
        rm::RayThroughPixel(camera, view.GetFront(), view.GetField(), view.GetWidth(),
                            view.GetHeight(), static_cast<float>(x), static_cast<float>(y));
    // How deep what is under the pointer lies: the card there, else the graph's middle.
    float depth = 0;
    if (const std::optional<std::size_t> card = CardAt(x, y)) {
        const rm::Vector at = m_pTreeFrame->WorldTransform().TransformPoint(CardInTree(*card));
        depth = rm::Dot(at - ray.origin, camera.Row(2));
    } else {
        const SceneExtent& extent = m_navigator.Motions().Extent();
        const rm::Vector middle = m_pTreeFrame->WorldTransform().TransformPoint(
            {(extent.minX + extent.maxX) / 2, (extent.minY + extent.maxY) / 2,
             (extent.minZ + extent.maxZ) / 2});
        depth = rm::Dot(middle - ray.origin, camera.Row(2));
    }
    // Never closer than the front plane, and always some way to go.
    const float reach = std::max(depth - view.GetFront(), view.GetFront());
    const float travel = reach * (1 - std::pow(0.8f, steps));
    const rm::Vector to = ray.origin + ray.direction * travel;
    m_navigator.Motions().StopAll();
    if (rm::Failed(m_pCamera->SetPosition(nullptr, to.x, to.y, to.z))) {
        return false;
    }
    m_bRedraw = true;
    m_bLabelsPending = m_detailedLabels;
    return true;
}

bool C3DScene::FlyToCard(std::size_t card) {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || card >= m_cardPlaces.size()) {
        return false;
    }
    const rm::Viewport& view = *m_pViewport;
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Vector at = m_pTreeFrame->WorldTransform().TransformPoint(CardInTree(card));
    // At depth d the view is d * slope wide on each side of its middle: a card 1.8 wide fills
    // a sixth of the width at d = 3 * 1.8 / slope.
    const float longer = static_cast<float>(std::max(view.GetWidth(), view.GetHeight()));
    const float slope =
        view.GetField() / view.GetFront() * static_cast<float>(view.GetWidth()) / longer;
    constexpr float kCardWidth = 1.8f;
    const float depth = std::max(3 * kCardWidth / slope, 2 * view.GetFront());
    m_navigator.StartFlight(camera.TranslationPart(), at - camera.Row(2) * depth, card);
    m_bRedraw = true;
    return true;
}

rm::Result C3DScene::FollowGraphDepth() {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cardPlaces.empty()) {
        return rm::kOk;
    }
    // How far the graph's box lies along the view, nearest and farthest corner.
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Vector eye = camera.TranslationPart();
    const rm::Vector ahead = camera.Row(2);
    const rm::Matrix tree = m_pTreeFrame->WorldTransform();
    const SceneExtent& e = m_navigator.Motions().Extent();
    float nearest = std::numeric_limits<float>::max();
    float farthest = -nearest;
    for (int corner = 0; corner < 8; ++corner) {
        const rm::Vector at =
            tree.TransformPoint({corner & 1 ? e.maxX : e.minX, corner & 2 ? e.maxY : e.minY,
                                 corner & 4 ? e.maxZ : e.minZ});
        const float depth = rm::Dot(at - eye, ahead);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // A card reaches a little beyond its middle.
    constexpr float kCardReach = 4.0f;
    float back = m_fBackClip;
    float front = m_fFrontClip;
    if (farthest + kCardReach > m_fBackClip) {
        back = (farthest + kCardReach) * 1.02f;
        // The depth buffer's steps grow with back / front: the front plane moves out as far as
        // the nearest card allows, but stays before the statistics (50 ahead of the camera).
        constexpr float kFarthestFront = 40.0f;
        front = std::max(m_fFrontClip, std::min(kFarthestFront, (nearest - kCardReach) * 0.9f));
    }
    // The field is measured at the front plane: it moves with it, so the view stays as wide.
    const float field = m_fField * front / m_fFrontClip;
    if (m_pViewport->GetBack() != back) {
        if (const rm::Result r = m_pViewport->SetBack(back); rm::Failed(r)) {
            return r;
        }
    }
    if (m_pViewport->GetFront() != front || m_pViewport->GetField() != field) {
        if (const rm::Result r = m_pViewport->SetFront(front); rm::Failed(r)) {
            return r;
        }
        if (const rm::Result r = m_pViewport->SetField(field); rm::Failed(r)) {
            return r;
        }
    }
    return rm::kOk;
}

float C3DScene::ZoomOutReach() const {
    const HomeValues& home = m_navigator.Motions().Home();
    const float homeDistance =
        GraphTypeOf(m_graph.settings) == GraphType::AncestorHalfTurned ? home.homeX : home.homeZ;
    // A graph whose home view lies near or beyond the back plane may be left twice as far.
    return homeDistance > m_fBackClip - 1000 ? 2 * homeDistance + 1000 : m_fBackClip;
}

std::optional<ScenePose> C3DScene::Pose() const {
    if (!m_pCamera || !m_pTreeFrame) {
        return std::nullopt;
    }
    if (!m_pViewport) {
        return ScenePose{m_pCamera->Transform(), m_pTreeFrame->Transform(), m_fFrontClip,
                         m_fBackClip, m_fField};
    }
    return ScenePose{m_pCamera->Transform(), m_pTreeFrame->Transform(), m_pViewport->GetFront(),
                     m_pViewport->GetBack(), m_pViewport->GetField()};
}

bool C3DScene::SetPose(const ScenePose& pose) {
    if (!m_pCamera || !m_pTreeFrame) {
        return false;
    }
    m_navigator.StopAll();
    // A frame set to what it already is stays unchanged: the renderer keeps what it worked out
    // for it and everything on it (the tree frame carries every card).
    for (const auto& [frame, transform] :
         {std::pair{m_pCamera, &pose.camera}, std::pair{m_pTreeFrame, &pose.tree}}) {
        if (frame->Transform() != *transform &&
            rm::Failed(frame->AddTransform(rm::Combine::Replace, *transform))) {
            return false;
        }
    }
    if (m_pViewport && (rm::Failed(m_pViewport->SetBack(pose.back)) ||
                        rm::Failed(m_pViewport->SetFront(pose.front)) ||
                        rm::Failed(m_pViewport->SetField(pose.field)))) {
        return false;
    }
    m_fBackClip = pose.back;
    m_fFrontClip = pose.front;
    m_fField = pose.field;
    m_bRedraw = true;
    m_bLabelsPending = m_detailedLabels;
    return true;
}
