/*
 * Works out the latest day a written date can stand for, either from a GEDCOM value or from the
 * slashed form kept in a person record. GEDCOM values are split into words; the first word picks
 * which part counts, and LatestOfOneDate reads that part as a single date. Both readers finish in
 * Latest, which fills a missing month or day with the end of the year or month. Where the text
 * allows no upper bound or cannot be read, the result is empty, not a guess.
 */
#include "family/life_dates.h"

#include <array>

#include "base/number_parse.h"
#include "family/date_words.h"

namespace {

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
    // The month must be 1 to 12, as it indexes the table.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int MonthOf(std::string_view word) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (IsDateWord(word, kMonths[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    // Zero doubles as "no month", which Latest reads as the whole year.
    return 0;
}

// The latest day of `year`, of `month` in it (0: none) or that day (0: none).
CalendarDate Latest(int year, int month, int day) {
    if (month < 1 || month > 12) {
        return {year, 12, 31};
    }
    const int last = DaysInMonth(year, month);
    // A day the month lacks falls back to its last day: 31 April becomes 30 April, and day 0 does
    // the same.
    return {year, month, day >= 1 && day <= last ? day : last};
}

CalendarDate YearsLater(CalendarDate date, int years) {
    date.year += years;
    // Also used with negative years. Without the clamp, 29 February 2000 moved back one year would
    // be 29 February 1999, a day that does not exist.
    date.day = std::min(date.day, DaysInMonth(date.year, date.month));
    return date;
}

// One date: [calendar] [[day] month] year [B.C.].
std::optional<CalendarDate> LatestOfOneDate(std::vector<std::string_view> words) {
    bool julian = false;
    if (!words.empty() &&
        (words.front().starts_with("@#D") || words.front().starts_with("@#d") ||
         IsDateWord(words.front(), "GREGORIAN") || IsDateWord(words.front(), "JULIAN") ||
         IsDateWord(words.front(), "HEBREW") || IsDateWord(words.front(), "FRENCH_R"))) {
        const std::string_view calendar = words.front();
        if (IsDateWord(calendar, "@#DJULIAN@") || IsDateWord(calendar, "JULIAN")) {
            julian = true;
        } else if (!IsDateWord(calendar, "@#DGREGORIAN@") && !IsDateWord(calendar, "GREGORIAN")) {
            return std::nullopt;  // Hebrew, French republican, Roman, unknown
        }
        // Once the calendar is known its word is dropped, so that the rest can be read from the
        // end backwards: year, then month, then day.
        words.erase(words.begin());
    }
    if (words.empty()) {
        return std::nullopt;
    }
    if (IsDateWord(words.back(), "B.C.") || IsDateWord(words.back(), "BC") ||
        IsDateWord(words.back(), "BCE")) {
        return CalendarDate{1, 1, 1};  // before the first year: long ago
    }
    // "1699/00": the year that ended in 1699 by one reckoning, 1700 by the other.
    std::string_view yearText = words.back();
    const std::size_t slash = yearText.find('/');
    const int dual = slash == std::string_view::npos ? 0 : 1;
    yearText = yearText.substr(0, slash);
    // The ceiling is 9998 because `dual` may add one, which gives at most 9999 here.
    const std::optional<int> year = ParseNumberInRange(yearText, 1, 9998);
    if (!year) {
        return std::nullopt;
    }
    int month = 0;
    int day = 0;
    if (words.size() >= 2) {
        month = MonthOf(words[words.size() - 2]);
        if (month == 0) {
            return std::nullopt;  // a word there that is no month
        }
        if (words.size() >= 3) {
            day = ParseNumberInRange(words[words.size() - 3], 1, 31).value_or(0);
            // A bad day or a fourth word rejects the whole date, since a half-understood one could
            // give too early a day.
            if (day == 0 || words.size() > 3) {
                return std::nullopt;
            }
        }
    }
    // With a dual year the month and day are dropped: "10 FEB 1699/00" gives 31 December 1700,
    // which is late enough under either reckoning.
    CalendarDate latest = Latest(*year + dual, dual ? 0 : month, dual ? 0 : day);
    if (julian) {
        // The Julian calendar runs up to 13 days behind: the end of the next month is later.
        latest = latest.month == 12 ? Latest(latest.year + 1, 1, 0)
                                    : Latest(latest.year, latest.month + 1, 0);
    }
    return latest;
}

}  // namespace

CalendarDate CalendarDate::YearsBefore(int years) const {
    return YearsLater(*this, -years);
}

std::optional<CalendarDate> LatestDayOfGedcomDate(std::string_view value) {
    std::vector<std::string_view> words = DateWords(value);
    if (words.empty()) {
        return std::nullopt;
    }
    const std::string_view first = words.front();
    // The words after the first later `word`, or none when it is absent; LatestOfOneDate turns an
    // empty list into no date.
    const auto after = [&](std::string_view word) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (IsDateWord(words[i], word)) {
                return std::vector<std::string_view>(words.begin() + static_cast<long>(i) + 1,
                                                     words.end());
            }
        }
        return std::vector<std::string_view>();
    };
    const std::vector<std::string_view> rest(words.begin() + 1, words.end());
    if (IsDateWord(first, "ABT") || IsDateWord(first, "CAL") || IsDateWord(first, "EST")) {
        const std::optional<CalendarDate> about = LatestOfOneDate(rest);
        // "ABT 1900" is first read as 31 December 1900, then moved to 31 December 1910.
        return about ? std::optional(YearsLater(*about, kAboutYears)) : std::nullopt;
    }
    if (IsDateWord(first, "BEF") || IsDateWord(first, "TO")) {
        // "BEF 1900" gives 31 December 1900, the end of the named year, which errs late.
        return LatestOfOneDate(rest);
    }
    if (IsDateWord(first, "BET")) {
        return LatestOfOneDate(after("AND"));
    }
    if (IsDateWord(first, "FROM")) {
        return LatestOfOneDate(after("TO"));  // none without an end
    }
    if (IsDateWord(first, "INT")) {
        // An interpreted date: the date before its text in brackets.
        std::vector<std::string_view> date;
        for (std::size_t i = 1; i < words.size() && !words[i].starts_with("("); ++i) {
            date.push_back(words[i]);
        }
        return LatestOfOneDate(date);
    }
    // No upper bound follows from "AFT", and a value that opens with a bracket is free text.
    if (IsDateWord(first, "AFT") || first.starts_with("(")) {
        return std::nullopt;
    }
    return LatestOfOneDate(words);
}

std::optional<CalendarDate> LatestDayOfStoredDate(std::string_view text) {
    std::string_view parts[3];
    std::size_t count = 0;
    std::string_view rest = text;
    // At most three parts are taken. "1917/05/29" fills all three, "1880/ABT/" gives "1880", "ABT"
    // and an empty day, and "1880" alone leaves `count` at 1.
    while (count < 3) {
        const std::size_t slash = rest.find('/');
        parts[count++] = rest.substr(0, slash);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    const std::optional<int> year = ParseNumberInRange(parts[0], 1, 9999);
    if (!year) {
        return std::nullopt;
    }
    const std::string_view monthText = count > 1 ? parts[1] : std::string_view();
    // The import leaves a date's first word where the month would be: "ABT 1880" is
    // "1880/ABT/".
    if (IsDateWord(monthText, "ABT") || IsDateWord(monthText, "CAL") ||
        IsDateWord(monthText, "EST")) {
        return YearsLater(Latest(*year, 0, 0), kAboutYears);
    }
    if (IsDateWord(monthText, "BEF") || IsDateWord(monthText, "AND") ||
        IsDateWord(monthText, "TO")) {
        return Latest(*year, 0, 0);  // before the year's end, or a range ending in it
    }
    // Numbers up to 99 pass, so a month such as 00 or 13 does not lose the year; it counts as no
    // month below.
    if (!monthText.empty() && !ParseNumberInRange(monthText, 0, 99)) {
        return std::nullopt;  // "AFT", "FROM" or another word: no latest day
    }
    const int month = ParseNumberInRange(monthText, 1, 12).value_or(0);  // else none
    // The day is read only beside a valid month: "1917/05/29" gives 29 May 1917, while
    // "1917/00/29" gives 31 December 1917.
    const int day = month && count > 2 ? ParseNumberInRange(parts[2], 1, 31).value_or(0) : 0;
    return Latest(*year, month, day);
}
