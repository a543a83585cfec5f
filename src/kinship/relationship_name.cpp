#include "kinship/relationship_name.h"

#include <cctype>

namespace {

const KinWords& WordsOf(Language language) {
    switch (language) {
        case Language::German:
            return GermanKinWords();
        case Language::French:
            return FrenchKinWords();
        case Language::Spanish:
            return SpanishKinWords();
        case Language::English:
            break;
    }
    return EnglishKinWords();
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

// The relations by marriage that have a word of their own.
std::optional<InLaw> InLawOf(const std::vector<Hop>& hops) {
    if (hops.size() == 1 && hops[0].marriage) {
        return InLaw::Spouse;
    }
    if (hops.size() == 2 && hops[1].marriage) {
        if (Is(hops[0], 0, 1)) {
            return InLaw::ParentInLaw;
        }
        if (Is(hops[0], 1, 1)) {
            return InLaw::SiblingInLaw;
        }
        if (Is(hops[0], 1, 0)) {
            return InLaw::Stepchild;
        }
    }
    if (hops.size() == 2 && hops[0].marriage) {
        if (Is(hops[1], 1, 1)) {
            return InLaw::SiblingInLaw;
        }
        if (Is(hops[1], 1, 0)) {
            return InLaw::ChildInLaw;
        }
        if (Is(hops[1], 0, 1)) {
            return InLaw::StepParent;
        }
    }
    if (hops.size() == 3 && Is(hops[0], 1, 0) && hops[1].marriage && Is(hops[2], 0, 1)) {
        return InLaw::StepSibling;
    }
    return std::nullopt;
}

std::optional<KinWord> RelationshipWord(const FamilyLinks& links, const Relationship& relationship,
                                        const KinWords& words) {
    if (relationship.path.size() < 2 || (relationship.kind != Relationship::Kind::Blood &&
                                         relationship.kind != Relationship::Kind::Marriage)) {
        return std::nullopt;
    }
    const Sex sex = SexOf(links.Person(relationship.path.front().person).m_gender);
    if (relationship.kind == Relationship::Kind::Blood) {
        return words.Blood(relationship.up, relationship.down, sex, relationship.blood);
    }
    const std::vector<Hop> hops = Hops(links, relationship.path);
    if (const std::optional<InLaw> inLaw = InLawOf(hops)) {
        return words.InLawWord(*inLaw, sex);
    }
    // "husband of the first cousin of the wife": each hop named for the person it starts at.
    std::vector<KinWord> chain;
    std::size_t at = 0;  // the step the hop starts at
    for (const Hop& hop : hops) {
        const Sex hopSex = SexOf(links.Person(relationship.path[at].person).m_gender);
        chain.push_back(hop.marriage ? words.InLawWord(InLaw::Spouse, hopSex)
                                     : words.Blood(hop.up, hop.down, hopSex, hop.kind));
        at += hop.marriage ? 1 : static_cast<std::size_t>(hop.up + hop.down);
    }
    return words.Chain(chain);
}

}  // namespace

Sex SexOf(std::string_view gender) {
    return gender == "M" ? Sex::Male : gender == "F" ? Sex::Female : Sex::Neutral;
}

std::string BloodName(int up, int down, Sex sex, BloodKind kind, Language language) {
    if (up < 0 || down < 0 || (up == 0 && down == 0)) {
        return "";
    }
    return WordsOf(language).Blood(up, down, sex, kind).text;
}

std::string RelationshipName(const FamilyLinks& links, const Relationship& relationship,
                             Language language) {
    const std::optional<KinWord> word = RelationshipWord(links, relationship, WordsOf(language));
    return word ? word->text : "";
}

std::string RelationshipSentence(const FamilyLinks& links, const Relationship& relationship,
                                 std::int32_t a, std::int32_t b, Language language, NameMarks marks,
                                 const std::function<bool(std::int32_t)>& named) {
    const KinWords& words = WordsOf(language);
    const auto nameOf = [marks](const CPerson& person) {
        return marks == NameMarks::Isolated ? Isolated(DisplayName(person)) : DisplayName(person);
    };
    if (!links.IsPerson(a) || !links.IsPerson(b)) {
        return words.NoSuchPerson();
    }
    const CPerson& personA = links.Person(a);
    const CPerson& personB = links.Person(b);
    const std::string first = nameOf(personA);
    const std::string second = nameOf(personB);
    switch (relationship.kind) {
        case Relationship::Kind::Unrelated: {
            // A person whose sixth marriage the import could not keep may be related through it.
            static_assert(CPerson::kSpouseFamilySlots == 5, "the words say five");
            const CPerson* full = personA.SpouseFamiliesFull()   ? &personA
                                  : personB.SpouseFamiliesFull() ? &personB
                                                                 : nullptr;
            return words.NotRelated(first, second, full ? nameOf(*full) : "");
        }
        case Relationship::Kind::Same:
            return words.SamePerson(first, second);
        case Relationship::Kind::Marriage:
        case Relationship::Kind::Blood:
            break;
    }
    const std::optional<KinWord> word = RelationshipWord(links, relationship, words);
    std::string sentence = words.IsThe(first, word.value_or(KinWord{}), second);
    if (relationship.kind == Relationship::Kind::Blood && relationship.up > 0 &&
        relationship.down > 0) {
        std::vector<std::string> names;
        for (const std::int32_t ancestor : relationship.commonAncestors) {
            if (!named || named(ancestor)) {
                names.push_back(nameOf(links.Person(ancestor)));
            }
        }
        if (!names.empty()) {
            sentence += words.CommonAncestors(AndList(names, words.And()), names.size() > 1);
        }
    }
    return sentence;
}
