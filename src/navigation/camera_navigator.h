// How the camera moves through a graph: the continuous motions and preset views the keys,
// toolbar and menus turn on (CameraNavigation), turns of the camera by dragging the mouse,
// and flights to a card. It moves the frames of a scene it is given, step by step as the
// scene's frame tick asks, and knows nothing else of the scene.
#pragma once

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

    // The continuous motions for `dt` seconds, the camera being at `pos` in the scene frame:
    // each stops at its limit (zooming out at `zoomOutReach` less 1000).
    void MotionStep(const CameraRig& rig, float dt, rm::Vector pos, float zoomOutReach,
                    const FailureReport& report);
    // A preset view that is on: the camera and the graph placed, the preset off again.
    void PresetStep(const CameraRig& rig, const FailureReport& report);

    // Dragging with the left button turns the camera's viewing direction (not for the
    // half-turned graph). OnMouseMove is true when the camera turned.
    void OnLButtonDown(int x, int y);
    void OnLButtonUp();
    bool OnMouseMove(const CameraRig& rig, int x, int y, const FailureReport& report);

    // A flight of the camera from `from` to `to` (in the world), about a second long; every
    // motion stops, and a motion the user starts ends the flight.
    static constexpr std::int64_t kFlightMs = 1000;
    void StartFlight(rm::Vector from, rm::Vector to, std::size_t card);
    bool Flying() const { return m_flight.has_value(); }
    // One step of the flight at `nowMs` (the first step sets its start): the card it was
    // flying to when it has arrived.
    std::optional<std::size_t> FlightStep(const CameraRig& rig, std::int64_t nowMs);

private:
    CameraNavigation m_motions;
    struct Flight {
        rm::Vector from;
        rm::Vector to;
        std::int64_t startMs = -1;  // set by the first step
        std::size_t card = 0;
    };
    std::optional<Flight> m_flight;
    // Dragging with the left button, from the last mouse position.
    bool m_bDragging = false;
    struct {
        int x = 0;
        int y = 0;
    } m_ptLastMouse;
};
