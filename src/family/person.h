// One person of a family: names, sex, dates and the numbers of the families in which the
// person is a spouse or a child. Relations follow from matching family numbers: two persons
// with a common spouse-family number are a couple, and a person whose child-family number is
// a couple's spouse-family number is their child.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/large_block.h"

class ArchiveReader;
class ArchiveWriter;
struct ArchiveClass;

class CPerson {
public:
    static constexpr int kSpouseFamilySlots = 5;

    // Zero-based number; equals the person's position in the document's person array.
    std::int32_t m_number = 0;
    // Given names as the import cuts them, normally with the blank before the surname, and
    // any suffix that stood after the surname.
    std::string m_firstName;
    std::string m_lastName;
    // One character, normally "M" or "F".
    std::string m_gender;
    // "year/month/day" as the import builds it, for example "1917/05/29".
    std::string m_birthDate;
    std::string m_deathDate;
    // Families in which the person is a spouse, in the order the file names them; 0 = empty.
    std::array<std::int32_t, kSpouseFamilySlots> m_spouseFamily{};
    // Family in which the person is a child; 0 = none.
    std::int32_t m_childFamily = 0;

    // Whether every spouse-family place is taken: the file may have named more marriages than
    // the person keeps.
    bool SpouseFamiliesFull() const;

    // The class as document files name it.
    static const ArchiveClass& ArchiveClassInfo();

    void Serialize(ArchiveWriter& archive) const;
    // Reads the fields in the order Serialize writes them; false when the archive fails.
    bool Serialize(ArchiveReader& archive);

    bool operator==(const CPerson&) const = default;
};

// The persons of a family, in import order; the array owns them.
using PersonArray = std::vector<CPerson, LargeBlockAllocator<CPerson>>;
