// Which card is under the mouse pointer, and the outlines round the selected card and the
// starting person's.
#include <algorithm>
#include <limits>

#include "layout/graph_settings.h"
#include "navigation/view_placing.h"
#include "rm/pick.h"
#include "scene/c3d_scene.h"

namespace {

// How far the outline's rim stands out round the card's face, in scene units; the outline
// is thinner than the card, so that it shows round the card and never over its label.
constexpr float kOutlineRim = 0.05f;
constexpr float kOutlineDepth = 0.3f;

}  // namespace

bool C3DScene::MeasureCards() {
    if (m_cardsMeasured) {
        return true;
    }
    if (m_labels.empty() || !m_labels.front().mesh) {
        return false;
    }
    const rm::Mesh& card = *m_labels.front().mesh;
    constexpr float kHuge = std::numeric_limits<float>::max();
    rm::Vector low{kHuge, kHuge, kHuge};
    rm::Vector high{-kHuge, -kHuge, -kHuge};
    for (const rm::MeshGroupGeometry& group : card.Geometry().groups) {
        for (const rm::MeshVertex& vertex : group.vertices) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y),
                   std::min(low.z, vertex.position.z)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y),
                    std::max(high.z, vertex.position.z)};
        }
    }
    if (low.x > high.x) {
        return false;  // a mesh without vertices
    }
    m_cardBoxMin = low;
    m_cardBoxMax = high;
    // The outline: the card's shape, all of it in the outline colour, a rim wider and higher
    // along the face and thinner across it (the card's thinnest side is across its face).
    std::vector<rm::MeshGroup> groups = card.Groups();
    for (rm::MeshGroup& group : groups) {
        group = rm::MeshGroup{kOutlineColor, nullptr};
    }
    m_outlineMesh = std::make_shared<rm::Mesh>(card.SharedGeometry(), std::move(groups));
    const rm::Vector size = high - low;
    const float thinnest = std::min({size.x, size.y, size.z});
    auto factor = [&](float side) {
        return side <= 0          ? 1.0f
               : side == thinnest ? kOutlineDepth
                                  : (side + 2 * kOutlineRim) / side;
    };
    m_outlineMesh->Scale(factor(size.x), factor(size.y), factor(size.z));
    m_cardsMeasured = true;
    return true;
}

rm::Vector C3DScene::CardInTree(std::size_t card) const {
    const SceneScale s = CurrentScale();
    const rm::Vector& place = m_cardPlaces[card];
    return {place.x * s.x, place.y * s.y, place.z * s.z};
}

std::optional<std::size_t> C3DScene::CardAt(int x, int y) {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cardPlaces.empty() || !MeasureCards()) {
        return std::nullopt;
    }
    const rm::Viewport& view = *m_pViewport;
    const rm::Ray inWorld = rm::RayThroughPixel(m_pCamera->WorldTransform(), view.GetFront(),
                                                view.GetField(), view.GetWidth(), view.GetHeight(),
                                                static_cast<float>(x), static_cast<float>(y));
    const rm::Ray ray = rm::TransformRay(inWorld, m_pTreeFrame->WorldTransform().RigidInverse());
    return CardOnRay(ray, Cards(), view.GetFront(), view.GetBack());
}

rm::Frame* C3DScene::AddOutline(std::size_t card) {
    if (!m_pTreeFrame || card >= m_cardPlaces.size() || !MeasureCards()) {
        return nullptr;
    }
    rm::Frame* frame = nullptr;
    if (rm::Failed(m_root.CreateFrame(*m_pTreeFrame, frame))) {
        return nullptr;
    }
    const rm::Vector at = CardInTree(card);
    if (rm::Failed(frame->SetPosition(m_pTreeFrame, at.x, at.y, at.z)) ||
        rm::Failed(frame->AddVisual(m_outlineMesh))) {
        m_pTreeFrame->DeleteChild(frame);
        return nullptr;
    }
    m_bRedraw = true;
    return frame;
}

void C3DScene::SelectCard(std::optional<std::size_t> card) {
    if (card == m_selected) {
        return;
    }
    if (m_selectionFrame) {
        m_pTreeFrame->DeleteChild(m_selectionFrame);
        m_selectionFrame = nullptr;
        m_bRedraw = true;
    }
    m_selected = card && *card < m_cardPlaces.size() ? card : std::nullopt;
    if (m_selected) {
        m_selectionFrame = AddOutline(*m_selected);
    }
}

void C3DScene::SetStartMarked(bool marked) {
    if (marked == m_startMarked) {
        return;
    }
    m_startMarked = marked;
    for (rm::Frame* frame : m_startFrames) {
        m_pTreeFrame->DeleteChild(frame);
        m_bRedraw = true;
    }
    m_startFrames.clear();
    if (!marked) {
        return;
    }
    for (const std::size_t card : StartCards()) {
        if (rm::Frame* frame = AddOutline(card)) {
            m_startFrames.push_back(frame);
        }
    }
}

std::vector<std::size_t> C3DScene::StartCards() const {
    // The person chosen to start from, wherever the layout placed them: a bloodline graph
    // puts the eldest of the start's brothers and sisters at the origin.
    std::vector<std::size_t> cards;
    const std::int32_t start = m_graph->startPerson;
    for (std::size_t card = 0; card < m_cardPlaces.size() && start >= 0; ++card) {
        if (m_cardNumbers[card] == start) {
            cards.push_back(card);
        }
    }
    return cards;
}
