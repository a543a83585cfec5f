// How two persons are related. First by blood: the nearest common ancestors (every one at the
// smallest number of generations), whether the two lines of descent come down from them
// through one family, through different families (half) or through two (double), and the path
// up from the first person to one of them and down to the second. Failing that, the shortest path
// through parents, children and marriages (in-laws, step-relations), and through the families a
// person was adopted, fostered or brought up in as a stepchild. Both searches go out from the
// two persons at once and remember whom they reached, so they end on pedigree collapse and on
// loops.
#pragma once

#include <cstdint>
#include <vector>

#include "kinship/family_links.h"

// How a step of a path reaches its person from the one before.
enum class LinkKind : char {
    Start = ' ',   // the first person
    Parent = 'P',  // up: the person is a parent of the one before
    Child = 'C',   // down: the person is a child of the one before
    Spouse = 'S',  // the person is a spouse of the one before
};

struct PathStep {
    std::int32_t person = -1;
    LinkKind link = LinkKind::Start;
    // Up or down: how the child belongs to the parent.
    Tie tie = Tie::Blood;
    bool operator==(const PathStep&) const = default;
};

// Relations by blood through one family (full), through different families of a common
// ancestor, that is different partners (half), or through two families (double).
enum class BloodKind { Full, Half, Double };

struct Relationship {
    // Marriage: a path with a marriage on it; Tie: through an adoptive, step or foster family
    // and blood alone.
    enum class Kind { Unrelated, Same, Blood, Marriage, Tie };
    Kind kind = Kind::Unrelated;
    // Blood: generations from the first person up to the nearest common ancestors, and from
    // the second.
    int up = 0;
    int down = 0;
    // Blood: the nearest common ancestors at those generations, by number.
    std::vector<std::int32_t> commonAncestors;
    // Blood, neither person the other's ancestor: full, half or double.
    BloodKind blood = BloodKind::Full;
    // From the first person to the second, each person once (none when unrelated).
    std::vector<PathStep> path;
};

// How `a` is related to `b`; Unrelated as well for numbers that are no person.
Relationship FindRelationship(const FamilyLinks& links, std::int32_t a, std::int32_t b);

// The path's links as a text: "P" up, "C" down, "S" marriage, one letter a step; an up or
// down by another tie than blood in lower case ("p", "c").
std::string LinkLetters(const std::vector<PathStep>& path);
