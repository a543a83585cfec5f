// The camera's continuous motions and preset views.
#include <cmath>

#include "scene/c3d_scene.h"
#include "scene/camera_state.h"

namespace {

constexpr float kRotationRate = 0.7854f;  // radians per second

float Along(rm::Vector v, bool alongX) {
    return alongX ? v.x : v.z;
}

}  // namespace

void C3DScene::MotionStep(float dt, rm::Vector pos) {
    const bool turned = m_document.m_settings.m_nGraphType == kHalfTurnedGraphType;
    const SceneExtent& e = m_navigation.Extent();
    const auto on = [&](CameraMotion motion) { return m_navigation.IsOn(motion); };
    const auto stop = [&](CameraMotion motion) { m_navigation.Set(motion, false); };
    // The viewing axis: x for the half-turned graph, z for the others.
    const float v = Along(pos, turned);
    const float vMin = turned ? e.minX : e.minZ;
    const float vMax = turned ? e.maxX : e.maxZ;
    auto translate = [&](float x, float y, float z, const char* failure) {
        if (rm::Failed(m_pCamera->AddTranslation(rm::Combine::After, x, y, z))) {
            Report(failure);
        }
    };
    auto rotate = [&](float x, float y, float z, const char* failure) {
        // A scene whose build stopped before the tree frame has nothing to turn.
        if (m_pTreeFrame && rm::Failed(m_pTreeFrame->AddRotation(rm::Combine::After, x, y, z,
                                                                 kRotationRate * dt))) {
            Report(failure);
        }
    };
    const double g = std::fabs(0.04 * v);
    const double h = std::fabs(0.0625 * v);
    if (on(CameraMotion::MoveUp)) {
        if (e.minY - pos.y > g) {
            stop(CameraMotion::MoveUp);
        } else {
            translate(0, static_cast<float>(-g * dt), 0, "Failed to move scene up\n");
        }
    }
    if (on(CameraMotion::MoveDown)) {
        if (e.maxY - pos.y < -g) {
            stop(CameraMotion::MoveDown);
        } else {
            translate(0, static_cast<float>(g * dt), 0, "Failed to move scene down\n");
        }
    }
    if (on(CameraMotion::MoveRight)) {
        if (turned ? e.maxZ - pos.z < -h : e.minX - pos.x > h) {
            stop(CameraMotion::MoveRight);
        } else if (turned) {
            translate(0, 0, static_cast<float>(h * dt), "Failed to move scene right\n");
        } else {
            translate(static_cast<float>(-h * dt), 0, 0, "Failed to move scene right\n");
        }
    }
    if (on(CameraMotion::MoveLeft)) {
        if (turned ? e.minZ - pos.z > h : e.maxX - pos.x < -h) {
            stop(CameraMotion::MoveLeft);
        } else if (turned) {
            translate(0, 0, static_cast<float>(-h * dt), "Failed to move scene left\n");
        } else {
            translate(static_cast<float>(h * dt), 0, 0, "Failed to move scene left\n");
        }
    }
    if (on(CameraMotion::RotateUp)) {
        if (turned) {
            rotate(0, 0, -1, "Failed to move scene to the back rotate\n");
        } else {
            rotate(1, 0, 0, "Failed to move scene to the back rotate\n");
        }
    }
    if (on(CameraMotion::RotateRight)) {
        rotate(0, -1, 0,
               turned ? "Failed to move scene to the Forward rotate\n"
                      : "Failed to move scene to the forward rotate\n");
    }
    if (on(CameraMotion::RotateLeft)) {
        rotate(0, 1, 0, "Failed to move scene to the left rotate\n");
    }
    if (on(CameraMotion::RotateDown)) {
        if (turned) {
            rotate(0, 0, 1, "Failed to move scene to the right rotate\n");
        } else {
            rotate(-1, 0, 0, "Failed to move scene to the right rotate\n");
        }
    }
    auto alongView = [&](float step) {
        if (turned) {
            translate(step, 0, 0, "Failed to move scene inward\n");
        } else {
            translate(0, 0, step, "Failed to move scene inward\n");
        }
    };
    if (on(CameraMotion::ZoomIn)) {
        if (vMax - 20 < v) {
            stop(CameraMotion::ZoomIn);
        } else {
            const float s = v + vMax;
            alongView(std::fabs(s) > 1 ? std::fabs(s * dt) : dt);
        }
    }
    if (on(CameraMotion::ZoomOut)) {
        if (m_fBackClip - 1000 < -v) {
            stop(CameraMotion::ZoomOut);
        } else {
            alongView(v < vMin ? (v + vMin) * dt : -1.0f);
        }
    }
}

namespace {

struct Rotation {
    rm::Vector axis;
    float angle;
    const char* failure;
};

struct Preset {
    rm::Vector position;
    rm::Constraint constraint;
    std::vector<Rotation> rotations;
};

constexpr const char* kLeftRotate = "Failed to move scene to the left rotate\n";

}  // namespace

void C3DScene::PresetStep() {
    const CameraMotion presets[] = {CameraMotion::HomeView, CameraMotion::TopView,
                                    CameraMotion::SideView, CameraMotion::FrontView};
    const HomeValues& home = m_navigation.Home();
    for (int which = 0; which < 4; ++which) {
        if (!m_navigation.IsOn(presets[which])) {
            continue;
        }
        m_navigation.StopMotions();
        m_navigation.Set(presets[which], false);
        const bool turned = m_document.m_settings.m_nGraphType == kHalfTurnedGraphType;
        Preset preset;
        rm::Vector direction;
        if (turned) {
            direction = {1, 0, 0};
            const rm::Vector position{-home.homeX, home.homeY, home.homeZ};
            switch (which) {
                case 0:
                    preset = {position,
                              rm::Constraint::X,
                              {{{0, 1, 0}, -1.5708f, kLeftRotate},
                               {{0, 1, 0}, -0.39f, kLeftRotate},
                               {{0, 0, 1}, -0.39f, kLeftRotate}}};
                    break;
                case 1:
                    preset = {position,
                              rm::Constraint::Y,
                              {{{0, 1, 0}, -1.5708f, kLeftRotate},
                               {{0, 0, 1}, 2.75f, "Failed to move scene to the back rotate\n"}}};
                    break;
                case 2:
                    preset = {{-home.homeX, home.homeY, 0},
                              rm::Constraint::Z,
                              {{{0, 1, 0}, 0.39f, kLeftRotate}}};
                    break;
                default:
                    preset = {position, rm::Constraint::X, {{{0, 1, 0}, -1.5708f, kLeftRotate}}};
                    break;
            }
        } else {
            direction = {0, 0, 1};
            switch (which) {
                case 0:
                    preset = {{home.homeX, home.homeY, -home.homeZ},
                              rm::Constraint::Z,
                              {{{0, 1, 0}, -1.5708f, kLeftRotate},
                               {{0, 1, 0}, -0.39f, kLeftRotate},
                               {{1, 0, 0}, -0.39f, kLeftRotate}}};
                    break;
                case 1:
                    preset = {
                        {home.centerX, 0, -home.homeZ},
                        rm::Constraint::X,
                        {{{0, -1, 0}, 1.5708f, "Failed to move scene to the forward rotate\n"},
                         {{-1, 0, 0}, 1.5708f, "Failed to move scene to the right rotate\n"}}};
                    break;
                case 2:
                    preset = {{0, home.centerY, -home.homeZ}, rm::Constraint::X, {}};
                    break;
                default:
                    preset = {{home.centerX, home.centerY, -home.homeZ},
                              rm::Constraint::Z,
                              {{{0, 1, 0}, -1.5708f, kLeftRotate}}};
                    break;
            }
        }
        if (const rm::Result r = m_pCamera->SetPosition(m_pScene.get(), preset.position.x,
                                                        preset.position.y, preset.position.z);
            rm::Failed(r)) {
            Report("Camera position failed with ", r);
        }
        if (const rm::Result r = m_pCamera->SetOrientation(m_pScene.get(), direction, {0, 1, 0});
            rm::Failed(r)) {
            Report("Camera orientation failed with ", r);
        }
        if (!m_pTreeFrame) {
            continue;  // the build stopped before the tree frame: only the camera moves
        }
        if (const rm::Result r = m_pTreeFrame->LookAt(m_pScene.get(), nullptr, preset.constraint);
            rm::Failed(r)) {
            Report("LookAt failed with  ", r);
        }
        for (const Rotation& rotation : preset.rotations) {
            if (rm::Failed(m_pTreeFrame->AddRotation(rm::Combine::After, rotation.axis.x,
                                                     rotation.axis.y, rotation.axis.z,
                                                     rotation.angle))) {
                Report(rotation.failure);
            }
        }
    }
}
