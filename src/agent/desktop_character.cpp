/*
 * Joins requests, queue, voice and window into a running character. Show, Hide, Play and Speak
 * only add a request and wake the timer; the work is done in Advance, which moves the queue on and
 * then paints its pose and balloon text into the window. The voice reports back to the queue when
 * it has finished speaking. The timer stops once the queue is idle and the character hidden, so
 * each new request has to call Wake.
 */
#include "agent/desktop_character.h"

#include "agent/character_painter.h"
#include "agent/speech_tags.h"

namespace agent {

namespace {

constexpr int kFrameMs = 33;
// Standing idle it only floats and blinks: fewer frames do.
constexpr int kIdleFrameMs = 66;

// Built on first use, so it is ready even if another static object's constructor asks for it.
PlacementStore& Placements() {
    static PlacementStore store;
    return store;
}

}  // namespace

void SetPlacementStore(PlacementStore store) {
    Placements() = std::move(store);
}

const PlacementStore& GetPlacementStore() {
    return Placements();
}

// The callbacks hold `this`, so the object must stay at one address.
DesktopCharacter::DesktopCharacter(CharacterLook look, std::unique_ptr<Voice> voice)
    : m_look(std::move(look)),
      m_voice(std::move(voice)),
      m_queue(
          [this](const SpokenText& speech) {
              return m_voice && m_voice->Say(QString::fromStdString(speech.text), speech.volume);
          },
          [this] {
              if (m_voice) {
                  m_voice->Stop();
              }
          }) {
    if (m_voice) {
        m_voice->onFinished = [this](bool spoken) { m_queue.SpeechFinished(spoken); };
    }
    m_timer.setInterval(kFrameMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    // The first picture gives the window its size, which PlaceOnScreen needs below to keep the
    // whole window on the screen.
    m_window.SetPicture(PaintCharacter(m_look, m_queue.CurrentPose(), QString()));
    m_window.onDragged = [this](QPoint where) { Dragged(where); };
    // Read just once, here: a store set later can still save drags but no longer places this
    // character.
    if (Placements().load) {
        if (const std::optional<QPoint> kept = Placements().load()) {
            m_window.move(PlaceOnScreen(*kept, m_window.size()));
            m_placedByUser = true;
        }
    }
}

DesktopCharacter::~DesktopCharacter() {
    if (m_voice) {
        // Cleared before Stop, because members go in reverse order and m_queue is destroyed before
        // m_voice: a late report would reach a queue that is gone.
        m_voice->onFinished = {};
        m_voice->Stop();
    }
}

Result DesktopCharacter::SetLanguageID(int languageId) {
    return languageId == kLanguageUsEnglish ? kOk : kBadArgument;
}

Result DesktopCharacter::Show(bool, long& requestId) {
    requestId = m_queue.Add(RequestKind::Show);
    Wake();
    return kOk;
}

Result DesktopCharacter::Hide(bool, long& requestId) {
    requestId = m_queue.Add(RequestKind::Hide);
    Wake();
    return kOk;
}

Result DesktopCharacter::SetPosition(int left, int top) {
    // The user's choice wins, yet the answer is still kOk, so the caller isn't told that its move
    // was passed over.
    if (!m_placedByUser) {
        m_window.move(left, top);
    }
    return kOk;
}

void DesktopCharacter::Dragged(QPoint where) {
    m_placedByUser = true;
    if (Placements().save) {
        Placements().save(where);
    }
}

Result DesktopCharacter::Play(const QString& animation, long& requestId) {
    const std::string name = animation.toStdString();
    const std::optional<Motion> motion = GestureNamed(name);
    // The name must be a known gesture and also be listed in the look: "GestureLeft" is refused if
    // the character's Animations leave it out. `requestId` is then left as it was.
    if (!motion || !m_look.HasAnimation(name)) {
        return kNoSuchAnimation;
    }
    requestId = m_queue.Add(RequestKind::Play, *motion);
    Wake();
    return kOk;
}

Result DesktopCharacter::Speak(const QString& text, long& requestId) {
    SpokenText speech = ParseSpeechTags(text.toStdString());
    // Checked after the tags are parsed, so text that leaves no words to say is refused before it
    // gets into the queue.
    if (speech.text.empty()) {
        return kBadArgument;
    }
    requestId = m_queue.Add(RequestKind::Speak, Motion::Idle, std::move(speech));
    Wake();
    return kOk;
}

void DesktopCharacter::Wake() {
    m_timer.setInterval(kFrameMs);
    // The clock restarts only after a sleep, so that the time asleep isn't played as one huge
    // step. While the timer runs, the time since the last tick must still count.
    if (!m_timer.isActive()) {
        m_clock.start();
        m_timer.start();
    }
}

void DesktopCharacter::Tick() {
    // Moves by the time really elapsed, so late ticks make the motion coarser but not slower.
    Advance(m_clock.restart());
    // Idle and out of sight: nothing to animate until the next request.
    if (!m_queue.Busy() && !m_queue.Visible()) {
        m_timer.stop();
    } else {
        const bool still = !m_queue.Busy() && m_queue.BalloonText().empty();
        m_timer.setInterval(still ? kIdleFrameMs : kFrameMs);
    }
}

void DesktopCharacter::Advance(long long ms) {
    const auto lastFinished = [this] {
        return m_queue.Finished().empty() ? 0L : m_queue.Finished().back();
    };
    // Taken before the queue moves, to compare with the value afterwards: a different last id
    // means that a request finished in this step.
    const long finished = lastFinished();
    m_queue.Advance(ms);
    m_window.SetPicture(PaintCharacter(m_look, m_queue.CurrentPose(),
                                       QString::fromStdString(m_queue.BalloonText())));
    const bool wasVisible = m_window.isVisible();
    m_window.setVisible(m_queue.Visible());
    // Back on top as it appears and at each new step, for window managers that let other
    // windows rise above it (and for desktops without one).
    if (m_queue.Visible() && (!wasVisible || lastFinished() != finished)) {
        m_window.raise();
    }
}

}  // namespace agent
