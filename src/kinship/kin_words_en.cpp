// Relationships in English: "second cousin twice removed", "great-grandmother",
// "husband of the aunt".
#include <cstdlib>

#include "base/number_text.h"
#include "kinship/kin_words.h"

namespace {

// "second": in words up to the tenth.
std::string Ordinal(int n) {
    static const char* const kWords[] = {"first", "second",  "third",  "fourth", "fifth",
                                         "sixth", "seventh", "eighth", "ninth",  "tenth"};
    // The range test guards the array: n = 1 reads index 0 and n = 10 index 9. Numbers outside it
    // go to ShortOrdinal.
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
        // One "great-" for each generation past the second: n = 3 runs once, n = 4 twice.
        for (int i = 2; i < n; ++i) {
            prefix += "great-";
        }
        return prefix + "grand";
    }
    // n - 2 is the number of "great"s the loop above would have written, so n = 5 begins with the
    // ordinal of 3.
    return ShortOrdinal(n - 2) + " great-grand";
}

// For an unknown sex the prefix is repeated and the female word comes first: "grand" with uncle
// and aunt gives "grandaunt or granduncle".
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

// English words need no gender: "the" goes before all.
KinWord Plain(std::string text) {
    // The genus and the empty genitive are fillers: Chain and IsThe of this language read the text
    // alone. Code that needs either must not take it from an English word.
    return {std::move(text), Genus::Neuter, ""};
}

class English : public KinWords {
public:
    KinWord Blood(int up, int down, Sex sex, BloodKind kind) const override {
        return Plain(BloodText(up, down, sex, kind));
    }

    KinWord InLawWord(InLaw relation, Sex sex) const override {
        switch (relation) {
            case InLaw::Spouse:
                return Plain(BySex(sex, "husband", "wife", "spouse"));
            case InLaw::ParentInLaw:
                return Plain(BySex(sex, "father-in-law", "mother-in-law", "parent-in-law"));
            case InLaw::SiblingInLaw:
                return Plain(BySex(sex, "brother-in-law", "sister-in-law", "sibling-in-law"));
            case InLaw::Stepchild:
                return Plain(BySex(sex, "stepson", "stepdaughter", "stepchild"));
            case InLaw::ChildInLaw:
                return Plain(BySex(sex, "son-in-law", "daughter-in-law", "child-in-law"));
            case InLaw::StepParent:
                return Plain(BySex(sex, "stepfather", "stepmother", "step-parent"));
            case InLaw::StepSibling:
                break;
        }
        return Plain(BySex(sex, "stepbrother", "stepsister", "stepsibling"));
    }

    // The child is "adopted", while the parents and the brothers and sisters are "adoptive"; the
    // foster words below have one form for all three roles.
    KinWord CareWord(bool adopted, TieRole role, Sex sex) const override {
        if (adopted) {
            return Plain(
                role == TieRole::Parent
                    ? BySex(sex, "adoptive father", "adoptive mother", "adoptive parent")
                : role == TieRole::Child
                    ? BySex(sex, "adopted son", "adopted daughter", "adopted child")
                    : BySex(sex, "adoptive brother", "adoptive sister", "adoptive sibling"));
        }
        return Plain(role == TieRole::Parent
                         ? BySex(sex, "foster father", "foster mother", "foster parent")
                     : role == TieRole::Child
                         ? BySex(sex, "foster son", "foster daughter", "foster child")
                         : BySex(sex, "foster brother", "foster sister", "foster sibling"));
    }

    KinWord Chain(const std::vector<KinWord>& words) const override {
        KinWord chain;
        for (const KinWord& word : words) {
            // The joiner depends on the text so far, not on the position, so the first word gets
            // none and an empty list gives an empty text without a case of its own. "husband" and
            // "aunt" become "husband of the aunt".
            if (!chain.text.empty()) {
                chain.text += " of the ";
            }
            chain.text += word.text;
        }
        return chain;
    }

    std::string IsThe(const std::string& first, const KinWord& relation,
                      const std::string& second) const override {
        return first + " is the " + relation.text + " of " + second;
    }

    std::string CommonAncestors(const std::string& names, bool several) const override {
        return (several ? "; common ancestors: " : "; common ancestor: ") + names;
    }

    std::string NotRelated(const std::string& a, const std::string& b,
                           const std::string& mayLackMarriages) const override {
        std::string sentence = a + " and " + b + " are not related";
        // A named person means the answer may rest on lost marriages, so the claim is first
        // limited to this file and the reason follows at the end. An empty name leaves out both
        // parts.
        if (!mayLackMarriages.empty()) {
            sentence += " in this family file";
        }
        sentence += ": no line of parents, children and marriages joins them";
        if (!mayLackMarriages.empty()) {
            sentence += "; the file may hold more marriages of " + mayLackMarriages +
                        " than the five a person keeps";
        }
        return sentence;
    }

    std::string SamePerson(const std::string& a, const std::string& b) const override {
        return a + " and " + b + " are the same person";
    }

    std::string NoSuchPerson() const override { return "There is no such person."; }

    const char* And() const override { return "and"; }

private:
    // `up` belongs to the person being named and `down` to the other, so swapping them turns an
    // uncle into a nephew. The zero cases must come first: the later ones subtract 1 from the
    // numbers and count on neither being 0. For up = 3 and down = 0 the result is "great-grand" +
    // "son".
    static std::string BloodText(int up, int down, Sex sex, BloodKind kind) {
        if (up == 0) {
            return LinePrefix(down) + BySex(sex, "father", "mother", "parent");
        }
        if (down == 0) {
            return LinePrefix(up) + BySex(sex, "son", "daughter", "child");
        }
        // The joining mark is part of the prefix: "half-" is written onto the word, "double "
        // stands apart.
        const std::string half = kind == BloodKind::Half     ? "half-"
                                 : kind == BloodKind::Double ? "double "
                                                             : "";
        if (up == 1 && down == 1) {
            return half + BySex(sex, "brother", "sister", "sibling");
        }
        // Aunts, uncles, nieces and nephews n generations apart: "grand" for 3, and on.
        if (up == 1) {
            // The line is counted from the uncle's generation: down = 2 gives LinePrefix(1), which
            // is empty, and "uncle"; down = 3 gives "granduncle". Nephews below do the same with
            // `up`.
            return half + Pair(LinePrefix(down - 1), sex, "uncle", "aunt");
        }
        if (down == 1) {
            return half + Pair(LinePrefix(up - 1), sex, "nephew", "niece");
        }
        // Before an ordinal "half" stands as a word of its own, "half second cousin", so the
        // hyphen is swapped for a space; the other kinds keep their prefix.
        const std::string cousinHalf = kind == BloodKind::Half ? "half " : half;
        // Both numbers are at least 2 here, so the degree is at least 1. For up = 3 and down = 5
        // the shorter line gives 3 - 1 = 2, "second cousin", and the difference of 2 gives " twice
        // removed".
        return cousinHalf + Ordinal(std::min(up, down) - 1) + " cousin" +
               Removed(std::abs(up - down));
    }
};

}  // namespace

const KinWords& EnglishKinWords() {
    // Built once at the first call and alive until the program ends, so the returned reference may
    // be kept.
    static const English words;
    return words;
}

std::string AndList(const std::vector<std::string>& names, const char* andWord) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The last name is tested first, so two names get just the word: "A and B". With
            // three, i = 1 puts a comma and i = 2 the word. One name gets no joiner, and an empty
            // list gives an empty text.
            text += i + 1 == names.size() ? std::string(" ") + andWord + " " : ", ";
        }
        text += names[i];
    }
    return text;
}
