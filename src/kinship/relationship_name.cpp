#include "kinship/relationship_name.h"

#include <cstdlib>

#include "base/number_text.h"

namespace {

const char* Word(Sex sex, const char* male, const char* female, const char* neutral) {
    return sex == Sex::Male ? male : sex == Sex::Female ? female : neutral;
}

// "second": in words up to the tenth.
std::string Ordinal(int n) {
    static const char* const kWords[] = {"first", "second",  "third",  "fourth", "fifth",
                                         "sixth", "seventh", "eighth", "ninth",  "tenth"};
    return n >= 1 && n <= 10 ? kWords[n - 1] : ShortOrdinal(n);
}

// The prefix of a line `n` generations long: "" for 1, "grand" for 2, "great-grand" for 3,
// "great-great-grand" for 4, then "3rd great-grand" and on.
std::string LinePrefix(int n) {
    if (n <= 1) {
        return "";
    }
    if (n == 2) {
        return "grand";
    }
    if (n <= 4) {
        std::string prefix;
        for (int i = 2; i < n; ++i) {
            prefix += "great-";
        }
        return prefix + "grand";
    }
    return ShortOrdinal(n - 2) + " great-grand";
}

// Aunts, uncles, nieces and nephews `n` generations apart (2 or more): "" for 2, "grand" for
// 3, "great-grand" for 4, "2nd great-grand" for 5.
std::string CollateralPrefix(int n) {
    return LinePrefix(n - 1);
}

std::string Pair(const std::string& prefix, Sex sex, const char* male, const char* female) {
    if (sex == Sex::Neutral) {
        return prefix + female + " or " + prefix + male;
    }
    return prefix + (sex == Sex::Male ? male : female);
}

std::string Removed(int times) {
    switch (times) {
        case 0:
            return "";
        case 1:
            return " once removed";
        case 2:
            return " twice removed";
        default:
            return " " + std::to_string(times) + " times removed";
    }
}

// One hop of a path: a marriage, or a run up then down (a relation by blood).
struct Hop {
    bool marriage = false;
    int up = 0;
    int down = 0;
    BloodKind kind = BloodKind::Full;
};

std::vector<Hop> Hops(const FamilyLinks& links, const std::vector<PathStep>& path) {
    std::vector<Hop> hops;
    std::size_t i = 1;
    while (i < path.size()) {
        Hop hop;
        if (path[i].link == LinkKind::Spouse) {
            hop.marriage = true;
            ++i;
        } else {
            while (i < path.size() && path[i].link == LinkKind::Parent) {
                ++hop.up;
                ++i;
            }
            const std::size_t top = i - 1;  // the turning person
            while (i < path.size() && path[i].link == LinkKind::Child) {
                ++hop.down;
                ++i;
            }
            // Children of the turning person on both sides by different partners: half.
            if (hop.up > 0 && hop.down > 0 &&
                !links.FullSiblings(path[top - 1].person, path[top + 1].person)) {
                hop.kind = BloodKind::Half;
            }
        }
        hops.push_back(hop);
    }
    return hops;
}

bool Is(const Hop& hop, int up, int down) {
    return !hop.marriage && hop.up == up && hop.down == down;
}

// The one words for the common relations by marriage; empty for others.
std::string InLawWord(const std::vector<Hop>& hops, Sex sex) {
    if (hops.size() == 1 && hops[0].marriage) {
        return Word(sex, "husband", "wife", "spouse");
    }
    if (hops.size() == 2 && hops[1].marriage) {
        if (Is(hops[0], 0, 1)) {
            return Word(sex, "father-in-law", "mother-in-law", "parent-in-law");
        }
        if (Is(hops[0], 1, 1)) {
            return Word(sex, "brother-in-law", "sister-in-law", "sibling-in-law");
        }
        if (Is(hops[0], 1, 0)) {
            return Word(sex, "stepson", "stepdaughter", "stepchild");
        }
    }
    if (hops.size() == 2 && hops[0].marriage) {
        if (Is(hops[1], 1, 1)) {
            return Word(sex, "brother-in-law", "sister-in-law", "sibling-in-law");
        }
        if (Is(hops[1], 1, 0)) {
            return Word(sex, "son-in-law", "daughter-in-law", "child-in-law");
        }
        if (Is(hops[1], 0, 1)) {
            return Word(sex, "stepfather", "stepmother", "step-parent");
        }
    }
    if (hops.size() == 3 && Is(hops[0], 1, 0) && hops[1].marriage && Is(hops[2], 0, 1)) {
        return Word(sex, "stepbrother", "stepsister", "stepsibling");
    }
    return "";
}

std::string ListOfNames(const FamilyLinks& links, const std::vector<std::int32_t>& persons) {
    std::string text;
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (i > 0) {
            text += i + 1 == persons.size() ? " and " : ", ";
        }
        text += DisplayName(links.Person(persons[i]));
    }
    return text;
}

// "... are not related", hedged when one of them may have lost a marriage to the file's
// import, which keeps five a person.
std::string NotRelated(const CPerson& a, const CPerson& b) {
    const CPerson* full = a.SpouseFamiliesFull() ? &a : b.SpouseFamiliesFull() ? &b : nullptr;
    std::string sentence = DisplayName(a) + " and " + DisplayName(b) + " are not related";
    if (full) {
        sentence += " in this family file";
    }
    sentence += ": no line of parents, children and marriages joins them";
    if (full) {
        static_assert(CPerson::kSpouseFamilySlots == 5, "the words say five");
        sentence += "; the file may hold more marriages of " + DisplayName(*full) +
                    " than the five a person keeps";
    }
    return sentence;
}

}  // namespace

Sex SexOf(std::string_view gender) {
    return gender == "M" ? Sex::Male : gender == "F" ? Sex::Female : Sex::Neutral;
}

std::string BloodName(int up, int down, Sex sex, BloodKind kind) {
    if (up < 0 || down < 0 || (up == 0 && down == 0)) {
        return "";
    }
    if (up == 0) {
        return LinePrefix(down) + Word(sex, "father", "mother", "parent");
    }
    if (down == 0) {
        return LinePrefix(up) + Word(sex, "son", "daughter", "child");
    }
    const std::string half = kind == BloodKind::Half     ? "half-"
                             : kind == BloodKind::Double ? "double "
                                                         : "";
    if (up == 1 && down == 1) {
        return half + Word(sex, "brother", "sister", "sibling");
    }
    if (up == 1) {
        return half + Pair(CollateralPrefix(down), sex, "uncle", "aunt");
    }
    if (down == 1) {
        return half + Pair(CollateralPrefix(up), sex, "nephew", "niece");
    }
    const std::string cousinHalf = kind == BloodKind::Half ? "half " : half;
    return cousinHalf + Ordinal(std::min(up, down) - 1) + " cousin" + Removed(std::abs(up - down));
}

std::string RelationshipName(const FamilyLinks& links, const Relationship& relationship) {
    if (relationship.path.size() < 2) {
        return "";
    }
    const Sex sex = SexOf(links.Person(relationship.path.front().person).m_gender);
    if (relationship.kind == Relationship::Kind::Blood) {
        return BloodName(relationship.up, relationship.down, sex, relationship.blood);
    }
    const std::vector<Hop> hops = Hops(links, relationship.path);
    if (std::string word = InLawWord(hops, sex); !word.empty()) {
        return word;
    }
    // "husband of the first cousin of the wife": each hop named for the person it starts at.
    std::string name;
    std::size_t at = 0;  // the step the hop starts at
    for (const Hop& hop : hops) {
        const Sex hopSex = SexOf(links.Person(relationship.path[at].person).m_gender);
        if (!name.empty()) {
            name += " of the ";
        }
        name += hop.marriage ? Word(hopSex, "husband", "wife", "spouse")
                             : BloodName(hop.up, hop.down, hopSex, hop.kind);
        at += hop.marriage ? 1 : static_cast<std::size_t>(hop.up + hop.down);
    }
    return name;
}

std::string RelationshipSentence(const FamilyLinks& links, const Relationship& relationship,
                                 std::int32_t a, std::int32_t b) {
    if (!links.IsPerson(a) || !links.IsPerson(b)) {
        return "There is no such person.";
    }
    const std::string first = DisplayName(links.Person(a));
    const std::string second = DisplayName(links.Person(b));
    switch (relationship.kind) {
        case Relationship::Kind::Unrelated:
            return NotRelated(links.Person(a), links.Person(b));
        case Relationship::Kind::Same:
            return first + " and " + second + " are the same person";
        case Relationship::Kind::Marriage:
            return first + " is the " + RelationshipName(links, relationship) + " of " + second;
        case Relationship::Kind::Blood:
            break;
    }
    std::string sentence =
        first + " is the " + RelationshipName(links, relationship) + " of " + second;
    if (relationship.up > 0 && relationship.down > 0) {
        sentence += relationship.commonAncestors.size() == 1 ? "; common ancestor: "
                                                             : "; common ancestors: ";
        sentence += ListOfNames(links, relationship.commonAncestors);
    }
    return sentence;
}
