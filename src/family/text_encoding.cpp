/*
 * Converts text between 8-bit character sets, UTF-16 and UTF-8. The conversions work out one code
 * point at a time and hand it to AppendUtf8, which alone writes the encoded bytes and replaces
 * values that UTF-8 cannot carry. IsValidUtf8 decides for DecodeForDisplay whether stored bytes
 * need converting at all. No state is kept between calls, and bad input gives replacement
 * characters or another reading of the bytes, not an error.
 */
#include "family/text_encoding.h"

#include <cstdint>
#include <vector>

namespace {

// Written for surrogates and values beyond U+10FFFF, for bytes ANSEL leaves undefined and for half
// a UTF-16 unit.
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined map to the C1 controls
// of the same value, as web browsers do.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ANSEL spacing characters 0xA0 to 0xCF (0 = undefined), with the GEDCOM additions
// 0xBE and 0xBF (boxes) and 0xCF (sharp s).
constexpr char16_t kAnselSpacing[48] = {
    0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,  // A0-A7
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,       // A8-AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0-B7
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8-BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0-C7
    0x20AC, 0,      0,      0,      0,      0,      0,      0x00DF,  // C8-CF
};

// ANSEL combining marks 0xE0 to 0xFE (0 = undefined).
constexpr char16_t kAnselCombining[31] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,          // F8-FE
};

bool IsAscii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Bad values are replaced before anything is written, so what is appended is valid UTF-8;
// Utf16ToUtf8 relies on this for lone surrogates. U+20AC takes the third branch and becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Strict: overlong forms, surrogates and values beyond U+10FFFF are refused as well as broken
// sequences. Empty text is valid.
bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        char32_t minimum = 0;
        char32_t value = 0;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII, and F5
        // upwards because they lie beyond U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
            value = lead & 0x07;
        } else {
            return false;
        }
        // Has to come before the loop, which reads length - 1 bytes after the lead without looking
        // at the end.
        if (end - p < length) {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            value = (value << 6) | (p[i] & 0x3F);
        }
        // The lead byte cannot rule out these cases. E0 80 AF gives 0x2F, below the minimum 0x800;
        // ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return false;
        }
        p += length;
    }
    return true;
}

// The text is judged as a whole: one invalid sequence makes all of it read as Windows-1252, even
// parts that would be valid UTF-8 by themselves. The result is valid UTF-8, so decoding it again
// changes nothing.
std::string DecodeForDisplay(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Only these 32 bytes need the table: 0x80 becomes U+20AC. The others have the same value
        // in Unicode, so 0xE4 becomes U+00E4, written as C3 A4.
        if (byte >= 0x80 && byte < 0xA0) {
            AppendUtf8(out, kWindows1252High[byte - 0x80]);
        } else {
            AppendUtf8(out, byte);
        }
    }
    return out;
}

std::string AnselToUtf8(std::string_view bytes) {
    // ASCII bytes mean the same in ANSEL and in UTF-8.
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    // Marks read but not yet written, in the order of the file; a letter may have several.
    std::vector<char32_t> pendingMarks;
    const auto flushMarks = [&] {
        for (const char32_t mark : pendingMarks) {
            AppendUtf8(out, mark);
        }
        pendingMarks.clear();
    };
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xFC and 0xFD have no mark in the table. They fail this test and become U+FFFD below.
        if (byte >= 0xE0 && byte <= 0xFE && kAnselCombining[byte - 0xE0] != 0) {
            pendingMarks.push_back(kAnselCombining[byte - 0xE0]);
            continue;
        }
        char32_t codePoint = kReplacement;
        if (byte < 0x80) {
            codePoint = byte;
        } else if (byte >= 0xA0 && byte <= 0xCF && kAnselSpacing[byte - 0xA0] != 0) {
            codePoint = kAnselSpacing[byte - 0xA0];
        }
        // The letter goes out before its marks: E8 61 becomes "a" and then U+0308, the bytes 61 CC
        // 88. The pair is not joined into the single character U+00E4.
        AppendUtf8(out, codePoint);
        flushMarks();
    }
    // Marks with no letter after them are kept rather than lost.
    flushMarks();
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Reads two bytes, so the caller must make sure that i + 1 is still inside the text.
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        // A high surrogate is joined only with a low one right behind it: D83D DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = 0x1F600. If something else follows, i stays before it and the
        // next pass reads it as a unit of its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
    }
    if (i < bytes.size()) {
        AppendUtf8(out, kReplacement);
    }
    return out;
}
