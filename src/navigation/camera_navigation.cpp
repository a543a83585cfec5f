// The camera's continuous motions and preset views.
#include <cmath>

#include "scene/c3d_scene.h"

namespace {

constexpr float kRotationRate = 0.7854f;  // radians per second

float Along(rm::Vector v, bool alongX) {
    return alongX ? v.x : v.z;
}

}  // namespace

void C3DScene::MotionStep(float dt, rm::Vector pos) {
    const bool turned = m_document.m_settings.m_nGraphType == kHalfTurnedGraphType;
    // The viewing axis: x for the half-turned graph, z for the others.
    const float v = Along(pos, turned);
    const float vMin = turned ? m_fMinX : m_fMinZ;
    const float vMax = turned ? m_fMaxX : m_fMaxZ;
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
    if (m_bMoveUp) {
        if (m_fMinY - pos.y > g) {
            m_bMoveUp = false;
        } else {
            translate(0, static_cast<float>(-g * dt), 0, "Failed to move scene up\n");
        }
    }
    if (m_bMoveDown) {
        if (m_fMaxY - pos.y < -g) {
            m_bMoveDown = false;
        } else {
            translate(0, static_cast<float>(g * dt), 0, "Failed to move scene down\n");
        }
    }
    if (m_bMoveRight) {
        if (turned ? m_fMaxZ - pos.z < -h : m_fMinX - pos.x > h) {
            m_bMoveRight = false;
        } else if (turned) {
            translate(0, 0, static_cast<float>(h * dt), "Failed to move scene right\n");
        } else {
            translate(static_cast<float>(-h * dt), 0, 0, "Failed to move scene right\n");
        }
    }
    if (m_bMoveLeft) {
        if (turned ? m_fMinZ - pos.z > h : m_fMaxX - pos.x < -h) {
            m_bMoveLeft = false;
        } else if (turned) {
            translate(0, 0, static_cast<float>(-h * dt), "Failed to move scene left\n");
        } else {
            translate(static_cast<float>(h * dt), 0, 0, "Failed to move scene left\n");
        }
    }
    if (m_bRotateUp) {
        if (turned) {
            rotate(0, 0, -1, "Failed to move scene to the back rotate\n");
        } else {
            rotate(1, 0, 0, "Failed to move scene to the back rotate\n");
        }
    }
    if (m_bRotateRight) {
        rotate(0, -1, 0,
               turned ? "Failed to move scene to the Forward rotate\n"
                      : "Failed to move scene to the forward rotate\n");
    }
    if (m_bRotateLeft) {
        rotate(0, 1, 0, "Failed to move scene to the left rotate\n");
    }
    if (m_bRotateDown) {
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
    if (m_bZoomIn) {
        if (vMax - 20 < v) {
            m_bZoomIn = false;
        } else {
            const float s = v + vMax;
            alongView(std::fabs(s) > 1 ? std::fabs(s * dt) : dt);
        }
    }
    if (m_bZoomOut) {
        if (m_fBackClip - 1000 < -v) {
            m_bZoomOut = false;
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
    bool* const presets[] = {&m_bHomeView, &m_bTopView, &m_bSideView, &m_bFrontView};
    for (int which = 0; which < 4; ++which) {
        if (!*presets[which]) {
            continue;
        }
        m_bRotateUp = m_bRotateDown = m_bRotateLeft = m_bRotateRight = false;
        m_bMoveLeft = m_bMoveUp = m_bMoveRight = m_bMoveDown = false;
        m_bZoomIn = m_bZoomOut = false;
        *presets[which] = false;
        const bool turned = m_document.m_settings.m_nGraphType == kHalfTurnedGraphType;
        Preset preset;
        rm::Vector direction;
        if (turned) {
            direction = {1, 0, 0};
            const rm::Vector position{-m_fHomeX, m_fHomeY, m_fHomeZ};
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
                    preset = {{-m_fHomeX, m_fHomeY, 0},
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
                    preset = {{m_fHomeX, m_fHomeY, -m_fHomeZ},
                              rm::Constraint::Z,
                              {{{0, 1, 0}, -1.5708f, kLeftRotate},
                               {{0, 1, 0}, -0.39f, kLeftRotate},
                               {{1, 0, 0}, -0.39f, kLeftRotate}}};
                    break;
                case 1:
                    preset = {
                        {m_fCenterX, 0, -m_fHomeZ},
                        rm::Constraint::X,
                        {{{0, -1, 0}, 1.5708f, "Failed to move scene to the forward rotate\n"},
                         {{-1, 0, 0}, 1.5708f, "Failed to move scene to the right rotate\n"}}};
                    break;
                case 2:
                    preset = {{0, m_fCenterY, -m_fHomeZ}, rm::Constraint::X, {}};
                    break;
                default:
                    preset = {{m_fCenterX, m_fCenterY, -m_fHomeZ},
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
