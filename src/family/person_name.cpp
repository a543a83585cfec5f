#include "family/person_name.h"

#include "family/text_encoding.h"

namespace {

// One blank between words, none at either end.
std::string Tidy(const std::string& text) {
    std::string tidy;
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) {
            continue;
        }
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
    }
    return tidy;
}

}  // namespace

std::string DisplayName(const CPerson& person) {
    return Tidy(DecodeForDisplay(person.m_firstName + " " + person.m_lastName));
}

namespace {

// Hebrew to Arabic Extended, their presentation forms, and the right-to-left scripts beyond
// the first plane (Cypriot to Old Turkic, Adlam, Arabic mathematical letters).
bool IsRightToLeft(char32_t code) {
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
           (code >= 0x1E800 && code <= 0x1EFFF);
}

bool HoldsRightToLeft(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        if (IsRightToLeft(code)) {
            return true;
        }
        i += static_cast<std::size_t>(length);
    }
    return false;
}

}  // namespace

std::string Isolated(const std::string& name) {
    return HoldsRightToLeft(name) ? "\u2068" + name + "\u2069" : name;
}
