/*
 * Turns the text of a character file into a CharacterLook, or into a failure that names the line
 * when one line is at fault. ParseCharacterFile checks the total size, then takes one trimmed line
 * at a time: the header first, then Key=Value pairs, whose values go to the small parsers above
 * it. It stops at the first bad line, and once the text is used up it checks that the required
 * keys were seen.
 */
#include "agent/character_file.h"

#include <algorithm>

#include "base/number_parse.h"

namespace agent {

namespace {

constexpr std::string_view kHeader = "VelkaroCharacter 1";
constexpr int kMinSide = 48;
constexpr int kMaxSide = 400;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // The carriage return is cut only at the end, so files with CRLF line ends read like those
    // with LF.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    return ParseSizeInRange(text, kMinSide, kMaxSide, width, height);
}

bool ParseColour(std::string_view text, std::uint32_t& colour) {
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    colour = 0;
    for (const char c : text.substr(1)) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        // Six digits fill 24 bits, so this cannot overflow: "#ff8000" gives 0xff8000. A bad digit
        // leaves a partial colour behind, which the caller drops by failing.
        colour = colour * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Empty items are dropped: "Wave, ,Nod," gives "Wave" and "Nod".
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        if (!item.empty()) {
            items.emplace_back(item);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace

// The match is exact, case included: "wave" does not find "Wave".
bool CharacterLook::HasAnimation(std::string_view animation) const {
    return std::find(animations.begin(), animations.end(), animation) != animations.end();
}

Outcome<CharacterLook> ParseCharacterFile(std::string_view text) {
    CharacterLook look;
    if (text.size() > kMaxCharacterFileBytes) {
        return Fail("the file is larger than a character file can be");
    }
    bool haveName = false, haveSize = false, haveBody = false, haveSkin = false, haveSash = false;
    int lineNumber = 0;
    bool first = true;
    while (!text.empty() || first) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = Trim(text.substr(0, newline));
        // Without the npos case, newline + 1 would wrap to 0, nothing would be removed and the
        // loop would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber);
        if (first) {
            first = false;
            if (line != kHeader) {
                return Fail(
                    "not a character file (it must start with \"" + std::string(kHeader) + "\")",
                    where);
            }
            continue;
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The first equals sign splits the line, so "Name=A=B" gives the name "A=B".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return Fail("expected Key=Value", where);
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        // Stays true for an unknown key, which is thus ignored, and for Animations, which may be
        // empty or absent.
        bool good = true;
        if (key == "Name") {
            look.name = value;
            // A repeated key overwrites the earlier value. A bad one fails at once, so a flag once
            // set is still true at the final check.
            good = haveName = !value.empty();
        } else if (key == "Size") {
            good = haveSize = ParseSize(value, look.width, look.height);
        } else if (key == "Body") {
            good = haveBody = ParseColour(value, look.body);
        } else if (key == "Skin") {
            good = haveSkin = ParseColour(value, look.skin);
        } else if (key == "Sash") {
            good = haveSash = ParseColour(value, look.sash);
        } else if (key == "Animations") {
            look.animations = SplitList(value);
        }
        if (!good) {
            return Fail("bad value for " + std::string(key) + ": \"" + std::string(value) + "\"",
                        where);
        }
    }
    const struct {
        bool present;
        const char* key;
    } required[] = {{haveName, "Name"},
                    {haveSize, "Size"},
                    {haveBody, "Body"},
                    {haveSkin, "Skin"},
                    {haveSash, "Sash"}};
    // Only the first missing key in table order is reported, without a line.
    for (const auto& r : required) {
        if (!r.present) {
            return Fail(std::string("no ") + r.key + " given");
        }
    }
    return look;
}

}  // namespace agent
