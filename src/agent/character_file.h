// The character file: a small text file that describes how a guide character looks and which
// named animations it has. The first line is "VelkaroCharacter 1"; then one "Key=Value" a line:
//   Name=Genie
//   Size=120x150          the figure's width and height in pixels (48 to 400 each)
//   Body=#2f6fd0          colours as #rrggbb: body, skin, sash
//   Skin=#86b8ff
//   Sash=#f2c230
//   Animations=GestureRight,GestureDown,GestureLeft
// Blank lines and lines starting with '#' are left out; unknown keys are allowed (later
// versions may add some).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace agent {

struct CharacterLook {
    std::string name;
    int width = 0;
    int height = 0;
    std::uint32_t body = 0;  // 0xRRGGBB
    std::uint32_t skin = 0;
    std::uint32_t sash = 0;
    std::vector<std::string> animations;

    bool HasAnimation(std::string_view animation) const;
};

// Files larger than this are refused unread.
constexpr std::size_t kMaxCharacterFileBytes = 64 * 1024;

// Reads the text of a character file; fails, naming the line, when the text is not a
// character description.
Outcome<CharacterLook> ParseCharacterFile(std::string_view text);

}  // namespace agent
