// Any bytes read as a GEDCOM file's facts, as the import reads them: no crash, no leak; one
// PersonFacts a person the import keeps; every family member a person of the file; the links
// of the family records fill only empty places, once.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "family/gedcom_facts.h"
#include "family/gedcom_import.h"
#include "family/person_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PersonArray persons;
    GedcomImportSummary summary;
    if (!ImportGedcom(text, persons, summary)) {
        std::abort();  // nothing cancels here
    }
    const FamilyFile file = ReadGedcomFactsText(text, FactsReading::Of(summary));
    if (file.persons.size() != persons.size()) {
        std::abort();
    }
    const auto known = [&](std::int32_t person) {
        return person >= -1 && person < static_cast<std::int32_t>(persons.size());
    };
    for (const FamilyFacts& family : file.families) {
        if (family.number <= 0 || !known(family.husband) || !known(family.wife)) {
            std::abort();
        }
        for (const std::int32_t child : family.children) {
            if (child < 0 || !known(child)) {
                std::abort();
            }
        }
    }
    const PersonArray before = persons;
    ApplyFamilyRecordLinks(persons, file);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (before[i].m_childFamily != 0 && persons[i].m_childFamily != before[i].m_childFamily) {
            std::abort();
        }
        for (std::size_t slot = 0; slot < before[i].m_spouseFamily.size(); ++slot) {
            if (before[i].m_spouseFamily[slot] != 0 &&
                persons[i].m_spouseFamily[slot] != before[i].m_spouseFamily[slot]) {
                std::abort();
            }
        }
    }
    const PersonArray once = persons;
    if (ApplyFamilyRecordLinks(persons, file) != 0 || persons != once) {
        std::abort();
    }
    for (std::size_t i = 0; i < persons.size() && i < 64; ++i) {
        if (!MakePersonSheet(persons, file, static_cast<std::int32_t>(i))) {
            std::abort();
        }
    }
    return 0;
}
