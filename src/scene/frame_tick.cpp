// The frame tick: clock, statistics, the camera's motions, presets and flight, then clear,
// render and present.
#include "scene/c3d_scene.h"

bool C3DScene::Moving() const {
    return m_navigator.Moving();
}

CameraRig C3DScene::Rig() const {
    return {m_pScene.get(), m_pCamera, m_pTreeFrame,
            GraphTypeOf(m_graph->settings) == GraphType::AncestorHalfTurned};
}

FailureReport C3DScene::Reporter() const {
    return [this](const std::string& text, std::optional<rm::Result> code) {
        if (code) {
            Report(text, *code);
        } else {
            Report(text);
        }
    };
}

void C3DScene::MotionStep(float dt, rm::Vector pos) {
    m_navigator.MotionStep(Rig(), dt, pos, ZoomOutReach(), Reporter());
}

void C3DScene::PresetStep() {
    const bool home = m_navigator.Motions().IsOn(CameraMotion::HomeView);
    m_navigator.PresetStep(Rig(), Reporter());
    if (!home || !m_pViewport || !m_pCamera || !m_pTreeFrame || m_cards.Empty() ||
        !m_selection.Measure(m_cards)) {
        return;
    }
    // The tick draws the view it leaves: nothing more to ask for.
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Matrix tree = m_pTreeFrame->WorldTransform();
    if (!HomeViewNeedsFit(camera, tree, CardBoxes(), StartCards(), CurrentView())) {
        return;
    }
    if (const std::optional<rm::Vector> position =
            FitCameraPosition(camera, tree, CardBoxes(), CurrentView())) {
        if (const rm::Result r =
                m_pCamera->SetPosition(nullptr, position->x, position->y, position->z);
            rm::Failed(r)) {
            Report("Camera position failed with ", r);
        }
    }
}

void C3DScene::KeyDown(CameraMotion motion, bool repeat) {
    m_navigator.KeyDown(motion, repeat);
}

void C3DScene::KeyUp(CameraMotion motion) {
    m_navigator.KeyUp(motion);
}

void C3DScene::ReleaseKeys() {
    m_navigator.ReleaseKeys();
}

void C3DScene::StartDrag(int x, int y) {
    m_navigator.StartDrag(x, y);
}

void C3DScene::EndDrag() {
    m_navigator.EndDrag();
}

void C3DScene::PointerMovedTo(int x, int y) {
    // Without a viewport there is no picture for the graph to follow the pointer in.
    if (!m_pViewport) {
        return;
    }
    if (m_navigator.PointerMovedTo(Rig(), x, y, DragTurnPerPixel(CurrentView()), Reporter())) {
        m_redraw = true;
        m_cards.Moved();
    }
}

bool C3DScene::Animating() const {
    return m_redraw || m_cards.Pending() || Moving();
}

bool C3DScene::RenderFrame(std::int64_t nowMs) {
    if (!m_pViewport) {
        return true;
    }
    const bool moving = Moving();
    // Over a still graph the statistics need only a few frames a second.
    const bool statsDue = m_bShowStats && m_clock.StillStatsDue(nowMs);
    if (!moving && !statsDue && !m_redraw) {
        // Nothing moves: the window keeps showing the last frame. The clock goes on, so that
        // the next motion starts from now; labels still catching up with the last motion
        // come in.
        m_clock.Idle(nowMs);
        if (!UpdateLabelDetail(nowMs)) {
            return true;
        }
        return DrawFrame();
    }
    m_redraw = false;
    if (moving) {
        m_cards.Moved();
    }
    rm::Vector pos;
    m_pCamera->GetPosition(m_pScene.get(), pos);
    if (m_bShowStats) {
        if (const std::optional<float> fps = m_clock.TakeRate(nowMs); fps && !UpdateStats(*fps)) {
            m_bShowStats = false;
        }
    }
    const float dt = m_clock.Frame(nowMs);
    MotionStep(dt, pos);
    PresetStep();
    if (m_navigator.Flying()) {
        m_cards.Moved();
        if (const std::optional<std::size_t> arrived = m_navigator.FlightStep(Rig(), nowMs)) {
            SelectCard(*arrived);
        }
    }
    UpdateLabelDetail(nowMs);
    return DrawFrame();
}

bool C3DScene::DrawFrame() {
    ++m_framesDrawn;
    if (rm::Failed(RenderScene())) {
        m_redraw = true;  // the window does not show the graph as it is: try again
        return false;
    }
    return true;
}

rm::Result C3DScene::RenderScene() {
    if (const rm::Result r = FollowGraphDepth(); rm::Failed(r)) {
        Report("Viewport SetBack failed with ", r);
        return r;
    }
    if (m_pTreeFrame && m_pCamera && m_pViewport) {
        m_ruler.Follow(*m_pTreeFrame, m_pCamera->WorldTransform(), CurrentView());
    }
    if (const rm::Result r = m_pScene->Move(1.0f); rm::Failed(r)) {
        Report("Scene Move failed ", r);
        return r;
    }
    if (const rm::Result r = m_pViewport->Clear(); rm::Failed(r)) {
        Report("Viewport Clear failed with ", r);
        return r;
    }
    if (const rm::Result r = m_pViewport->Render(*m_pScene); rm::Failed(r)) {
        Report("Viewport Render failed with ", r);
        return r;
    }
    if (const rm::Result r = m_pDevice->Update(); rm::Failed(r)) {
        Report("Device Update failed with ", r);
        return r;
    }
    return rm::kOk;
}
