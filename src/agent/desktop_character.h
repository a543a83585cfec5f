// A guide character on the desktop: its look from a character file, a window, a voice, and
// the queue of its requests, advanced by a timer while there is something to do or show.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

#include "agent/agent.h"
#include "agent/character_file.h"
#include "agent/character_window.h"
#include "agent/request_queue.h"
#include "agent/voice.h"

namespace agent {

class DesktopCharacter : public Character {
public:
    DesktopCharacter(CharacterLook look, std::unique_ptr<Voice> voice);
    ~DesktopCharacter() override;

    Result SetLanguageID(int languageId) override;
    Result Show(bool fast, long& requestId) override;
    Result Hide(bool fast, long& requestId) override;
    Result SetPosition(int left, int top) override;
    Result Play(const QString& animation, long& requestId) override;
    Result Speak(const QString& text, long& requestId) override;

    // Moves the character on by `ms` and redraws it (the timer does this by the clock).
    void Advance(long long ms);
    const RequestQueue& Queue() const { return m_queue; }
    CharacterWindow& Window() { return m_window; }

private:
    void Wake();
    void Tick();
    void Dragged(QPoint where);

    CharacterLook m_look;
    std::unique_ptr<Voice> m_voice;
    RequestQueue m_queue;
    CharacterWindow m_window;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Once the user has put the character somewhere, it stays there: the program's own moves
    // no longer apply.
    bool m_placedByUser = false;
};

}  // namespace agent
