/*
 * Speaks through Qt and reports the end of each text by watching the engine's state changes. The
 * engine is created by the first Say and kept; once it has failed, the voice stays silent for the
 * rest of its life and Say returns false. CreateVoice hands out this voice unless a factory has
 * been set.
 */
#include "agent/voice.h"

#include <QLocale>
#include <QTextToSpeech>

#include <cstdio>
#include <utility>

namespace agent {

namespace {

// A static inside the function is built on first use, so it is ready even when called while other
// statics are being set up.
std::function<std::unique_ptr<Voice>()>& Factory() {
    static std::function<std::unique_ptr<Voice>()> factory;
    return factory;
}

// Takes the first preferred engine that is installed, else the first one Qt lists; empty when
// there is none.
QString PreferredEngine() {
    const QStringList engines = QTextToSpeech::availableEngines();
    for (const char* name : {"flite", "speechd"}) {
        if (engines.contains(name)) {
            return name;
        }
    }
    return engines.isEmpty() ? QString() : engines.front();
}

class TextToSpeechVoice : public Voice {
public:
    bool Say(const QString& text, double volume) override {
        if (m_broken || !Engine()) {
            return false;
        }
        m_speech->setVolume(volume);
        // Set before say, because the engine may change state while say is still running.
        m_waiting = true;
        m_speech->say(text);
        if (m_speech->state() == QTextToSpeech::Error) {
            Broke();
            return false;
        }
        return true;
    }

    void Stop() override {
        // Cleared first, so that the Ready state which follows a stop is not reported as a text
        // said to its end.
        m_waiting = false;
        if (m_speech) {
            m_speech->stop();
        }
    }

private:
    // Made on the first text: a program whose guide is off loads no speech engine.
    QTextToSpeech* Engine() {
        if (m_speech) {
            return m_speech.get();
        }
        const QString engine = PreferredEngine();
        if (engine.isEmpty()) {
            std::fprintf(stderr, "velkaro: no speech engine; the guide shows its words only\n");
            m_broken = true;
            return nullptr;
        }
        m_speech = std::make_unique<QTextToSpeech>(engine);
        if (m_speech->state() == QTextToSpeech::Error) {
            std::fprintf(stderr, "velkaro: the speech engine \"%s\" cannot talk: %s\n",
                         qPrintable(engine), qPrintable(m_speech->errorString()));
            m_broken = true;
            return nullptr;
        }
        m_speech->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Capturing this is sound because the voice owns the sender: the connection ends when
        // m_speech is destroyed.
        QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged,
                         [this](QTextToSpeech::State state) { OnStateChanged(state); });
        return m_speech.get();
    }

    void OnStateChanged(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Error) {
            Broke();
            // The flag is cleared before the callback runs, so a callback that calls Say again can
            // set it for the new text.
            if (std::exchange(m_waiting, false) && onFinished) {
                onFinished(false);
            }
        } else if (state == QTextToSpeech::Ready && std::exchange(m_waiting, false) && onFinished) {
            onFinished(true);
        }
    }

    void Broke() {
        // An error can arrive both through the signal and through the check in Say; the message is
        // printed once.
        if (!m_broken) {
            std::fprintf(stderr,
                         "velkaro: the speech engine failed (%s); the guide shows its "
                         "words only\n",
                         qPrintable(m_speech->errorString()));
        }
        m_broken = true;
    }

    std::unique_ptr<QTextToSpeech> m_speech;
    bool m_broken = false;
    bool m_waiting = false;
};

}  // namespace

std::unique_ptr<Voice> CreateVoice() {
    // An empty function tests false, which leads to the real voice.
    if (Factory()) {
        return Factory()();
    }
    return std::make_unique<TextToSpeechVoice>();
}

void SetVoiceFactory(std::function<std::unique_ptr<Voice>()> factory) {
    // Affects voices created from now on; existing ones stay as they are.
    Factory() = std::move(factory);
}

}  // namespace agent
