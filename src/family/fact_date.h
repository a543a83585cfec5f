// A fact's date: as the file writes it, and read so that facts sort by it ("ABT 1850",
// "BET 1850 AND 1860", "FROM 1 JAN 1850 TO 1860", "@#DJULIAN@ 1 MAR 1700", GEDCOM 7's
// "JULIAN 1 MAR 1700", "INT 1850 (about the war)", "(before the war)").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class DateQualifier {
    None,        // a plain date, or no date that reads
    About,       // ABT
    Calculated,  // CAL
    Estimated,   // EST
    Before,      // BEF
    After,       // AFT
    Between,     // BET ... AND ...
    From,        // FROM ...
    To,          // TO ...
    FromTo,      // FROM ... TO ...
    Interpreted  // INT ... (text)
};

enum class DateCalendar { Gregorian, Julian, Hebrew, FrenchRepublican, Other };

struct FactDate {
    std::string text;  // as written
    DateQualifier qualifier = DateQualifier::None;
    DateCalendar calendar = DateCalendar::Gregorian;
    // The first and the last day the date may mean, as yyyymmdd on the Gregorian calendar
    // (a Julian date converted; Hebrew and French Republican years to the Gregorian year they
    // begin in), 0 where the date has no such end ("AFT 1850" has no last day), both 0 for
    // text that is no date. Years before year 1 count down from 0 (1 B.C.) and stay in order.
    std::int32_t first = 0;
    std::int32_t last = 0;

    bool Empty() const { return text.empty(); }
    // A day to sort by: the first day, else the last.
    std::int32_t SortKey() const { return first != 0 ? first : last; }
    bool operator==(const FactDate&) const = default;
};

// Reads a GEDCOM date value (5.5, 5.5.1 or 7.0).
FactDate ReadFactDate(std::string_view value);

// The qualifier's GEDCOM word ("ABT"), empty for None.
std::string_view QualifierWord(DateQualifier qualifier);
std::string_view CalendarName(DateCalendar calendar);
