/*
 * Saves and loads a person as a fixed sequence of fields without tags or counts, so both Serialize
 * methods must keep the same order and types.
 */
#include "family/person.h"

#include <algorithm>

#include "base/archive.h"

const ArchiveClass& CPerson::ArchiveClassInfo() {
    static const ArchiveClass info{"CPerson", 0};
    return info;
}

void CPerson::Serialize(ArchiveWriter& archive) const {
    archive.WriteInt32(m_number);
    archive.WriteString(m_firstName);
    archive.WriteString(m_lastName);
    archive.WriteString(m_gender);
    archive.WriteString(m_birthDate);
    archive.WriteString(m_deathDate);
    // Empty places are written as 0 too, so changing the number of places changes the stored
    // layout.
    for (const std::int32_t family : m_spouseFamily) {
        archive.WriteInt32(family);
    }
    archive.WriteInt32(m_childFamily);
}

bool CPerson::Serialize(ArchiveReader& archive) {
    archive.ReadInt32(m_number, "the person number");
    archive.ReadString(m_firstName, "the first name");
    archive.ReadString(m_lastName, "the last name");
    archive.ReadString(m_gender, "the sex");
    archive.ReadString(m_birthDate, "the birth date");
    archive.ReadString(m_deathDate, "the death date");
    for (std::int32_t& family : m_spouseFamily) {
        archive.ReadInt32(family, "a spouse-family number");
    }
    archive.ReadInt32(m_childFamily, "the child-family number");
    // Failure is checked once, after all reads; on false the fields cannot be relied on.
    return !archive.Failed();
}

// Also true for exactly five families, so it alone does not prove that one was dropped.
bool CPerson::SpouseFamiliesFull() const {
    return std::find(m_spouseFamily.begin(), m_spouseFamily.end(), 0) == m_spouseFamily.end();
}
