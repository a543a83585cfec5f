// Relationships through the families a person was adopted, fostered or raised in as a
// stepchild: blood runs through birth families only (a later adoptive family in the record
// no longer hides the birth parents), the other ties are named as such, in each language.
#include <gtest/gtest.h>

#include <map>

#include "kinship/family_links.h"
#include "kinship/relationship.h"
#include "kinship/relationship_name.h"
#include "layout/layout_fixture.h"

namespace {

// Adam and Eve (family 1) have Bob and adopted Ann, born to Paul and Pia (family 2); the
// record keeps Ann's last child family, the adoptive one. Bob and Beth (family 6) have Carl.
// Mona had Tim with Ted (family 4), then married Stan (family 3), who raised Tim as a
// stepchild (his father's tie step, his mother's birth); Stan's son Sam is from his marriage
// with Sara (family 7). Fred and Flo (family 5) fostered Kim.
class TiedFamily : public testing::Test {
protected:
    void SetUp() override {
        Add("Adam", "M", 0, {1});
        Add("Eve", "F", 0, {1});
        Add("Bob", "M", 1, {6});
        Add("Ann", "F", 1);
        Add("Paul", "M", 0, {2});
        Add("Pia", "F", 0, {2});
        Add("Beth", "F", 0, {6});
        Add("Carl", "M", 6);
        Add("Mona", "F", 0, {4, 3});
        Add("Ted", "M", 0, {4});
        Add("Stan", "M", 0, {3, 7});
        Add("Tim", "M", 3);
        Add("Sara", "F", 0, {7});
        Add("Sam", "M", 7);
        Add("Fred", "M", 0, {5});
        Add("Flo", "F", 0, {5});
        Add("Kim", "F", 5);
        ties = {
            {numbers["Ann"], 2, PedigreeKind::Birth, PedigreeKind::Birth},
            {numbers["Ann"], 1, PedigreeKind::Adopted, PedigreeKind::Adopted},
            {numbers["Tim"], 4, PedigreeKind::Birth, PedigreeKind::Birth},
            {numbers["Tim"], 3, PedigreeKind::Step, PedigreeKind::Birth},
            {numbers["Kim"], 5, PedigreeKind::Foster, PedigreeKind::Foster},
        };
        links = std::make_unique<FamilyLinks>(d.m_persons, ties);
    }
    void Add(const std::string& name, const std::string& sex, int childFamily,
             std::initializer_list<int> spouseFamilies = {}) {
        numbers[name] = d.Add(name, sex, childFamily, spouseFamilies);
    }
    Relationship Find(const std::string& a, const std::string& b) const {
        return FindRelationship(*links, numbers.at(a), numbers.at(b));
    }

    TestDocument d;
    std::map<std::string, std::int32_t> numbers;
    ParentTies ties;
    std::unique_ptr<FamilyLinks> links;
};

TEST_F(TiedFamily, BirthParentsAreFoundBehindTheAdoptiveFamilyTheRecordKeeps) {
    EXPECT_EQ(Find("Ann", "Paul").kind, Relationship::Kind::Blood);
    EXPECT_EQ(RelationshipName(*links, Find("Ann", "Paul")), "daughter");
    EXPECT_EQ(RelationshipName(*links, Find("Pia", "Ann")), "mother");
    // Tim's mother is his mother in the family his stepfather heads as well.
    EXPECT_EQ(RelationshipName(*links, Find("Tim", "Mona")), "son");
    EXPECT_EQ(RelationshipName(*links, Find("Tim", "Ted")), "son");
    // Without the ties the record's family is all there is: Ann is Adam's daughter by blood,
    // and Paul's nobody.
    const FamilyLinks recordOnly(d.m_persons);
    EXPECT_EQ(
        RelationshipName(recordOnly, FindRelationship(recordOnly, numbers["Ann"], numbers["Adam"])),
        "daughter");
    EXPECT_EQ(FindRelationship(recordOnly, numbers["Ann"], numbers["Paul"]).kind,
              Relationship::Kind::Unrelated);
}

TEST_F(TiedFamily, OtherTiesAreNamedAsSuchInEachLanguage) {
    struct Case {
        const char* a;
        const char* b;
        const char* letters;  // lower case: by a tie other than blood
        const char* english;
        const char* german;
        const char* french;
        const char* spanish;
    };
    const Case cases[] = {
        {"Ann", "Adam", "p", "adopted daughter", "Adoptivtochter", "fille adoptive",
         "hija adoptiva"},
        {"Adam", "Ann", "c", "adoptive father", "Adoptivvater", "père adoptif", "padre adoptivo"},
        {"Eve", "Ann", "c", "adoptive mother", "Adoptivmutter", "mère adoptive", "madre adoptiva"},
        {"Ann", "Bob", "pC", "adoptive sister", "Adoptivschwester", "sœur adoptive",
         "hermana adoptiva"},
        {"Bob", "Ann", "Pc", "adoptive brother", "Adoptivbruder", "frère adoptif",
         "hermano adoptivo"},
        {"Carl", "Ann", "PPc", "son of the adoptive brother", "Sohn des Adoptivbruders",
         "fils du frère adoptif", "hijo del hermano adoptivo"},
        {"Ann", "Carl", "pCC", "adoptive sister of the father", "Adoptivschwester des Vaters",
         "sœur adoptive du père", "hermana adoptiva del padre"},
        {"Tim", "Stan", "p", "stepson", "Stiefsohn", "beau-fils", "hijastro"},
        {"Stan", "Tim", "c", "stepfather", "Stiefvater", "beau-père", "padrastro"},
        {"Tim", "Sam", "pC", "stepbrother", "Stiefbruder", "quasi-frère", "hermanastro"},
        {"Kim", "Flo", "p", "foster daughter", "Pflegetochter", "fille d'accueil",
         "hija de acogida"},
        {"Fred", "Kim", "c", "foster father", "Pflegevater", "père d'accueil", "padre de acogida"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        const Relationship r = Find(c.a, c.b);
        EXPECT_EQ(r.kind, Relationship::Kind::Tie);
        EXPECT_EQ(LinkLetters(r.path), c.letters);
        EXPECT_EQ(RelationshipName(*links, r, Language::English), c.english);
        EXPECT_EQ(RelationshipName(*links, r, Language::German), c.german);
        EXPECT_EQ(RelationshipName(*links, r, Language::French), c.french);
        EXPECT_EQ(RelationshipName(*links, r, Language::Spanish), c.spanish);
    }
}

TEST_F(TiedFamily, SentencesNameNoCommonAncestorsForATie) {
    const Relationship r = Find("Ann", "Bob");
    EXPECT_TRUE(r.commonAncestors.empty());
    EXPECT_EQ(RelationshipSentence(*links, r, numbers["Ann"], numbers["Bob"]),
              "Ann is the adoptive sister of Bob");
    EXPECT_EQ(RelationshipSentence(*links, Find("Stan", "Tim"), numbers["Stan"], numbers["Tim"],
                                   Language::German),
              "Stan ist der Stiefvater von Tim");
}

TEST_F(TiedFamily, ALinkByMarriageStaysOneWhereTheFileGivesNoTie) {
    // Beth married into the family: Ann is her husband's adoptive sister.
    const Relationship r = Find("Ann", "Beth");
    EXPECT_EQ(r.kind, Relationship::Kind::Marriage);
    EXPECT_EQ(RelationshipName(*links, r), "adoptive sister of the husband");
}

TEST(FamilyTies, TheParentsOwnTiesComeBeforeThePedigreeAndNumbersOfNobodyAreIgnored) {
    ParentFamily family;
    family.family = 3;
    family.pedigree = PedigreeKind::Adopted;
    family.father = PedigreeKind::Step;
    EXPECT_EQ(TieOf(7, family), (ParentTie{7, 3, PedigreeKind::Step, PedigreeKind::Adopted}));
    TestDocument d;
    const int child = d.Add("Child", "F", 1);
    const int father = d.Add("Father", "M", 0, {1});
    const ParentTies ties = {{-4, 1, PedigreeKind::Adopted, PedigreeKind::Adopted},
                             {child, 1, PedigreeKind::Adopted, PedigreeKind::Adopted},
                             {child, 1, PedigreeKind::Birth, PedigreeKind::Birth},  // again
                             {99, 1, PedigreeKind::Foster, PedigreeKind::Foster}};
    const FamilyLinks links(d.m_persons, ties);
    EXPECT_TRUE(links.Parents(child).empty());
    ASSERT_EQ(links.OtherParents(child).size(), 1u);
    EXPECT_EQ(links.OtherParents(child)[0], std::make_pair(father, Tie::Adopted));
    ASSERT_EQ(links.OtherChildren(father).size(), 1u);
    EXPECT_TRUE(links.Children(father).empty());
}

}  // namespace
