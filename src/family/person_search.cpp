/*
 * Brings names and queries to a common folded form and finds the persons in whom each typed word
 * occurs. The constructor folds the names once and packs them into a single string, with a list of
 * offsets that says where each person's part begins. Find folds the query the same way, splits it
 * at blanks and tests the persons through Matches. It keeps its last query and result, so a query
 * that begins with the last one only sifts that result again. The names are a snapshot: after a
 * change to the persons a new PersonSearch is needed.
 */
#include "family/person_search.h"

#include <charconv>

#include "family/text_encoding.h"

namespace {

// The letters U+00C0 to U+017F stand for without their marks; "" keeps the letter.
constexpr const char* kLatinFolds[] = {
    // U+00C0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  //
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",  //
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  //
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",   //
    // U+0100
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",    //
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",    //
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",    //
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",  //
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",    //
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",  //
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",    //
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s"};
// The table is indexed by code - 0xC0, so a dropped or added entry would shift the letters after
// it. U+00E9 (é) is entry 41, an "e".
static_assert(std::size(kLatinFolds) == 0x180 - 0xC0);

// A call from inside this namespace finds this function before the global one of text_encoding.h.
// It checks no ranges and counts on code points decoded from valid UTF-8.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one code point of valid UTF-8 at `at` and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // The lead byte alone gives the length: for C3 A9 it is 2, and the code point is (0x03 << 6) |
    // 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    for (int i = 1; i < length && at + static_cast<std::size_t>(i) < text.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

// The order of the tests matters: a "" entry in the table fails its test and falls through to the
// last branch, which keeps the character, as for U+00D7 (×). One character may become none, one or
// two letters.
void AppendFolded(std::string& out, char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c >= 0x300 && c <= 0x36F) {
        // A combining mark (older files keep letters and marks apart): left out.
    } else if (c >= 0xC0 && c < 0x180 && *kLatinFolds[c - 0xC0] != '\0') {
        out.append(kLatinFolds[c - 0xC0]);
    } else if ((c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) {
        AppendUtf8(out, c + 0x20);  // Greek and Cyrillic capitals
    } else if (c >= 0x400 && c <= 0x40F) {
        // These capitals lie 0x50 before their small letters, not 0x20: U+0401 (Ё) becomes U+0451
        // (ё).
        AppendUtf8(out, c + 0x50);
    } else {
        AppendUtf8(out, c);
    }
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> Words(const std::string& folded) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < folded.size()) {
        // With no blank left, find gives npos and min turns it into the end of the text. Blanks in
        // a row give empty pieces, which are skipped: "ann  12" yields "ann" and "12".
        const std::size_t end = std::min(folded.find(' ', at), folded.size());
        if (end > at) {
            words.push_back(folded.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (IsAscii(text)) {  // most names: no decoding needed
        for (const char c : text) {
            // Has to fold ASCII exactly as AppendFolded does, or a name with an accent elsewhere
            // in it would compare differently.
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        return out;
    }
    // Makes the bytes valid UTF-8 first, as NextCodePoint requires.
    const std::string decoded = DecodeForDisplay(text);
    for (std::size_t at = 0; at < decoded.size();) {
        AppendFolded(out, NextCodePoint(decoded, at));
    }
    return out;
}

PersonSearch::PersonSearch(const PersonArray& persons) {
    m_starts.reserve(persons.size() + 1);
    m_numbers.reserve(persons.size());
    for (const CPerson& person : persons) {
        m_starts.push_back(static_cast<std::uint32_t>(m_names.size()));
        m_names += FoldForSearch(person.m_firstName);
        m_names.push_back('\0');
        m_names += FoldForSearch(person.m_lastName);
        m_names.push_back('\0');
        m_numbers.push_back(person.m_number);
    }
    // One offset more than there are persons, so that Matches can take the next start as the end
    // for the last person too. Ann Lee and Bo Li give the offsets 0, 8 and 14.
    m_starts.push_back(static_cast<std::uint32_t>(m_names.size()));
}

bool PersonSearch::Matches(std::size_t person, const std::vector<std::string>& words) const {
    // The two names with their 0 bytes: no word holds a 0 byte, so none matches across them.
    const std::string_view names(m_names.data() + m_starts[person],
                                 m_starts[person + 1] - m_starts[person]);
    char digits[16];
    // The longest 32-bit number, -2147483648, has 11 characters, so the buffer is large enough.
    // to_chars writes no closing 0 byte; the length comes from the pointer it returns.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), m_numbers[person]);
    const std::string_view number(digits, static_cast<std::size_t>(written.ptr - digits));
    // Words may match in different places: "lee 12" finds a Lee whose number is 3120. An empty
    // list of words matches everybody.
    for (const std::string& word : words) {
        if (names.find(word) == std::string_view::npos &&
            number.find(word) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

const std::vector<std::size_t>& PersonSearch::Find(std::string_view query) {
    const std::string folded = FoldForSearch(query);
    const std::vector<std::string> words = Words(folded);
    // Typing on only takes matches away: a word grows or a word is added.
    const bool narrower = m_hasLast && folded.starts_with(m_lastQuery);
    // Collected apart from m_found, which the narrower search is still reading. Both loops go
    // upwards, which keeps the positions ascending.
    std::vector<std::size_t> found;
    if (narrower) {
        for (const std::size_t person : m_found) {
            if (Matches(person, words)) {
                found.push_back(person);
            }
        }
    } else {
        for (std::size_t person = 0; person < m_numbers.size(); ++person) {
            if (words.empty() || Matches(person, words)) {
                found.push_back(person);
            }
        }
    }
    m_found = std::move(found);
    m_lastQuery = folded;
    // Tells a blank last query from no query at all. Without it the first query would count as
    // narrower than the empty m_lastQuery and search an empty m_found.
    m_hasLast = true;
    return m_found;
}
