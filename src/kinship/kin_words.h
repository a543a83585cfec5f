// The words of one language for relationships and the sentences that tell them. The program
// works out a relationship once (relationship.h) and its hops (a marriage, or a run up and
// down a family); each language names those by its own rules: English "second cousin",
// German "Cousin 2. Grades", French "cousin issu de germain", Spanish "primo segundo".
#pragma once

#include <string>
#include <vector>

#include "kinship/relationship.h"

enum class Sex { Male, Female, Neutral };

// The relations by marriage most languages have one word for.
enum class InLaw {
    Spouse,
    ParentInLaw,
    SiblingInLaw,
    Stepchild,
    ChildInLaw,
    StepParent,
    StepSibling,
};

// Who a person is in a family they are tied to otherwise than by blood.
enum class TieRole { Parent, Child, Sibling };

// A word's grammatical gender: it picks the article ("der"/"die"/"das", "le"/"la", "el"/"la").
enum class Genus { Masculine, Feminine, Neuter };

// A word for a relation as the sentences use it: its text, its genus, and in German its
// genitive ("des Onkels" in "Ehemann der Cousine des Onkels").
struct KinWord {
    std::string text;
    Genus genus = Genus::Masculine;
    std::string genitive;
};

class KinWords {
public:
    virtual ~KinWords() = default;
    // What a person of `sex` is to someone they share ancestors with, the person `up`
    // generations below those ancestors and the other `down` (not both 0).
    virtual KinWord Blood(int up, int down, Sex sex, BloodKind kind) const = 0;
    virtual KinWord InLawWord(InLaw relation, Sex sex) const = 0;
    // What a person of `sex` is to someone they are tied to otherwise than by blood, as the
    // parent, the child or a brother or sister by that tie: "adoptive mother", "stepson",
    // "foster sister". Step relations are the words a marriage makes.
    KinWord TieWord(Tie tie, TieRole role, Sex sex) const {
        if (tie == Tie::Adopted || tie == Tie::Foster) {
            return CareWord(tie == Tie::Adopted, role, sex);
        }
        return InLawWord(role == TieRole::Parent  ? InLaw::StepParent
                         : role == TieRole::Child ? InLaw::Stepchild
                                                  : InLaw::StepSibling,
                         sex);
    }
    // The same for an adoptive (`adopted`) or a foster family.
    virtual KinWord CareWord(bool adopted, TieRole role, Sex sex) const = 0;
    // The words of a path's hops as one: "husband of the first cousin of the wife".
    virtual KinWord Chain(const std::vector<KinWord>& words) const = 0;
    // "Dave is the husband of the aunt of Dan".
    virtual std::string IsThe(const std::string& first, const KinWord& relation,
                              const std::string& second) const = 0;
    // "; common ancestors: Adam and Eve" (the names already joined by AndList).
    virtual std::string CommonAncestors(const std::string& names, bool several) const = 0;
    // "A and B are not related ..."; `mayLackMarriages` names the person whose marriages
    // beyond the five a person keeps may have been lost, or is empty.
    virtual std::string NotRelated(const std::string& a, const std::string& b,
                                   const std::string& mayLackMarriages) const = 0;
    virtual std::string SamePerson(const std::string& a, const std::string& b) const = 0;
    virtual std::string NoSuchPerson() const = 0;
    // "and" between the last two of a list.
    virtual const char* And() const = 0;
};

const KinWords& EnglishKinWords();
const KinWords& GermanKinWords();
const KinWords& FrenchKinWords();
const KinWords& SpanishKinWords();

// "male", "female" or the neutral word, by sex.
inline const char* BySex(Sex sex, const char* male, const char* female, const char* neutral) {
    return sex == Sex::Male ? male : sex == Sex::Female ? female : neutral;
}

// A list of names: "A", "A and B", "A, B and C".
std::string AndList(const std::vector<std::string>& names, const char* andWord);
