// What a character says: the text with its speech tags taken out. Tags are written
// \Name\ or \Name=Value\ (for instance \Vol=65535\ at full volume); a backslash that is
// meant as text is written twice.
#pragma once

#include <string>
#include <string_view>

namespace agent {

struct SpokenText {
    std::string text;     // what the balloon shows and the voice says
    double volume = 1.0;  // 0 to 1, from \Vol=0..65535\ (the last one counts)
};

SpokenText ParseSpeechTags(std::string_view raw);

}  // namespace agent
