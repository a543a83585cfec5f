// Who may be living, decided in one place for every way a family leaves the machine (the web
// page, a picture meant for sharing). As careful genealogy sites decide it, a person is shown
// only when the family file proves them dead; everyone else, a person of whom nothing is
// known included, is "Living", without names or dates, so that a shared tree tells nothing of
// them.
#pragma once

#include <vector>

#include "family/life_dates.h"
#include "family/person.h"

// How long ago a birth proves a death. Births count by their latest possible day (see
// LatestDayOfGedcomDate), and a christening or baptism counts as a birth.
struct LivingRule {
    int bornYears = 110;        // the person's own birth
    int parentBornYears = 155;  // a parent's
    int childBornYears = 95;    // a child's
    int spouseBornYears = 120;  // a husband's or wife's
    int grandchildBornYears = 75;
};

// One entry a person: false where the family proves the person dead on `today` (a death
// date, or a death, burial or cremation in `events`; or a birth of theirs or a relative's
// more than the rule's years before), true for everyone else. `events` holds one entry a
// person, or none (a family read from a document file: only the records' two dates count).
std::vector<bool> LivingPersons(const PersonArray& persons, const LifeEventArray& events,
                                CalendarDate today, const LivingRule& rule = {});

// The first name a hidden person is shown by; the last name is emptied and the dates are
// unknown.
constexpr const char* kLivingName = "Living";

// Each living person's names become "Living" and their dates go; the sex and the family
// numbers stay, so the graph keeps its shape. The number of persons hidden.
std::size_t HideLivingPersons(PersonArray& persons, const std::vector<bool>& living);

// Today in the local calendar.
CalendarDate Today();
