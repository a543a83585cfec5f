// The words of a GEDCOM date value, as the date readers compare them.
#pragma once

#include <string_view>
#include <vector>

// Whether `word` is `upper` (an upper-case ASCII word), ignoring case. Inline: every date the
// import reads goes through it a dozen times.
inline bool IsDateWord(std::string_view word, std::string_view upper) {
    if (word.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) {
            return false;
        }
    }
    return true;
}
// The text's words, split at blanks and tabs.
std::vector<std::string_view> DateWords(std::string_view text);
