/*
 * Works out a pose from a motion, its progress and a running clock, keeping no state between
 * calls. The clock alone drives the float and the blinks, while progress drives the arms or the
 * figure's appearing, so a change of motion doesn't make the float jump.
 */
#include "agent/character_pose.h"

#include <algorithm>
#include <cmath>

namespace agent {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr long long kFloatPeriodMs = 2400;
constexpr long long kBlinkPeriodMs = 3700;
constexpr long long kBlinkMs = 140;

// A gesture raises the arm in its first quarter, holds it, and lowers it in its last quarter;
// eased so that it starts and stops softly.
double GestureReach(double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    // Rises to 1 over the first quarter and falls over the last: progress 0.125 gives reach 0.5,
    // which the cosine also maps to 0.5, while 0.0625 gives 0.25 and eases to about 0.15.
    const double reach = p < 0.25 ? p / 0.25 : p > 0.75 ? (1.0 - p) / 0.25 : 1.0;
    return 0.5 - 0.5 * std::cos(reach * kPi);
}

}  // namespace

std::optional<Motion> GestureNamed(std::string_view name) {
    if (name == "GestureRight") {
        return Motion::GestureRight;
    }
    if (name == "GestureDown") {
        return Motion::GestureDown;
    }
    if (name == "GestureLeft") {
        return Motion::GestureLeft;
    }
    return std::nullopt;
}

int MotionDurationMs(Motion motion) {
    switch (motion) {
        case Motion::Idle:
            // Idle has no end; code that divides by the duration must treat it apart.
            return 0;
        case Motion::Show:
        case Motion::Hide:
            return 500;
        case Motion::GestureRight:
        case Motion::GestureDown:
        case Motion::GestureLeft:
            return 1600;
    }
    return 0;
}

Pose PoseAt(Motion motion, double progress, long long clockMs) {
    Pose pose;
    const double phase = static_cast<double>(clockMs % kFloatPeriodMs) / kFloatPeriodMs;
    // Runs from 0 to 0.04 and back, never below the resting place: 0.02 at 600 ms, 0.04 at 1200.
    pose.lift = 0.02 * (1.0 - std::cos(2.0 * kPi * phase));
    pose.blink = clockMs % kBlinkPeriodMs < kBlinkMs;
    const double p = std::clamp(progress, 0.0, 1.0);
    switch (motion) {
        case Motion::Idle:
            break;
        case Motion::Show:
            pose.appear = p;
            break;
        case Motion::Hide:
            pose.appear = 1.0 - p;
            break;
        case Motion::GestureRight:
            pose.rightArm = GestureReach(p);
            break;
        case Motion::GestureLeft:
            pose.leftArm = GestureReach(p);
            break;
        case Motion::GestureDown:
            pose.pointDown = GestureReach(p);
            break;
    }
    return pose;
}

}  // namespace agent
