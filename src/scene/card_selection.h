// The outlines round the selected card and the starting person's cards: a rim in the outline
// colour round a card, hung on the tree frame at the card's place.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "base/outcome.h"
#include "rm/device.h"
#include "rm/frame.h"
#include "rm/mesh.h"
#include "scene/card_look.h"
#include "scene/graph_cards.h"

class CardSelection {
public:
    // The outline's colour: cyan, which no label and no line has.
    static constexpr rm::Color kOutlineColor{kCardLook.outline.r / 255.0f,
                                             kCardLook.outline.g / 255.0f,
                                             kCardLook.outline.b / 255.0f, 1.0f};

    // The cards' mesh box in its own space, and the outline's mesh, from the first card's
    // mesh (made once, when first needed); false when there is no card.
    bool Measure(const GraphCards& cards);
    rm::Vector BoxMin() const { return m_boxMin; }
    rm::Vector BoxMax() const { return m_boxMax; }

    // Outlines `card`, or none; the last selection goes. True when the picture changed.
    bool Select(std::optional<std::size_t> card, rm::Root& root, rm::Frame* tree,
                const GraphCards& cards, SceneScale scale);
    std::optional<std::size_t> Selected() const { return m_selected; }
    // Outlines `startCards` as well, or takes their outlines away. True when the picture
    // changed.
    bool MarkStart(bool marked, const std::vector<std::size_t>& startCards, rm::Root& root,
                   rm::Frame* tree, const GraphCards& cards, SceneScale scale);
    // The outlines went with the tree frame's children.
    void Forget();

private:
    // An outline frame round the card, or why it could not be made.
    Outcome<rm::Frame*> AddOutline(std::size_t card, rm::Root& root, rm::Frame& tree,
                                   const GraphCards& cards, SceneScale scale);

    bool m_measured = false;
    rm::Vector m_boxMin;
    rm::Vector m_boxMax;
    std::shared_ptr<rm::Mesh> m_outlineMesh;
    std::optional<std::size_t> m_selected;
    rm::Frame* m_selectionFrame = nullptr;
    bool m_startMarked = false;
    std::vector<rm::Frame*> m_startFrames;
};
