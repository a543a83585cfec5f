// The tables the layouts look families up in, rebuilt from the person array at the start of
// every layout run.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "family/family_data.h"
#include "layout/flat_hash_map.h"

// One spouse of a family: who it is and the family it is a child of.
struct SpouseEntry {
    std::int32_t m_nFamily = 0;
    char m_sex = ' ';  // 'M' or 'F'
    std::int32_t m_nParentFamily = 0;
    std::int32_t m_nPerson = 0;
};

// (family, sex letter) -> the spouse of that sex in that family. Walking the persons in order,
// a later person of the same family and sex replaces an earlier one.
class SpouseMap {
public:
    void Rebuild(const PersonArray& persons);
    // Only "M" and "F" name a spouse; any other sex text finds nobody.
    std::optional<SpouseEntry> Find(std::int32_t family, std::string_view sex) const;

private:
    struct Spouse {
        std::int32_t parentFamily = 0;
        std::int32_t person = 0;
    };
    static std::uint64_t Key(std::int32_t family, char sex);
    FlatHashMap<Spouse> m_map;
};

struct CChildEntry {
    std::int32_t m_nFamily = 0;
    const std::string* m_strBirth = nullptr;  // the child's birth text, in the person array
    std::int32_t m_nPerson = 0;
    std::int32_t m_nFirstFamily = 0;  // the child's first spouse family, 0 if none
};

// Every person with a child family, ordered by family, then by birth text compared byte by
// byte (a missing date, " ", first), then by position in the person array. Also counts the
// children of each family and keeps each family's z plane.
class FamilyTables {
public:
    void Rebuild(const PersonArray& persons);

    // True for a family number from 0 to the largest child-family number that occurs.
    bool IsFamilyIndex(std::int32_t family) const;
    int Children(std::int32_t family) const;
    // The k-th child of a family, 0 <= k < Children(family).
    const CChildEntry& Child(std::int32_t family, int k) const;
    const std::vector<CChildEntry>& ChildList() const { return m_childList; }

    // A family's z plane; kUnsetPlane or more means it has none yet.
    static constexpr float kUnsetPlane = 32000.0f;
    float Plane(std::int32_t family) const;
    void SetPlane(std::int32_t family, float plane);

private:
    struct FamilyRun {
        std::int32_t first = 0;
        std::int32_t count = 0;
    };
    std::vector<CChildEntry> m_childList;
    FlatHashMap<FamilyRun> m_runs;
    FlatHashMap<float> m_planes;
    std::int64_t m_largestFamily = -1;
};

// Row (y, z) -> the x span that groups of brothers and sisters already occupy in it.
struct RowSpan {
    float low = 0;
    float high = 0;
};

class RowMap {
public:
    void Clear() { m_map.Clear(); }
    RowSpan* Find(float y, float z) { return m_map.Find(Key(y, z)); }
    void Set(float y, float z, RowSpan span) { m_map.FindOrInsert(Key(y, z), span) = span; }

private:
    static std::uint64_t Key(float y, float z);
    FlatHashMap<RowSpan> m_map;
};
