// Dragging with the left button turns the camera's viewing direction.
#include <algorithm>

#include "scene/c3d_scene.h"

void C3DScene::OnLButtonDown(int x, int y) {
    m_ptLastMouse.x = x;
    m_ptLastMouse.y = y;
    m_bDragging = true;
}

void C3DScene::OnLButtonUp() {
    m_bDragging = false;
}

void C3DScene::OnMouseMove(int x, int y) {
    if (GraphTypeOf(m_graph.settings) == GraphType::AncestorHalfTurned) {
        return;
    }
    if (m_bDragging && m_pCamera) {
        rm::Vector direction;
        rm::Vector up;
        if (const rm::Result r = m_pCamera->GetOrientation(m_pScene.get(), direction, up);
            rm::Failed(r)) {
            Report("Camera get orientation failed with ", r);
            return;
        }
        // Only the remainder by 100 counts, with the sign of the movement: a jump of 150
        // pixels turns as far as one of 50.
        const int rx = (m_ptLastMouse.x - x) % 100;
        const int ry = (m_ptLastMouse.y - y) % 100;
        direction.x = std::clamp(direction.x + static_cast<float>(rx) * 0.001f, -1.0f, 1.0f);
        direction.y = std::clamp(direction.y - static_cast<float>(ry) * 0.001f, -1.0f, 1.0f);
        if (const rm::Result r = m_pCamera->SetOrientation(m_pScene.get(), direction, up);
            rm::Failed(r)) {
            Report("Camera Set orientation failed with ", r);
            return;
        }
        m_bRedraw = true;
        m_bLabelsPending = m_detailedLabels;
    }
    m_ptLastMouse.x = x;
    m_ptLastMouse.y = y;
}
