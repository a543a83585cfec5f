/*
 * Turns the family numbers stored with each person into sorted tables from family to persons, and
 * answers questions about parents, children, spouses and siblings from them. The constructor reads
 * the array once; the parents table is filtered from the spouses table and so must be made after
 * it. A lookup goes from a person to family numbers and from there to a run of persons in a table.
 * The array is held by reference and the tables are not refreshed, so it must outlive this object
 * and keep its family numbers unchanged.
 */
#include "kinship/family_links.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Entry = std::pair<std::int32_t, std::int32_t>;  // family, person

}  // namespace

// The two vectors run in parallel, so a position found in one serves for the other: with families
// {3, 3, 7} and persons {0, 4, 2}, family 3 gives {0, 4} and family 5 an empty span. The span
// points into the index and lives no longer than it.
std::span<const std::int32_t> FamilyLinks::Index::Of(std::int32_t family) const {
    if (family == 0) {
        return {};
    }
    const auto [first, last] = std::equal_range(families.begin(), families.end(), family);
    return {persons.data() + (first - families.begin()), static_cast<std::size_t>(last - first)};
}

FamilyLinks::FamilyLinks(const PersonArray& persons) : m_persons(persons) {
    std::vector<Entry> spouses;
    std::vector<Entry> children;
    children.reserve(persons.size());
    for (std::size_t p = 0; p < persons.size(); ++p) {
        const auto number = static_cast<std::int32_t>(p);
        for (const std::int32_t family : persons[p].m_spouseFamily) {
            // Family 0 stands for no family and stays out of the tables, or all persons without
            // one would be joined.
            if (family != 0) {
                spouses.emplace_back(family, number);
            }
        }
        if (persons[p].m_childFamily != 0) {
            children.emplace_back(persons[p].m_childFamily, number);
        }
    }
    const auto fill = [](std::vector<Entry>& entries, Index& index) {
        // Pairs sort by family, then person. The binary search needs the first order, and unique()
        // needs equal pairs side by side.
        std::sort(entries.begin(), entries.end());
        // A person who names a family twice is in it once.
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        index.families.reserve(entries.size());
        index.persons.reserve(entries.size());
        for (const auto& [family, person] : entries) {
            index.families.push_back(family);
            index.persons.push_back(person);
        }
    };
    fill(spouses, m_spouses);
    fill(children, m_children);
    // A family that names two husbands (or two wives) is read as the graphs read it: the
    // last of them in the file is the parent. Parents of other sex texts all stay.
    const auto laterOfSameSex = [&](std::size_t at) {
        // With spouses 2 (M), 5 (F) and 9 (M) in one family, 2 is dropped because 9 follows, and
        // the parents are 5 and 9.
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
    // Copying in table order keeps the parents sorted by family, so they need no sort of their
    // own.
    for (std::size_t at = 0; at < m_spouses.families.size(); ++at) {
        if (!laterOfSameSex(at)) {
            m_parents.families.push_back(m_spouses.families[at]);
            m_parents.persons.push_back(m_spouses.persons[at]);
        }
    }
}

std::span<const std::int32_t> FamilyLinks::Parents(std::int32_t person) const {
    return IsPerson(person) ? m_parents.Of(Person(person).m_childFamily)
                            : std::span<const std::int32_t>();
}

std::vector<std::int32_t> FamilyLinks::Children(std::int32_t person) const {
    std::vector<std::int32_t> found;
    if (!IsPerson(person)) {
        return found;
    }
    const auto& families = Person(person).m_spouseFamily;
    for (std::size_t i = 0; i < families.size(); ++i) {
        const std::int32_t family = families[i];
        // A family named twice gives its children once.
        if (family == 0 ||
            std::find(families.begin(), families.begin() + i, family) != families.begin() + i) {
            continue;
        }
        // A second husband or wife the family names is not its children's parent.
        const std::span<const std::int32_t> parents = m_parents.Of(family);
        if (std::find(parents.begin(), parents.end(), person) == parents.end()) {
            continue;
        }
        for (const std::int32_t child : m_children.Of(family)) {
            // A person recorded as a child of the family they are a spouse in must not become
            // their own child.
            if (child != person) {
                found.push_back(child);
            }
        }
    }
    return found;
}

// Reads the unfiltered spouses, so a husband who is passed over as a parent still counts here. The
// search through the list keeps a couple with two common families from being listed twice.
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

// An unknown number gives false, and so does asking about a person and themselves, since Spouses
// leaves the person out.
bool FamilyLinks::Married(std::int32_t a, std::int32_t b) const {
    const std::vector<std::int32_t> spouses = Spouses(a);
    return std::find(spouses.begin(), spouses.end(), b) != spouses.end();
}

bool FamilyLinks::FullSiblings(std::int32_t a, std::int32_t b) const {
    if (!IsPerson(a) || !IsPerson(b) || Person(a).m_childFamily == 0 ||
        Person(b).m_childFamily == 0) {
        return false;
    }
    if (Person(a).m_childFamily == Person(b).m_childFamily) {
        return true;
    }
    // Both spans are sorted: a family's spouses are indexed by number.
    const std::span<const std::int32_t> parentsA = Parents(a);
    const std::span<const std::int32_t> parentsB = Parents(b);
    // Two different families without recorded parents would compare equal, so an empty list must
    // not count as a match.
    return !parentsA.empty() &&
           std::equal(parentsA.begin(), parentsA.end(), parentsB.begin(), parentsB.end());
}
