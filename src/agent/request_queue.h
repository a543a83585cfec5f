// The character's requests (show, hide, play an animation, speak) in the order they were
// made. Adding one returns at once; the queue runs them one after the other as time passes.
// Pure logic: the character window advances it from a timer, tests advance it by hand.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "agent/character_pose.h"
#include "agent/speech_tags.h"

namespace agent {

enum class RequestKind { Show, Hide, Play, Speak };

struct Request {
    long id = 0;
    RequestKind kind = RequestKind::Show;
    Motion motion = Motion::Idle;  // Play
    SpokenText speech;             // Speak
};

class RequestQueue {
public:
    // Starts saying a text aloud; true when a voice says it (the queue then waits for
    // SpeechFinished), false when the balloon alone shows it for its reading time.
    using SpeechStarter = std::function<bool(const SpokenText&)>;
    // Stops a voice that is still talking when its time is long past.
    using SpeechStopper = std::function<void()>;

    RequestQueue(SpeechStarter start, SpeechStopper stop);

    long Add(RequestKind kind, Motion motion = Motion::Idle, SpokenText speech = {});
    void Advance(long long ms);
    // The voice has said the text it was given (true), or could not say it (false: the
    // balloon then stays for the text's reading time).
    void SpeechFinished(bool spoken);

    bool Visible() const { return m_visible; }
    bool Busy() const { return m_current || !m_waiting.empty(); }
    // The text the speech balloon shows; empty when there is no balloon.
    const std::string& BalloonText() const { return m_balloon; }
    Pose CurrentPose() const;
    // The requests finished so far, by id, oldest first.
    const std::deque<long>& Finished() const { return m_finished; }

    // How long a text stays on show without a voice, and how long a voice may take.
    static long long ReadingTimeMs(const std::string& text);
    static long long SpeechLimitMs(const std::string& text);
    static constexpr long long kBalloonLingerMs = 1500;

private:
    void Start();
    void Finish();
    long long DurationMs() const;

    SpeechStarter m_start;
    SpeechStopper m_stop;
    long m_nextId = 1;
    std::deque<Request> m_waiting;
    std::optional<Request> m_current;
    long long m_elapsedMs = 0;  // in the current request
    long long m_clockMs = 0;
    bool m_aloud = false;
    bool m_speechDone = false;
    bool m_visible = false;
    std::string m_balloon;
    long long m_balloonLeftMs = 0;
    std::deque<long> m_finished;
};

}  // namespace agent
