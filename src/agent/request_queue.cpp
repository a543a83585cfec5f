/*
 * Runs requests strictly one at a time, driven by the milliseconds passed to Advance. A request
 * moves from the waiting list to the current slot in Start, uses up its duration, and leaves
 * through Finish, which records its id. Speech is the one kind whose end can come from outside:
 * SpeechFinished sets flags, and the next Advance acts on them.
 */
#include "agent/request_queue.h"

#include <algorithm>

namespace agent {

namespace {

// Finishing a 65th request drops the oldest id from the record.
constexpr std::size_t kFinishedKept = 64;

}  // namespace

RequestQueue::RequestQueue(SpeechStarter start, SpeechStopper stop)
    : m_start(std::move(start)), m_stop(std::move(stop)) {}

// Only queues the request: even the first one starts at the next Advance, for which 0 ms is
// enough.
long RequestQueue::Add(RequestKind kind, Motion motion, SpokenText speech) {
    Request request;
    request.id = m_nextId++;
    request.kind = kind;
    request.motion = motion;
    request.speech = std::move(speech);
    m_waiting.push_back(std::move(request));
    return m_waiting.back().id;
}

long long RequestQueue::ReadingTimeMs(const std::string& text) {
    // Counts bytes, not characters: 20 bytes give 800 + 60 * 20 = 2000 ms, and a speech limit of
    // 5000 + 3 * 2000 = 11000 ms.
    return 800 + 60 * static_cast<long long>(text.size());
}

long long RequestQueue::SpeechLimitMs(const std::string& text) {
    return 5000 + 3 * ReadingTimeMs(text);
}

// Needs a current request. The result for speech can shrink while it runs, since a failing voice
// clears m_aloud.
long long RequestQueue::DurationMs() const {
    switch (m_current->kind) {
        case RequestKind::Show:
        case RequestKind::Hide:
        case RequestKind::Play:
            return MotionDurationMs(m_current->motion);
        case RequestKind::Speak:
            return m_aloud ? SpeechLimitMs(m_current->speech.text)
                           : ReadingTimeMs(m_current->speech.text);
    }
    return 0;
}

void RequestQueue::Start() {
    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_elapsedMs = 0;
    switch (m_current->kind) {
        case RequestKind::Show:
            // Showing what is already there takes no time.
            m_current->motion = m_visible ? Motion::Idle : Motion::Show;
            m_visible = true;
            break;
        case RequestKind::Hide:
            // m_visible stays true until Finish, so that the character can be seen while it
            // leaves.
            m_current->motion = m_visible ? Motion::Hide : Motion::Idle;
            m_balloon.clear();
            break;
        case RequestKind::Play:
            m_visible = true;
            break;
        case RequestKind::Speak:
            m_visible = true;
            m_balloon = m_current->speech.text;
            m_speechDone = false;
            // m_aloud is still false while m_start runs, so a SpeechFinished call from inside it
            // is ignored and the returned value decides.
            m_aloud = m_start && m_start(m_current->speech);
            break;
    }
}

void RequestQueue::Finish() {
    if (m_current->kind == RequestKind::Hide) {
        m_visible = false;
    }
    if (m_current->kind == RequestKind::Speak) {
        // True only when the speech limit ran out before the voice reported its end.
        if (m_aloud && !m_speechDone && m_stop) {
            m_stop();
        }
        m_aloud = false;
        m_balloonLeftMs = kBalloonLingerMs;
    }
    m_finished.push_back(m_current->id);
    if (m_finished.size() > kFinishedKept) {
        m_finished.pop_front();
    }
    m_current.reset();
}

void RequestQueue::Advance(long long ms) {
    ms = std::max(ms, 0LL);
    m_clockMs += ms;
    // Taken before the loop, so a balloon whose speech ends during this step keeps its full linger
    // time for the following steps.
    const bool speaking = m_current && m_current->kind == RequestKind::Speak;
    if (!speaking && !m_balloon.empty()) {
        m_balloonLeftMs -= ms;
        if (m_balloonLeftMs <= 0) {
            m_balloon.clear();
        }
    }
    // Time a request does not need passes to the next one: with 30 ms to go, a step of 100 ms
    // finishes it and gives the next 70 ms.
    long long left = ms;
    for (;;) {
        if (!m_current) {
            if (m_waiting.empty()) {
                return;
            }
            Start();
        }
        const bool done = m_current->kind == RequestKind::Speak && m_aloud && m_speechDone;
        // The clamp matters when a voice fails late: after 3000 ms of a text with 2000 ms reading
        // time the difference is negative, and the request ends at once without adding time to
        // left.
        const long long needed = done ? 0 : std::max(DurationMs() - m_elapsedMs, 0LL);
        if (needed > left) {
            m_elapsedMs += left;
            return;
        }
        left -= needed;
        Finish();
    }
}

void RequestQueue::SpeechFinished(bool spoken) {
    if (!m_current || m_current->kind != RequestKind::Speak || !m_aloud) {
        return;
    }
    if (spoken) {
        m_speechDone = true;
    } else {
        // The request falls back to the reading time, counted from its start and not from the
        // failure.
        m_aloud = false;
    }
}

Pose RequestQueue::CurrentPose() const {
    Motion motion = Motion::Idle;
    double progress = 0;
    if (m_current && m_current->kind != RequestKind::Speak) {
        motion = m_current->motion;
        const long long duration = MotionDurationMs(motion);
        // A motion without duration counts as complete, which also avoids dividing by zero.
        progress = duration > 0 ? static_cast<double>(m_elapsedMs) / duration : 1.0;
    }
    Pose pose = PoseAt(motion, progress, m_clockMs);
    if (!m_visible) {
        pose.appear = 0;
    }
    return pose;
}

}  // namespace agent
