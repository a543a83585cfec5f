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
    const bool turned = GraphTypeOf(m_graph.settings) == GraphType::AncestorHalfTurned;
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

// Where a preset view puts the camera: each coordinate one of the home view's values.
enum class HomeCoordinate { Zero, HomeX, MinusHomeX, HomeY, HomeZ, MinusHomeZ, CenterX, CenterY };

float ValueOf(HomeCoordinate coordinate, const HomeValues& home) {
    switch (coordinate) {
        case HomeCoordinate::HomeX:
            return home.homeX;
        case HomeCoordinate::MinusHomeX:
            return -home.homeX;
        case HomeCoordinate::HomeY:
            return home.homeY;
        case HomeCoordinate::HomeZ:
            return home.homeZ;
        case HomeCoordinate::MinusHomeZ:
            return -home.homeZ;
        case HomeCoordinate::CenterX:
            return home.centerX;
        case HomeCoordinate::CenterY:
            return home.centerY;
        case HomeCoordinate::Zero:
            break;
    }
    return 0;
}

constexpr const char* kLeftRotate = "Failed to move scene to the left rotate\n";
constexpr float kQuarterTurn = 1.5708f;
constexpr float kTilt = 0.39f;

// A preset view: the camera's place, how the graph is turned to face it (LookAt with a
// constraint), then the turns that give the view its slant. The half-turned graph is looked
// at along x, the others along z.
struct Preset {
    CameraMotion motion;
    bool halfTurned;
    HomeCoordinate x, y, z;
    rm::Constraint constraint;
    std::vector<Rotation> rotations;
};

const std::vector<Preset>& Presets() {
    using C = HomeCoordinate;
    using M = CameraMotion;
    static const std::vector<Preset> table = {
        {M::HomeView,
         true,
         C::MinusHomeX,
         C::HomeY,
         C::HomeZ,
         rm::Constraint::X,
         {{{0, 1, 0}, -kQuarterTurn, kLeftRotate},
          {{0, 1, 0}, -kTilt, kLeftRotate},
          {{0, 0, 1}, -kTilt, kLeftRotate}}},
        {M::TopView,
         true,
         C::MinusHomeX,
         C::HomeY,
         C::HomeZ,
         rm::Constraint::Y,
         {{{0, 1, 0}, -kQuarterTurn, kLeftRotate},
          {{0, 0, 1}, 2.75f, "Failed to move scene to the back rotate\n"}}},
        {M::SideView,
         true,
         C::MinusHomeX,
         C::HomeY,
         C::Zero,
         rm::Constraint::Z,
         {{{0, 1, 0}, kTilt, kLeftRotate}}},
        {M::FrontView,
         true,
         C::MinusHomeX,
         C::HomeY,
         C::HomeZ,
         rm::Constraint::X,
         {{{0, 1, 0}, -kQuarterTurn, kLeftRotate}}},
        {M::HomeView,
         false,
         C::HomeX,
         C::HomeY,
         C::MinusHomeZ,
         rm::Constraint::Z,
         {{{0, 1, 0}, -kQuarterTurn, kLeftRotate},
          {{0, 1, 0}, -kTilt, kLeftRotate},
          {{1, 0, 0}, -kTilt, kLeftRotate}}},
        {M::TopView,
         false,
         C::CenterX,
         C::Zero,
         C::MinusHomeZ,
         rm::Constraint::X,
         {{{0, -1, 0}, kQuarterTurn, "Failed to move scene to the forward rotate\n"},
          {{-1, 0, 0}, kQuarterTurn, "Failed to move scene to the right rotate\n"}}},
        {M::SideView, false, C::Zero, C::CenterY, C::MinusHomeZ, rm::Constraint::X, {}},
        {M::FrontView,
         false,
         C::CenterX,
         C::CenterY,
         C::MinusHomeZ,
         rm::Constraint::Z,
         {{{0, 1, 0}, -kQuarterTurn, kLeftRotate}}},
    };
    return table;
}

}  // namespace

void C3DScene::PresetStep() {
    const HomeValues& home = m_navigation.Home();
    const bool turned = GraphTypeOf(m_graph.settings) == GraphType::AncestorHalfTurned;
    const rm::Vector direction = turned ? rm::Vector{1, 0, 0} : rm::Vector{0, 0, 1};
    for (const Preset& preset : Presets()) {
        if (preset.halfTurned != turned || !m_navigation.IsOn(preset.motion)) {
            continue;
        }
        m_navigation.StopMotions();
        m_navigation.Set(preset.motion, false);
        if (const rm::Result r =
                m_pCamera->SetPosition(m_pScene.get(), ValueOf(preset.x, home),
                                       ValueOf(preset.y, home), ValueOf(preset.z, home));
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
