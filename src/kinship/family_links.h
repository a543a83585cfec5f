// Who is whose parent, child and spouse, from the persons' family numbers: the links a
// relationship search walks. Made once for a family; lookups are binary searches.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "family/person.h"

class FamilyLinks {
public:
    explicit FamilyLinks(const PersonArray& persons);

    std::size_t PersonCount() const { return m_persons.size(); }
    const PersonArray& Persons() const { return m_persons; }
    bool IsPerson(std::int32_t person) const {
        return person >= 0 && static_cast<std::size_t>(person) < m_persons.size();
    }
    const CPerson& Person(std::int32_t person) const {
        return m_persons[static_cast<std::size_t>(person)];
    }

    // The parents: the spouses of the family the person is a child of (none for family 0),
    // but of two husbands or two wives named by that family only the last in the file, the
    // one the graphs show.
    std::span<const std::int32_t> Parents(std::int32_t person) const;
    // The children of each family the person is a spouse in, in family order, then number
    // (none of a family whose parent, as Parents reads it, is another).
    std::vector<std::int32_t> Children(std::int32_t person) const;
    // The other spouses of each family the person is a spouse in.
    std::vector<std::int32_t> Spouses(std::int32_t person) const;
    // Whether the two are spouses in a common family.
    bool Married(std::int32_t a, std::int32_t b) const;
    // Whether the two are children of one family, or of families that name the same parents
    // (a couple recorded twice): whole brothers and sisters, whatever the family records of
    // the parents, one of them or both.
    bool FullSiblings(std::int32_t a, std::int32_t b) const;

private:
    // Persons by family: the family numbers sorted, and beside each its person.
    struct Index {
        std::vector<std::int32_t> families;
        std::vector<std::int32_t> persons;
        std::span<const std::int32_t> Of(std::int32_t family) const;
    };

    const PersonArray& m_persons;
    Index m_spouses;   // the spouses of each family
    Index m_parents;   // the same, read as the graphs read them (Parents)
    Index m_children;  // the children of each family
};
