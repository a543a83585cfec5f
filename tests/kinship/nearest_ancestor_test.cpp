// Which common ancestors are the nearest, and when a relation is half: small families drawn
// by hand for the shapes that went wrong, and every pair of thousands of random small families
// against a plain breadth-first search.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <random>
#include <sstream>

#include "family/family_data.h"
#include "kinship/relationship.h"
#include "kinship/relationship_name.h"
#include "layout/layout_fixture.h"

namespace {

// A person as "Name Sex ChildFamily SpouseFamily...", families by number, 0 for none.
using Drawing = std::vector<const char*>;

struct DrawnFamily {
    explicit DrawnFamily(const Drawing& drawing) {
        for (const char* line : drawing) {
            std::istringstream fields(line);
            std::string name;
            std::string sex;
            int childFamily = 0;
            fields >> name >> sex >> childFamily;
            std::vector<int> spouseFamilies;
            for (int family = 0; fields >> family;) {
                spouseFamilies.push_back(family);
            }
            numbers[name] = document.Add(name, sex, childFamily);
            std::copy(spouseFamilies.begin(), spouseFamilies.end(),
                      document.m_persons.back().m_spouseFamily.begin());
        }
        links = std::make_unique<FamilyLinks>(document.m_persons);
    }
    std::string Sentence(const std::string& a, const std::string& b) const {
        const std::int32_t first = numbers.at(a);
        const std::int32_t second = numbers.at(b);
        return RelationshipSentence(*links, FindRelationship(*links, first, second), first, second);
    }

    TestDocument document;
    std::map<std::string, std::int32_t> numbers;
    std::unique_ptr<FamilyLinks> links;
};

// Ann's father Paul is the son of Peter, whose brother Bert is a son of Bill (a family that
// records only him); Ann's mother Quinn is a daughter of Brian, Bill's great-grandfather.
const Drawing kNine = {
    "Brian M 0 1", "Gus M 1 2",  "Quinn F 1 6", "Fred M 2 3", "Bill M 3 4",
    "Peter M 4 5", "Bert M 4 0", "Paul M 5 6",  "Ann F 6 0",
};

// Adam's family records no wife; Eve's no husband.
const Drawing kOneParent = {
    "Adam M 0 1", "Cain M 1 2", "Abel M 1 3", "Enoch M 2 0",
    "Irad M 3 0", "Eve F 0 4",  "Seth M 4 0", "Dinah F 4 0",
};

// Henry with two wives, and Anne with a child whose father is not recorded. Otto and Olga
// are recorded as a couple twice (families 5 and 6).
const Drawing kPartners = {
    "Henry M 0 1 2", "Kate F 0 1",   "Anne F 0 2 3", "Mary F 1 0", "Liz F 2 0",  "Edward M 2 0",
    "Tom M 3 0",     "Otto M 0 5 6", "Olga F 0 5 6", "Karl M 5 0", "Lena F 6 0",
};

TEST(NearestAncestors, HandDrawnFamiliesAreNamedExactly) {
    struct Case {
        const Drawing* drawing;
        const char* a;
        const char* b;
        const char* sentence;
    };
    const Case cases[] = {
        // The nearest common ancestor, though a farther one is met first.
        {&kNine, "Ann", "Bert", "Ann is the grandniece of Bert; common ancestor: Bill"},
        {&kNine, "Bert", "Ann", "Bert is the granduncle of Ann; common ancestor: Bill"},
        {&kNine, "Peter", "Bert", "Peter is the brother of Bert; common ancestor: Bill"},
        {&kNine, "Quinn", "Gus", "Quinn is the sister of Gus; common ancestor: Brian"},
        {&kNine, "Paul", "Quinn",
         "Paul is the great-great-grandnephew of Quinn; common ancestor: Brian"},
        // A family with one parent recorded: its children are whole brothers and sisters.
        {&kOneParent, "Cain", "Abel", "Cain is the brother of Abel; common ancestor: Adam"},
        {&kOneParent, "Enoch", "Irad", "Enoch is the first cousin of Irad; common ancestor: Adam"},
        {&kOneParent, "Abel", "Enoch", "Abel is the uncle of Enoch; common ancestor: Adam"},
        {&kOneParent, "Dinah", "Seth", "Dinah is the sister of Seth; common ancestor: Eve"},
        {&kOneParent, "Enoch", "Adam", "Enoch is the grandson of Adam"},
        // Different partners: half; one couple, whatever its records: full.
        {&kPartners, "Mary", "Liz", "Mary is the half-sister of Liz; common ancestor: Henry"},
        {&kPartners, "Liz", "Tom", "Liz is the half-sister of Tom; common ancestor: Anne"},
        {&kPartners, "Edward", "Liz",
         "Edward is the brother of Liz; common ancestors: Henry and Anne"},
        {&kPartners, "Karl", "Lena",
         "Karl is the brother of Lena; common ancestors: Otto and Olga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        EXPECT_EQ(DrawnFamily(*c.drawing).Sentence(c.a, c.b), c.sentence);
    }
}

// Everybody's ancestors with their generations, by a plain breadth-first search.
std::map<std::int32_t, int> Ancestors(const FamilyLinks& links, std::int32_t person) {
    std::map<std::int32_t, int> found{{person, 0}};
    std::queue<std::int32_t> next;
    next.push(person);
    while (!next.empty()) {
        const std::int32_t at = next.front();
        next.pop();
        for (const std::int32_t parent : links.Parents(at)) {
            if (found.emplace(parent, found[at] + 1).second) {
                next.push(parent);
            }
        }
    }
    return found;
}

// Steps between two persons through parents, children and spouses; -1 when none join them.
int Steps(const FamilyLinks& links, std::int32_t a, std::int32_t b) {
    std::map<std::int32_t, int> found{{a, 0}};
    std::queue<std::int32_t> next;
    next.push(a);
    while (!next.empty()) {
        const std::int32_t at = next.front();
        next.pop();
        if (at == b) {
            return found[at];
        }
        std::vector<std::int32_t> around = links.Children(at);
        const std::vector<std::int32_t> spouses = links.Spouses(at);
        around.insert(around.end(), spouses.begin(), spouses.end());
        around.insert(around.end(), links.Parents(at).begin(), links.Parents(at).end());
        for (const std::int32_t person : around) {
            if (found.emplace(person, found[at] + 1).second) {
                next.push(person);
            }
        }
    }
    return -1;
}

// Each step of the path is a real link of the family.
bool Linked(const FamilyLinks& links, const PathStep& from, const PathStep& to) {
    const auto has = [](const auto& persons, std::int32_t person) {
        return std::find(persons.begin(), persons.end(), person) != persons.end();
    };
    switch (to.link) {
        case LinkKind::Parent:
            return has(links.Parents(from.person), to.person);
        case LinkKind::Child:
            return has(links.Parents(to.person), from.person);
        case LinkKind::Spouse:
            return links.Married(from.person, to.person);
        case LinkKind::Start:
            break;
    }
    return false;
}

// Up to 12 persons in up to 5 families, each a child of one or none and a spouse in up to two:
// half relations, double ones, pedigree collapse, persons their own ancestors.
PersonArray RandomFamily(std::mt19937& random) {
    const int persons = std::uniform_int_distribution<int>(2, 12)(random);
    const int families = std::uniform_int_distribution<int>(1, 5)(random);
    std::uniform_int_distribution<int> family(0, families);
    PersonArray array;
    for (int p = 0; p < persons; ++p) {
        CPerson person;
        person.m_number = p;
        person.m_gender = p % 2 ? "F" : "M";
        person.m_childFamily = family(random);
        person.m_spouseFamily[0] = family(random);
        person.m_spouseFamily[1] = random() % 4 == 0 ? family(random) : 0;
        array.push_back(person);
    }
    return array;
}

TEST(NearestAncestors, EveryPairOfRandomFamiliesMatchesAPlainSearch) {
    std::mt19937 random(28);
    int blood = 0;
    int marriage = 0;
    for (int round = 0; round < 3000; ++round) {
        const PersonArray persons = RandomFamily(random);
        const FamilyLinks links(persons);
        const auto count = static_cast<std::int32_t>(persons.size());
        for (std::int32_t a = 0; a < count; ++a) {
            const std::map<std::int32_t, int> upA = Ancestors(links, a);
            for (std::int32_t b = 0; b < count; ++b) {
                if (a == b) {
                    continue;
                }
                const std::map<std::int32_t, int> upB = Ancestors(links, b);
                int nearest = -1;
                for (const auto& [person, generations] : upA) {
                    if (const auto there = upB.find(person); there != upB.end()) {
                        const int sum = generations + there->second;
                        nearest = nearest < 0 ? sum : std::min(nearest, sum);
                    }
                }
                const Relationship r = FindRelationship(links, a, b);
                const std::string where = "family " + std::to_string(round) + ", " +
                                          std::to_string(a) + " to " + std::to_string(b);
                ASSERT_FALSE(r.path.empty() && r.kind != Relationship::Kind::Unrelated) << where;
                for (std::size_t i = 1; i < r.path.size(); ++i) {
                    ASSERT_TRUE(Linked(links, r.path[i - 1], r.path[i])) << where;
                }
                if (nearest >= 0) {
                    ++blood;
                    ASSERT_EQ(r.kind, Relationship::Kind::Blood) << where;
                    ASSERT_EQ(r.up + r.down, nearest) << where;
                    // Every ancestor at that sum on the split named, and no other.
                    std::vector<std::int32_t> expected;
                    for (const auto& [person, generations] : upA) {
                        const auto there = upB.find(person);
                        if (generations == r.up && there != upB.end() && there->second == r.down) {
                            expected.push_back(person);
                        }
                    }
                    ASSERT_EQ(r.commonAncestors, expected) << where;
                    ASSERT_EQ(LinkLetters(r.path), std::string(std::size_t(r.up), 'P') +
                                                       std::string(std::size_t(r.down), 'C'))
                        << where;
                    continue;
                }
                const int steps = Steps(links, a, b);
                if (steps < 0) {
                    ASSERT_EQ(r.kind, Relationship::Kind::Unrelated) << where;
                    continue;
                }
                ++marriage;
                ASSERT_EQ(r.kind, Relationship::Kind::Marriage) << where;
                ASSERT_EQ(static_cast<int>(r.path.size()) - 1, steps) << where;
                ASSERT_EQ(r.path.front().person, a) << where;
                ASSERT_EQ(r.path.back().person, b) << where;
            }
        }
    }
    // The families hold both kinds in numbers.
    EXPECT_GT(blood, 10000);
    EXPECT_GT(marriage, 10000);
}

// Henry's sixth wife is not in his record: the sentence says the family file is short of the
// truth rather than that they are not related.
TEST(NearestAncestors, ASixthMarriageIsNotDeniedOutright) {
    const char* const kFile =
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Henry /Tudor/\n1 SEX M\n"
        "1 FAMS @F1@\n1 FAMS @F2@\n1 FAMS @F3@\n1 FAMS @F4@\n1 FAMS @F5@\n1 FAMS @F6@\n"
        "0 @I2@ INDI\n1 NAME Catherine /Parr/\n1 SEX F\n1 FAMS @F6@\n"
        "0 @I3@ INDI\n1 NAME Jane /Seymour/\n1 SEX F\n1 FAMS @F3@\n"
        "0 TRLR\n";
    PersonArray persons;
    GedcomImportSummary summary;
    ASSERT_TRUE(ImportGedcom(kFile, persons, summary));
    const FamilyLinks links(persons);
    const auto sentence = [&](std::int32_t a, std::int32_t b) {
        return RelationshipSentence(links, FindRelationship(links, a, b), a, b);
    };
    EXPECT_EQ(sentence(1, 0),
              "Catherine Parr and Henry Tudor are not related in this family file: no line of "
              "parents, children and marriages joins them; the file may hold more marriages of "
              "Henry Tudor than the five a person keeps");
    EXPECT_EQ(sentence(2, 0), "Jane Seymour is the wife of Henry Tudor");
    EXPECT_EQ(sentence(1, 2),
              "Catherine Parr and Jane Seymour are not related: no line of parents, children "
              "and marriages joins them");
}

}  // namespace
