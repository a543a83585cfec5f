#include "scene/card_selection.h"

#include <algorithm>
#include <limits>

namespace {

// How far the outline's rim stands out round the card's face, in scene units; the outline
// is thinner than the card, so that it shows round the card and never over its label.
constexpr float kOutlineRim = 0.05f;
constexpr float kOutlineDepth = 0.3f;

}  // namespace

bool CardSelection::Measure(const GraphCards& cards) {
    if (m_measured) {
        return true;
    }
    if (cards.Labels().empty() || !cards.Labels().front().mesh) {
        return false;
    }
    const rm::Mesh& card = *cards.Labels().front().mesh;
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
    m_boxMin = low;
    m_boxMax = high;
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
    m_measured = true;
    return true;
}

Outcome<rm::Frame*> CardSelection::AddOutline(std::size_t card, rm::Root& root, rm::Frame& tree,
                                              const GraphCards& cards, SceneScale scale) {
    if (card >= cards.Count() || !Measure(cards)) {
        return Fail("there is no such card");
    }
    rm::Frame* frame = nullptr;
    if (const rm::Result r = root.CreateFrame(tree, frame); rm::Failed(r)) {
        return Fail("the outline's frame cannot be made");
    }
    const rm::Vector at = cards.InTree(card, scale);
    if (rm::Failed(frame->SetPosition(&tree, at.x, at.y, at.z)) ||
        rm::Failed(frame->AddVisual(m_outlineMesh))) {
        tree.DeleteChild(frame);
        return Fail("the outline cannot be placed");
    }
    return frame;
}

bool CardSelection::Select(std::optional<std::size_t> card, rm::Root& root, rm::Frame* tree,
                           const GraphCards& cards, SceneScale scale) {
    if (card == m_selected) {
        return false;
    }
    bool changed = false;
    if (m_selectionFrame) {
        tree->DeleteChild(m_selectionFrame);
        m_selectionFrame = nullptr;
        changed = true;
    }
    m_selected = card && *card < cards.Count() ? card : std::nullopt;
    // A selection without its outline (one that cannot be made) is still the selection.
    if (m_selected && tree) {
        if (const Outcome<rm::Frame*> outline =
                AddOutline(*m_selected, root, *tree, cards, scale)) {
            m_selectionFrame = outline.Value();
            changed = true;
        }
    }
    return changed;
}

bool CardSelection::MarkStart(bool marked, const std::vector<std::size_t>& startCards,
                              rm::Root& root, rm::Frame* tree, const GraphCards& cards,
                              SceneScale scale) {
    if (marked == m_startMarked) {
        return false;
    }
    m_startMarked = marked;
    bool changed = false;
    for (rm::Frame* frame : m_startFrames) {
        tree->DeleteChild(frame);
        changed = true;
    }
    m_startFrames.clear();
    if (!marked || !tree) {
        return changed;
    }
    for (const std::size_t card : startCards) {
        if (const Outcome<rm::Frame*> outline = AddOutline(card, root, *tree, cards, scale)) {
            m_startFrames.push_back(outline.Value());
            changed = true;
        }
    }
    return changed;
}

void CardSelection::Forget() {
    m_selectionFrame = nullptr;
    m_startFrames.clear();
    m_selected.reset();
}
