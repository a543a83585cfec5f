// The character's voice: Qt's text to speech when an engine is installed and can talk.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace agent {

class Voice {
public:
    virtual ~Voice() = default;
    // Starts saying a text; false when there is no voice to say it with (no engine, no audio
    // device): the balloon alone shows it then.
    virtual bool Say(const QString& text, double volume) = 0;
    virtual void Stop() = 0;
    // Called once a text that Say took has been said (true), or could not be (false).
    std::function<void(bool spoken)> onFinished;
};

// The engine named "flite" is asked first: the speech-dispatcher engine stays in its
// speaking state for ever where there is no audio device, flite reports an error there.
std::unique_ptr<Voice> CreateVoice();

// Tests (and the screenshots) replace the voice; an empty function restores the real one.
void SetVoiceFactory(std::function<std::unique_ptr<Voice>()> factory);

}  // namespace agent
