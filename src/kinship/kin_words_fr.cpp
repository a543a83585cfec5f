// Relationships in French: "cousin issu de germain", "arrière-grand-mère", "demi-frère",
// "oncle à la mode de Bretagne"; other cousins by the civil degree ("cousine au 7e degré").
// Articles elide before a vowel ("l'oncle", "de l'épouse") and "de le" is "du".
#include <cstdlib>
#include <string_view>

#include "kinship/kin_words.h"

namespace {

bool StartsWithVowel(std::string_view text) {
    // A name set apart for its direction begins with U+2068; the letter after it counts.
    if (text.starts_with("\u2068")) {
        // Only this local view is shortened; the caller's text keeps its mark and is printed with
        // it.
        text.remove_prefix(std::string_view("\u2068").size());
    }
    // Accented letters take more than one byte in UTF-8, so whole strings are compared as
    // prefixes, not single chars. With y listed, Yves gives "d'Yves"; h is not listed, so Hugo
    // gives "de Hugo". Empty text matches nothing and keeps the full article.
    static const char* const kVowels[] = {"a", "e", "i", "o", "u", "y", "A", "E", "I", "O",
                                          "U", "Y", "é", "è", "ê", "à", "â", "î", "ô", "û",
                                          "œ", "É", "È", "Ê", "À", "Â", "Î", "Ô", "Û", "Œ"};
    for (const char* vowel : kVowels) {
        if (text.starts_with(vowel)) {
            return true;
        }
    }
    return false;
}

KinWord Male(std::string text) {
    return {std::move(text), Genus::Masculine, ""};
}
KinWord Female(std::string text) {
    return {std::move(text), Genus::Feminine, ""};
}

KinWord PickBySex(Sex sex, const KinWord& male, const KinWord& female, const KinWord& neutral) {
    return sex == Sex::Male ? male : sex == Sex::Female ? female : neutral;
}

// For a person of unknown sex: "oncle ou tante".
KinWord ByPair(Sex sex, const KinWord& male, const KinWord& female) {
    // The pair counts as masculine and begins with the male word, so its article follows that
    // word: "l'oncle ou tante", "du neveu ou nièce".
    return PickBySex(sex, male, female, Male(male.text + " ou " + female.text));
}

KinWord Prefixed(const std::string& prefix, KinWord word) {
    // The prefix must be in place before an article is chosen, since it can change the elision:
    // "la grand-mère" but "l'arrière-grand-mère". The genus stays the word's own.
    word.text = prefix + word.text;
    return word;
}

// "arrière-" once for each generation beyond the grandparents': two at most, then
// "3e arrière-".
std::string Arriere(int times) {
    if (times <= 0) {
        return "";
    }
    if (times <= 2) {
        return times == 1 ? "arrière-" : "arrière-arrière-";
    }
    // The count is at least 3 here, so the plain "e" ending always fits and "1er" is not needed.
    return std::to_string(times) + "e arrière-";
}

// "le ", "la " or "l'".
std::string Article(const KinWord& word) {
    // Elision hides the gender, so the vowel test comes first: "épouse" is feminine yet gives
    // "l'épouse".
    if (StartsWithVowel(word.text)) {
        return "l'";
    }
    return word.genus == Genus::Feminine ? "la " : "le ";
}

// "du ", "de la ", "de l'".
std::string OfArticle(const KinWord& word) {
    if (StartsWithVowel(word.text)) {
        return "de l'";
    }
    return word.genus == Genus::Feminine ? "de la " : "du ";
}

// "de " before a name, "d'" before one that starts with a vowel.
std::string OfName(const std::string& name) {
    return (StartsWithVowel(name) ? "d'" : "de ") + name;
}

class French : public KinWords {
public:
    // Names the person `up` generations below the common ancestor, as seen by the one `down`
    // generations below: up 0 and down 1 is a parent. The direct lines return first, so the later
    // branches can count on both being at least 1. Both being 0 has no word here; FindRelationship
    // reports that pair as Kind::Same.
    KinWord Blood(int up, int down, Sex sex, BloodKind kind) const override {
        if (up == 0) {
            if (down == 1) {
                return PickBySex(sex, Male("père"), Female("mère"), Male("parent"));
            }
            // Two generations need no prefix; 3 down gives "arrière-grand-père" and 5 down "3e
            // arrière-grand-père".
            return Prefixed(
                Arriere(down - 2),
                PickBySex(sex, Male("grand-père"), Female("grand-mère"), Male("grand-parent")));
        }
        if (down == 0) {
            if (up == 1) {
                return PickBySex(sex, Male("fils"), Female("fille"), Male("enfant"));
            }
            return Prefixed(
                Arriere(up - 2),
                PickBySex(sex, Male("petit-fils"), Female("petite-fille"), Male("petit-enfant")));
        }
        // Direct ancestors and descendants have returned by now, so `kind` changes the words of
        // collateral kin only.
        const std::string half = kind == BloodKind::Half     ? "demi-"
                                 : kind == BloodKind::Double ? "double "
                                                             : "";
        // The mark goes on both words, so an unknown sex reads "demi-frère ou demi-sœur".
        const auto pair = [&](const std::string& male, const std::string& female) {
            return ByPair(sex, Male(half + male), Female(half + female));
        };
        if (up == 1 && down == 1) {
            return pair("frère", "sœur");
        }
        if (up == 1) {
            // A grandparent's brother (down 3) is already "grand-oncle", so "arrière-" starts at
            // down 4.
            return down == 2
                       ? pair("oncle", "tante")
                       : pair(Arriere(down - 3) + "grand-oncle", Arriere(down - 3) + "grand-tante");
        }
        if (down == 1) {
            // Mirrors the uncles: up 3 gives "petit-neveu", up 4 "arrière-petit-neveu".
            return up == 2
                       ? pair("neveu", "nièce")
                       : pair(Arriere(up - 3) + "petit-neveu", Arriere(up - 3) + "petite-nièce");
        }
        // Both counts are at least 2 here, so the degree starts at 1, for first cousins (2 up, 2
        // down).
        const int degree = std::min(up, down) - 1;
        if (up == down && degree == 1) {
            return pair("cousin germain", "cousine germaine");
        }
        if (up == down && degree == 2) {
            return pair("cousin issu de germain", "cousine issue de germain");
        }
        // A parent's first cousin, and a first cousin's child.
        if (degree == 1 && std::abs(up - down) == 1) {
            // With 2 up and 3 down the person named is the first cousin of the other's parent,
            // hence the uncle; 3 up and 2 down is the reverse, the nephew.
            return up < down ? pair("oncle à la mode de Bretagne", "tante à la mode de Bretagne")
                             : pair("neveu à la mode de Bretagne", "nièce à la mode de Bretagne");
        }
        // The civil degree adds the steps up and down: 3 and 4 give "au 7e degré", 2 and 4 "au 6e
        // degré".
        const std::string civil = " au " + std::to_string(up + down) + "e degré";
        return pair("cousin" + civil, "cousine" + civil);
    }

    KinWord InLawWord(InLaw relation, Sex sex) const override {
        switch (relation) {
            case InLaw::Spouse:
                // Spouses and parents have a neutral word for an unknown sex; the relations below
                // without one are given as a pair.
                return PickBySex(sex, Male("mari"), Female("épouse"), Male("conjoint"));
            case InLaw::ParentInLaw:
            case InLaw::StepParent:
                return PickBySex(sex, Male("beau-père"), Female("belle-mère"), Male("beau-parent"));
            case InLaw::SiblingInLaw:
                return ByPair(sex, Male("beau-frère"), Female("belle-sœur"));
            case InLaw::Stepchild:
                return ByPair(sex, Male("beau-fils"), Female("belle-fille"));
            case InLaw::ChildInLaw:
                return ByPair(sex, Male("gendre"), Female("belle-fille"));
            case InLaw::StepSibling:
                break;
        }
        return ByPair(sex, Male("quasi-frère"), Female("quasi-sœur"));
    }

    KinWord CareWord(bool adopted, TieRole role, Sex sex) const override {
        if (adopted) {
            // Only parents have a neutral form; a role that is neither Parent nor Child takes the
            // sibling words.
            return role == TieRole::Parent
                       ? PickBySex(sex, Male("père adoptif"), Female("mère adoptive"),
                                   Male("parent adoptif"))
                   : role == TieRole::Child
                       ? ByPair(sex, Male("fils adoptif"), Female("fille adoptive"))
                       : ByPair(sex, Male("frère adoptif"), Female("sœur adoptive"));
        }
        return role == TieRole::Parent
                   ? PickBySex(sex, Male("père d'accueil"), Female("mère d'accueil"),
                               Male("parent d'accueil"))
               : role == TieRole::Child
                   ? ByPair(sex, Male("fils d'accueil"), Female("fille d'accueil"))
                   : ByPair(sex, Male("frère d'accueil"), Female("sœur d'accueil"));
    }

    KinWord Chain(const std::vector<KinWord>& words) const override {
        if (words.empty()) {
            return {};
        }
        // The chain keeps the genus of its first word, the head of the phrase, so that IsThe picks
        // the right article for the whole.
        KinWord chain = words.front();
        for (std::size_t i = 1; i < words.size(); ++i) {
            // Each later word brings its own contracted article: "frère" and "épouse" give "frère
            // de l'épouse", "père" and "mari" give "père du mari".
            chain.text += " " + OfArticle(words[i]) + words[i].text;
        }
        return chain;
    }

    std::string IsThe(const std::string& first, const KinWord& relation,
                      const std::string& second) const override {
        // The article elides by the relation and the "de" by the name, each on its own: "est
        // l'oncle de Hugo", "est le neveu d'Anne".
        return first + " est " + Article(relation) + relation.text + " " + OfName(second);
    }

    std::string CommonAncestors(const std::string& names, bool several) const override {
        // Begins with its own semicolon, to be appended to a sentence; the no-break spaces keep
        // the punctuation from starting a new line.
        return (several ? "\u00A0; ancêtres communs\u00A0: " : "\u00A0; ancêtre commun\u00A0: ") +
               names;
    }

    std::string NotRelated(const std::string& a, const std::string& b,
                           const std::string& mayLackMarriages) const override {
        std::string sentence = a + " et " + b + " n'ont aucun lien de parenté";
        // `mayLackMarriages` is both a switch and a name: when not empty, it limits the claim to
        // this file here and is named in the last clause.
        if (!mayLackMarriages.empty()) {
            sentence += " dans ce fichier familial";
        }
        sentence += "\u00A0: aucune lignée de parents, d'enfants et de mariages ne les relie";
        // Tested a second time because the clause about lines of descent, common to both forms,
        // stands between the two additions.
        if (!mayLackMarriages.empty()) {
            sentence += "\u00A0; le fichier peut contenir plus de mariages " +
                        OfName(mayLackMarriages) + " que les cinq qu'une personne conserve";
        }
        return sentence;
    }

    std::string SamePerson(const std::string& a, const std::string& b) const override {
        return a + " et " + b + " sont la même personne";
    }

    std::string NoSuchPerson() const override { return "Cette personne n'existe pas."; }

    const char* And() const override { return "et"; }
};

}  // namespace

const KinWords& FrenchKinWords() {
    // Built on the first call and shared by all callers; the class holds no data of its own, so
    // one constant object is enough.
    static const French words;
    return words;
}
