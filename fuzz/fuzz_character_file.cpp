// Any bytes read as a guide character file and as a text to speak: no crash, no leak; a file
// that is refused says where, one that reads has its sizes in range; a spoken text is never
// longer than what was written and its volume stays between 0 and 1.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "agent/character_file.h"
#include "agent/speech_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto read = agent::ParseCharacterFile(bytes); read) {
        const agent::CharacterLook& look = read.Value();
        if (look.width < 48 || look.width > 400 || look.height < 48 || look.height > 400 ||
            look.name.empty()) {
            std::abort();
        }
    } else if (read.Error().Text().empty()) {
        std::abort();
    }
    const agent::SpokenText spoken = agent::ParseSpeechTags(bytes);
    if (spoken.text.size() > bytes.size() || spoken.volume < 0 || spoken.volume > 1) {
        std::abort();
    }
    return 0;
}
