// Who counts as living when a family is published, and hiding them: genealogy sites show a
// living person as "Living", without dates, so that a shared tree tells nothing of them.
#pragma once

#include <vector>

#include "family/person.h"

struct CalendarDate {
    int year = 0;
    int month = 1;
    int day = 1;
};

// The date as the import writes it ("1917/05/29", "1917/05", "1917"); nothing without a year.
// A date without its day or month is taken at its latest day: a person born "1926" may have
// been born on 31 December.
bool ReadStoredDate(const std::string& text, CalendarDate& date);

// A person without a death date who was born less than 100 years before `today`, or who has
// no birth date and a child born less than 75 years before it. One entry a person.
std::vector<bool> LivingPersons(const PersonArray& persons, CalendarDate today);

// The first name of a hidden person; the last name is emptied and the dates are unknown.
constexpr const char* kLivingName = "Living";

// Each living person's names become "Living" and their dates go; the sex and the family
// numbers stay, so the graph keeps its shape. The number of persons hidden.
std::size_t HideLivingPersons(PersonArray& persons, CalendarDate today);
