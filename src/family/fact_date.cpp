/*
 * Turns a GEDCOM date value into a qualifier, a calendar and a first and last day on the Gregorian
 * calendar, packed as yyyymmdd. ReadFactDate splits the value into words, takes the qualifier from
 * the first and passes one or two word ranges to ReadOneDate, which finds calendar, era, year,
 * month and day and returns a Span. Julian dates go through a day number to become Gregorian;
 * Hebrew and French Republican ones keep just their year. A part that can't be read leaves its
 * days at 0, while the text is kept whole.
 */
#include "family/fact_date.h"

#include <array>
#include <optional>
#include <vector>

#include "base/number_parse.h"
#include "family/date_words.h"

namespace {

// 1900 has a 29 February in the Julian calendar but not in the Gregorian; 2000 has one in both.
// Year 0, which stands for 1 B.C., is a leap year in both.
bool Leap(int year, DateCalendar calendar) {
    if (calendar == DateCalendar::Julian) {
        return year % 4 == 0;
    }
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The table has 12 entries, so month must be 1 to 12. ReadOneDate returns for the calendars with
// 13 months before it gets here.
int DaysInMonth(int year, int month, DateCalendar calendar) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && Leap(year, calendar) ? 29 : kDays[month - 1];
}

// The month's number in its calendar, 0 for none. Hebrew months count from Tishri (13 of
// them, Adar Sheni the 7th); French Republican ones from Vendémiaire (the 13th are the
// complementary days).
int MonthOf(std::string_view word, DateCalendar calendar) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static constexpr std::array<std::string_view, 13> kHebrew = {
        "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
    static constexpr std::array<std::string_view, 13> kFrench = {
        "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
        "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    // Takes either array size, 12 or 13 names. The position plus one is the month, so the order of
    // the tables matters: "MAR" at index 2 gives 3.
    const auto find = [&](const auto& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (IsDateWord(word, names[i])) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    };
    switch (calendar) {
        case DateCalendar::Hebrew:
            return find(kHebrew);
        case DateCalendar::FrenchRepublican:
            return find(kFrench);
        default:
            return find(kMonths);
    }
}

// The day number of a Julian calendar date, and the Gregorian date of a day number.
std::int64_t JulianDay(int year, int month, int day) {
    // Counts the year from March, so the leap day falls at its end: January and February get a = 1
    // and belong to the year before. 4 October 1582 has a = 0, y = 6382, m = 7 and gives 4 + 214 +
    // 2329430 + 1595 - 32083 = 2299160.
    const std::int64_t a = (14 - month) / 12;
    const std::int64_t y = year + 4800 - a;
    const std::int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

// Peels off centuries (b), then years (d), then months from March (m). Day number 2299160 gives b
// = 63, d = 82, e = 227 and m = 7, which is 14 October 1582, ten days on from the Julian 4
// October. For m of 10 or 11 the last terms move January and February into the next year.
void GregorianOf(std::int64_t jdn, int& year, int& month, int& day) {
    const std::int64_t a = jdn + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    month = static_cast<int>(m + 3 - 12 * (m / 10));
    year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

// yyyymmdd, which orders as the days do, before year 1 too (never 0: mmdd is at least 101).
std::int32_t Packed(int year, int month, int day) {
    // 15 March 44 B.C. is year -43 and packs to -429685, below 1 January of the next year at
    // -419899. Adding month and day, not subtracting them, keeps the order within a negative year.
    return year * 10000 + month * 100 + day;
}

// The first and last day of one date on the Gregorian calendar.
struct Span {
    // Both days are packed and both belong to the span; a full date has the same value in each.
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// One date: [calendar] [[day] month] year[/yy] [B.C.|BCE].
std::optional<Span> ReadOneDate(std::vector<std::string_view> words, DateCalendar& calendar) {
    // Set before anything can fail, so the caller gets a calendar even for a date that can't be
    // read, and whatever it passed in is overwritten.
    calendar = DateCalendar::Gregorian;
    if (!words.empty()) {
        const std::string_view first = words.front();
        const struct {
            std::string_view escape;
            std::string_view word;
            DateCalendar calendar;
        } kCalendars[] = {{"@#DGREGORIAN@", "GREGORIAN", DateCalendar::Gregorian},
                          {"@#DJULIAN@", "JULIAN", DateCalendar::Julian},
                          {"@#DHEBREW@", "HEBREW", DateCalendar::Hebrew},
                          {"@#DFRENCH", "FRENCH_R", DateCalendar::FrenchRepublican},
                          {"@#DROMAN@", "ROMAN", DateCalendar::Other},
                          {"@#DUNKNOWN@", "UNKNOWN", DateCalendar::Other}};
        // Accepts the escape and the plain word alike. The matched word is taken off so that day,
        // month and year are what remains.
        for (const auto& known : kCalendars) {
            if (IsDateWord(first, known.escape) || IsDateWord(first, known.word)) {
                calendar = known.calendar;
                words.erase(words.begin());
                // "@#DFRENCH R@" is two words.
                if (known.calendar == DateCalendar::FrenchRepublican && !words.empty() &&
                    IsDateWord(words.front(), "R@")) {
                    words.erase(words.begin());
                }
                break;
            }
        }
    }
    // The era has to come off before the year is looked for, as the year is taken from the last
    // word.
    bool beforeChrist = false;
    if (!words.empty() && (IsDateWord(words.back(), "B.C.") || IsDateWord(words.back(), "BC") ||
                           IsDateWord(words.back(), "BCE") || IsDateWord(words.back(), "(B.C.)"))) {
        beforeChrist = true;
        words.pop_back();
    }
    // ROMAN and UNKNOWN stop here: the calendar has been reported, but no days are worked out for
    // it.
    if (words.empty() || words.size() > 3 || calendar == DateCalendar::Other) {
        return std::nullopt;
    }
    // A dual year ("1700/01") is read as its first year.
    std::string_view yearWord = words.back();
    if (const std::size_t slash = yearWord.find('/'); slash != std::string_view::npos) {
        yearWord = yearWord.substr(0, slash);
    }
    // The limit keeps the packed value well inside 32 bits: 31 December 99999 is 999991231. A date
    // that ends in its month, such as "15 MAR", fails here because its last word is no year.
    const std::optional<int> parsedYear = ParseNumberInRange<int>(yearWord, 0, 99999);
    if (!parsedYear) {
        return std::nullopt;
    }
    // There is no year 0 in the B.C. count, so 1 B.C. becomes 0 and 44 B.C. becomes -43, which
    // keeps the years consecutive for the leap rule and the day number.
    int year = beforeChrist ? 1 - *parsedYear : *parsedYear;
    int month = 0;
    int day = 0;
    if (words.size() >= 2) {
        // The month is the word before the year, with or without a day in front. An unknown month
        // makes the whole date unreadable; it does not fall back to the year.
        month = MonthOf(words[words.size() - 2], calendar);
        if (month == 0) {
            return std::nullopt;
        }
    }
    if (words.size() == 3) {
        const std::optional<int> parsedDay = ParseNumberInRange<int>(words[0], 1, 31);
        if (!parsedDay) {
            return std::nullopt;
        }
        day = *parsedDay;
    }
    if (calendar == DateCalendar::Hebrew || calendar == DateCalendar::FrenchRepublican) {
        // Only the year carries over, to the Gregorian year the calendar's year begins in
        // (Tishri in September or October; Vendémiaire on 22 September 1792 for year I).
        const int gregorian = calendar == DateCalendar::Hebrew ? year - 3761 : year + 1791;
        // The calendar's year runs over into the next Gregorian one, so the span covers both in
        // full: Hebrew 5784 gives 20230101 to 20241231. A month or day was checked above but does
        // not narrow it.
        return Span{Packed(gregorian, 1, 1), Packed(gregorian + 1, 12, 31)};
    }
    // A missing month or day widens the span: "1900" gives 19000101 to 19001231, and "FEB 1900"
    // gives 19000201 to 19000228.
    const int firstMonth = month == 0 ? 1 : month;
    const int lastMonth = month == 0 ? 12 : month;
    const int firstDay = day == 0 ? 1 : day;
    const int lastDay = day == 0 ? DaysInMonth(year, lastMonth, calendar) : day;
    // Judged by the date's own calendar, before converting: 29 February 1900 is refused as
    // Gregorian but accepted as Julian, where it becomes 13 March 1900.
    if (day > DaysInMonth(year, firstMonth, calendar)) {
        return std::nullopt;
    }
    if (calendar == DateCalendar::Julian) {
        int y = 0;
        int m = 0;
        int d = 0;
        // Both ends are converted, since a Julian year does not start on 1 January here: Julian
        // 1700 becomes 17000111 to 17010111.
        GregorianOf(JulianDay(year, firstMonth, firstDay), y, m, d);
        const std::int32_t first = Packed(y, m, d);
        GregorianOf(JulianDay(year, lastMonth, lastDay), y, m, d);
        return Span{first, Packed(y, m, d)};
    }
    return Span{Packed(year, firstMonth, firstDay), Packed(year, lastMonth, lastDay)};
}

}  // namespace

FactDate ReadFactDate(std::string_view value) {
    FactDate date;
    // Copied before the phrase is cut off below, so the text keeps its parentheses.
    date.text = std::string(value);
    // A phrase in parentheses: the text itself, no day (GEDCOM 5.5.1's date phrase, and an
    // interpreted date's explanation).
    if (const std::size_t open = value.find('('); open != std::string_view::npos) {
        value = value.substr(0, open);
    }
    std::vector<std::string_view> words = DateWords(value);
    if (words.empty()) {
        return date;
    }
    const auto rest = [&](std::size_t from, std::size_t to) {
        return std::vector<std::string_view>(words.begin() + static_cast<std::ptrdiff_t>(from),
                                             words.begin() + static_cast<std::ptrdiff_t>(to));
    };
    // Starts after the head word and returns words.size() when nothing matches, so that rest() up
    // to the result then takes in all the remaining words.
    const auto find = [&](std::string_view upper) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (IsDateWord(words[i], upper)) {
                return i;
            }
        }
        return words.size();
    };
    DateCalendar calendar = DateCalendar::Gregorian;
    std::optional<Span> first;
    std::optional<Span> second;
    const std::string_view head = words.front();
    if (IsDateWord(head, "BET") || IsDateWord(head, "BETWEEN")) {
        const std::size_t and_ = find("AND");
        date.qualifier = DateQualifier::Between;
        first = ReadOneDate(rest(1, and_), calendar);
        // The second date names its own calendar and is Gregorian if it names none. It gets a
        // separate variable so that date.calendar stays the first date's.
        DateCalendar secondCalendar = calendar;
        if (and_ < words.size()) {
            second = ReadOneDate(rest(and_ + 1, words.size()), secondCalendar);
        }
        // The outer ends are kept: "BET 1900 AND 1910" gives 19000101 and 19101231. Without AND,
        // or with an unreadable part, that side is 0.
        date.first = first ? first->first : 0;
        date.last = second ? second->last : 0;
    } else if (IsDateWord(head, "FROM")) {
        const std::size_t to = find("TO");
        // A FROM without TO is an open period: its last day is 0.
        date.qualifier = to < words.size() ? DateQualifier::FromTo : DateQualifier::From;
        first = ReadOneDate(rest(1, to), calendar);
        DateCalendar secondCalendar = calendar;
        if (to < words.size()) {
            second = ReadOneDate(rest(to + 1, words.size()), secondCalendar);
        }
        date.first = first ? first->first : 0;
        date.last = second ? second->last : 0;
    } else if (IsDateWord(head, "TO")) {
        date.qualifier = DateQualifier::To;
        first = ReadOneDate(rest(1, words.size()), calendar);
        date.last = first ? first->last : 0;
    } else if (IsDateWord(head, "BEF")) {
        date.qualifier = DateQualifier::Before;
        first = ReadOneDate(rest(1, words.size()), calendar);
        date.last = first ? first->last : 0;
    } else if (IsDateWord(head, "AFT")) {
        date.qualifier = DateQualifier::After;
        first = ReadOneDate(rest(1, words.size()), calendar);
        date.first = first ? first->first : 0;
    } else {
        const struct {
            std::string_view word;
            DateQualifier qualifier;
        } kApproximate[] = {{"ABT", DateQualifier::About},
                            {"CAL", DateQualifier::Calculated},
                            {"EST", DateQualifier::Estimated},
                            {"INT", DateQualifier::Interpreted}};
        // Stays 0 when no qualifier matches, so a plain date is read from its first word. "ABT
        // 1900" is read from the second and keeps the full span of 1900; the approximation shows
        // in the qualifier alone.
        std::size_t from = 0;
        for (const auto& known : kApproximate) {
            if (IsDateWord(head, known.word)) {
                date.qualifier = known.qualifier;
                from = 1;
            }
        }
        first = ReadOneDate(rest(from, words.size()), calendar);
        if (first) {
            date.first = first->first;
            date.last = first->last;
        }
    }
    // Recorded even when the days are 0, so an unreadable date still tells which calendar it
    // named.
    date.calendar = calendar;
    return date;
}

std::string_view QualifierWord(DateQualifier qualifier) {
    switch (qualifier) {
        case DateQualifier::None:
            return "";
        case DateQualifier::About:
            return "ABT";
        case DateQualifier::Calculated:
            return "CAL";
        case DateQualifier::Estimated:
            return "EST";
        case DateQualifier::Before:
            return "BEF";
        case DateQualifier::After:
            return "AFT";
        case DateQualifier::Between:
            return "BET";
        case DateQualifier::From:
            return "FROM";
        case DateQualifier::To:
            return "TO";
        case DateQualifier::FromTo:
            // The same word as for From, so the word alone does not tell the two apart; a caller
            // that writes the second date has to look at the qualifier.
            return "FROM";
        case DateQualifier::Interpreted:
            return "INT";
    }
    return "";
}

std::string_view CalendarName(DateCalendar calendar) {
    switch (calendar) {
        case DateCalendar::Gregorian:
            return "gregorian";
        case DateCalendar::Julian:
            return "julian";
        case DateCalendar::Hebrew:
            return "hebrew";
        case DateCalendar::FrenchRepublican:
            return "french_r";
        // Covers both ROMAN and UNKNOWN, which ReadOneDate does not keep apart.
        case DateCalendar::Other:
            return "other";
    }
    return "other";
}
