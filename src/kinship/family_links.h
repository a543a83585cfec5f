// Who is whose parent, child and spouse, from the persons' family numbers and, once a file's
// facts are known, from every family a person is a child of with how they belong to it: the
// links a relationship search walks. Made once for a family; lookups are binary searches.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "family/family_ties.h"
#include "family/person.h"

// How a child belongs to a parent: by blood (a birth family, or one of unknown pedigree), or
// adopted, as a stepchild or as a foster child. A sealing, or a pedigree of the file's own
// words, counts as blood, as the graphs take it.
enum class Tie : char { Blood, Adopted, Step, Foster };

Tie TieOfPedigree(PedigreeKind pedigree);

class FamilyLinks {
public:
    // Without ties each person is a child of the record's one child family, by blood.
    explicit FamilyLinks(const PersonArray& persons, std::span<const ParentTie> ties = {});

    std::size_t PersonCount() const { return m_persons.size(); }
    const PersonArray& Persons() const { return m_persons; }
    bool IsPerson(std::int32_t person) const {
        return person >= 0 && static_cast<std::size_t>(person) < m_persons.size();
    }
    const CPerson& Person(std::int32_t person) const {
        return m_persons[static_cast<std::size_t>(person)];
    }

    // The parents by blood, in number order: the spouses of the families the person is a
    // child of by blood (none for family 0), but of two husbands or two wives named by a
    // family only the last in the file, the one the graphs show.
    std::span<const std::int32_t> Parents(std::int32_t person) const;
    // The parents by another tie (adoptive, step, foster), with the tie.
    std::vector<std::pair<std::int32_t, Tie>> OtherParents(std::int32_t person) const;
    // The children by blood of each family the person is a spouse in, in family order, then
    // number (none of a family whose parent, as Parents reads it, is another).
    std::vector<std::int32_t> Children(std::int32_t person) const;
    // The same by another tie, with the tie.
    std::vector<std::pair<std::int32_t, Tie>> OtherChildren(std::int32_t person) const;
    // The other spouses of each family the person is a spouse in.
    std::vector<std::int32_t> Spouses(std::int32_t person) const;
    // Whether the two are spouses in a common family.
    bool Married(std::int32_t a, std::int32_t b) const;
    // Whether the two have the same parents by blood (children of one family, or of families
    // that name the same parents: a couple recorded twice): whole brothers and sisters.
    bool FullSiblings(std::int32_t a, std::int32_t b) const;

private:
    // Persons by family: the family numbers sorted, and beside each its person.
    struct Index {
        std::vector<std::int32_t> families;
        std::vector<std::int32_t> persons;
        std::span<const std::int32_t> Of(std::int32_t family) const;
    };
    // A child of a family, and the father's and the mother's tie to it.
    struct ChildEntry {
        std::int32_t family = 0;
        std::int32_t child = 0;
        Tie father = Tie::Blood;
        Tie mother = Tie::Blood;
        auto operator<=>(const ChildEntry&) const = default;
    };

    // The tie of `entry`'s child to `parent`, by the parent's sex.
    Tie TieTo(const ChildEntry& entry, std::int32_t parent) const;
    std::span<const ChildEntry> ChildrenOf(std::int32_t family) const;
    // Calls `take(parent, tie)` for each parent of each family `person` is a child of.
    template <typename Take>
    void EachParent(std::int32_t person, Take&& take) const;
    template <typename Take>
    void EachChild(std::int32_t person, Take&& take) const;

    const PersonArray& m_persons;
    Index m_spouses;                     // the spouses of each family
    Index m_parents;                     // the same, read as the graphs read them (Parents)
    std::vector<ChildEntry> m_children;  // sorted by family, then child
    // Each person's families as a child, in their order: m_childFamilies[m_firstChildFamily[p]]
    // up to that of p + 1.
    std::vector<std::int32_t> m_childFamilies;
    std::vector<std::uint32_t> m_firstChildFamily;
    // Each person's parents by blood, in the same manner.
    std::vector<std::int32_t> m_bloodParents;
    std::vector<std::uint32_t> m_firstBloodParent;
};
