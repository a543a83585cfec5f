// Relationships in plain English: what the first person is to the second ("second cousin",
// "half-brother", "great-grandmother", "father-in-law", "husband of the first cousin"), and the
// sentence the program shows. "M" gives the male word, "F" the female one, any other sex text
// the neutral one (parent, sibling, child, cousin).
#pragma once

#include <string>
#include <string_view>

#include "family/person_name.h"
#include "kinship/relationship.h"

enum class Sex { Male, Female, Neutral };
Sex SexOf(std::string_view gender);

// What a person of `sex` is to someone they share ancestors with, the person `up` generations
// below those ancestors and the other `down` (both 0 is no relation: empty).
std::string BloodName(int up, int down, Sex sex, BloodKind kind = BloodKind::Full);

// What the relationship's first person is to its second; empty when they are unrelated or
// the same person.
std::string RelationshipName(const FamilyLinks& links, const Relationship& relationship);

// The sentence: "Corvel Tellwyn is the second cousin of Harlan Wynn; common ancestors: Aldric
// Tellwyn and Maren Holt", "... is the brother-in-law of ...", "... are not related ...".
std::string RelationshipSentence(const FamilyLinks& links, const Relationship& relationship,
                                 std::int32_t a, std::int32_t b);
