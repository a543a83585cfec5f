// The family laid out in time ("Years along the height"): each card at the height of its
// person's birth year, one unit of height for 25 years, upwards into the past, the starting
// person's card where it was; x and z as the layout placed them, and every line still joining
// the cards it joined. Persons without a birth year get an estimate from what the graph's own
// persons tell of them, never against a known date.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "family/life_dates.h"
#include "family/person.h"
#include "layout/graph.h"

// Years a unit of height stands for.
constexpr int kYearsPerUnit = 25;

// How an estimate is chosen, the first that applies: the year of the person's christening or
// baptism (or of the earliest fact that proves them born); the parents' births (their mean)
// and 28 years; the eldest child's birth less 28 years; the husband's or wife's birth; the
// brothers' and sisters' births (their mean); the death less 60 years. A child is then kept
// at least 15 years after each parent and a parent 15 before each child, nobody born after
// their christening or death. Estimates lead to further ones, round by round.
struct YearOffsets {
    int childAfterParent = 28;
    int deathAfterBirth = 60;
    int leastGeneration = 15;
};
inline constexpr YearOffsets kYearOffsets{};

struct BirthYear {
    int year = 0;
    bool estimated = false;

    bool operator==(const BirthYear&) const = default;
};

// The year a stored date begins with ("1851//", "0850/3/1", "1880/ABT/"); none for a date
// without one.
std::optional<int> YearOfStoredDate(const std::string& stored);

// The birth years of `numbers` (persons of `persons`; one answer each, in their order): known
// from the record, or estimated from the others among `numbers` (their parents, children,
// husbands and wives, brothers and sisters) and from `lives` (one entry a person, or none);
// none where nothing tells. The persons `untold` marks (one entry a person, or fewer) count
// as if nothing were known of their own dates: their years come from their relatives only,
// and nobody's from theirs.
std::vector<std::optional<BirthYear>> BirthYearsOf(const PersonArray& persons,
                                                   std::span<const LifeEvents> lives,
                                                   std::span<const std::int32_t> numbers,
                                                   const std::vector<bool>& untold = {});

// Moves the graph's cards to the heights of their persons' birth years and its lines with
// them, and writes "~1842" where the date line shows an estimated birth. A graph whose persons
// have no year at all keeps its generations and says so in `timeMessage`. Placing a graph
// placed in time again with `untold` (the living, for a page or a picture that shows them as
// "Living") gives their cards the heights their relatives tell, their own dates unused: the
// height of a card shown as "Living" tells no more of its person than the generations did.
void PlaceInTime(Graph& graph, const PersonArray& persons, std::span<const LifeEvents> lives,
                 const std::vector<bool>& untold = {});
