// What the kinship and the living rule read of a family's facts, in a compact form that
// loads fast for a large family: how each person belongs to each family they are a child of
// (for the father and the mother apart), and what every dated fact proves of their life.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "family/life_dates.h"
#include "family/person_facts.h"

// One family a person is a child of, and the father's and the mother's tie to them: the
// parent's own (_FREL, _MREL) where the file gives it, else the link's pedigree (PEDI).
struct ParentTie {
    std::int32_t person = 0;
    std::int32_t family = 0;
    PedigreeKind father = PedigreeKind::Unknown;
    PedigreeKind mother = PedigreeKind::Unknown;

    bool operator==(const ParentTie&) const = default;
};

// Sorted by person, each person's families in the file's order; empty when the facts are not
// known (the record's one child family is then all there is).
using ParentTies = std::vector<ParentTie>;

ParentTie TieOf(std::int32_t person, const ParentFamily& family);
ParentTies ParentTiesOf(const FamilyFile& file);

// Adds what one dated or undated fact tells of a life: a death, burial or cremation that the
// person died, any date that they were born by its latest day.
void CountLifeFact(LifeEvents& life, std::string_view tag, std::string_view dateText);
// One entry a person (`persons` of them): what every fact of theirs and of the families they
// are a husband or wife in proves.
LifeEventArray LifeEventsOfFacts(const FamilyFile& file, std::size_t persons);
