// How two persons are related, on a family drawn by hand: blood relations with their nearest
// common ancestors (half, full and double), relations by marriage, and on royal92's pedigree
// collapse.
#include <gtest/gtest.h>

#include <map>

#include "family/family_data.h"
#include "kinship/path_graph.h"
#include "kinship/relationship.h"
#include "kinship/relationship_name.h"
#include "layout/layout_fixture.h"
#include "outcome_testing.h"

namespace {

// Adam and Eve (family 1) have Bob, Carl and Dora. Bob and Carl married the sisters Beth and
// Cara (daughters of Otto and Olga, family 8), so their children are double first cousins.
// Bob had Hal with Bea, whose son Wes is from her marriage with Walt. Dora and Dave have Gail,
// who married her first cousin Finn. Zed has no family.
class Family : public testing::Test {
protected:
    // The third argument is the family a person is a child of, with 0 for none, and the list holds
    // the families they are a spouse in. Family 2 thus has Bob and Beth as its couple and Dan and
    // Ella as its children. Bob also appears in family 7 and Bea in 7 and 9, which is what gives
    // the half and step relations something to be found through.
    void SetUp() override {
        Add("Adam", "M", 0, {1});
        Add("Eve", "F", 0, {1});
        Add("Bob", "M", 1, {2, 7});
        Add("Carl", "M", 1, {3});
        Add("Dora", "F", 1, {4});
        Add("Otto", "M", 0, {8});
        Add("Olga", "F", 0, {8});
        Add("Beth", "F", 8, {2});
        Add("Cara", "F", 8, {3});
        Add("Dave", "M", 0, {4});
        Add("Dan", "M", 2, {5});
        Add("Ella", "F", 2);
        Add("Finn", "M", 3, {6});
        Add("Gail", "F", 4, {6});
        Add("Dina", "F", 0, {5});
        Add("Hugo", "M", 5);
        Add("Ivy", "F", 6);
        Add("Bea", "F", 0, {7, 9});
        Add("Hal", "M", 7);
        Add("Walt", "M", 0, {9});
        Add("Wes", "M", 9);
        Add("Zed", "U", 0);
    }
    void Add(const std::string& name, const std::string& sex, int childFamily,
             std::initializer_list<int> spouseFamilies = {}) {
        // The returned number is kept under the name so that the cases can speak of people by
        // name. A second person of the same name would overwrite the first one's number, so names
        // must stay unique in this family.
        numbers[name] = d.Add(name, sex, childFamily, spouseFamilies);
    }
    Relationship Find(const std::string& a, const std::string& b) {
        // Needs links to be set, since it is dereferenced here. With at() a misspelt name in a
        // case throws, where operator[] would insert 0 and quietly ask about the person numbered
        // 0.
        return FindRelationship(*links, numbers.at(a), numbers.at(b));
    }
    // Turns person numbers back into display names in the order given, so a failed comparison
    // prints names. Each number is used as an index into the document's persons and must be in
    // range.
    std::vector<std::string> Names(const std::vector<std::int32_t>& persons) {
        std::vector<std::string> names;
        for (const std::int32_t person : persons) {
            names.push_back(DisplayName(d.m_persons[static_cast<std::size_t>(person)]));
        }
        return names;
    }
    // Reduces a path to the people on it, first person to last, and drops the kind of each step.
    // LinkLetters covers that other half where a test needs it.
    std::vector<std::string> PathNames(const Relationship& r) {
        std::vector<std::int32_t> persons;
        for (const PathStep& step : r.path) {
            persons.push_back(step.person);
        }
        return Names(persons);
    }

    TestDocument d;
    std::map<std::string, std::int32_t> numbers;
    // Null until a test body fills it, which each test does first, after SetUp has added the whole
    // family. It is declared after d, so it is destroyed before the persons it was built from.
    std::unique_ptr<FamilyLinks> links;
};

// Covers the pairs joined by descent alone. For each one it checks the name, the set of common
// ancestors, the letters of the path and the two ends, so a right name reached by a wrong line
// still fails.
TEST_F(Family, BloodRelationsAreNamedWithTheirNearestCommonAncestors) {
    links = std::make_unique<FamilyLinks>(d.m_persons);
    // Reads as "a is the name of b": Bob to Dan gives "father", Dan to Adam "grandson".
    struct Case {
        const char* a;
        const char* b;
        const char* name;
        std::vector<std::string> common;
        const char* links;  // up P, down C
    };
    // The letters follow the walk from a to b. Dan to Gail climbs to Bob and Adam, then descends
    // to Dora and Gail: "PPCC", two up and two down, first cousins. Hugo, Dan's son, starts one
    // generation lower, hence "PPPCC" and once removed. In a direct line the upper person is the
    // sole common ancestor, so Bob to Dan lists Bob and not Beth. Dan and Finn share two couples,
    // yet still have a single path.
    const Case cases[] = {
        {"Bob", "Dan", "father", {"Bob"}, "C"},
        {"Dan", "Adam", "grandson", {"Adam"}, "PP"},
        {"Hugo", "Adam", "great-grandson", {"Adam"}, "PPP"},
        {"Eve", "Hugo", "great-grandmother", {"Eve"}, "CCC"},
        {"Gail", "Adam", "granddaughter", {"Adam"}, "PP"},
        {"Dan", "Ella", "brother", {"Bob", "Beth"}, "PC"},
        {"Dan", "Hal", "half-brother", {"Bob"}, "PC"},
        {"Wes", "Hal", "half-brother", {"Bea"}, "PC"},
        {"Dora", "Dan", "aunt", {"Adam", "Eve"}, "PCC"},
        {"Dan", "Dora", "nephew", {"Adam", "Eve"}, "PPC"},
        {"Hal", "Dora", "nephew", {"Adam", "Eve"}, "PPC"},
        {"Dan", "Gail", "first cousin", {"Adam", "Eve"}, "PPCC"},
        {"Dan", "Finn", "double first cousin", {"Adam", "Eve", "Otto", "Olga"}, "PPCC"},
        {"Hugo", "Gail", "first cousin once removed", {"Adam", "Eve"}, "PPPCC"},
        {"Gail", "Hugo", "first cousin once removed", {"Adam", "Eve"}, "PPCCC"},
        {"Hugo", "Ivy", "double second cousin", {"Adam", "Eve", "Otto", "Olga"}, "PPPCCC"},
        // Married to his first cousin: the blood relation comes first.
        {"Finn", "Gail", "first cousin", {"Adam", "Eve"}, "PPCC"},
        {"Beth", "Cara", "sister", {"Otto", "Olga"}, "PC"},
        {"Ivy", "Olga", "great-granddaughter", {"Olga"}, "PPP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        const Relationship r = Find(c.a, c.b);
        // Matters most for Finn and Gail, who are also husband and wife: the kind has to be Blood
        // even though a single marriage step would join them.
        EXPECT_EQ(r.kind, Relationship::Kind::Blood);
        EXPECT_EQ(RelationshipName(*links, r), c.name);
        std::vector<std::string> common = Names(r.commonAncestors);
        std::vector<std::string> expected = c.common;
        // Both lists are sorted, so this test accepts the ancestors in whatever order they are
        // found. The order in which they are told is checked by the tests of whole sentences.
        std::sort(common.begin(), common.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(common, expected);
        EXPECT_EQ(LinkLetters(r.path), c.links);
        // An assertion that stops the test, because front() and back() on an empty path would be
        // undefined behaviour. The cases after a failing one are then not run.
        ASSERT_FALSE(r.path.empty());
        EXPECT_EQ(r.path.front().person, numbers.at(c.a));
        EXPECT_EQ(r.path.back().person, numbers.at(c.b));
    }
}

// The pairs here have no common ancestor, so the search has to pass through a marriage. The cases
// compare the people on the path in order, since the number of steps alone would not show which
// spouse or parent was taken.
TEST_F(Family, RelationsByMarriageTakeTheShortestPathThroughSpouses) {
    links = std::make_unique<FamilyLinks>(d.m_persons);
    struct Case {
        const char* a;
        const char* b;
        const char* name;
        std::vector<std::string> path;
    };
    // Siblings are joined through a parent and not directly, which is why Dave reaches Bob by way
    // of Dora and Adam. Eve would make a path of the same length; the expected one goes through
    // Adam. From Dave to Dan the first step is the marriage with Dora, and the rest (up to Adam,
    // down to Bob and Dan) is an aunt's path, so the name is put together as "husband of the
    // aunt".
    const Case cases[] = {
        {"Beth", "Bob", "wife", {"Beth", "Bob"}},
        {"Dave", "Dora", "husband", {"Dave", "Dora"}},
        {"Bob", "Dina", "father-in-law", {"Bob", "Dan", "Dina"}},
        {"Dina", "Bob", "daughter-in-law", {"Dina", "Dan", "Bob"}},
        {"Dave", "Bob", "brother-in-law", {"Dave", "Dora", "Adam", "Bob"}},
        {"Bea", "Dan", "stepmother", {"Bea", "Bob", "Dan"}},
        {"Dan", "Bea", "stepson", {"Dan", "Bob", "Bea"}},
        {"Wes", "Dan", "stepbrother", {"Wes", "Bea", "Bob", "Dan"}},
        {"Dave", "Dan", "husband of the aunt", {"Dave", "Dora", "Adam", "Bob", "Dan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        const Relationship r = Find(c.a, c.b);
        EXPECT_EQ(r.kind, Relationship::Kind::Marriage);
        EXPECT_EQ(RelationshipName(*links, r), c.name);
        EXPECT_EQ(PathNames(r), c.path);
    }
    // Adam lies on this path, but he is no common ancestor of Dave and Dan, so the sentence ends
    // without an ancestors part.
    EXPECT_EQ(RelationshipSentence(*links, Find("Dave", "Dan"), numbers["Dave"], numbers["Dan"]),
              "Dave is the husband of the aunt of Dan");
}

TEST_F(Family, SentencesSayWhoTheCommonAncestorsAreOrThatThereIsNone) {
    links = std::make_unique<FamilyLinks>(d.m_persons);
    // The two numbers are passed beside the relationship because an unrelated pair has an empty
    // path, from which the persons to be named could not be read.
    const auto sentence = [&](const char* a, const char* b) {
        return RelationshipSentence(*links, Find(a, b), numbers.at(a), numbers.at(b));
    };
    // Here the order counts: one couple after the other, commas between the names and "and" before
    // the last.
    EXPECT_EQ(sentence("Dan", "Finn"),
              "Dan is the double first cousin of Finn; common ancestors: Adam, Eve, Otto and Olga");
    // One shared parent makes it a half relation and puts "common ancestor" in the singular.
    EXPECT_EQ(sentence("Dan", "Hal"), "Dan is the half-brother of Hal; common ancestor: Bob");
    // In a direct line the common ancestor would be Bob himself, so the sentence leaves that part
    // out.
    EXPECT_EQ(sentence("Bob", "Dan"), "Bob is the father of Dan");
    EXPECT_EQ(sentence("Zed", "Dan"),
              "Zed and Dan are not related: no line of parents, children and marriages joins "
              "them");
    EXPECT_EQ(sentence("Dan", "Dan"), "Dan and Dan are the same person");
    EXPECT_EQ(Find("Zed", "Dan").path.size(), 0u);
    // The family has 22 persons, numbered from 0, so 999 names nobody. The search answers
    // Unrelated for such a number instead of failing.
    EXPECT_EQ(FindRelationship(*links, 0, 999).kind, Relationship::Kind::Unrelated);
}

// The same relationships in German, French and Spanish, each by its own rules: the cousins'
// degrees, the generations of grandparents, half relations, in-laws and chains of hops
// (German puts the later words of a chain in the genitive, French and Spanish join "de" and
// the article).
TEST_F(Family, EachLanguageNamesTheRelationshipsByItsOwnRules) {
    links = std::make_unique<FamilyLinks>(d.m_persons);
    struct Case {
        const char* a;
        const char* b;
        const char* german;
        const char* french;
        const char* spanish;
    };
    // English calls Hugo and Gail first cousins once removed in both directions. French and
    // Spanish tell the generations apart: Hugo, three up and two down, is the younger one and gets
    // a nephew's word, while Gail, two up and three down, gets an aunt's. French also uses the
    // same "beau" and "belle" words for in-laws and step relations, so Bob to Dina and Bea to Dan
    // are both needed.
    const Case cases[] = {
        {"Bob", "Dan", "Vater", "père", "padre"},
        {"Dan", "Adam", "Enkel", "petit-fils", "nieto"},
        {"Hugo", "Adam", "Urenkel", "arrière-petit-fils", "bisnieto"},
        {"Eve", "Hugo", "Urgroßmutter", "arrière-grand-mère", "bisabuela"},
        {"Dan", "Ella", "Bruder", "frère", "hermano"},
        {"Dan", "Hal", "Halbbruder", "demi-frère", "medio hermano"},
        {"Dora", "Dan", "Tante", "tante", "tía"},
        {"Dan", "Dora", "Neffe", "neveu", "sobrino"},
        {"Dan", "Gail", "Cousin 1. Grades", "cousin germain", "primo hermano"},
        {"Dan", "Finn", "Doppelcousin 1. Grades", "double cousin germain", "doble primo hermano"},
        {"Hugo", "Gail", "Cousin 1. Grades (eine Generation versetzt)",
         "neveu à la mode de Bretagne", "sobrino segundo"},
        {"Gail", "Hugo", "Cousine 1. Grades (eine Generation versetzt)",
         "tante à la mode de Bretagne", "tía segunda"},
        {"Hugo", "Ivy", "Doppelcousin 2. Grades", "double cousin issu de germain",
         "doble primo segundo"},
        {"Beth", "Bob", "Ehefrau", "épouse", "esposa"},
        {"Bob", "Dina", "Schwiegervater", "beau-père", "suegro"},
        {"Dina", "Bob", "Schwiegertochter", "belle-fille", "nuera"},
        {"Dave", "Bob", "Schwager", "beau-frère", "cuñado"},
        {"Bea", "Dan", "Stiefmutter", "belle-mère", "madrastra"},
        {"Dan", "Bea", "Stiefsohn", "beau-fils", "hijastro"},
        {"Wes", "Dan", "Stiefbruder", "quasi-frère", "hermanastro"},
        {"Dave", "Dan", "Ehemann der Tante", "mari de la tante", "esposo de la tía"},
        {"Dina", "Dora", "Ehefrau des Neffen", "épouse du neveu", "esposa del sobrino"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        // The search is run once per pair and its result named three times: the language has no
        // part in finding a relationship, only in wording it.
        const Relationship r = Find(c.a, c.b);
        EXPECT_EQ(RelationshipName(*links, r, Language::German), c.german);
        EXPECT_EQ(RelationshipName(*links, r, Language::French), c.french);
        EXPECT_EQ(RelationshipName(*links, r, Language::Spanish), c.spanish);
    }
}

TEST_F(Family, EachLanguageTellsTheWholeSentence) {
    links = std::make_unique<FamilyLinks>(d.m_persons);
    struct Case {
        Language language;
        const char* a;
        const char* b;
        const char* sentence;
    };
    // The ancestors part follows the same rule as in English: present for Dan and Finn, absent for
    // Gail and Adam (a direct line) and for Dave and Dan (a marriage). The French texts have a
    // no-break space, U+00A0, before the semicolon and colon, so an ordinary space there fails the
    // comparison.
    const Case cases[] = {
        {Language::German, "Dan", "Finn",
         "Dan ist der Doppelcousin 1. Grades von Finn; gemeinsame Vorfahren: Adam, Eve, Otto und "
         "Olga"},
        {Language::German, "Dan", "Hal",
         "Dan ist der Halbbruder von Hal; gemeinsamer Vorfahr: Bob"},
        {Language::German, "Gail", "Adam", "Gail ist die Enkelin von Adam"},
        {Language::German, "Zed", "Dan",
         "Zed und Dan sind nicht verwandt: keine Linie aus Eltern, Kindern und Ehen verbindet sie"},
        {Language::German, "Dan", "Dan", "Dan und Dan sind dieselbe Person"},
        // The article elides before a vowel, and so does "de" before a name.
        {Language::French, "Dan", "Finn",
         "Dan est le double cousin germain de Finn\u00A0; ancêtres communs\u00A0: Adam, Eve, Otto "
         "et Olga"},
        {Language::French, "Dora", "Dan",
         "Dora est la tante de Dan\u00A0; ancêtres "
         "communs\u00A0: Adam et Eve"},
        {Language::French, "Dan", "Ella",
         "Dan est le frère d'Ella\u00A0; ancêtres "
         "communs\u00A0: Bob et Beth"},
        {Language::French, "Dave", "Dan", "Dave est le mari de la tante de Dan"},
        {Language::French, "Gail", "Hugo",
         "Gail est la tante à la mode de Bretagne de Hugo\u00A0; ancêtres communs\u00A0: Adam et "
         "Eve"},
        {Language::French, "Zed", "Dan",
         "Zed et Dan n'ont aucun lien de parenté\u00A0: aucune lignée de parents, d'enfants et de "
         "mariages ne les relie"},
        {Language::Spanish, "Dan", "Finn",
         "Dan es el doble primo hermano de Finn; antepasados comunes: Adam, Eve, Otto y Olga"},
        {Language::Spanish, "Dave", "Dan", "Dave es el esposo de la tía de Dan"},
        {Language::Spanish, "Beth", "Cara",
         "Beth es la hermana de Cara; antepasados comunes: Otto y Olga"},
        {Language::Spanish, "Dan", "Dan", "Dan y Dan son la misma persona"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        EXPECT_EQ(RelationshipSentence(*links, Find(c.a, c.b), numbers.at(c.a), numbers.at(c.b),
                                       c.language),
                  c.sentence);
    }
    // The relationship handed in is a valid one, but the number 999 is not. The sentence must then
    // say that the person does not exist, in the language asked for, without trying to look up a
    // name.
    EXPECT_EQ(RelationshipSentence(*links, Find("Dan", "Ella"), 0, 999, Language::German),
              "Diese Person gibt es nicht.");
}

// The graph of a path: up the first person's line, the common ancestors on top (the spouse
// behind, other couples beside), down the second's line; a marriage one plane back.
std::vector<bool> PathLines(const Graph& graph) {
    // Keeps the order of the graph's lines, so that each flag can be matched by position with the
    // entries Lines returns for the same graph.
    std::vector<bool> path;
    for (const CGraphRelationship& line : graph.relationships) {
        path.push_back(line.m_path);
    }
    return path;
}

TEST_F(Family, PathGraphsStandTheLinesOfDescentUnderTheCommonAncestors) {
    links = std::make_unique<FamilyLinks>(d.m_persons);
    const C3DFilterDialogValue settings;
    Graph graph = LayOutRelationship(*links, Find("Dan", "Gail"), settings);
    using Persons = std::vector<Placed>;
    using Lines = std::vector<Line>;
    // Placed holds x, y, z and the name. Each generation up adds 1 to y, and the shared ancestor
    // stands between the two lines: Dan and Bob at x 0, Adam at x 1, Dora and Gail at x 2. The
    // people of the path come first, in path order; Eve, who is not on it, follows one plane back
    // at z -1.
    EXPECT_EQ(PlacedPersons(graph), (Persons{{0, 0, 0, "Dan"},
                                             {0, 1, 0, "Bob"},
                                             {1, 2, 0, "Adam"},
                                             {2, 1, 0, "Dora"},
                                             {2, 0, 0, "Gail"},
                                             {1, 2, -1, "Eve"}}));
    // The leading :: is needed because the local alias Lines hides the function of that name.
    // Child lines run from child to parent on both sides, so Dora's goes from (2,1) to (1,2)
    // although the path passes there from Adam down to her.
    EXPECT_EQ(::Lines(graph), (Lines{{'C', 0, 0, 0, 0, 1, 0},
                                     {'C', 0, 1, 0, 1, 2, 0},
                                     {'C', 2, 1, 0, 1, 2, 0},
                                     {'C', 2, 0, 0, 2, 1, 0},
                                     {'M', 1, 2, 0, 1, 2, -1}}));
    EXPECT_EQ(PathLines(graph), (std::vector<bool>{true, true, true, true, false}))
        << "the ancestors' marriage is no step of the path";

    graph = LayOutRelationship(*links, Find("Dan", "Finn"), settings);
    const Persons doubled = PlacedPersons(graph);
    // Five people on the path, then Eve, Otto and Olga. The size must hold before begin() + 5 is
    // formed below.
    ASSERT_EQ(doubled.size(), 8u);
    EXPECT_EQ(Persons(doubled.begin() + 5, doubled.end()),
              (Persons{{1, 2, -1, "Eve"}, {4, 2, 0, "Otto"}, {4, 2, -1, "Olga"}}))
        << "the other couple beside";

    // Wes goes up to his mother Bea, across her marriage to Bob, and down to Dan. The marriage
    // moves the path to z -1, and Dan stays on that plane below his father.
    graph = LayOutRelationship(*links, Find("Wes", "Dan"), settings);
    EXPECT_EQ(PlacedPersons(graph),
              (Persons{{0, 0, 0, "Wes"}, {0, 1, 0, "Bea"}, {0, 1, -1, "Bob"}, {0, 0, -1, "Dan"}}));
    EXPECT_EQ(
        ::Lines(graph),
        (Lines{{'C', 0, 0, 0, 0, 1, 0}, {'M', 0, 1, 0, 0, 1, -1}, {'C', 0, 0, -1, 0, 1, -1}}));
    // Unlike the marriage of Adam and Eve above, this one is a step of the path, so its flag is
    // set too.
    EXPECT_EQ(PathLines(graph), (std::vector<bool>{true, true, true}));

    graph = LayOutRelationship(*links, Find("Zed", "Dan"), settings);
    // An unrelated pair has an empty path, and the layout returns a graph without persons for it.
    EXPECT_TRUE(graph.persons.empty());
}

// The second family: Hugo is the first cousin once removed of Axel, his grandfather's nephew.
TEST(PathGraphs, GraphFamilyUpTwoAndOverToTheCousin) {
    VelkaroDocData family;
    GedcomImportSummary summary;
    std::string error;
    // Stops the test if the import fails, since the person numbers 15 and 18 below mean nothing
    // without the file's people. The importer's own error text is printed.
    ASSERT_TRUE(
        Succeeded(family.ImportGedcomFile(VELKARO_TEST_DATA "/graph_family.ged", summary), error))
        << error;
    const FamilyLinks links(family.m_persons);
    const Graph graph =
        LayOutRelationship(links, FindRelationship(links, 15, 18), C3DFilterDialogValue());
    // Hugo climbs three generations to Per and the path descends two to Axel, so Axel ends at y 1,
    // one above Hugo: that is the "once removed". The names are compared exactly, including the
    // space at their end.
    EXPECT_EQ(PlacedPersons(graph), (std::vector<Placed>{{0, 0, 0, "Hugo "},
                                                         {0, 1, 0, "Emil "},
                                                         {0, 2, 0, "Johan "},
                                                         {1, 3, 0, "Per "},
                                                         {2, 2, 0, "Olof "},
                                                         {2, 1, 0, "Axel "},
                                                         {1, 3, -1, "Anna "}}));
    // The graph carries the pair it was asked for, in the order asked.
    EXPECT_EQ(graph.relationship, std::make_pair(15, 18));
    // Five steps between the six people of the path, and the marriage of Per and Anna.
    EXPECT_EQ(graph.relationships.size(), 6u);
}

// Calls the naming function with bare generation counts, so distances and unknown sexes can be
// tried that the drawn family does not have.
TEST(BloodNames, GenerationsAndSexesMakeTheWords) {
    // The first count is the generations from the named person up to the common ancestor, the
    // second those down to the other person. 0 up and 1 down is therefore a parent, 1 up and 0
    // down a child.
    struct Case {
        int up;
        int down;
        Sex sex;
        BloodKind kind;
        const char* name;
    };
    // Cousins take their degree from the smaller count less one and their removal from the
    // difference: 3 and 5 give 3 - 1 = 2 and 5 - 3 = 2, a second cousin twice removed. Among
    // ancestors the word "great" is repeated up to four generations and numbered from five, where
    // 5 - 2 = 3 gives "3rd great-grandmother". 0 and 0 is the person themselves, for whom there is
    // no blood name and the result is empty.
    const Case cases[] = {
        {0, 1, Sex::Neutral, BloodKind::Full, "parent"},
        {0, 4, Sex::Male, BloodKind::Full, "great-great-grandfather"},
        {0, 5, Sex::Female, BloodKind::Full, "3rd great-grandmother"},
        {1, 0, Sex::Neutral, BloodKind::Full, "child"},
        {6, 0, Sex::Male, BloodKind::Full, "4th great-grandson"},
        {1, 1, Sex::Neutral, BloodKind::Half, "half-sibling"},
        {1, 3, Sex::Male, BloodKind::Full, "granduncle"},
        {1, 4, Sex::Female, BloodKind::Full, "great-grandaunt"},
        {1, 2, Sex::Neutral, BloodKind::Full, "aunt or uncle"},
        {3, 1, Sex::Female, BloodKind::Full, "grandniece"},
        {2, 1, Sex::Male, BloodKind::Half, "half-nephew"},
        {3, 3, Sex::Neutral, BloodKind::Full, "second cousin"},
        {3, 5, Sex::Male, BloodKind::Full, "second cousin twice removed"},
        {2, 6, Sex::Male, BloodKind::Half, "half first cousin 4 times removed"},
        {12, 12, Sex::Male, BloodKind::Full, "11th cousin"},
        {0, 0, Sex::Male, BloodKind::Full, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BloodName(c.up, c.down, c.sex, c.kind), c.name) << c.up << "," << c.down;
    }
}

// Far generations, unknown sexes and half relations in each language.
TEST(BloodNames, EachLanguageCountsGenerationsItsOwnWay) {
    struct Case {
        Language language;
        int up;
        int down;
        Sex sex;
        BloodKind kind;
        const char* name;
    };
    constexpr Language de = Language::German;
    constexpr Language fr = Language::French;
    constexpr Language es = Language::Spanish;
    constexpr BloodKind full = BloodKind::Full;
    constexpr BloodKind half = BloodKind::Half;
    // The same counts lead to different numbers. For 3 and 5 German keeps the cousin's degree, 3 -
    // 1 = 2, and adds the 2 generations between them; French adds both counts into the 8th degree,
    // as it does for 4 and 4; Spanish makes the person an uncle or, with 5 and 3, a niece of the
    // third rank. Spanish has single words for ancestors up to five generations and counts from
    // the sixth.
    const Case cases[] = {
        {de, 0, 1, Sex::Neutral, full, "Elternteil"},
        {de, 0, 4, Sex::Male, full, "Ururgroßvater"},
        {de, 0, 5, Sex::Female, full, "3-fach Urgroßmutter"},
        {de, 6, 0, Sex::Male, full, "4-fach Urenkel"},
        {de, 1, 1, Sex::Neutral, half, "Halbgeschwister"},
        {de, 1, 3, Sex::Male, full, "Großonkel"},
        {de, 1, 4, Sex::Female, full, "Urgroßtante"},
        {de, 1, 2, Sex::Neutral, half, "Halbonkel oder Halbtante"},
        {de, 3, 1, Sex::Female, full, "Großnichte"},
        {de, 3, 3, Sex::Neutral, full, "Cousin oder Cousine 2. Grades"},
        {de, 3, 5, Sex::Male, full, "Cousin 2. Grades (2 Generationen versetzt)"},
        {fr, 0, 1, Sex::Neutral, full, "parent"},
        {fr, 0, 4, Sex::Male, full, "arrière-arrière-grand-père"},
        {fr, 0, 5, Sex::Female, full, "3e arrière-grand-mère"},
        {fr, 6, 0, Sex::Male, full, "4e arrière-petit-fils"},
        {fr, 1, 3, Sex::Male, full, "grand-oncle"},
        {fr, 1, 4, Sex::Female, full, "arrière-grand-tante"},
        {fr, 1, 2, Sex::Neutral, full, "oncle ou tante"},
        {fr, 3, 1, Sex::Female, full, "petite-nièce"},
        {fr, 2, 1, Sex::Male, half, "demi-neveu"},
        {fr, 3, 3, Sex::Neutral, full, "cousin issu de germain ou cousine issue de germain"},
        {fr, 3, 5, Sex::Male, full, "cousin au 8e degré"},
        {fr, 4, 4, Sex::Female, full, "cousine au 8e degré"},
        {es, 0, 1, Sex::Neutral, full, "padre o madre"},
        {es, 0, 5, Sex::Female, full, "trastatarabuela"},
        {es, 0, 6, Sex::Male, full, "antepasado de 6.ª generación"},
        {es, 4, 0, Sex::Male, full, "tataranieto"},
        {es, 1, 3, Sex::Male, full, "tío abuelo"},
        {es, 1, 4, Sex::Female, full, "tía bisabuela"},
        {es, 3, 1, Sex::Female, full, "sobrina nieta"},
        {es, 2, 1, Sex::Male, half, "medio sobrino"},
        {es, 3, 3, Sex::Neutral, full, "primo segundo o prima segunda"},
        {es, 3, 5, Sex::Male, full, "tío abuelo tercero"},
        {es, 5, 3, Sex::Female, full, "sobrina nieta tercera"},
        {es, 12, 12, Sex::Male, full, "primo de 11.º grado"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BloodName(c.up, c.down, c.sex, c.kind, c.language), c.name)
            << static_cast<int>(c.language) << ": " << c.up << "," << c.down;
    }
}

TEST(Languages, AreReadFromLanguageCodesAndLocaleNames) {
    // The two-letter code may stand alone or be followed by "_" or "-" and more text. "deu" begins
    // with a known code but runs on without a separator, so it is refused. English is returned as
    // a value of its own, which lets a caller tell it from a language that is not supported.
    EXPECT_EQ(LanguageOf("de"), Language::German);
    EXPECT_EQ(LanguageOf("fr_CA.UTF-8"), Language::French);
    EXPECT_EQ(LanguageOf("es-MX"), Language::Spanish);
    EXPECT_EQ(LanguageOf("en"), Language::English);
    EXPECT_EQ(LanguageOf("nl"), std::nullopt);
    EXPECT_EQ(LanguageOf("deu"), std::nullopt);
    EXPECT_EQ(LanguageOf(""), std::nullopt);
}

// A loop in the file (a person their own ancestor) and pedigree collapse end the search.
// A family that names two husbands: the sentence names as father the one the ancestor graph
// shows (the last in the file); the other is the mother's husband.
TEST(Relationships, TwoHusbandsAreReadAsTheGraphsReadThem) {
    TestDocument d;
    // Both men are spouses in family 1, and the order of these two calls is the point of the test:
    // Olaf, added second, is the one expected as father.
    const int first = d.Add("Harald", "M", 0, {1});
    const int second = d.Add("Olaf", "M", 0, {1});
    d.Add("Gyda", "F", 0, {1});
    const int child = d.Add("Sigurd", "M", 1);
    d.m_settings.m_nGraphType = 1;  // ancestor
    // One generation up is enough, as only the parents are of interest.
    d.m_settings.m_nGenerationsAbove = 1;
    d.Start(child);
    const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
    // The layout has to be stored in the document before PlacedPersons(d) can read it from there.
    d.SetGraph(layout);
    std::vector<std::string> shown;
    for (const Placed& placed : PlacedPersons(d)) {
        shown.push_back(placed.name);
    }
    // First the graph's choice is established, then the sentences below are held against it, so
    // the two readings cannot drift apart unnoticed.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Olaf"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Harald"), 0);

    const FamilyLinks links(d.m_persons);
    EXPECT_EQ(RelationshipSentence(links, FindRelationship(links, second, child), second, child),
              "Olaf is the father of Sigurd");
    // Harald is not linked to Sigurd as a parent. He reaches him through his marriage to Gyda, and
    // a parent's husband is named as a stepfather.
    EXPECT_EQ(RelationshipName(links, FindRelationship(links, first, child)), "stepfather");
}

// The main check is that each search returns at all; one that followed the loop would hang here.
// No names are compared.
TEST(Relationships, LoopsAndPedigreeCollapseEnd) {
    FamilyData family;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(
        Succeeded(family.ImportGedcomFile(VELKARO_TEST_DATA "/loop_family.ged", summary), error))
        << error;
    const FamilyLinks links(family.m_persons);
    const auto count = static_cast<std::int32_t>(family.m_persons.size());
    // Takes each ordered pair, a person with themselves included, since a search may meet the loop
    // from one side and not from the other.
    for (std::int32_t a = 0; a < count; ++a) {
        for (std::int32_t b = 0; b < count; ++b) {
            const Relationship r = FindRelationship(links, a, b);
            std::vector<std::int32_t> seen;
            for (const PathStep& step : r.path) {
                // Counted before the person is added to seen, so a step is compared with the
                // earlier ones only. A repeated person would mean that the path had gone round the
                // loop.
                EXPECT_EQ(std::count(seen.begin(), seen.end(), step.person), 0)
                    << a << " to " << b << ": a person twice in the path";
                seen.push_back(step.person);
            }
        }
    }
}

}  // namespace

// royal92 is full of pedigree collapse: the queen and her husband descend from Christian IX
// and from Victoria; the nearer line names them. Its old records often name one parent.
TEST(Relationships, Royal92TakesTheNearestOfSeveralCommonAncestorCouples) {
    FamilyData family;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(
        Succeeded(family.ImportGedcomFile(VELKARO_TEST_DATA "/royal92.ged", summary), error))
        << error;
    const FamilyLinks links(family.m_persons);
    // The numbers are positions in the imported list, so they hold only as long as the import
    // keeps the file's people in the same order.
    struct Case {
        std::int32_t a;
        std::int32_t b;
        const char* sentence;
    };
    // Second cousins once removed are 3 and 4 generations from their common ancestor, 7 steps in
    // all. Third cousins would be 4 and 4, or 8 steps, so the couple on the shorter line is named.
    const Case cases[] = {
        {51, 56,
         "Elizabeth_II Alexandra Mary Windsor is the second cousin once removed of Philip "
         "Mountbatten; common ancestors: Christian_IX and Louise of_Hesse-Cassel"},
        {0, 1,
         "Victoria Hanover is the first cousin of Albert Augustus Charles; common ancestors: "
         "Francis Frederick of_Saxe-Coburg and Augusta Reuss-Ebersdorf"},
        // Agatha and Hedwig are daughters of a family that records Stephen I alone.
        {1594, 1764,
         "Margaret Holland is the 8th great-grandniece of Hedwig; common ancestor: Stephen_I"},
        // The file names Henry VIII's sixth marriage; his record keeps five.
        {827, 858,
         "Henry_VIII Tudor and Catherine Parr are not related in this family file: no line of "
         "parents, children and marriages joins them; the file may hold more marriages of "
         "Henry_VIII Tudor than the five a person keeps"},
    };
    for (const Case& c : cases) {
        const Relationship r = FindRelationship(links, c.a, c.b);
        EXPECT_EQ(RelationshipSentence(links, r, c.a, c.b), c.sentence);
        // Up to the common ancestor and down again.
        const std::string letters = LinkLetters(r.path);
        // Ties the counts to the path: first as many P as up, then as many C as down, with no
        // marriage step between. The casts are needed because the string's repeat count is
        // unsigned.
        EXPECT_EQ(letters, std::string(static_cast<std::size_t>(r.up), 'P') +
                               std::string(static_cast<std::size_t>(r.down), 'C'));
    }
    // Through Victoria they are third cousins: a longer line, not the one named.
    const Relationship viaVictoria = FindRelationship(links, 51, 0);
    // Elizabeth II to Victoria is a direct line of 4 steps, the length that a third cousin's side
    // has.
    EXPECT_EQ(viaVictoria.up + viaVictoria.down, 4);
}

// The windows ask for names set apart: a Hebrew name keeps the sentence's order (and French
// still elides before the name's first letter); Latin names get no marks.
TEST(Relationships, RightToLeftNamesAreSetApartInTheSentenceWhenAsked) {
    TestDocument d;
    const int father = d.Add("דוד", "M", 0, {1});
    const int son = d.Add("Adam", "M", 1);
    const FamilyLinks links(d.m_persons);
    const Relationship r = FindRelationship(links, father, son);
    // U+2068 and U+2069 are Unicode's marks for opening and closing an isolated run, which keep
    // the Hebrew name from reordering the text around it. Adam's name stays bare though marks were
    // asked for.
    EXPECT_EQ(RelationshipSentence(links, r, father, son, Language::English, NameMarks::Isolated),
              "\u2068דוד\u2069 is the father of Adam");
    // The name is now at the end, after "de", which keeps its full form: the name does not begin
    // with a vowel that would shorten it to "d'".
    EXPECT_EQ(RelationshipSentence(links, FindRelationship(links, son, father), son, father,
                                   Language::French, NameMarks::Isolated),
              "Adam est le fils de \u2068דוד\u2069");
    // Without the last two arguments the sentence is English and the name carries no marks, so
    // text made this way holds only the name's own letters.
    EXPECT_EQ(RelationshipSentence(links, r, father, son), "דוד is the father of Adam");
}
