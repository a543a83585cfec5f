// What is shown of one person beside the graph (the Person panel, velkaro-cli person): the
// record, every name, the facts in date order with the person's age at each, each family
// with its spouse, events and children, each parent family with its parents and pedigree,
// notes and pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "family/person.h"
#include "family/person_facts.h"

struct SheetFact {
    const Fact* fact = nullptr;
    // Whole years since the person's birth on the fact's first day (none without both).
    std::optional<int> ageAt;
};

struct SheetFamily {
    std::int32_t family = 0;
    std::int32_t spouse = -1;         // -1: none known
    std::vector<const Fact*> events;  // in date order
    std::vector<std::int32_t> children;
};

struct SheetParents {
    const ParentFamily* link = nullptr;
    std::int32_t father = -1;
    std::int32_t mother = -1;
};

struct PersonSheet {
    const CPerson* person = nullptr;
    const PersonFacts* facts = nullptr;  // null where the file's facts are not known
    std::vector<SheetFact> events;       // in date order, undated ones after, as written
    std::vector<SheetFamily> families;
    std::vector<SheetParents> parents;
};

// The sheet of person `number`; none for a number that names nobody. `facts` may be null (a
// document without its facts): the sheet then shows the record alone. `family` finds a family
// by its number (null: not known); what it and `facts` give must outlive the sheet.
using FamilyLookup = std::function<const FamilyFacts*(std::int32_t number)>;
std::optional<PersonSheet> MakePersonSheet(const PersonArray& persons, const PersonFacts* facts,
                                           const FamilyLookup& family, std::int32_t number);
// The same from a whole file's facts.
std::optional<PersonSheet> MakePersonSheet(const PersonArray& persons, const FamilyFile& file,
                                           std::int32_t number);
