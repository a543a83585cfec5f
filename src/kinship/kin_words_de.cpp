// Relationships in German: "Cousin 2. Grades", "Urgroßmutter", "Halbbruder",
// "Ehemann der Tante". In a chain of hops each further word takes the genitive
// ("Ehefrau des Cousins 1. Grades").
#include <cstdlib>

#include "kinship/kin_words.h"

namespace {

// A noun with its genitive singular; a compound takes its prefix before both.
KinWord Noun(const char* text, Genus genus, const char* genitive = nullptr) {
    // A given genitive wins. Otherwise a feminine noun stays as it is ("Tante") and the others
    // take a plain "s" ("Onkel", "Onkels"), so a noun that bends differently must bring its own
    // form, as "Neffe" does with "Neffen" and "Sohn" with "Sohnes".
    if (genitive) {
        return {text, genus, genitive};
    }
    return {text, genus, genus == Genus::Feminine ? text : std::string(text) + "s"};
}

KinWord Male(const char* text, const char* genitive = nullptr) {
    return Noun(text, Genus::Masculine, genitive);
}
KinWord Female(const char* text) {
    return Noun(text, Genus::Feminine);
}
KinWord Neuter(const char* text, const char* genitive = nullptr) {
    return Noun(text, Genus::Neuter, genitive);
}

KinWord PickBySex(Sex sex, KinWord male, KinWord female, KinWord neutral) {
    return sex == Sex::Male ? male : sex == Sex::Female ? female : neutral;
}

// "Onkel oder Tante": the article is the first noun's, the second keeps its own.
KinWord Either(const KinWord& first, const KinWord& second) {
    // The genitive text carries an article for the second noun only, because Chain writes the
    // first one's. Onkel and Tante give "Onkels oder der Tante", which Chain turns into "des
    // Onkels oder der Tante".
    const char* secondArticle = second.genus == Genus::Feminine ? "der " : "des ";
    return {first.text + " oder " + second.text, first.genus,
            first.genitive + " oder " + secondArticle + second.genitive};
}

std::string Lowered(const std::string& word) {
    // The nouns begin with an ASCII capital; behind a prefix they join in lower case.
    std::string lowered = word;
    if (!lowered.empty() && lowered[0] >= 'A' && lowered[0] <= 'Z') {
        lowered[0] = static_cast<char>(lowered[0] - 'A' + 'a');
    }
    return lowered;
}

KinWord Prefixed(const std::string& prefix, KinWord word) {
    // Without this return the noun would be lowered with nothing in front of it: "Vater" would
    // come out as "vater".
    if (prefix.empty()) {
        return word;
    }
    // Text and genitive must change together, since Chain takes the first word from one and the
    // later words from the other: "Großonkel" beside "Großonkels".
    word.text = prefix + Lowered(word.text);
    word.genitive = prefix + Lowered(word.genitive);
    return word;
}

KinWord Suffixed(KinWord word, const std::string& suffix) {
    // The suffix follows the finished genitive, so the case ending stays on the noun: "Cousins 2.
    // Grades".
    word.text += suffix;
    word.genitive += suffix;
    return word;
}

// Ancestors `n` generations up: "" for 1, "Groß" for 2, "Urgroß" for 3, "Ururgroß" for 4,
// then "3-fach Urgroß" and on.
std::string AncestorPrefix(int n) {
    if (n <= 1) {
        return "";
    }
    if (n <= 4) {
        std::string prefix = "Groß";
        // Each round lowers what is there before adding "Ur", so one capital is left at the front.
        // For n = 4, i = 2 makes "Urgroß" and i = 3 makes "Ururgroß".
        for (int i = 2; i < n; ++i) {
            prefix = "Ur" + Lowered(prefix);
        }
        return prefix;
    }
    // The number counts the "Ur"s that would otherwise be written out, one for each generation
    // past the second: n = 5 gives "3-fach Urgroß".
    return std::to_string(n - 2) + "-fach Urgroß";
}

// Grandchildren `n` generations down (2 or more): "" for 2, "Ur" for 3, "Urur" for 4, then
// "3-fach Ur".
std::string GrandchildPrefix(int n) {
    if (n <= 2) {
        return "";
    }
    if (n == 3) {
        return "Ur";
    }
    if (n == 4) {
        return "Urur";
    }
    return std::to_string(n - 2) + "-fach Ur";
}

// "Großonkel", "Halbgroßtante", for unknown sex "Großonkel oder Großtante".
KinWord Collateral(const std::string& half, const std::string& prefix, Sex sex, KinWord male,
                   KinWord female) {
    // The generation prefix goes on first and the half or double prefix outside it, giving "Halb"
    // + "großonkel". Both words are completed before the choice by sex, because Either needs each
    // of them with its full prefixes.
    male = Prefixed(half, Prefixed(prefix, male));
    female = Prefixed(half, Prefixed(prefix, female));
    return PickBySex(sex, male, female, Either(male, female));
}

std::string Removed(int times) {
    if (times == 0) {
        return "";
    }
    return times == 1 ? " (eine Generation versetzt)"
                      : " (" + std::to_string(times) + " Generationen versetzt)";
}

const char* Article(Genus genus) {
    return genus == Genus::Masculine ? "der" : genus == Genus::Feminine ? "die" : "das";
}

// Masculine and neuter share "des" in the genitive, so only the feminine needs a test, unlike in
// Article.
const char* GenitiveArticle(Genus genus) {
    return genus == Genus::Feminine ? "der" : "des";
}

class German : public KinWords {
public:
    // The order of the cases matters: the direct lines (a zero on either side) leave first, then
    // brothers and sisters, then the lines with a single 1. What reaches the end has both numbers
    // at 2 or more. As an ancestor, up = 0 and down = 3 gives "Urgroß" + "vater".
    KinWord Blood(int up, int down, Sex sex, BloodKind kind) const override {
        if (up == 0) {
            return Prefixed(AncestorPrefix(down),
                            PickBySex(sex, Male("Vater"), Female("Mutter"), Neuter("Elternteil")));
        }
        if (down == 0) {
            if (up == 1) {
                return PickBySex(sex, Male("Sohn", "Sohnes"), Female("Tochter"),
                                 Neuter("Kind", "Kindes"));
            }
            return Prefixed(GrandchildPrefix(up), PickBySex(sex, Male("Enkel"), Female("Enkelin"),
                                                            Neuter("Enkelkind", "Enkelkindes")));
        }
        // Worked out only after the direct lines have returned, so `kind` has no effect on
        // parents, children and their further generations.
        const std::string half = kind == BloodKind::Half     ? "Halb"
                                 : kind == BloodKind::Double ? "Doppel"
                                                             : "";
        if (up == 1 && down == 1) {
            return Prefixed(
                half, PickBySex(sex, Male("Bruder"), Female("Schwester"), Neuter("Geschwister")));
        }
        // Uncles and aunts, nephews and nieces: "Großonkel" for 3 generations, and on.
        if (up == 1) {
            // The prefix is that of the uncle's own parent's line less one generation: down = 2
            // gives no prefix and "Onkel", down = 3 gives AncestorPrefix(2) and "Großonkel".
            return Collateral(half, AncestorPrefix(down - 1), sex, Male("Onkel"), Female("Tante"));
        }
        // Nephews take the ancestors' prefixes, not the grandchildren's: up = 3 gives "Großneffe",
        // up = 4 "Urgroßneffe".
        if (down == 1) {
            return Collateral(half, AncestorPrefix(up - 1), sex, Male("Neffe", "Neffen"),
                              Female("Nichte"));
        }
        // The shorter line sets the degree and the difference the generations between: up = 3,
        // down = 4 gives degree 2 and "Cousin 2. Grades (eine Generation versetzt)". The absolute
        // difference drops which of the two is the older generation, so the wording is the same
        // both ways.
        const int degree = std::min(up, down) - 1;
        const KinWord cousin = Collateral(half, "", sex, Male("Cousin"), Female("Cousine"));
        // The suffix is added after the pair for unknown sex is joined, so it stands once: "Cousin
        // oder Cousine 2. Grades".
        return Suffixed(cousin,
                        " " + std::to_string(degree) + ". Grades" + Removed(std::abs(up - down)));
    }

    KinWord InLawWord(InLaw relation, Sex sex) const override {
        switch (relation) {
            case InLaw::Spouse:
                return PickBySex(sex, Male("Ehemann"), Female("Ehefrau"), Male("Ehepartner"));
            case InLaw::ParentInLaw:
                return PickBySex(sex, Male("Schwiegervater"), Female("Schwiegermutter"),
                                 Neuter("Schwiegerelternteil"));
            case InLaw::SiblingInLaw:
                // With both prefixes empty, Collateral serves here just for its pair form: an
                // unknown sex gives "Schwager oder Schwägerin".
                return Collateral("", "", sex, Male("Schwager"), Female("Schwägerin"));
            case InLaw::Stepchild:
                return PickBySex(sex, Male("Stiefsohn"), Female("Stieftochter"),
                                 Neuter("Stiefkind", "Stiefkindes"));
            case InLaw::ChildInLaw:
                return PickBySex(sex, Male("Schwiegersohn"), Female("Schwiegertochter"),
                                 Neuter("Schwiegerkind", "Schwiegerkindes"));
            case InLaw::StepParent:
                return PickBySex(sex, Male("Stiefvater"), Female("Stiefmutter"),
                                 Neuter("Stiefelternteil"));
            case InLaw::StepSibling:
                // Leaves the switch for the return below it, which thereby also ends the function
                // for a value outside the enum.
                break;
        }
        return PickBySex(sex, Male("Stiefbruder"), Female("Stiefschwester"),
                         Neuter("Stiefgeschwister"));
    }

    // The compounds of "Sohn" and "Kind" pass their genitives in full, because Noun's rule would
    // only add an "s" to them.
    KinWord CareWord(bool adopted, TieRole role, Sex sex) const override {
        if (adopted) {
            return role == TieRole::Parent
                       ? PickBySex(sex, Male("Adoptivvater"), Female("Adoptivmutter"),
                                   Neuter("Adoptivelternteil"))
                   : role == TieRole::Child
                       ? PickBySex(sex, Male("Adoptivsohn", "Adoptivsohnes"),
                                   Female("Adoptivtochter"), Neuter("Adoptivkind", "Adoptivkindes"))
                       : PickBySex(sex, Male("Adoptivbruder"), Female("Adoptivschwester"),
                                   Neuter("Adoptivgeschwister"));
        }
        return role == TieRole::Parent ? PickBySex(sex, Male("Pflegevater"), Female("Pflegemutter"),
                                                   Neuter("Pflegeelternteil"))
               : role == TieRole::Child
                   ? PickBySex(sex, Male("Pflegesohn", "Pflegesohnes"), Female("Pflegetochter"),
                               Neuter("Pflegekind", "Pflegekindes"))
                   : PickBySex(sex, Male("Pflegebruder"), Female("Pflegeschwester"),
                               Neuter("Pflegegeschwister"));
    }

    KinWord Chain(const std::vector<KinWord>& words) const override {
        if (words.empty()) {
            return {};
        }
        // The first word keeps its nominative text and its genus, which IsThe needs for the right
        // article. Later words are added in the genitive: Ehemann, Cousine, Onkel become "Ehemann
        // der Cousine des Onkels". The result's own genitive remains that of the first word alone,
        // so a chain cannot serve as a later word of another chain.
        KinWord chain = words.front();
        for (std::size_t i = 1; i < words.size(); ++i) {
            chain.text +=
                std::string(" ") + GenitiveArticle(words[i].genus) + " " + words[i].genitive;
        }
        return chain;
    }

    std::string IsThe(const std::string& first, const KinWord& relation,
                      const std::string& second) const override {
        // "von" goes before the name so that the name itself needs no genitive form.
        return first + " ist " + Article(relation.genus) + " " + relation.text + " von " + second;
    }

    std::string CommonAncestors(const std::string& names, bool several) const override {
        return (several ? "; gemeinsame Vorfahren: " : "; gemeinsamer Vorfahr: ") + names;
    }

    std::string NotRelated(const std::string& a, const std::string& b,
                           const std::string& mayLackMarriages) const override {
        std::string sentence = a + " und " + b + " sind nicht verwandt";
        // The same test is made twice because the reservation has two places: a short clause
        // before the colon, and the reason with the person's name at the end. With an empty name
        // both fall away and the sentence is a plain statement.
        if (!mayLackMarriages.empty()) {
            sentence += ", soweit diese Familiendatei zeigt";
        }
        sentence += ": keine Linie aus Eltern, Kindern und Ehen verbindet sie";
        if (!mayLackMarriages.empty()) {
            sentence += "; die Datei kann mehr Ehen von " + mayLackMarriages +
                        " enthalten als die fünf, die eine Person behält";
        }
        return sentence;
    }

    std::string SamePerson(const std::string& a, const std::string& b) const override {
        return a + " und " + b + " sind dieselbe Person";
    }

    std::string NoSuchPerson() const override { return "Diese Person gibt es nicht."; }

    const char* And() const override { return "und"; }
};

}  // namespace

const KinWords& GermanKinWords() {
    // Made at the first call and kept until the program ends, so callers may hold the reference.
    // The object has no fields, so sharing it between callers is no concern.
    static const German words;
    return words;
}
