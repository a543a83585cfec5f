/*
 * Turns character files into live characters, held in a map by id. Load checks, reads and parses a
 * file before it stores anything, so a failure leaves the map as it was and its reason in
 * m_lastError. The other calls look up the id that Load gave out.
 */
#include "agent/desktop_server.h"

#include <QFile>
#include <QFileInfo>

#include "agent/character_file.h"
#include "agent/voice.h"

namespace agent {

DesktopServer::DesktopServer(QString defaultPath) : m_defaultPath(std::move(defaultPath)) {}

Result DesktopServer::Load(const std::optional<QString>& path, long& characterId, long& requestId) {
    // Counted up before any check, so a failed load uses up a request number too.
    requestId = m_nextRequestId++;
    // A path that is given but empty does not fall back to the default; the next test refuses it.
    const QString file = path ? *path : m_defaultPath;
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        m_lastError = "no character file at \"" + file + "\"";
        return kFileNotFound;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        m_lastError = "cannot read \"" + file + "\": " + input.errorString();
        return kFileNotFound;
    }
    // One byte more than a character file may have tells a file that is too large.
    const QByteArray text = input.read(static_cast<qint64>(kMaxCharacterFileBytes) + 1);
    Outcome<CharacterLook> look =
        ParseCharacterFile(std::string_view(text.constData(), text.size()));
    if (!look) {
        m_lastError = "\"" + file + "\": " + QString::fromStdString(look.Error().Text());
        return kBadFile;
    }
    characterId = m_nextId++;
    m_characters[characterId] =
        std::make_unique<DesktopCharacter>(std::move(look.Value()), CreateVoice());
    m_lastError.clear();
    return kOk;
}

Result DesktopServer::GetCharacterEx(long characterId, Character*& character) {
    const auto found = m_characters.find(characterId);
    if (found == m_characters.end()) {
        return kNoSuchCharacter;
    }
    // The map keeps ownership: Unload of this id destroys the character behind the pointer.
    character = found->second.get();
    return kOk;
}

Result DesktopServer::Unload(long characterId) {
    return m_characters.erase(characterId) == 1 ? kOk : kNoSuchCharacter;
}

}  // namespace agent
