/*
 * Works out frame times and rates from the differences between millisecond readings, which must
 * all come from the same clock.
 */
#include "scene/frame_clock.h"

#include <chrono>

std::int64_t FrameClockNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

float FrameClock::Frame(std::int64_t nowMs) {
    // Subtracted as whole numbers first, as a float would lose milliseconds of a large reading.
    const float seconds = static_cast<float>(nowMs - m_lastTickMs) * 0.001f;
    m_lastTickMs = nowMs;
    m_lastFrameMs = nowMs;
    ++m_framesSinceRate;
    return seconds;
}

std::optional<float> FrameClock::TakeRate(std::int64_t nowMs) {
    const float age = static_cast<float>(nowMs - m_lastRateMs) * 0.001f;
    if (age <= 1.0f) {
        return std::nullopt;
    }
    // 30 frames over 1500 ms give 20; at exactly 1000 ms the count still runs on.
    const float rate = static_cast<float>(m_framesSinceRate) / age;
    m_lastRateMs = nowMs;
    m_framesSinceRate = 0;
    return rate;
}

void FrameClock::Restart(std::int64_t nowMs) {
    m_lastTickMs = nowMs;
    m_lastFrameMs = nowMs;
    m_lastRateMs = nowMs;
    m_framesSinceRate = 0;
}
