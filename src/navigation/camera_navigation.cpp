// The camera's continuous motions and preset views.
#include <cmath>

#include "scene/c3d_scene.h"
#include "scene/camera_state.h"

namespace {

constexpr float kRotationRate = 0.7854f;  // radians per second

float Along(rm::Vector v, bool alongX) {
    return alongX ? v.x : v.z;
}

// The four moves: across the viewing axis, up and down along y, left and right along x (z
// for the half-turned graph, which is viewed along x). The camera travels `sign` times the
// step a second, and stops where it is more than a step past the graph's bound on that side.
struct Move {
    CameraMotion motion;
    bool vertical;
    float sign;
    float turnedSign;
    const char* failure;
};
constexpr Move kMoves[] = {
    {CameraMotion::MoveUp, true, -1, -1, "Failed to move scene up\n"},
    {CameraMotion::MoveDown, true, 1, 1, "Failed to move scene down\n"},
    {CameraMotion::MoveRight, false, -1, 1, "Failed to move scene right\n"},
    {CameraMotion::MoveLeft, false, 1, -1, "Failed to move scene left\n"},
};

// The four turns of the graph, about an axis that depends on the graph's viewing axis.
struct Turn {
    CameraMotion motion;
    rm::Vector axis;
    rm::Vector turnedAxis;
    const char* failure;
    const char* turnedFailure;
};
constexpr Turn kTurns[] = {
    {CameraMotion::RotateUp,
     {1, 0, 0},
     {0, 0, -1},
     "Failed to move scene to the back rotate\n",
     "Failed to move scene to the back rotate\n"},
    {CameraMotion::RotateRight,
     {0, -1, 0},
     {0, -1, 0},
     "Failed to move scene to the forward rotate\n",
     "Failed to move scene to the Forward rotate\n"},
    {CameraMotion::RotateLeft,
     {0, 1, 0},
     {0, 1, 0},
     "Failed to move scene to the left rotate\n",
     "Failed to move scene to the left rotate\n"},
    {CameraMotion::RotateDown,
     {-1, 0, 0},
     {0, 0, 1},
     "Failed to move scene to the right rotate\n",
     "Failed to move scene to the right rotate\n"},
};

}  // namespace

void C3DScene::MotionStep(float dt, rm::Vector pos) {
    const bool turned = m_document.m_settings.m_nGraphType == kHalfTurnedGraphType;
    const SceneExtent& e = m_navigation.Extent();
    // The viewing axis: x for the half-turned graph, z for the others.
    const float v = Along(pos, turned);
    const float vMin = turned ? e.minX : e.minZ;
    const float vMax = turned ? e.maxX : e.maxZ;
    auto translate = [&](float x, float y, float z, const char* failure) {
        if (rm::Failed(m_pCamera->AddTranslation(rm::Combine::After, x, y, z))) {
            Report(failure);
        }
    };
    const double g = std::fabs(0.04 * v);
    const double h = std::fabs(0.0625 * v);
    for (const Move& move : kMoves) {
        if (!m_navigation.IsOn(move.motion)) {
            continue;
        }
        const float sign = turned ? move.turnedSign : move.sign;
        const auto step = static_cast<float>(move.vertical ? g : h);
        // The axis the camera travels along, its position there and the graph's bounds.
        const int axis = move.vertical ? 1 : turned ? 2 : 0;
        const float at[] = {pos.x, pos.y, pos.z};
        const float low[] = {e.minX, e.minY, e.minZ};
        const float high[] = {e.maxX, e.maxY, e.maxZ};
        const bool past = sign < 0 ? low[axis] - at[axis] > step : high[axis] - at[axis] < -step;
        if (past) {
            m_navigation.Set(move.motion, false);
            continue;
        }
        float delta[3] = {0, 0, 0};
        delta[axis] = sign * step * dt;
        translate(delta[0], delta[1], delta[2], move.failure);
    }
    for (const Turn& turn : kTurns) {
        // A scene whose build stopped before the tree frame has nothing to turn.
        if (!m_navigation.IsOn(turn.motion) || !m_pTreeFrame) {
            continue;
        }
        const rm::Vector axis = turned ? turn.turnedAxis : turn.axis;
        if (rm::Failed(m_pTreeFrame->AddRotation(rm::Combine::After, axis.x, axis.y, axis.z,
                                                 kRotationRate * dt))) {
            Report(turned ? turn.turnedFailure : turn.failure);
        }
    }
    auto alongView = [&](float step) {
        if (turned) {
            translate(step, 0, 0, "Failed to move scene inward\n");
        } else {
            translate(0, 0, step, "Failed to move scene inward\n");
        }
    };
    if (m_navigation.IsOn(CameraMotion::ZoomIn)) {
        if (vMax - 20 < v) {
            m_navigation.Set(CameraMotion::ZoomIn, false);
        } else {
            const float s = v + vMax;
            alongView(std::fabs(s) > 1 ? std::fabs(s * dt) : dt);
        }
    }
    if (m_navigation.IsOn(CameraMotion::ZoomOut)) {
        if (ZoomOutReach() - 1000 < -v) {
            m_navigation.Set(CameraMotion::ZoomOut, false);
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
