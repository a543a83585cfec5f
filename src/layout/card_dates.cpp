/*
 * Writes the dates of a person's card, either as the record stores them or as a reader of the
 * card's language would put them. A stored date is split at its slashes into a year, a month or
 * word, and a day, and the words come from one table per language. Text that does not fit this
 * shape comes back trimmed instead of being dropped. The card line then puts each wanted date
 * behind its word for born or died; stored dates in English take a short path without tables or
 * decoding.
 */
#include "layout/card_dates.h"

#include <array>

#include "base/number_parse.h"
#include "family/text_encoding.h"

namespace {

// The views point at string literals, which last as long as the program; words built at run time
// would need an owner elsewhere.
struct DateWords {
    // Born and died, for a man, a woman and anyone else (only French tells them apart).
    std::array<std::string_view, 3> born;
    std::array<std::string_view, 3> died;
    std::array<std::string_view, 12> months;
    // The day before the month: "9 Nov", "9. Nov.".
    std::string_view dayMark;
    // Around a year: "about 1880", "before 1880", "after 1880", "by 1910" (the end of a range
    // whose start the record does not keep), "from 1900".
    std::string_view about;
    std::string_view before;
    std::string_view after;
    std::string_view by;
    std::string_view from;
};

// The tables are built once and stay, so callers may keep the reference. English leaves the switch
// by its break, so a value outside the enumeration gets the English words too.
const DateWords& WordsOf(Language language) {
    static const DateWords kEnglish{
        {"b.", "b.", "b."},
        {"d.", "d.", "d."},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        "",
        "about",
        "before",
        "after",
        "by",
        "from"};
    static const DateWords kGerman{{"geb.", "geb.", "geb."},
                                   {"gest.", "gest.", "gest."},
                                   {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.",
                                    "Sept.", "Okt.", "Nov.", "Dez."},
                                   ".",
                                   "um",
                                   "vor",
                                   "nach",
                                   "bis",
                                   "ab"};
    static const DateWords kFrench{{"né", "née", "né(e)"},
                                   {"décédé", "décédée", "décédé(e)"},
                                   {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.",
                                    "août", "sept.", "oct.", "nov.", "déc."},
                                   "",
                                   "vers",
                                   "avant",
                                   "après",
                                   "jusqu'en",
                                   "depuis"};
    static const DateWords kSpanish{{"n.", "n.", "n."},
                                    {"f.", "f.", "f."},
                                    {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.",
                                     "sept.", "oct.", "nov.", "dic."},
                                    "",
                                    "hacia",
                                    "antes de",
                                    "después de",
                                    "hasta",
                                    "desde"};
    switch (language) {
        case Language::German:
            return kGerman;
        case Language::French:
            return kFrench;
        case Language::Spanish:
            return kSpanish;
        case Language::English:
            break;
    }
    return kEnglish;
}

// The index into `born` and `died`: 0 for exactly "M", 1 for exactly "F", 2 for anything else, an
// empty field included. French then writes "né", "née" or "né(e)".
std::size_t SexIndex(const std::string& gender) {
    return gender == "M" ? 0 : gender == "F" ? 1 : 2;
}

// Narrows the view without copying, so the result must not outlive the caller's text. Tabs stay,
// and text of blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string Joined(std::string_view a, std::string_view b) {
    std::string text(a);
    text += ' ';
    text += b;
    return text;
}

}  // namespace

std::string ReadableDate(std::string_view stored, Language language) {
    const std::string_view whole = Trimmed(stored);
    const std::size_t firstSlash = whole.find('/');
    if (firstSlash == std::string_view::npos) {
        return std::string(whole);
    }
    const std::string_view year = Trimmed(whole.substr(0, firstSlash));
    std::string_view rest = whole.substr(firstSlash + 1);
    const std::size_t secondSlash = rest.find('/');
    // Without a second slash the count is npos, which takes all that is left: "1841/11" gives the
    // month "11" and no day.
    const std::string_view middle = Trimmed(rest.substr(0, secondSlash));
    const std::string_view last = secondSlash == std::string_view::npos
                                      ? std::string_view()
                                      : Trimmed(rest.substr(secondSlash + 1));
    // The length is checked as well as the value. The year is later written from its own text, not
    // from the parsed number, so its digits stay as stored.
    if (year.empty() || year.size() > 4 || !ParseNumberInRange(year, 0, 9999)) {
        return std::string(whole);
    }
    const DateWords& words = WordsOf(language);
    // A year alone, as in "1960//", is written as it is. A day without its month, as in
    // "1960//09", has no readable form here, so the stored text stays.
    if (middle.empty()) {
        return last.empty() ? std::string(year) : std::string(whole);
    }
    if (const std::optional<int> month = ParseNumberInRange(middle, 1, 12)) {
        // Months count from 1 and the table from 0: "11" reads months[10], "Nov".
        const std::string monthYear =
            Joined(words.months[static_cast<std::size_t>(*month - 1)], year);
        if (last.empty()) {
            return monthYear;
        }
        const std::optional<int> day = ParseNumberInRange(last, 1, 31);
        // A third part that is no day gives back the whole text, not just month and year, so the
        // odd part stays visible.
        if (!day) {
            return std::string(whole);
        }
        // Going through the number drops the leading zero: "09" becomes "9", or "9." in German,
        // before the month.
        return Joined(std::to_string(*day) + std::string(words.dayMark), monthYear);
    }
    // The import keeps a date's first word where a month was not: "ABT 1880" is "1880/ABT/",
    // "FROM 1900" is "1900/FRO/", and a range keeps its end year with the word before it.
    if (middle == "ABT" || middle == "EST" || middle == "CAL") {
        return Joined(words.about, year);
    }
    if (middle == "BEF") {
        return Joined(words.before, year);
    }
    if (middle == "AFT") {
        return Joined(words.after, year);
    }
    if (middle == "AND" || middle == "TO") {
        return Joined(words.by, year);
    }
    if (middle == "FRO") {
        return Joined(words.from, year);
    }
    return std::string(whole);
}

std::string CardDateLine(const CPerson& person, const C3DFilterDialogValue& settings) {
    const Language language = settings.m_labelLanguage;
    const bool readable = settings.m_readableDates;
    // This path neither decodes nor trims, and it keeps the word for an empty date: a missing
    // birth date gives "b. " with nothing behind it.
    if (language == Language::English && !readable) {
        // The record's bytes as they are, as the line has always been.
        if (settings.m_bShowBirthDate && settings.m_bShowDeathDate) {
            return "b. " + person.m_birthDate + " d. " + person.m_deathDate;
        }
        if (settings.m_bShowBirthDate) {
            return "b. " + person.m_birthDate;
        }
        if (settings.m_bShowDeathDate) {
            return "d. " + person.m_deathDate;
        }
        return " ";
    }
    // The words are UTF-8, so an older file's Windows-1252 date becomes UTF-8 beside them.
    const DateWords& words = WordsOf(language);
    const std::size_t sex = SexIndex(person.m_gender);
    std::string line;
    const auto add = [&](std::string_view word, const std::string& date) {
        // Decoding comes first because ReadableDate joins pieces of this text with UTF-8 words in
        // one string.
        const std::string text = DecodeForDisplay(date);
        const std::string shown = readable ? ReadableDate(text, language) : text;
        // Stored dates keep their word even when empty, as on the English path above.
        if (readable && shown.empty()) {
            return;  // no "d." with nothing after it
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
        line += ' ';
        line += shown;
    };
    if (settings.m_bShowBirthDate) {
        add(words.born[sex], person.m_birthDate);
    }
    if (settings.m_bShowDeathDate) {
        add(words.died[sex], person.m_deathDate);
    }
    return line.empty() ? std::string(" ") : line;
}
