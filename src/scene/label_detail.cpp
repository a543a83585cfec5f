// The tick's part in the labels' detail: where the camera stands, for the cards to choose
// their full labels by.
#include "scene/c3d_scene.h"

namespace {

// How many painted labels come in each time (each goes up to the device with the next
// frame).
constexpr std::size_t kMaxLabelsTaken = 128;

}  // namespace

bool C3DScene::UpdateLabelDetail(std::int64_t nowMs) {
    if (!m_pTreeFrame || !m_pViewport || !m_cards.DetailDue(nowMs)) {
        return false;
    }
    const bool taken = m_cards.TakePainted(kMaxLabelsTaken);
    if (!m_cards.Detailed()) {
        return taken;  // every label is whole: only portraits come in
    }
    LabelView view;
    if (rm::Failed(m_pCamera->GetPosition(m_pTreeFrame, view.camera)) ||
        rm::Failed(m_pCamera->GetOrientation(m_pTreeFrame, view.direction, view.up))) {
        return taken;
    }
    view.width = m_pViewport->GetWidth();
    view.height = m_pViewport->GetHeight();
    view.front = m_pViewport->GetFront();
    view.field = m_pViewport->GetField();
    view.scale = CurrentScale();
    const bool chosen = m_cards.ChooseDetail(view);
    return taken || chosen;
}

bool C3DScene::FinishLabels() {
    return m_cards.Finish();
}
