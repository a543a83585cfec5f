// Letters A to Z as a to z, every other byte as it is: file names and the words of GEDCOM
// files compared ignoring case, whatever their encoding.
#pragma once

#include <string>
#include <string_view>

inline std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lowered;
}
