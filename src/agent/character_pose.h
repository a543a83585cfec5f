// How the guide character stands at a moment of one of its motions: pure arithmetic that the
// character window draws.
#pragma once

#include <optional>
#include <string_view>

namespace agent {

enum class Motion { Idle, Show, Hide, GestureRight, GestureDown, GestureLeft };

struct Pose {
    double lift = 0;       // how far the figure floats up, as a share of its height
    double rightArm = 0;   // 0 hanging down, 1 pointing out to the screen's right
    double leftArm = 0;    // 0 hanging down, 1 pointing out to the screen's left
    double pointDown = 0;  // 0 hanging down, 1 both hands pointing down in front
    double appear = 1;     // 0 gone, 1 fully there (size and opacity)
    bool blink = false;
};

// The gesture that an animation name stands for ("GestureRight", "GestureDown",
// "GestureLeft"); none for other names.
std::optional<Motion> GestureNamed(std::string_view name);

int MotionDurationMs(Motion motion);

// `progress` runs from 0 to 1 over the motion; `clockMs` is the character's running time,
// which keeps the idle float and the blinks going through every motion.
Pose PoseAt(Motion motion, double progress, long long clockMs);

}  // namespace agent
