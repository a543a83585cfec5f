// Fit to view, the mouse wheel and flights to a card: where the camera goes to show the graph
// or a person; the planes that follow the camera; the scene's pose.
#include "navigation/view_placing.h"
#include "rm/pick.h"
#include "scene/c3d_scene.h"

// Places the camera by collecting the frames' transforms, the cards' places and the viewport's
// values, leaving the geometry to free functions and applying what they return. CurrentView reads
// the viewport without a check, so its callers test m_pViewport first. A method that moves the
// camera directly stops running motions beforehand, then sets m_redraw and calls m_cards.Moved().
// m_fFrontClip, m_fBackClip and m_field hold the planes and field as set, while the viewport's own
// may differ after FollowGraphDepth.
ViewVolume C3DScene::CurrentView() const {
    const rm::Viewport& view = *m_pViewport;
    return {view.GetWidth(), view.GetHeight(), view.GetFront(), view.GetBack(), view.GetField()};
}

// The box corners are those of the last m_selection.Measure, so FitToView measures before it asks
// for them.
CardPlaces C3DScene::CardBoxes() const {
    return {m_cards.Places(), CurrentScale(), m_selection.BoxMin(), m_selection.BoxMax()};
}

// Measure stands last in the test, so it runs only when there are cards. Returning false there
// leaves motions running and the camera where it was.
bool C3DScene::FitToView() {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cards.Empty() ||
        !m_selection.Measure(m_cards)) {
        return false;
    }
    // A motion still running would carry the camera away from the position about to be set.
    m_navigator.Motions().StopAll();
    const std::optional<rm::Vector> position = FitCameraPosition(
        m_pCamera->WorldTransform(), m_pTreeFrame->WorldTransform(), CardBoxes(), CurrentView());
    if (!position ||
        rm::Failed(m_pCamera->SetPosition(nullptr, position->x, position->y, position->z))) {
        return false;
    }
    // (A graph deeper than the back plane: the planes follow it when the frame is drawn.)
    m_redraw = true;
    m_cards.Moved();
    return true;
}

// Finds the ray through the pixel and a target point, and lets ZoomPosition work out the new place
// from them. Zero steps return false without stopping a motion.
bool C3DScene::ZoomTowards(int x, int y, float steps) {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || steps == 0) {
        return false;
    }
    const rm::Viewport& view = *m_pViewport;
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Ray ray =
        rm::RayThroughPixel(camera, view.GetFront(), view.GetField(), view.GetWidth(),
                            view.GetHeight(), static_cast<float>(x), static_cast<float>(y));
    // What is under the pointer: the card there, else the graph's middle.
    const SceneExtent& extent = m_navigator.Motions().Extent();
    const std::optional<std::size_t> card = CardAt(x, y);
    // Both choices are in the tree's coordinates and are brought into the world's, where the
    // camera and ray are. The middle is halfway along each axis: from -10 to 30 gives 10.
    const rm::Vector target = m_pTreeFrame->WorldTransform().TransformPoint(
        card ? CardInTree(*card)
             : rm::Vector{(extent.minX + extent.maxX) / 2, (extent.minY + extent.maxY) / 2,
                          (extent.minZ + extent.maxZ) / 2});
    const rm::Vector to = ZoomPosition(camera, ray, target, view.GetFront(), steps);
    m_navigator.Motions().StopAll();
    if (rm::Failed(m_pCamera->SetPosition(nullptr, to.x, to.y, to.z))) {
        return false;
    }
    m_redraw = true;
    m_cards.Moved();
    return true;
}

// Only starts the flight; true means it is under way, not that the camera has arrived.
bool C3DScene::FlyToCard(std::size_t card) {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || card >= m_cards.Count()) {
        return false;
    }
    const rm::Matrix camera = m_pCamera->WorldTransform();
    const rm::Vector at = m_pTreeFrame->WorldTransform().TransformPoint(CardInTree(card));
    m_navigator.StartFlight(camera.TranslationPart(), FlightEnd(camera, at, CurrentView()), card);
    m_redraw = true;
    return true;
}

// Having nothing to adjust counts as success, so a missing viewport or an empty graph is no error.
rm::Result C3DScene::FollowGraphDepth() {
    if (!m_pViewport || !m_pCamera || !m_pTreeFrame || m_cards.Empty()) {
        return rm::kOk;
    }
    ViewVolume set = CurrentView();
    // Starts from the values as set, not those the viewport holds now. Planes moved for an earlier
    // frame therefore do not build up, and can return once the depth no longer calls for them.
    set.front = m_fFrontClip;
    set.back = m_fBackClip;
    set.field = m_field;
    const ViewVolume planes =
        PlanesForDepth(m_pCamera->WorldTransform(), m_pTreeFrame->WorldTransform(),
                       m_navigator.Motions().Extent(), set);
    // The setters are called only on a difference, so a frame that needs no new planes leaves the
    // viewport alone.
    if (m_pViewport->GetBack() != planes.back) {
        if (const rm::Result r = m_pViewport->SetBack(planes.back); rm::Failed(r)) {
            return r;
        }
    }
    if (m_pViewport->GetFront() != planes.front || m_pViewport->GetField() != planes.field) {
        if (const rm::Result r = m_pViewport->SetFront(planes.front); rm::Failed(r)) {
            return r;
        }
        if (const rm::Result r = m_pViewport->SetField(planes.field); rm::Failed(r)) {
            return r;
        }
    }
    return rm::kOk;
}

float C3DScene::ZoomOutReach() const {
    const HomeValues& home = m_navigator.Motions().Home();
    // The leading :: picks the free function; without it the name would find this method. A
    // half-turned ancestor graph is measured by its home X, the others by their home Z.
    return ::ZoomOutReach(
        GraphTypeOf(m_graph->settings) == GraphType::AncestorHalfTurned ? home.homeX : home.homeZ,
        m_fBackClip);
}

// Takes the frames' own transforms, not the world ones, because SetPose puts them back with
// Replace. With a viewport, the planes are those in use now, including changes by
// FollowGraphDepth.
std::optional<ScenePose> C3DScene::Pose() const {
    if (!m_pCamera || !m_pTreeFrame) {
        return std::nullopt;
    }
    if (!m_pViewport) {
        return ScenePose{m_pCamera->Transform(), m_pTreeFrame->Transform(), m_fFrontClip,
                         m_fBackClip, m_field};
    }
    return ScenePose{m_pCamera->Transform(), m_pTreeFrame->Transform(), m_pViewport->GetFront(),
                     m_pViewport->GetBack(), m_pViewport->GetField()};
}

bool C3DScene::SetPose(const ScenePose& pose) {
    if (!m_pCamera || !m_pTreeFrame) {
        return false;
    }
    // Stops movement before the frames are set, so that nothing shifts them off the given pose
    // afterwards.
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
    // FollowGraphDepth starts from these members; left at their old values, they would make it
    // undo the pose's planes at its next call.
    m_fBackClip = pose.back;
    m_fFrontClip = pose.front;
    m_field = pose.field;
    m_redraw = true;
    m_cards.Moved();
    return true;
}
