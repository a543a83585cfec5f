/*
 * Answers who is parent, child, spouse or full sibling of whom from flat sorted arrays that the
 * constructor builds once. Persons are numbered by their place in the person array, and family 0
 * means no family. Spouse entries come first, then the parents picked from them, then the child
 * entries, and last each person's blood parents, which are found by walking the earlier arrays, so
 * the building order matters. Queries then search these arrays instead of scanning all the
 * records.
 */
#include "kinship/family_links.h"

#include <algorithm>
#include <string>

namespace {

using Entry = std::pair<std::int32_t, std::int32_t>;  // family, person

}  // namespace

// Only adopted, step and foster set a tie apart. An unknown pedigree counts as blood, so a link
// with no stated kind still makes a blood parent.
Tie TieOfPedigree(PedigreeKind pedigree) {
    switch (pedigree) {
        case PedigreeKind::Adopted:
            return Tie::Adopted;
        case PedigreeKind::Step:
            return Tie::Step;
        case PedigreeKind::Foster:
            return Tie::Foster;
        case PedigreeKind::Unknown:
        case PedigreeKind::Birth:
        case PedigreeKind::Sealing:
        case PedigreeKind::Other:
            break;
    }
    return Tie::Blood;
}

std::span<const std::int32_t> FamilyLinks::Index::Of(std::int32_t family) const {
    if (family == 0) {
        return {};
    }
    // The two arrays run in parallel and are sorted by family, so a range of positions in one
    // holds for the other. With families {3, 3, 5} and persons {0, 4, 2}, family 3 gives {0, 4}
    // and family 4 an empty span.
    const auto [first, last] = std::equal_range(families.begin(), families.end(), family);
    return {persons.data() + (first - families.begin()), static_cast<std::size_t>(last - first)};
}

FamilyLinks::FamilyLinks(const PersonArray& persons, std::span<const ParentTie> ties)
    : m_persons(persons) {
    std::vector<Entry> spouses;
    for (std::size_t p = 0; p < persons.size(); ++p) {
        for (const std::int32_t family : persons[p].m_spouseFamily) {
            if (family != 0) {
                spouses.emplace_back(family, static_cast<std::int32_t>(p));
            }
        }
    }
    // Sorting by family and then person serves three needs: Index::Of searches by family, unique
    // removes only neighbours, and a later entry within a family is a person later in the file.
    std::sort(spouses.begin(), spouses.end());
    // A person who names a family twice is in it once.
    spouses.erase(std::unique(spouses.begin(), spouses.end()), spouses.end());
    m_spouses.families.reserve(spouses.size());
    m_spouses.persons.reserve(spouses.size());
    for (const auto& [family, person] : spouses) {
        m_spouses.families.push_back(family);
        m_spouses.persons.push_back(person);
    }
    // A family that names two husbands (or two wives) is read as the graphs read it: the
    // last of them in the file is the parent. Parents of other sex texts all stay.
    const auto laterOfSameSex = [&](std::size_t at) {
        const std::string& sex = persons[static_cast<std::size_t>(m_spouses.persons[at])].m_gender;
        if (sex != "M" && sex != "F") {
            return false;
        }
        for (std::size_t next = at + 1;
             next < m_spouses.families.size() && m_spouses.families[next] == m_spouses.families[at];
             ++next) {
            if (persons[static_cast<std::size_t>(m_spouses.persons[next])].m_gender == sex) {
                return true;
            }
        }
        return false;
    };
    // If family 7 has persons 2 (M), 5 (F) and 9 (M), person 2 is left out and the parents are 5
    // and 9. The spouse index keeps all three, so 2 still counts as a spouse there. Copying in
    // order keeps the parent index sorted too.
    for (std::size_t at = 0; at < m_spouses.families.size(); ++at) {
        if (!laterOfSameSex(at)) {
            m_parents.families.push_back(m_spouses.families[at]);
            m_parents.persons.push_back(m_spouses.persons[at]);
        }
    }

    // Each person's child families: those the ties name (ties of numbers that are no person
    // are ignored), and the record's own where the ties lack it.
    m_firstChildFamily.reserve(persons.size() + 1);
    m_childFamilies.reserve(persons.size());
    m_children.reserve(persons.size());
    std::size_t tie = 0;
    for (std::size_t p = 0; p < persons.size(); ++p) {
        const auto person = static_cast<std::int32_t>(p);
        // Person p's child families lie from m_firstChildFamily[p] up to m_firstChildFamily[p +
        // 1]. Persons with 1, 0 and 2 families give the starts 0, 1, 1 and, from the closing entry
        // after the loop, 3.
        m_firstChildFamily.push_back(static_cast<std::uint32_t>(m_childFamilies.size()));
        const std::size_t first = m_childFamilies.size();
        const auto add = [&](std::int32_t family, Tie father, Tie mother) {
            if (family == 0 ||
                std::find(m_childFamilies.begin() + static_cast<std::ptrdiff_t>(first),
                          m_childFamilies.end(), family) != m_childFamilies.end()) {
                return;  // a family named twice counts once, as first named
            }
            m_childFamilies.push_back(family);
            m_children.push_back({family, person, father, mother});
        };
        // One cursor passes over the ties once for all persons, so the ties must come in ascending
        // order of person; one placed after a higher number would be skipped.
        while (tie < ties.size() && ties[tie].person < person) {
            ++tie;
        }
        for (; tie < ties.size() && ties[tie].person == person; ++tie) {
            add(ties[tie].family, TieOfPedigree(ties[tie].father), TieOfPedigree(ties[tie].mother));
        }
        // The record's own family goes in last because the first naming wins: if a tie already
        // gave family 12 as adopted, this blood entry for 12 is dropped.
        add(persons[p].m_childFamily, Tie::Blood, Tie::Blood);
    }
    m_firstChildFamily.push_back(static_cast<std::uint32_t>(m_childFamilies.size()));
    // ChildrenOf searches by family and EachParent by child within it, so both need this order,
    // and the loop below already calls EachParent.
    std::sort(m_children.begin(), m_children.end());

    m_firstBloodParent.reserve(persons.size() + 1);
    m_bloodParents.reserve(persons.size() * 2);
    for (std::size_t p = 0; p < persons.size(); ++p) {
        m_firstBloodParent.push_back(static_cast<std::uint32_t>(m_bloodParents.size()));
        const auto first = static_cast<std::ptrdiff_t>(m_bloodParents.size());
        EachParent(static_cast<std::int32_t>(p), [&](std::int32_t parent, Tie how) {
            if (how == Tie::Blood) {
                m_bloodParents.push_back(parent);
            }
        });
        // The same parent can come through two families. Only this person's own tail is sorted and
        // made unique, which leaves earlier persons' ranges alone and lets FullSiblings compare
        // lists item by item.
        std::sort(m_bloodParents.begin() + first, m_bloodParents.end());
        m_bloodParents.erase(std::unique(m_bloodParents.begin() + first, m_bloodParents.end()),
                             m_bloodParents.end());
    }
    m_firstBloodParent.push_back(static_cast<std::uint32_t>(m_bloodParents.size()));
}

// For a parent whose sex is neither "M" nor "F", an entry with step on both sides gives step,
// while adopted by the father and blood by the mother gives blood.
Tie FamilyLinks::TieTo(const ChildEntry& entry, std::int32_t parent) const {
    const std::string& sex = Person(parent).m_gender;
    if (sex == "M") {
        return entry.father;
    }
    if (sex == "F") {
        return entry.mother;
    }
    // A parent of unknown sex: the tie both have, else blood.
    return entry.father == entry.mother ? entry.father : Tie::Blood;
}

std::span<const FamilyLinks::ChildEntry> FamilyLinks::ChildrenOf(std::int32_t family) const {
    const auto first =
        std::lower_bound(m_children.begin(), m_children.end(), family,
                         [](const ChildEntry& e, std::int32_t f) { return e.family < f; });
    auto last = first;
    while (last != m_children.end() && last->family == family) {
        ++last;
    }
    return {m_children.data() + (first - m_children.begin()),
            static_cast<std::size_t>(last - first)};
}

// Does not check the person's number; callers must. The child search always finds its entry, since
// the constructor adds to m_childFamilies and m_children together. A parent in two of the person's
// families is passed once for each.
template <typename Take>
void FamilyLinks::EachParent(std::int32_t person, Take&& take) const {
    const auto p = static_cast<std::size_t>(person);
    for (std::uint32_t at = m_firstChildFamily[p]; at < m_firstChildFamily[p + 1]; ++at) {
        const std::int32_t family = m_childFamilies[at];
        const std::span<const ChildEntry> children = ChildrenOf(family);
        const auto entry = std::lower_bound(
            children.begin(), children.end(), person,
            [](const ChildEntry& e, std::int32_t child) { return e.child < child; });
        for (const std::int32_t parent : m_parents.Of(family)) {
            take(parent, TieTo(*entry, parent));
        }
    }
}

// Reads the same filtered parent index as EachParent, so both directions agree on who is a parent.
// Children come in the order of the person's spouse families, then by number; one who belongs to
// two of them is passed twice.
template <typename Take>
void FamilyLinks::EachChild(std::int32_t person, Take&& take) const {
    const auto& families = Person(person).m_spouseFamily;
    for (std::size_t i = 0; i < families.size(); ++i) {
        const std::int32_t family = families[i];
        // A family named twice gives its children once.
        if (family == 0 ||
            std::find(families.begin(), families.begin() + static_cast<std::ptrdiff_t>(i),
                      family) != families.begin() + static_cast<std::ptrdiff_t>(i)) {
            continue;
        }
        // A second husband or wife the family names is not its children's parent.
        const std::span<const std::int32_t> parents = m_parents.Of(family);
        if (std::find(parents.begin(), parents.end(), person) == parents.end()) {
            continue;
        }
        for (const ChildEntry& entry : ChildrenOf(family)) {
            if (entry.child != person) {
                take(entry.child, TieTo(entry, person));
            }
        }
    }
}

// The span points into this object's own array, ascending and without repeats, and must not
// outlive it.
std::span<const std::int32_t> FamilyLinks::Parents(std::int32_t person) const {
    if (!IsPerson(person)) {
        return {};
    }
    const auto p = static_cast<std::size_t>(person);
    return {m_bloodParents.data() + m_firstBloodParent[p],
            m_firstBloodParent[p + 1] - m_firstBloodParent[p]};
}

std::vector<std::pair<std::int32_t, Tie>> FamilyLinks::OtherParents(std::int32_t person) const {
    std::vector<std::pair<std::int32_t, Tie>> found;
    if (IsPerson(person)) {
        EachParent(person, [&](std::int32_t parent, Tie how) {
            if (how != Tie::Blood) {
                found.emplace_back(parent, how);
            }
        });
    }
    return found;
}

std::vector<std::int32_t> FamilyLinks::Children(std::int32_t person) const {
    std::vector<std::int32_t> found;
    if (IsPerson(person)) {
        EachChild(person, [&](std::int32_t child, Tie how) {
            if (how == Tie::Blood) {
                found.push_back(child);
            }
        });
    }
    return found;
}

std::vector<std::pair<std::int32_t, Tie>> FamilyLinks::OtherChildren(std::int32_t person) const {
    std::vector<std::pair<std::int32_t, Tie>> found;
    if (IsPerson(person)) {
        EachChild(person, [&](std::int32_t child, Tie how) {
            if (how != Tie::Blood) {
                found.emplace_back(child, how);
            }
        });
    }
    return found;
}

// Uses the unfiltered spouse index, so a husband or wife passed over as a parent is still listed.
// Someone shared through two families appears once, at the first.
std::vector<std::int32_t> FamilyLinks::Spouses(std::int32_t person) const {
    std::vector<std::int32_t> found;
    if (!IsPerson(person)) {
        return found;
    }
    for (const std::int32_t family : Person(person).m_spouseFamily) {
        for (const std::int32_t spouse : m_spouses.Of(family)) {
            if (spouse != person && std::find(found.begin(), found.end(), spouse) == found.end()) {
                found.push_back(spouse);
            }
        }
    }
    return found;
}

bool FamilyLinks::Married(std::int32_t a, std::int32_t b) const {
    const std::vector<std::int32_t> spouses = Spouses(a);
    return std::find(spouses.begin(), spouses.end(), b) != spouses.end();
}

// Both must have the same known blood parents, at least one. Lists {4} and {4} match on a single
// parent, {4, 9} and {4} do not, and two persons without parents are not siblings.
bool FamilyLinks::FullSiblings(std::int32_t a, std::int32_t b) const {
    const std::span<const std::int32_t> parentsA = Parents(a);
    const std::span<const std::int32_t> parentsB = Parents(b);
    return !parentsA.empty() &&
           std::equal(parentsA.begin(), parentsA.end(), parentsB.begin(), parentsB.end());
}
