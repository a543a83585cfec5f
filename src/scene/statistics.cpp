// The statistics overlay: camera position, direction and up, and the frame rate, hung as a
// decal on the stats frame in front of the camera.
#include "base/gcvt_format.h"
#include "scene/c3d_scene.h"
#include "scene/label_image.h"

namespace {

// Plain commas with no spaces, so a vector of 1, 2 and 3 comes out along the lines of "1,2,3".
std::string Triple(const rm::Vector& v) {
    return FormatGcvt(v.x) + "," + FormatGcvt(v.y) + "," + FormatGcvt(v.z);
}

}  // namespace

void C3DScene::RemoveStatsVisuals() {
    if (!m_pStatsFrame) {
        return;
    }
    // The loop walks its own vector, which DeleteVisual does not change, and whose shared pointers
    // keep each visual alive while it is being removed.
    const std::vector<std::shared_ptr<rm::Visual>> visuals = m_pStatsFrame->GetVisuals();
    for (const auto& visual : visuals) {
        m_pStatsFrame->DeleteVisual(visual.get());
    }
}

void C3DScene::ToggleStats() {
    m_bShowStats = !m_bShowStats;
    m_redraw = true;  // the overlay goes from the window with the next frame
    if (!m_bShowStats) {
        RemoveStatsVisuals();
    }
}

rm::Result C3DScene::PlaceStatsInWindow(rm::Texture& texture) {
    if (!m_pViewport) {
        return rm::kOk;  // the overlay stays where the set-up hung it
    }
    // One texel a pixel, in the window's top left corner: as readable in a tiled window as
    // in a maximised one, and never above the window's edge.
    const ViewVolume view = CurrentView();
    constexpr float kDepth = 50.0f;
    constexpr float kMarginPixels = 6.0f;
    const float unitsPerPixel = kDepth * DragTurnPerPixel(view);
    const float halfWidth = unitsPerPixel * static_cast<float>(view.width) / 2;
    const float halfHeight = unitsPerPixel * static_cast<float>(view.height) / 2;
    if (const rm::Result r =
            texture.SetDecalSize(static_cast<float>(m_textureDesc.width) * unitsPerPixel,
                                 static_cast<float>(m_textureDesc.height) * unitsPerPixel);
        rm::Failed(r)) {
        return r;
    }
    return m_pStatsFrame->SetPosition(m_pCamera, -halfWidth + kMarginPixels * unitsPerPixel,
                                      halfHeight - kMarginPixels * unitsPerPixel, kDepth);
}

bool C3DScene::UpdateStats(float fps) {
    RemoveStatsVisuals();
    rm::Vector position;
    rm::Vector direction;
    rm::Vector up;
    m_pCamera->GetPosition(m_pScene.get(), position);
    m_pCamera->GetOrientation(m_pScene.get(), direction, up);
    const std::string positionText = "C pos " + Triple(position);
    const std::string directionText = "C dir " + Triple(direction) + " up " + Triple(up);
    const std::string rateText = "FPS: " + FormatGcvt(fps);
    QImage surface;
    if (const rm::Result r = CreateSurface(m_textureDesc, surface); rm::Failed(r)) {
        Report("CreateSurface failed with ", r);
        return false;
    }
    surface = DrawStatsImage(positionText, directionText, rateText, surface.format());
    std::shared_ptr<rm::Texture> texture;
    if (const rm::Result r = TextureFromSurface(surface, texture); rm::Failed(r)) {
        Report("Create Texture from Surface failed with ", r);
        return false;
    }
    if (const rm::Result r = texture->SetDecalTransparency(true); rm::Failed(r)) {
        Report("Set Transparency FALSE failed with ", r);
        return false;
    }
    if (const rm::Result r = PlaceStatsInWindow(*texture); rm::Failed(r)) {
        Report("Set Position of stat frame failed with ", r);
        return false;
    }
    if (const rm::Result r = m_pStatsFrame->AddVisual(texture); rm::Failed(r)) {
        Report("Add Visual of stat frame failed with ", r);
        return false;
    }
    return true;
}
