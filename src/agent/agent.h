// A guide character on the desktop: a server that loads characters from character files,
// and characters that show, hide, play named animations and speak. Every call queues its
// request and returns at once with a result; nothing waits for a request to finish.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace agent {

using Result = int;
constexpr Result kOk = 0;
constexpr Result kFileNotFound = -1;     // no character file where the load looked
constexpr Result kBadFile = -2;          // the file is not a character description
constexpr Result kNoSuchCharacter = -3;  // an id that no load gave
constexpr Result kNoSuchAnimation = -4;  // the character has no animation of that name
constexpr Result kBadArgument = -5;      // a language it cannot speak, an empty text

// US English, the only language the guide's texts are written in.
constexpr int kLanguageUsEnglish = 0x409;

class Character {
public:
    virtual ~Character() = default;
    virtual Result SetLanguageID(int languageId) = 0;
    virtual Result Show(bool fast, long& requestId) = 0;
    virtual Result Hide(bool fast, long& requestId) = 0;
    // The figure's top left corner, in screen pixels; takes effect at once.
    virtual Result SetPosition(int left, int top) = 0;
    virtual Result Play(const QString& animation, long& requestId) = 0;
    // The text may carry speech tags (see speech_tags.h).
    virtual Result Speak(const QString& text, long& requestId) = 0;
};

class Server {
public:
    virtual ~Server() = default;
    // No path: the user's own default character; else the character file at `path`.
    virtual Result Load(const std::optional<QString>& path, long& characterId, long& requestId) = 0;
    // The loaded character, which the server keeps until it is unloaded.
    virtual Result GetCharacterEx(long characterId, Character*& character) = 0;
    virtual Result Unload(long characterId) = 0;
    // Why the last load failed, for the log.
    virtual QString LastError() const = 0;
};

// The desktop side: Initialize is true where characters can be shown (a graphical session of
// this program); CreateServer gives the server, null when there is none. Every successful
// Initialize is matched by an Uninitialize.
bool Initialize();
void Uninitialize();
std::unique_ptr<Server> CreateServer();

// Tests replace the desktop side with fakes; empty functions restore the real one.
struct Platform {
    std::function<bool()> initialize;
    std::function<void()> uninitialize;
    std::function<std::unique_ptr<Server>()> createServer;
};
void SetPlatform(Platform platform);

// Where the user last dragged the character, kept by the program between runs: `load` gives it
// (none before the first drag), `save` keeps a new one. Empty functions keep nothing. Once
// the user has placed it, the character stays there: SetPosition no longer moves it.
struct PlacementStore {
    std::function<std::optional<QPoint>()> load;
    std::function<void(QPoint)> save;
};
void SetPlacementStore(PlacementStore store);
const PlacementStore& GetPlacementStore();

// The user's own default character file (the data folder of the program's user).
QString DefaultCharacterPath();

}  // namespace agent
