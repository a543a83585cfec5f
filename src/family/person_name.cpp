/*
 * Turns a person's stored names into text for a line of output and keeps that text from reordering
 * its surroundings. DisplayName joins and decodes the names before it tidies the blanks. Isolated
 * reads the UTF-8 by hand and adds its marks only where it meets a right-to-left letter;
 * WithoutBidiControls copies the text and leaves the control characters out. No state is shared.
 * Text that needs both must be stripped before it is isolated, because stripping would take the
 * isolating marks off again.
 */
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
    // Decoding sees both names at once, so a byte in either that is not valid UTF-8 makes the pair
    // read as Windows-1252. Where one name is empty, Tidy removes the joining blank.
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
        // D7 93: the mask 0x7F >> 2 = 0x1F leaves 0x17, and the loop makes that (0x17 << 6) | 0x13
        // = 0x5D3, a Hebrew letter.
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

std::string WithoutBidiControls(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // U+202A..U+202E are E2 80 AA..AE in UTF-8, U+2066..U+2069 are E2 81 A6..A9.
        if (i + 2 < text.size() && text[i] == '\xE2') {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if ((second == 0x80 && third >= 0xAA && third <= 0xAE) ||
                (second == 0x81 && third >= 0xA6 && third <= 0xA9)) {
                // Two here and one from the loop's own step pass over all three bytes.
                i += 2;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}
