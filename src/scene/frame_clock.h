// A scene's frame clock: when its last tick came and its last frame was drawn, and the frame
// rate the statistics overlay shows. Each scene keeps its own, so that windows and pictures
// drawn at once (on any thread) do not share one.
#pragma once

#include <cstdint>
#include <optional>

// "now" in milliseconds from the monotonic clock.
std::int64_t FrameClockNow();

class FrameClock {
public:
    // A tick that draws nothing: the clock goes on, so that the next motion starts from now.
    void Idle(std::int64_t nowMs) { m_lastTickMs = nowMs; }
    // A tick that draws a frame: the seconds since the last tick, for the motions.
    float Frame(std::int64_t nowMs);
    // Whether the still graph's statistics are due for another frame (they are drawn a few
    // times a second).
    bool StillStatsDue(std::int64_t nowMs) const {
        return nowMs - m_lastFrameMs >= kStillStatsFrameMs;
    }
    static constexpr std::int64_t kStillStatsFrameMs = 250;
    // Before a frame is counted: the frames a second since the rate was last taken, once more
    // than a second has passed; the count starts again from now.
    std::optional<float> TakeRate(std::int64_t nowMs);

    // The clock's readings (for tests): the last tick, the last time the rate was taken, and
    // the frames since.
    std::int64_t LastTickMs() const { return m_lastTickMs; }
    std::int64_t LastRateMs() const { return m_lastRateMs; }
    std::uint32_t FramesSinceRate() const { return m_framesSinceRate; }
    // Sets every reading to `nowMs`, with no frame counted.
    void Restart(std::int64_t nowMs);

private:
    std::int64_t m_lastTickMs = 0;
    std::int64_t m_lastFrameMs = 0;
    std::int64_t m_lastRateMs = 0;
    std::uint32_t m_framesSinceRate = 0;
};
