// How the camera moves through a graph: the continuous motions and preset views the keys,
// toolbar and menus turn on (CameraNavigation), turns of the camera by dragging the mouse,
// and flights to a card. It moves the frames of a scene it is given, step by step as the
// scene's frame tick asks, and knows nothing else of the scene.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "navigation/camera_state.h"
#include "rm/frame.h"
#include "rm/math.h"
#include "rm/result.h"

// The frames a step moves: the scene frame the camera's place is measured in, the camera, and
// the tree frame that carries the graph (none when the scene's build stopped before it).
struct CameraRig {
    rm::Frame* scene = nullptr;
    rm::Frame* camera = nullptr;
    rm::Frame* tree = nullptr;
    // The half-turned graph is looked at along x, the others along z.
    bool halfTurned = false;
};

// Says what failed: the text, then the result code's text when there is a code.
using FailureReport = std::function<void(const std::string& text, std::optional<rm::Result>)>;

class CameraNavigator {
public:
    // Which motions and preset views are on, and the graph's extent and home values.
    CameraNavigation& Motions() { return m_motions; }
    const CameraNavigation& Motions() const { return m_motions; }
    // A motion, a preset view or a flight is on.
    bool Moving() const { return m_motions.Moving() || m_flight.has_value(); }
    // Every motion, preset view and flight off.
    void StopAll();

    // The keys: a key held keeps its motion on. Released, the motion ends once it has run for
    // a tap's time, so that a key pressed and released between two frames still makes a step.
    // A repeat of a held key (the keyboard's auto-repeat) only keeps the motion on.
    void KeyDown(CameraMotion motion, bool repeat = false);
    void KeyUp(CameraMotion motion);
    // Every key held counts as released: the window lost the keyboard (a menu opened, another
    // window came up), so their releases will not come. Motions the toolbar started go on.
    void ReleaseKeys();
    static constexpr float kTapSeconds = 0.125f;
    // A frame that took longer than this moves the camera as far as this: a slow frame never
    // throws the graph out of view.
    static constexpr float kLongestStep = 0.1f;

    // The continuous motions for `dt` seconds (at most kLongestStep), the camera being at
    // `pos` in the scene frame: each stops at its limit (zooming out at `zoomOutReach` less
    // 1000).
    void MotionStep(const CameraRig& rig, float dt, rm::Vector pos, float zoomOutReach,
                    const FailureReport& report);
    // A preset view that is on: the camera and the graph placed, the preset off again.
    void PresetStep(const CameraRig& rig, const FailureReport& report);

    // Dragging with the left button turns the camera's viewing direction (not for the
    // half-turned graph) by `turnPerPixel` a pixel, each move counted whole: with the view's
    // turn per pixel (DragTurnPerPixel) the graph follows the pointer. PointerMovedTo is true
    // when the camera turned.
    void StartDrag(int x, int y);
    void EndDrag();
    bool PointerMovedTo(const CameraRig& rig, int x, int y, float turnPerPixel,
                        const FailureReport& report);

    // A flight of the camera from `from` to `to` (in the world), about a second long; every
    // motion stops, and a motion the user starts ends the flight. A flight to a card selects
    // it on arrival; one to a place (a year's height) has none.
    static constexpr std::int64_t kFlightMs = 1000;
    void StartFlight(rm::Vector from, rm::Vector to, std::optional<std::size_t> card);
    bool Flying() const { return m_flight.has_value(); }
    // One step of the flight at `nowMs` (the first step sets its start): the card it was
    // flying to when it has arrived.
    std::optional<std::size_t> FlightStep(const CameraRig& rig, std::int64_t nowMs);

private:
    // The seconds of motion the step gives `motion` (dt, or what a released tap still owes).
    float StepSeconds(CameraMotion motion, float dt) const;
    // Counts the step's seconds towards each key's tap; ends the taps that are done.
    void CountKeySteps(float dt);

    CameraNavigation m_motions;
    // For each continuous motion: whether a key holds it, the seconds it has run since that
    // key went down, and the seconds a released tap still owes it.
    static constexpr std::size_t kKeyMotions = static_cast<std::size_t>(CameraMotion::ZoomOut) + 1;
    std::array<bool, kKeyMotions> m_keyHeld{};
    std::array<float, kKeyMotions> m_keyRun{};
    std::array<float, kKeyMotions> m_tapOwed{};
    struct Flight {
        rm::Vector from;
        rm::Vector to;
        std::int64_t startMs = -1;  // set by the first step
        std::optional<std::size_t> card;
    };
    std::optional<Flight> m_flight;
    // Dragging with the left button, from the last mouse position.
    bool m_bDragging = false;
    struct {
        int x = 0;
        int y = 0;
    } m_ptLastMouse;
};
