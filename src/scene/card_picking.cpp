// Which card is under the mouse pointer, and the outlines round the selected card and the
// starting person's.
#include "navigation/view_placing.h"
#include "rm/pick.h"
#include "scene/c3d_scene.h"

rm::Vector C3DScene::CardInTree(std::size_t card) const {
    return m_cards.InTree(card, CurrentScale());
}

std::optional<std::size_t> C3DScene::CardAt(int x, int y) {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cards.Empty() ||
        !m_selection.Measure(m_cards)) {
        return std::nullopt;
    }
    const rm::Viewport& view = *m_pViewport;
    const rm::Ray inWorld = rm::RayThroughPixel(m_pCamera->WorldTransform(), view.GetFront(),
                                                view.GetField(), view.GetWidth(), view.GetHeight(),
                                                static_cast<float>(x), static_cast<float>(y));
    const rm::Ray ray = rm::TransformRay(inWorld, m_pTreeFrame->WorldTransform().RigidInverse());
    return CardOnRay(ray, CardBoxes(), view.GetFront(), view.GetBack());
}

void C3DScene::SelectCard(std::optional<std::size_t> card) {
    if (m_selection.Select(card, m_root, m_pTreeFrame, m_cards, CurrentScale())) {
        m_redraw = true;
    }
}

void C3DScene::SetStartMarked(bool marked) {
    if (m_selection.MarkStart(marked, StartCards(), m_root, m_pTreeFrame, m_cards,
                              CurrentScale())) {
        m_redraw = true;
    }
}

std::vector<std::size_t> C3DScene::StartCards() const {
    // The person chosen to start from, wherever the layout placed them: a bloodline graph
    // puts the eldest of the start's brothers and sisters at the origin.
    return m_cards.CardsOf(m_graph->startPerson);
}
