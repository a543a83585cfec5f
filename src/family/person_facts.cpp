/*
 * Finds a family by binary search over the number-sorted list, and gives each pedigree kind its
 * GEDCOM word.
 */
#include "family/person_facts.h"

#include <algorithm>

const FamilyFacts* FamilyFile::Family(std::int32_t number) const {
    const auto found = std::lower_bound(
        families.begin(), families.end(), number,
        [](const FamilyFacts& family, std::int32_t n) { return family.number < n; });
    // The search stops at the first number not below the one sought: with families 2 and 5, asking
    // for 3 lands on 5, so equality must be checked.
    return found != families.end() && found->number == number ? &*found : nullptr;
}

std::string_view PedigreeWord(PedigreeKind pedigree) {
    switch (pedigree) {
        case PedigreeKind::Unknown:
            return "UNKNOWN";
        case PedigreeKind::Birth:
            return "BIRTH";
        case PedigreeKind::Adopted:
            return "ADOPTED";
        case PedigreeKind::Step:
            return "STEP";
        case PedigreeKind::Foster:
            return "FOSTER";
        case PedigreeKind::Sealing:
            return "SEALING";
        case PedigreeKind::Other:
            return "OTHER";
    }
    return "UNKNOWN";
}
