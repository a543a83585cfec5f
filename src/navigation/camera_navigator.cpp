// The camera's continuous motions, preset views, mouse turns and flights.
#include "navigation/camera_navigator.h"

#include <algorithm>
#include <cmath>

namespace {

// Radians, about 45 degrees, so a motion held for 8 seconds takes the graph once round.
constexpr float kRotationRate = 0.7854f;  // radians per second

// Picks the coordinate that lies on the viewing axis, so the limits and speeds below need only one
// set of formulas for both kinds of graph.
float Along(rm::Vector v, bool alongX) {
    return alongX ? v.x : v.z;
}

// The four moves: across the viewing axis, up and down along y, left and right along x (z
// for the half-turned graph, which is viewed along x). The camera travels `sign` times the
// step a second, and stops where it is more than a step past the graph's bound on that side.
struct Move {
    CameraMotion motion;
    // Chooses the speed as well as the axis: vertical moves use the 4% step, sideways ones the
    // 6.25% step.
    bool vertical;
    float sign;
    // Replaces `sign` for the half-turned graph. Only left and right differ: there they run along
    // z, with the opposite sign.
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
    // Only the up and down turns need another axis here, z in place of x; the left and right turns
    // are about y in both graphs.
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

// Switches the motion on at every call, so auto-repeat also restarts one that its limit stopped.
// The count of time run starts again only on a fresh press, or on a repeat for a key not marked as
// held, as after ReleaseKeys.
void CameraNavigator::KeyDown(CameraMotion motion, bool repeat) {
    const auto index = static_cast<std::size_t>(motion);
    if (index >= kKeyMotions) {
        return;
    }
    m_motions.Set(motion, true);
    if (!repeat || !m_keyHeld[index]) {
        m_keyHeld[index] = true;
        m_keyRun[index] = 0;
        m_tapOwed[index] = 0;
    }
}

// Ends a key's motion, but not before it has run for kTapSeconds. The time compared is what
// MotionStep has stepped, not clock time, so a press and release between two frames has run 0
// seconds and still gets the full tap. A release without a recorded press stops the motion at
// once.
void CameraNavigator::KeyUp(CameraMotion motion) {
    const auto index = static_cast<std::size_t>(motion);
    if (index >= kKeyMotions) {
        return;
    }
    const bool held = m_keyHeld[index];
    m_keyHeld[index] = false;
    if (m_motions.IsOn(motion) && held && m_keyRun[index] < kTapSeconds) {
        // The motion stays on here; CountKeySteps switches it off once this remainder is used up.
        // After 0.03 seconds of running, kTapSeconds - 0.03 is still owed.
        m_tapOwed[index] = kTapSeconds - m_keyRun[index];  // the motion ends when the tap is done
        return;
    }
    m_tapOwed[index] = 0;
    m_motions.Set(motion, false);
}

void CameraNavigator::ReleaseKeys() {
    for (std::size_t index = 0; index < kKeyMotions; ++index) {
        // KeyUp on a key that isn't held would switch its motion off, even one started by other
        // means, so only held keys are released. Going through KeyUp lets short presses finish
        // their tap.
        if (m_keyHeld[index]) {
            KeyUp(static_cast<CameraMotion>(index));
        }
    }
}

// The time a motion may use of this frame. A tap being finished gets no more than it is owed: with
// 0.01 owed and a frame of 0.016, the step is 0.01, so a tap covers the same time at any frame
// rate.
float CameraNavigator::StepSeconds(CameraMotion motion, float dt) const {
    const float owed = m_tapOwed[static_cast<std::size_t>(motion)];
    return owed > 0 ? std::min(dt, owed) : dt;
}

void CameraNavigator::CountKeySteps(float dt) {
    for (std::size_t index = 0; index < kKeyMotions; ++index) {
        const auto motion = static_cast<CameraMotion>(index);
        if (!m_motions.IsOn(motion)) {
            // Stopped by its limit, a preset, the toolbar or a flight: no tap left to finish.
            m_tapOwed[index] = 0;
            continue;
        }
        const float step = StepSeconds(motion, dt);
        // Must be the same amount the motion was stepped by, so StepSeconds is asked before the
        // owed time is reduced.
        m_keyRun[index] += step;
        if (m_tapOwed[index] > 0) {
            m_tapOwed[index] -= step;
            if (m_tapOwed[index] <= 0) {
                m_tapOwed[index] = 0;
                m_motions.Set(motion, false);
            }
        }
    }
}

// Advances every motion that is on by one frame: moves, turns, zooms, then the key bookkeeping.
// All limits and speeds are worked out from `pos` as passed in, not from the position after
// earlier moves of the same frame. A motion at its limit is switched off rather than skipped, so
// it doesn't resume by itself.
void CameraNavigator::MotionStep(const CameraRig& rig, float frameSeconds, rm::Vector pos,
                                 float zoomOutReach, const FailureReport& report) {
    // A long stall counts as kLongestStep at most, so the camera can't leap after it, and a
    // negative time counts as 0.
    const float dt = std::clamp(frameSeconds, 0.0f, kLongestStep);
    const bool turned = rig.halfTurned;
    const SceneExtent& e = m_motions.Extent();
    // The viewing axis: x for the half-turned graph, z for the others.
    const float v = Along(pos, turned);
    const float vMin = turned ? e.minX : e.minZ;
    const float vMax = turned ? e.maxX : e.maxZ;
    auto translate = [&](float x, float y, float z, const char* failure) {
        if (rm::Failed(rig.camera->AddTranslation(rm::Combine::After, x, y, z))) {
            report(failure, std::nullopt);
        }
    };
    // Speeds in units per second grow with the distance from the origin along the viewing axis, so
    // far views don't crawl. At v = -1000 the camera moves 40 units a second vertically and 62.5
    // sideways.
    const double g = std::fabs(0.04 * v);
    const double h = std::fabs(0.0625 * v);
    for (const Move& move : kMoves) {
        if (!m_motions.IsOn(move.motion)) {
            continue;
        }
        const float sign = turned ? move.turnedSign : move.sign;
        const auto step = static_cast<float>(move.vertical ? g : h);
        // The axis the camera travels along, its position there and the graph's bounds.
        const int axis = move.vertical ? 1 : turned ? 2 : 0;
        const float at[] = {pos.x, pos.y, pos.z};
        const float low[] = {e.minX, e.minY, e.minZ};
        const float high[] = {e.maxX, e.maxY, e.maxZ};
        // The tolerance is a full second's travel, not a frame's. With a step of 62.5 and a low
        // bound of 0, a move in the negative direction stops once the position is below -62.5.
        // Only the bound ahead is tested, so the camera can always move back.
        const bool past = sign < 0 ? low[axis] - at[axis] > step : high[axis] - at[axis] < -step;
        if (past) {
            m_motions.Set(move.motion, false);
            continue;
        }
        float delta[3] = {0, 0, 0};
        // With a step of 62.5 and 0.016 seconds this is 1 unit.
        delta[axis] = sign * step * StepSeconds(move.motion, dt);
        translate(delta[0], delta[1], delta[2], move.failure);
    }
    for (const Turn& turn : kTurns) {
        // A scene whose build stopped before the tree frame has nothing to turn.
        if (!m_motions.IsOn(turn.motion) || !rig.tree) {
            continue;
        }
        const rm::Vector axis = turned ? turn.turnedAxis : turn.axis;
        if (rm::Failed(rig.tree->AddRotation(rm::Combine::After, axis.x, axis.y, axis.z,
                                             kRotationRate * StepSeconds(turn.motion, dt)))) {
            report(turned ? turn.turnedFailure : turn.failure, std::nullopt);
        }
    }
    // A positive step raises the viewing coordinate, which is zooming in; zooming out passes a
    // negative one through the same path.
    auto alongView = [&](float step) {
        if (turned) {
            translate(step, 0, 0, "Failed to move scene inward\n");
        } else {
            translate(0, 0, step, "Failed to move scene inward\n");
        }
    };
    if (m_motions.IsOn(CameraMotion::ZoomIn)) {
        // Stops 20 units short of the far bound: with vMax = 100, once v is above 80.
        if (vMax - 20 < v) {
            m_motions.Set(CameraMotion::ZoomIn, false);
        } else {
            // Speed follows the distance from -vMax: at v = -1000 and vMax = 100 it is 900 units a
            // second. Near v = -vMax that distance falls to 0 and the zoom would stall there, so
            // within 1 unit the speed is held at 1 unit a second.
            const float s = v + vMax;
            const float seconds = StepSeconds(CameraMotion::ZoomIn, dt);
            alongView(std::fabs(s) > 1 ? std::fabs(s * seconds) : seconds);
        }
    }
    if (m_motions.IsOn(CameraMotion::ZoomOut)) {
        // With a reach of 5000, zooming out ends once v is below -4000.
        if (zoomOutReach - 1000 < -v) {
            m_motions.Set(CameraMotion::ZoomOut, false);
        } else {
            // The extent includes the origin, so vMin is at most 0 and the sum is negative
            // whenever v < vMin: the camera backs away. At v = -1000 and vMin = -100 it does so at
            // 1100 units a second.
            alongView(v < vMin ? (v + vMin) * StepSeconds(CameraMotion::ZoomOut, dt) : -1.0f);
        }
    }
    // Has to come last: it reduces the owed taps, and every StepSeconds call above must see them
    // as they stood at the start of the frame.
    CountKeySteps(dt);
}

namespace {

struct Rotation {
    rm::Vector axis;
    float angle;
    const char* failure;
};

// Where a preset view puts the camera: each coordinate one of the home view's values.
enum class HomeCoordinate { Zero, HomeX, MinusHomeX, HomeY, HomeZ, MinusHomeZ, CenterX, CenterY };

// The table names its coordinates instead of holding numbers, because it is built once while the
// home values are read afresh for each preset. Zero falls through to the 0 at the end.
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
// Radians, about 22 degrees.
constexpr float kTilt = 0.39f;

// A preset view: the camera's place, how the graph is turned to face it (LookAt with a
// constraint), then the turns that give the view its slant. The half-turned graph is looked
// at along x, the others along z.
struct Preset {
    CameraMotion motion;
    // Each view has two rows, one per kind of graph; both this flag and the motion must match.
    bool halfTurned;
    HomeCoordinate x, y, z;
    rm::Constraint constraint;
    // Applied in order, each on top of the one before. Turns about different axes give another
    // result when swapped. May be empty.
    std::vector<Rotation> rotations;
};

const std::vector<Preset>& Presets() {
    using C = HomeCoordinate;
    using M = CameraMotion;
    // Built on the first call and shared by all later ones, so rows must not depend on a
    // particular scene.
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

// Carries out a requested preset view once. A failed call is reported and the remaining calls are
// still made, so a view may end up partly applied.
void CameraNavigator::PresetStep(const CameraRig& rig, const FailureReport& report) {
    const HomeValues& home = m_motions.Home();
    const bool turned = rig.halfTurned;
    const rm::Vector direction = turned ? rm::Vector{1, 0, 0} : rm::Vector{0, 0, 1};
    for (const Preset& preset : Presets()) {
        if (preset.halfTurned != turned || !m_motions.IsOn(preset.motion)) {
            continue;
        }
        // Running motions end first, or they would carry the camera off the view just set.
        // Clearing the preset itself keeps it from being applied again on the next step.
        m_motions.StopMotions();
        m_motions.Set(preset.motion, false);
        if (const rm::Result r =
                rig.camera->SetPosition(rig.scene, ValueOf(preset.x, home), ValueOf(preset.y, home),
                                        ValueOf(preset.z, home));
            rm::Failed(r)) {
            report("Camera position failed with ", r);
        }
        if (const rm::Result r = rig.camera->SetOrientation(rig.scene, direction, {0, 1, 0});
            rm::Failed(r)) {
            report("Camera orientation failed with ", r);
        }
        if (!rig.tree) {
            continue;  // the build stopped before the tree frame: only the camera moves
        }
        // Comes before the added rotations, since their angles are meant from the facing this
        // gives.
        if (const rm::Result r = rig.tree->LookAt(rig.scene, nullptr, preset.constraint);
            rm::Failed(r)) {
            report("LookAt failed with  ", r);
        }
        for (const Rotation& rotation : preset.rotations) {
            if (rm::Failed(rig.tree->AddRotation(rm::Combine::After, rotation.axis.x,
                                                 rotation.axis.y, rotation.axis.z,
                                                 rotation.angle))) {
                report(rotation.failure, std::nullopt);
            }
        }
    }
}

void CameraNavigator::StartDrag(int x, int y) {
    // The first move of the drag is measured from here, not from wherever the pointer was last
    // seen.
    m_ptLastMouse.x = x;
    m_ptLastMouse.y = y;
    m_bDragging = true;
}

void CameraNavigator::EndDrag() {
    m_bDragging = false;
}

// Turns the camera by the pointer's travel since the last recorded place and returns true only if
// it did. The place is also recorded when no drag is on. After a failed camera call it is left as
// it was, so those pixels count in the next move.
bool CameraNavigator::PointerMovedTo(const CameraRig& rig, int x, int y, float turnPerPixel,
                                     const FailureReport& report) {
    if (rig.halfTurned) {
        return false;
    }
    bool turnedCamera = false;
    if (m_bDragging && rig.camera) {
        rm::Vector direction;
        rm::Vector up;
        if (const rm::Result r = rig.camera->GetOrientation(rig.scene, direction, up);
            rm::Failed(r)) {
            report("Camera get orientation failed with ", r);
            return false;
        }
        // Every pixel counts, however many moves a slow frame gathered into one: a move to the
        // right turns the camera left, so the graph goes right with the pointer.
        const auto rx = static_cast<float>(m_ptLastMouse.x - x);
        const auto ry = static_cast<float>(m_ptLastMouse.y - y);
        // Ten pixels to the right at 0.002 per pixel lower direction.x by 0.02; ten pixels down
        // raise direction.y by 0.02. Clamping bounds how far a drag can swing the view; z is left
        // alone.
        direction.x = std::clamp(direction.x + rx * turnPerPixel, -1.0f, 1.0f);
        direction.y = std::clamp(direction.y - ry * turnPerPixel, -1.0f, 1.0f);
        if (const rm::Result r = rig.camera->SetOrientation(rig.scene, direction, up);
            rm::Failed(r)) {
            report("Camera Set orientation failed with ", r);
            return false;
        }
        turnedCamera = true;
    }
    m_ptLastMouse.x = x;
    m_ptLastMouse.y = y;
    return turnedCamera;
}

// Replaces any flight under way. Motions are stopped first because FlightStep gives up the flight
// as soon as it finds one running.
void CameraNavigator::StartFlight(rm::Vector from, rm::Vector to, std::optional<std::size_t> card) {
    m_motions.StopAll();
    m_tapOwed.fill(0);
    // The start time of -1 means not yet started: the clock begins at the first FlightStep, so a
    // delay before it costs none of the flight.
    m_flight = Flight{from, to, -1, card};
}

// Moves the camera along the flight and returns its card once, on the step that arrives. Every
// other call returns nothing, as does the arrival of a flight without a card or one the user broke
// off.
std::optional<std::size_t> CameraNavigator::FlightStep(const CameraRig& rig, std::int64_t nowMs) {
    if (!m_flight) {
        return std::nullopt;
    }
    if (m_motions.Moving() || !rig.camera) {
        m_flight.reset();  // the user took the camera over
        return std::nullopt;
    }
    Flight& flight = *m_flight;
    // Relies on nowMs never being negative, since a negative start means the clock hasn't begun.
    if (flight.startMs < 0) {
        flight.startMs = nowMs;
    }
    const float t = std::clamp(static_cast<float>(nowMs - flight.startMs) / kFlightMs, 0.0f, 1.0f);
    // A quarter of the way through the time, t = 0.25 gives 0.156 of the distance; 0, 0.5 and 1
    // map to themselves, so the flight ends exactly at its target.
    const float eased = t * t * (3 - 2 * t);  // starts and ends gently
    const rm::Vector at = flight.from + (flight.to - flight.from) * eased;
    rig.camera->SetPosition(nullptr, at.x, at.y, at.z);
    if (t < 1) {
        return std::nullopt;
    }
    // Copied before the reset, because `flight` refers into m_flight.
    const std::optional<std::size_t> card = flight.card;
    m_flight.reset();
    return card;
}

// Drops a flight without delivering its card, and forgets owed taps so that no motion is left to
// finish.
void CameraNavigator::StopAll() {
    m_motions.StopAll();
    m_tapOwed.fill(0);
    m_flight.reset();
}
