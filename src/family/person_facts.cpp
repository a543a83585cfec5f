#include "family/person_facts.h"

#include <algorithm>

const FamilyFacts* FamilyFile::Family(std::int32_t number) const {
    const auto found = std::lower_bound(
        families.begin(), families.end(), number,
        [](const FamilyFacts& family, std::int32_t n) { return family.number < n; });
    return found != families.end() && found->number == number ? &*found : nullptr;
}

std::string_view PedigreeWord(Pedigree pedigree) {
    switch (pedigree) {
        case Pedigree::Unknown:
            return "UNKNOWN";
        case Pedigree::Birth:
            return "BIRTH";
        case Pedigree::Adopted:
            return "ADOPTED";
        case Pedigree::Step:
            return "STEP";
        case Pedigree::Foster:
            return "FOSTER";
        case Pedigree::Sealing:
            return "SEALING";
        case Pedigree::Other:
            return "OTHER";
    }
    return "UNKNOWN";
}
