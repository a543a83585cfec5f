/*
 * Condenses a family's facts into parent ties and per-person life evidence. Persons are identified
 * by their position in the file's array, and both results keep that numbering.
 */
#include "family/family_ties.h"

// A parent's own tie wins over the link's pedigree, separately for each: with the father Unknown
// and the mother given, only the father takes the pedigree. If that is Unknown too, so is he.
ParentTie TieOf(std::int32_t person, const ParentFamily& family) {
    const auto own = [&](PedigreeKind parent) {
        return parent != PedigreeKind::Unknown ? parent : family.pedigree;
    };
    return {person, family.family, own(family.father), own(family.mother)};
}

// Walking persons in index order gives the sorting by person without a sort.
ParentTies ParentTiesOf(const FamilyFile& file) {
    ParentTies ties;
    for (std::size_t p = 0; p < file.persons.size(); ++p) {
        for (const ParentFamily& family : file.persons[p].parentFamilies) {
            ties.push_back(TieOf(static_cast<std::int32_t>(p), family));
        }
    }
    return ties;
}

// An undated burial still marks a death, as the tag is judged apart from the date.
void CountLifeFact(LifeEvents& life, std::string_view tag, std::string_view dateText) {
    if (tag == "DEAT" || tag == "BURI" || tag == "CREM") {
        life.died = true;
    }
    // Whatever the person did or was on a day, they were born by then.
    if (const std::optional<CalendarDate> latest = LatestDayOfGedcomDate(dateText)) {
        life.BornBy(*latest);
    }
}

// The result has exactly `persons` entries, blank where nothing is known.
LifeEventArray LifeEventsOfFacts(const FamilyFile& file, std::size_t persons) {
    LifeEventArray lives(persons);
    for (std::size_t p = 0; p < file.persons.size() && p < persons; ++p) {
        for (const Fact& fact : file.persons[p].facts) {
            CountLifeFact(lives[p], fact.tag, fact.date.text);
        }
    }
    for (const FamilyFacts& family : file.families) {
        for (const std::int32_t spouse : {family.husband, family.wife}) {
            // With 3 persons, only 0 to 2 pass; a spouse number outside that would index past the
            // array.
            if (spouse < 0 || static_cast<std::size_t>(spouse) >= persons) {
                continue;
            }
            for (const Fact& fact : family.events) {
                // A divorce or marriage says nothing of a death.
                CountLifeFact(lives[static_cast<std::size_t>(spouse)], "", fact.date.text);
            }
        }
    }
    return lives;
}
