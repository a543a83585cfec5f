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

// One hop of a path: a marriage, a run up then down by blood, or one step up or down by
// another tie (to an adoptive parent, a stepchild).
struct Hop {
    bool marriage = false;
    Tie tie = Tie::Blood;
    int up = 0;
    int down = 0;
    // Hops yields only Full or Half: a path climbs to a single ancestor, so it cannot show a
    // double relation.
    BloodKind kind = BloodKind::Full;
};

bool ByBlood(const PathStep& step, LinkKind link) {
    return step.link == link && step.tie == Tie::Blood;
}

// A step up by a tie and one down by blood or the same tie (or one up by blood and one down by
// the tie) make a brother or sister by that tie: "adoptive sister of the father" rather than
// "adopted daughter of the grandfather".
std::vector<Hop> JoinedSiblingsByTie(const std::vector<Hop>& hops) {
    std::vector<Hop> joined;
    for (std::size_t i = 0; i < hops.size(); ++i) {
        Hop hop = hops[i];
        if (i + 1 < hops.size() && !hop.marriage && !hops[i + 1].marriage) {
            Hop next = hops[i + 1];
            const bool tieUp = hop.tie != Tie::Blood && hop.up == 1 && hop.down == 0;
            const bool tieDown = next.tie != Tie::Blood && next.up == 0 && next.down == 1;
            const bool bloodDown = next.tie == Tie::Blood && next.up == 0 && next.down > 0;
            const bool bloodUp = hop.tie == Tie::Blood && hop.up > 0 && hop.down == 0;
            Hop sibling;
            sibling.up = 1;
            sibling.down = 1;
            if (tieUp && (bloodDown || (tieDown && next.tie == hop.tie))) {
                sibling.tie = hop.tie;
                joined.push_back(sibling);
                if (bloodDown && --next.down > 0) {
                    joined.push_back(next);
                }
                ++i;
                continue;
            }
            if (bloodUp && tieDown) {
                sibling.tie = next.tie;
                if (--hop.up > 0) {
                    joined.push_back(hop);
                }
                joined.push_back(sibling);
                ++i;
                continue;
            }
        }
        joined.push_back(hop);
    }
    return joined;
}

std::vector<Hop> Hops(const FamilyLinks& links, const std::vector<PathStep>& path) {
    std::vector<Hop> hops;
    std::size_t i = 1;
    while (i < path.size()) {
        Hop hop;
        if (path[i].link == LinkKind::Spouse) {
            hop.marriage = true;
            ++i;
        } else if (path[i].tie != Tie::Blood) {
            hop.tie = path[i].tie;
            (path[i].link == LinkKind::Parent ? hop.up : hop.down) = 1;
            ++i;
        } else {
            while (i < path.size() && ByBlood(path[i], LinkKind::Parent)) {
                ++hop.up;
                ++i;
            }
            const std::size_t top = i - 1;  // the turning person
            while (i < path.size() && ByBlood(path[i], LinkKind::Child)) {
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
    return JoinedSiblingsByTie(hops);
}

bool Is(const Hop& hop, int up, int down) {
    return !hop.marriage && hop.tie == Tie::Blood && hop.up == up && hop.down == down;
}

// The word of one hop for a person of `sex` at its start.
KinWord HopWord(const Hop& hop, Sex sex, const KinWords& words) {
    if (hop.marriage) {
        return words.InLawWord(InLaw::Spouse, sex);
    }
    if (hop.tie != Tie::Blood) {
        // Up: the start is the other's adopted (step-, foster) child; down: their parent;
        // both: a brother or sister by that tie.
        const TieRole role = hop.up > 0 && hop.down > 0 ? TieRole::Sibling
                             : hop.up > 0               ? TieRole::Child
                                                        : TieRole::Parent;
        return words.TieWord(hop.tie, role, sex);
    }
    return words.Blood(hop.up, hop.down, sex, hop.kind);
}

// The relations by marriage that have a word of their own.
std::optional<InLaw> InLawOf(const std::vector<Hop>& hops) {
    if (hops.size() == 1 && hops[0].marriage) {
        return InLaw::Spouse;
    }
    if (hops.size() == 2 && hops[1].marriage) {
        // Read from the first person: the path goes down to their child and across to that child's
        // spouse, which makes the first person the parent-in-law. The mirrored path, marriage
        // first and then up, makes them the child-in-law.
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
    // Parent, that parent's spouse, then the spouse's child.
    if (hops.size() == 3 && Is(hops[0], 1, 0) && hops[1].marriage && Is(hops[2], 0, 1)) {
        return InLaw::StepSibling;
    }
    return std::nullopt;
}

std::optional<KinWord> RelationshipWord(const FamilyLinks& links, const Relationship& relationship,
                                        const KinWords& words) {
    if (relationship.path.size() < 2 || (relationship.kind != Relationship::Kind::Blood &&
                                         relationship.kind != Relationship::Kind::Marriage &&
                                         relationship.kind != Relationship::Kind::Tie)) {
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
    if (hops.size() == 1) {
        return HopWord(hops[0], sex, words);
    }
    // "husband of the first cousin of the wife": each hop named for the person it starts at.
    std::vector<KinWord> chain;
    std::size_t at = 0;  // the step the hop starts at
    for (const Hop& hop : hops) {
        const Sex hopSex = SexOf(links.Person(relationship.path[at].person).m_gender);
        chain.push_back(HopWord(hop, hopSex, words));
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
        case Relationship::Kind::Tie:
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
