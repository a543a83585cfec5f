// Relationships in words: what the first person is to the second ("second cousin",
// "half-brother", "great-grandmother", "father-in-law", "husband of the first cousin of the
// wife"), and the sentence the program shows, in English, German, French or Spanish. "M"
// gives the male word, "F" the female one, any other sex text the neutral one (parent,
// sibling, child, cousin).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "family/person_name.h"
#include "kinship/kin_words.h"
#include "kinship/relationship.h"

Sex SexOf(std::string_view gender);

// What a person of `sex` is to someone they share ancestors with, the person `up` generations
// below those ancestors and the other `down` (both 0 is no relation: empty).
std::string BloodName(int up, int down, Sex sex, BloodKind kind = BloodKind::Full,
                      Language language = Language::English);

// What the relationship's first person is to its second; empty when they are unrelated or
// the same person.
std::string RelationshipName(const FamilyLinks& links, const Relationship& relationship,
                             Language language = Language::English);

// How the sentence writes names: as they are, or each set apart (Isolated) so that a
// right-to-left name keeps the sentence's order, as the windows show it.
enum class NameMarks { Plain, Isolated };

// The sentence: "Corvel Tellwyn is the second cousin of Harlan Wynn; common ancestors: Aldric
// Tellwyn and Maren Holt", "... is the brother-in-law of ...", "... are not related ...".
// Common ancestors for whom `named` is false (persons a published page holds only as links)
// go unnamed; the sentence leaves them out.
std::string RelationshipSentence(const FamilyLinks& links, const Relationship& relationship,
                                 std::int32_t a, std::int32_t b,
                                 Language language = Language::English,
                                 NameMarks marks = NameMarks::Plain,
                                 const std::function<bool(std::int32_t)>& named = {});
