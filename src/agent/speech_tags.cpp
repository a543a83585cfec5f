/*
 * Copies the text in one pass from left to right, dropping tags as it meets them and keeping the
 * volume of the last valid Vol tag.
 */
#include "agent/speech_tags.h"

#include <algorithm>
#include <cctype>

namespace agent {

namespace {

constexpr long kFullVolume = 65535;

bool IsTagName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

// A whole number of at most nine digits; -1 when the value is not one.
long ParseCount(std::string_view value) {
    // Nine digits at most keep the sum within a 32-bit long.
    if (value.empty() || value.size() > 9) {
        return -1;
    }
    long count = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return -1;
        }
        count = count * 10 + (c - '0');
    }
    return count;
}

}  // namespace

SpokenText ParseSpeechTags(std::string_view raw) {
    SpokenText spoken;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] != '\\') {
            spoken.text += raw[i++];
            continue;
        }
        // Must come before the search for a tag: otherwise each of the two backslashes would be
        // kept as a lone one.
        if (i + 1 < raw.size() && raw[i + 1] == '\\') {
            spoken.text += '\\';
            i += 2;
            continue;
        }
        // Without a closing backslash the tag stays empty, which IsTagName refuses, so the
        // backslash becomes text.
        const std::size_t end = raw.find('\\', i + 1);
        const std::string_view tag =
            end == std::string_view::npos ? std::string_view() : raw.substr(i + 1, end - i - 1);
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        if (!IsTagName(name)) {
            // Not a tag: a lone backslash is text.
            spoken.text += raw[i++];
            continue;
        }
        if (name == "Vol" && equals != std::string_view::npos) {
            const long volume = ParseCount(tag.substr(equals + 1));
            if (volume >= 0) {
                // Larger values are capped: 70000 counts as 65535 and gives 1.0. A value that is
                // not a number leaves the volume as it was.
                spoken.volume = static_cast<double>(std::min(volume, kFullVolume)) / kFullVolume;
            }
        }
        // Every tag with a name made of letters is dropped, known or not: "a\Foo\b" becomes "ab".
        i = end + 1;
    }
    return spoken;
}

}  // namespace agent
