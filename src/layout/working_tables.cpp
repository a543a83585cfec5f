/*
 * Builds the layouts' lookup tables from the person array: spouses keyed by family and sex, and
 * children as one sorted list with a run of neighbouring entries for each family. Each Rebuild
 * counts its entries first, clears its hash map with that number, then fills it. The child entries
 * point at birth texts inside the person array, so that array must stay in place and unchanged
 * while the tables are in use.
 */
#include "layout/working_tables.h"

#include <algorithm>
#include <cstring>

// The sex takes the lowest bit and the family the bits above: family 5 gives 10 for 'M' and 11 for
// 'F'. Any letter but 'F' counts as 'M', so callers must filter the sex first.
std::uint64_t SpouseMap::Key(std::int32_t family, char sex) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(family)) << 1) |
           (sex == 'F' ? 1u : 0u);
}

namespace {

// Only these sex texts are ever looked up.
bool IsSpouseSex(const std::string& sex) {
    return sex == "M" || sex == "F";
}

}  // namespace

void SpouseMap::Rebuild(const PersonArray& persons) {
    std::size_t entries = 0;
    for (const CPerson& person : persons) {
        if (IsSpouseSex(person.m_gender)) {
            entries += static_cast<std::size_t>(
                std::count_if(person.m_spouseFamily.begin(), person.m_spouseFamily.end(),
                              [](std::int32_t family) { return family != 0; }));
        }
    }
    m_map.Clear(entries);
    for (const CPerson& person : persons) {
        if (!IsSpouseSex(person.m_gender)) {
            continue;
        }
        const char sex = person.m_gender[0];
        for (const std::int32_t family : person.m_spouseFamily) {
            if (family != 0) {
                // The assignment writes whether the key is new or already there, which is how a
                // later person replaces an earlier one.
                m_map.FindOrInsert(Key(family, sex), Spouse{}) =
                    Spouse{person.m_childFamily, person.m_number};
            }
        }
    }
}

std::optional<SpouseEntry> SpouseMap::Find(std::int32_t family, std::string_view sex) const {
    // This test must precede the key: sex[0] needs a non-empty text, and Key would take an unknown
    // letter for 'M'.
    if (sex != "M" && sex != "F") {
        return std::nullopt;
    }
    const Spouse* spouse = m_map.Find(Key(family, sex[0]));
    if (!spouse) {
        return std::nullopt;
    }
    return SpouseEntry{family, sex[0], spouse->parentFamily, spouse->person};
}

void FamilyTables::Rebuild(const PersonArray& persons) {
    m_childList.clear();
    m_largestFamily = -1;
    bool anyChild = false;
    for (const CPerson& person : persons) {
        if (person.m_childFamily != 0) {
            m_childList.push_back(CChildEntry{person.m_childFamily, &person.m_birthDate,
                                              person.m_number, person.m_spouseFamily[0]});
            // The flag lets the first family replace the starting -1 even if its number is
            // negative.
            if (!anyChild || person.m_childFamily > m_largestFamily) {
                m_largestFamily = person.m_childFamily;
                anyChild = true;
            }
        }
    }
    // A stable sort keeps person-array order among equal entries.
    std::stable_sort(m_childList.begin(), m_childList.end(),
                     [](const CChildEntry& a, const CChildEntry& b) {
                         if (a.m_nFamily != b.m_nFamily) {
                             return a.m_nFamily < b.m_nFamily;
                         }
                         return *a.m_strBirth < *b.m_strBirth;
                     });
    std::size_t families = 0;
    for (std::size_t i = 0; i < m_childList.size(); ++i) {
        families += (i == 0 || m_childList[i].m_nFamily != m_childList[i - 1].m_nFamily) ? 1 : 0;
    }
    m_runs.Clear(families);
    for (std::size_t i = 0; i < m_childList.size(); ++i) {
        // The starting run is stored only at a family's first entry; later entries just raise the
        // count. Families 2, 2, 5 give 2 the run {0, 2} and 5 the run {2, 1}.
        FamilyRun& run = m_runs.FindOrInsert(static_cast<std::uint32_t>(m_childList[i].m_nFamily),
                                             FamilyRun{static_cast<std::int32_t>(i), 0});
        ++run.count;
    }
    m_planes.Clear();
}

bool FamilyTables::IsFamilyIndex(std::int32_t family) const {
    return family >= 0 && family <= m_largestFamily;
}

int FamilyTables::Children(std::int32_t family) const {
    if (!IsFamilyIndex(family)) {
        return 0;
    }
    const FamilyRun* run = m_runs.Find(static_cast<std::uint32_t>(family));
    return run ? run->count : 0;
}

// Find's result is used unchecked, so the family must have children and k must lie below
// Children(family).
const CChildEntry& FamilyTables::Child(std::int32_t family, int k) const {
    return m_childList[static_cast<std::size_t>(
        m_runs.Find(static_cast<std::uint32_t>(family))->first + k)];
}

float FamilyTables::Plane(std::int32_t family) const {
    const float* plane = m_planes.Find(static_cast<std::uint32_t>(family));
    return plane ? *plane : kUnsetPlane;
}

void FamilyTables::SetPlane(std::int32_t family, float plane) {
    m_planes.FindOrInsert(static_cast<std::uint32_t>(family), plane) = plane;
}

namespace {

// The float's bits (std::bit_cast, which the web viewer's older standard library lacks).
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

// Rows match only when both coordinates are exactly equal, as the key is made of their bits.
std::uint64_t RowMap::Key(float y, float z) {
    // Adding 0 turns -0 into +0: the two compare equal and must find the same row.
    return (static_cast<std::uint64_t>(Bits(y + 0.0f)) << 32) | Bits(z + 0.0f);
}
