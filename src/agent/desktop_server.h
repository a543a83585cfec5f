// Loads guide characters from character files and keeps them until they are unloaded.
#pragma once

#include <map>
#include <memory>

#include "agent/agent.h"
#include "agent/desktop_character.h"

namespace agent {

class DesktopServer : public Server {
public:
    // `defaultPath`: the character file a load without a path reads.
    explicit DesktopServer(QString defaultPath);

    Result Load(const std::optional<QString>& path, long& characterId, long& requestId) override;
    Result GetCharacterEx(long characterId, Character*& character) override;
    Result Unload(long characterId) override;
    QString LastError() const override { return m_lastError; }

private:
    QString m_defaultPath;
    QString m_lastError;
    long m_nextId = 1;
    long m_nextRequestId = 1;
    std::map<long, std::unique_ptr<DesktopCharacter>> m_characters;
};

}  // namespace agent
