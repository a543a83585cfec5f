/*
 * Holds the on and off flags that the frame tick reads, and the extent and home values the preset
 * views start from.
 */
#include "navigation/camera_state.h"

bool CameraNavigation::Moving() const {
    return m_bRotateUp || m_bRotateDown || m_bRotateLeft || m_bRotateRight || m_bMoveLeft ||
           m_bMoveUp || m_bMoveRight || m_bMoveDown || m_bZoomIn || m_bZoomOut || m_bHomeView ||
           m_bSideView || m_bTopView || m_bFrontView;
}

void CameraNavigation::StopMotions() {
    m_bRotateUp = m_bRotateDown = m_bRotateLeft = m_bRotateRight = false;
    m_bMoveLeft = m_bMoveUp = m_bMoveRight = m_bMoveDown = false;
    m_bZoomIn = m_bZoomOut = false;
}

// Goes through StopMotions, so a new continuous motion needs its flag cleared only there.
void CameraNavigation::StopAll() {
    StopMotions();
    m_bHomeView = m_bSideView = m_bTopView = m_bFrontView = false;
}

void CameraNavigation::SetBounds(const SceneExtent& extent, const HomeValues& home) {
    m_extent = extent;
    // Read before the assignment below overwrites m_home, or the last centre would be lost.
    const float centerX = m_home.centerX;
    const float centerY = m_home.centerY;
    m_home = home;
    if (!home.hasCenter) {
        // The half-turned type has no centre of its own: the last one stays.
        m_home.centerX = centerX;
        m_home.centerY = centerY;
    }
}
