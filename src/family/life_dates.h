// What a family file's dates prove of a life: the latest day each may stand for, and what the
// import keeps of each person's life beyond the record's two dates. Deciding who may be living
// rests on these, so every reading errs late: a date that could be later is read later, and
// one that has no latest day ("AFT 1900") proves nothing.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CalendarDate {
    int year = 0;
    int month = 1;
    int day = 1;

    auto operator<=>(const CalendarDate&) const = default;
    // The same day `years` earlier (29 February becomes 28 February where it must).
    CalendarDate YearsBefore(int years) const;
    // As a number yyyymmdd, which orders as the dates do.
    std::int32_t Packed() const { return year * 10000 + month * 100 + day; }
    static CalendarDate Unpacked(std::int32_t packed) {
        return {packed / 10000, packed / 100 % 100, packed % 100};
    }
};

// "ABT 1900", "EST 1900" and "CAL 1900" are read as up to this many years later.
constexpr int kAboutYears = 10;

// The latest day a GEDCOM date value may mean: its last day ("1926" may be 31 December
// 1926), the later end of a range ("BET 1900 AND 1910", "FROM 1900 TO 1910"), a "BEF" date
// itself; an "ABT" date kAboutYears later. None for a date without a latest day ("AFT 1900",
// "FROM 1900"), a date of another calendar than the Gregorian or Julian, or text that is no
// date.
std::optional<CalendarDate> LatestDayOfGedcomDate(std::string_view value);

// The same for a date as the import writes it into a person record ("1917/05/29", "1960//",
// with a word where the month was not one: "1880/ABT/", "1900/AFT/").
std::optional<CalendarDate> LatestDayOfStoredDate(std::string_view text);

// What the import reads of a person's life beyond the record's birth and death dates: by when
// they were born at the latest (from their birth, christening or baptism, as written), and
// whether the file records their death, burial or cremation, dated or not.
struct LifeEvents {
    std::int32_t bornBy = 0;  // CalendarDate::Packed(), 0 when nothing tells
    bool died = false;

    std::optional<CalendarDate> BornBy() const {
        return bornBy ? std::optional(CalendarDate::Unpacked(bornBy)) : std::nullopt;
    }
    void BornBy(const CalendarDate& latest) {
        if (!bornBy || latest.Packed() < bornBy) {
            bornBy = latest.Packed();
        }
    }
    bool operator==(const LifeEvents&) const = default;
};
// One a person, in the persons' order; empty for a family read from a document file, which
// does not hold them.
using LifeEventArray = std::vector<LifeEvents>;
