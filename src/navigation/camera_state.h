// The state of the camera's navigation in a 3D window: which motions and preset views are on
// (the keys, the toolbar and the menus turn them on and off; the frame tick carries them out
// and turns them off where they end), and the graph's extent and home values that the
// motions stop at and the preset views are placed from.
#pragma once

#include "navigation/camera_bounds.h"

enum class CameraMotion {
    RotateUp,
    RotateDown,
    RotateLeft,
    RotateRight,
    MoveLeft,
    MoveUp,
    MoveRight,
    MoveDown,
    ZoomIn,
    ZoomOut,
    // The preset views: one step each, then off.
    HomeView,
    SideView,
    TopView,
    FrontView,
};

class CameraNavigation {
public:
    bool IsOn(CameraMotion motion) const { return *FlagOf(*this, motion); }
    void Set(CameraMotion motion, bool on) { *FlagOf(*this, motion) = on; }
    void Toggle(CameraMotion motion) { Set(motion, !IsOn(motion)); }
    // A motion or a preset view is on.
    bool Moving() const;
    // Every continuous motion off (a preset view takes over); the preset views stay.
    void StopMotions();
    // Everything off.
    void StopAll();

    // The graph's extent and home values, in scene units, as the scene was built.
    void SetBounds(const SceneExtent& extent, const HomeValues& home);
    const SceneExtent& Extent() const { return m_extent; }
    const HomeValues& Home() const { return m_home; }

private:
    // The member that holds `motion`'s state (const or not, as `self` is).
    template <typename Self>
    static auto FlagOf(Self& self, CameraMotion motion) -> decltype(&self.m_bRotateUp);

    bool m_bRotateUp = false, m_bRotateDown = false, m_bRotateLeft = false, m_bRotateRight = false,
         m_bMoveLeft = false, m_bMoveUp = false, m_bMoveRight = false, m_bMoveDown = false,
         m_bZoomIn = false, m_bZoomOut = false;
    bool m_bHomeView = false, m_bSideView = false, m_bTopView = false, m_bFrontView = false;
    SceneExtent m_extent;
    HomeValues m_home;
};

template <typename Self>
auto CameraNavigation::FlagOf(Self& self, CameraMotion motion) -> decltype(&self.m_bRotateUp) {
    switch (motion) {
        case CameraMotion::RotateUp:
            return &self.m_bRotateUp;
        case CameraMotion::RotateDown:
            return &self.m_bRotateDown;
        case CameraMotion::RotateLeft:
            return &self.m_bRotateLeft;
        case CameraMotion::RotateRight:
            return &self.m_bRotateRight;
        case CameraMotion::MoveLeft:
            return &self.m_bMoveLeft;
        case CameraMotion::MoveUp:
            return &self.m_bMoveUp;
        case CameraMotion::MoveRight:
            return &self.m_bMoveRight;
        case CameraMotion::MoveDown:
            return &self.m_bMoveDown;
        case CameraMotion::ZoomIn:
            return &self.m_bZoomIn;
        case CameraMotion::ZoomOut:
            return &self.m_bZoomOut;
        case CameraMotion::HomeView:
            return &self.m_bHomeView;
        case CameraMotion::SideView:
            return &self.m_bSideView;
        case CameraMotion::TopView:
            return &self.m_bTopView;
        case CameraMotion::FrontView:
            break;
    }
    return &self.m_bFrontView;
}
