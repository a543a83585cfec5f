// Relationships in Spanish: "primo segundo", "bisabuela", "medio hermano", "tío abuelo";
// cousins a generation apart as "tío segundo" and "sobrino segundo". "de el" is "del".
#include <cstdlib>

#include "kinship/kin_words.h"

namespace {

// The genitive stays empty because Chain puts the unchanged text after "de la" or "del"; the genus
// is what the sentences depend on.
KinWord Male(std::string text) {
    return {std::move(text), Genus::Masculine, ""};
}
KinWord Female(std::string text) {
    return {std::move(text), Genus::Feminine, ""};
}

// For a person of unknown sex: "tío o tía".
KinWord ByPair(Sex sex, const KinWord& male, const KinWord& female) {
    // The pair counts as masculine, after its first word, so it later takes "el" or "del": "del
    // tío o tía".
    if (sex == Sex::Neutral) {
        return Male(male.text + " o " + female.text);
    }
    return sex == Sex::Male ? male : female;
}

// Ancestors `n` generations up (2 or more): "abuelo", "bisabuelo", "tatarabuelo",
// "trastatarabuelo", then "antepasado de 6.ª generación".
std::string Ancestor(int n, bool female) {
    static const char* const kMale[] = {"abuelo", "bisabuelo", "tatarabuelo", "trastatarabuelo"};
    static const char* const kFemale[] = {"abuela", "bisabuela", "tatarabuela", "trastatarabuela"};
    // The words begin at n = 2, hence the index n - 2: n = 5 reads the last of the four. A further
    // word needs both lists and this bound changed together. Parents are not covered, so callers
    // must deal with n = 1 themselves.
    if (n >= 2 && n <= 5) {
        return female ? kFemale[n - 2] : kMale[n - 2];
    }
    // The ordinal sign is feminine for both sexes because it agrees with "generación", not with
    // the person.
    return std::string(female ? "antepasada" : "antepasado") + " de " + std::to_string(n) +
           ".ª generación";
}

// Descendants `n` generations down (2 or more): "nieto", "bisnieto", "tataranieto",
// "trastataranieto", then "descendiente de 6.ª generación".
std::string Descendant(int n, bool female) {
    static const char* const kMale[] = {"nieto", "bisnieto", "tataranieto", "trastataranieto"};
    static const char* const kFemale[] = {"nieta", "bisnieta", "tataranieta", "trastataranieta"};
    if (n >= 2 && n <= 5) {
        return female ? kFemale[n - 2] : kMale[n - 2];
    }
    // The noun has one form for both sexes; the genus that Blood attaches to it decides between
    // "el" and "la".
    return "descendiente de " + std::to_string(n) + ".ª generación";
}

// "segundo", "tercera": in words up to the tenth.
std::string Ordinal(int n, bool female) {
    static const char* const kMale[] = {"primero", "segundo", "tercero", "cuarto", "quinto",
                                        "sexto",   "séptimo", "octavo",  "noveno", "décimo"};
    if (n >= 1 && n <= 10) {
        std::string word = kMale[n - 1];
        if (female) {
            // Each word in the list ends in a plain "o", so replacing the last byte makes the
            // feminine even where an accented letter stands earlier: "séptimo" becomes "séptima".
            word.back() = 'a';
        }
        return word;
    }
    return "de " + std::to_string(n) + (female ? ".ª" : ".º") + " grado";
}

class Spanish : public KinWords {
public:
    KinWord Blood(int up, int down, Sex sex, BloodKind kind) const override {
        if (up == 0) {
            // "padre" is chosen here because Ancestor has no word for one generation; down = 3
            // reads index 1 and gives "bisabuelo". The descendants below follow the same pattern
            // with "hijo".
            return down == 1
                       ? ByPair(sex, Male("padre"), Female("madre"))
                       : ByPair(sex, Male(Ancestor(down, false)), Female(Ancestor(down, true)));
        }
        if (down == 0) {
            return up == 1 ? ByPair(sex, Male("hijo"), Female("hija"))
                           : ByPair(sex, Male(Descendant(up, false)), Female(Descendant(up, true)));
        }
        // Puts the half or double word before both forms and lets ByPair choose, so an unknown sex
        // gives "medio hermano o media hermana". "medio" agrees with the sex and "doble" does not
        // change. The direct lines have already returned, so they never get either word.
        const auto pair = [&](const std::string& male, const std::string& female) {
            const bool half = kind == BloodKind::Half;
            const bool twice = kind == BloodKind::Double;
            return ByPair(sex,
                          Male((half    ? "medio "
                                : twice ? "doble "
                                        : "") +
                               male),
                          Female((half    ? "media "
                                  : twice ? "doble "
                                          : "") +
                                 female));
        };
        if (up == 1 && down == 1) {
            return pair("hermano", "hermana");
        }
        // "tío abuelo": an uncle a generation further up, and on.
        if (up == 1) {
            // The test for 2 keeps Ancestor from being called with 1. For down = 3 it is called
            // with 2 and gives "tío abuelo"; for down = 4, "tío bisabuelo".
            return down == 2 ? pair("tío", "tía")
                             : pair("tío " + Ancestor(down - 1, false),
                                    "tía " + Ancestor(down - 1, true));
        }
        // The mirror of the uncles, but with the words for descendants: up = 3 gives "sobrino
        // nieto", up = 4 "sobrino bisnieto".
        if (down == 1) {
            return up == 2 ? pair("sobrino", "sobrina")
                           : pair("sobrino " + Descendant(up - 1, false),
                                  "sobrina " + Descendant(up - 1, true));
        }
        // Both numbers are 2 or more from here on, so the degree is at least 1.
        const int degree = std::min(up, down) - 1;
        const int removed = std::abs(up - down);
        if (removed == 0) {
            // First cousins have a fixed phrase instead of an ordinal; up = down = 3 gives degree
            // 2 and "primo segundo".
            return degree == 1
                       ? pair("primo hermano", "prima hermana")
                       : pair("primo " + Ordinal(degree, false), "prima " + Ordinal(degree, true));
        }
        // A parent's first cousin is a "tío segundo", a grandparent's a "tío abuelo segundo";
        // their children and grandchildren are "sobrino segundo", "sobrino nieto segundo".
        if (up < down) {
            const std::string line = removed >= 2 ? " " + Ancestor(removed, false) : "";
            const std::string lineFemale = removed >= 2 ? " " + Ancestor(removed, true) : "";
            // The ordinal is one higher than the cousins' degree, as the plain uncle takes the
            // first place. For up = 3 and down = 4 the degree is 2 and one generation lies
            // between, so no line word is added and the result is "tío tercero".
            return pair("tío" + line + " " + Ordinal(degree + 1, false),
                        "tía" + lineFemale + " " + Ordinal(degree + 1, true));
        }
        // Only from two generations apart is there a line word, since Descendant begins at 2. For
        // up = 5 and down = 3 the degree is 2 and the difference 2: "sobrino nieto tercero".
        const std::string line = removed >= 2 ? " " + Descendant(removed, false) : "";
        const std::string lineFemale = removed >= 2 ? " " + Descendant(removed, true) : "";
        return pair("sobrino" + line + " " + Ordinal(degree + 1, false),
                    "sobrina" + lineFemale + " " + Ordinal(degree + 1, true));
    }

    KinWord InLawWord(InLaw relation, Sex sex) const override {
        switch (relation) {
            case InLaw::Spouse:
                // "cónyuge" fits both sexes, so an unknown sex gets this one word instead of a
                // pair; as a masculine it takes "el".
                return sex == Sex::Neutral ? Male("cónyuge")
                                           : ByPair(sex, Male("esposo"), Female("esposa"));
            case InLaw::ParentInLaw:
                return ByPair(sex, Male("suegro"), Female("suegra"));
            case InLaw::SiblingInLaw:
                return ByPair(sex, Male("cuñado"), Female("cuñada"));
            case InLaw::Stepchild:
                return ByPair(sex, Male("hijastro"), Female("hijastra"));
            case InLaw::ChildInLaw:
                return ByPair(sex, Male("yerno"), Female("nuera"));
            case InLaw::StepParent:
                return ByPair(sex, Male("padrastro"), Female("madrastra"));
            case InLaw::StepSibling:
                break;
        }
        return ByPair(sex, Male("hermanastro"), Female("hermanastra"));
    }

    // "adoptivo" agrees with the sex and so differs between the two forms, while "de acogida"
    // stays the same after either noun.
    KinWord CareWord(bool adopted, TieRole role, Sex sex) const override {
        if (adopted) {
            return role == TieRole::Parent
                       ? ByPair(sex, Male("padre adoptivo"), Female("madre adoptiva"))
                   : role == TieRole::Child
                       ? ByPair(sex, Male("hijo adoptivo"), Female("hija adoptiva"))
                       : ByPair(sex, Male("hermano adoptivo"), Female("hermana adoptiva"));
        }
        return role == TieRole::Parent
                   ? ByPair(sex, Male("padre de acogida"), Female("madre de acogida"))
               : role == TieRole::Child
                   ? ByPair(sex, Male("hijo de acogida"), Female("hija de acogida"))
                   : ByPair(sex, Male("hermano de acogida"), Female("hermana de acogida"));
    }

    KinWord Chain(const std::vector<KinWord>& words) const override {
        if (words.empty()) {
            return {};
        }
        KinWord chain = words.front();
        for (std::size_t i = 1; i < words.size(); ++i) {
            // Each later word chooses its own link by genus: "esposo" and a feminine "tía" become
            // "esposo de la tía", a masculine "tío" gives "esposo del tío". The chain keeps the
            // genus of its first word, from which IsThe takes the article.
            chain.text += (words[i].genus == Genus::Feminine ? " de la " : " del ") + words[i].text;
        }
        return chain;
    }

    std::string IsThe(const std::string& first, const KinWord& relation,
                      const std::string& second) const override {
        return first + " es " + (relation.genus == Genus::Feminine ? "la " : "el ") +
               relation.text + " de " + second;
    }

    std::string CommonAncestors(const std::string& names, bool several) const override {
        return (several ? "; antepasados comunes: " : "; antepasado común: ") + names;
    }

    std::string NotRelated(const std::string& a, const std::string& b,
                           const std::string& mayLackMarriages) const override {
        std::string sentence = a + " y " + b + " no están emparentados";
        // Both reservations hang on the same name: the limit to this file comes before the colon,
        // the reason after the main clause. Without a name neither is written.
        if (!mayLackMarriages.empty()) {
            sentence += " en este archivo familiar";
        }
        sentence += ": ninguna línea de padres, hijos y matrimonios los une";
        if (!mayLackMarriages.empty()) {
            sentence += "; el archivo puede contener más matrimonios de " + mayLackMarriages +
                        " que los cinco que guarda una persona";
        }
        return sentence;
    }

    std::string SamePerson(const std::string& a, const std::string& b) const override {
        return a + " y " + b + " son la misma persona";
    }

    std::string NoSuchPerson() const override { return "No existe esa persona."; }

    const char* And() const override { return "y"; }
};

}  // namespace

const KinWords& SpanishKinWords() {
    // One object without fields, made at the first call and kept to the program's end, so the
    // reference stays valid for callers that store it.
    static const Spanish words;
    return words;
}
