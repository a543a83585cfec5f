/*
 * Lays out small hand-made families and two GEDCOM files and compares the cards and lines with
 * exact expectations. A test fills a TestDocument, chooses start person, type and generations,
 * runs GraphLayout and stores the result with SetGraph; PlacedPersons and Lines then give lists to
 * compare. Their order counts, so the lists also fix the order of the walk. In a position, x is
 * the place in a row of siblings, y the generation and z the plane that sets spouses and family
 * lines apart. SetGraph also brings the graph's settings into the document, so a second layout
 * must set what it needs again.
 */
#include <gtest/gtest.h>

#include "layout/layout_fixture.h"
#include "outcome_testing.h"
#include "test_files.h"

namespace {

using Persons = std::vector<Placed>;
using LineList = std::vector<Line>;

// Three generations: the start person S with a sister, their parents, and both parents'
// parents; S is married.
class ThreeGenerations : public testing::Test {
protected:
    // Families are tied together by number: 1 is Father and Mother with S and Sister, 2 and 3 are
    // the grandparents' families on the father's and the mother's side, and 4 is the marriage of
    // S. Tests pick persons by position in this order, such as 1 for Father and 3 for
    // FathersFather, so a new person belongs at the end.
    void SetUp() override {
        d.Add("S", "M", 1, {4}, "1950");
        d.Add("Father", "M", 2, {1}, "1925");
        d.Add("Mother", "F", 3, {1}, "1928");
        d.Add("FathersFather", "M", 0, {2});
        d.Add("FathersMother", "F", 0, {2});
        d.Add("MothersFather", "M", 0, {3});
        d.Add("MothersMother", "F", 0, {3});
        d.Add("Sister", "F", 1, {}, "1952");
        d.Add("Wife", "F", 0, {4});
        d.Add("FathersBrother", "M", 2, {}, "1920");
        d.Add("MothersSister", "F", 3, {}, "1930");
        d.Start(0);
    }

    // Sets all four options on each call, because a stored graph may have changed the generations
    // in the document's settings. None of these small families may reach the limit on placed
    // persons.
    void Layout(int type, int above, int below, int pedigree) {
        d.m_settings.m_nGraphType = type;
        d.m_settings.m_nGenerationsAbove = above;
        d.m_settings.m_nGenerationsBelow = below;
        d.m_settings.m_nPedigree = pedigree;
        const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
        d.SetGraph(layout);
        EXPECT_FALSE(layout.cut);
    }

    TestDocument d;
};

TEST_F(ThreeGenerations, AncestorsAloneWithoutGenerationsOrParents) {
    // The five generations below have no effect on an ancestor graph; with none above, S stands
    // alone.
    Layout(GraphTypeNumber(GraphType::Ancestor), 0, 5, kPedigreeMaternal);
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "S"}}));
    EXPECT_TRUE(Lines(d).empty());
    d.Start(3);  // no parents in the file
    Layout(GraphTypeNumber(GraphType::AncestorHalfTurned), 5, 0, kPedigreeMaternal);
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "FathersFather"}}));
}

TEST_F(ThreeGenerations, AncestorsMaternal) {
    Layout(GraphTypeNumber(GraphType::Ancestor), 2, 0, kPedigreeMaternal);
    // The pedigree side comes first: Mother keeps plane 0 and her whole line is placed before
    // Father in plane -1. The two halves grow away from each other, so the four grandparents fill
    // planes -2 to 1 without sharing a place.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "S"},
                                         {0, 1, 0, "Mother"},
                                         {0, 2, 0, "MothersMother"},
                                         {0, 2, 1, "MothersFather"},
                                         {0, 1, -1, "Father"},
                                         {0, 2, -1, "FathersMother"},
                                         {0, 2, -2, "FathersFather"}}));
    // In this graph type a child line runs from the first-side parent down to the child, and a
    // marriage line from the second partner to the first. Each card but the start has one line,
    // here six lines for seven cards.
    EXPECT_EQ(Lines(d), (LineList{{'C', 0, 1, 0, 0, 0, 0},
                                  {'C', 0, 2, 0, 0, 1, 0},
                                  {'M', 0, 2, 1, 0, 2, 0},
                                  {'M', 0, 1, -1, 0, 1, 0},
                                  {'C', 0, 2, -1, 0, 1, -1},
                                  {'M', 0, 2, -2, 0, 2, -1}}));
}

TEST_F(ThreeGenerations, AncestorsPaternal) {
    Layout(GraphTypeNumber(GraphType::AncestorHalfTurned), 2, 0, kPedigreePaternal);
    // With the paternal side first, Father takes plane 0 and Mother plane 1, and the grandparents
    // fill planes -1 to 2.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "S"},
                                         {0, 1, 0, "Father"},
                                         {0, 2, 0, "FathersFather"},
                                         {0, 2, -1, "FathersMother"},
                                         {0, 1, 1, "Mother"},
                                         {0, 2, 1, "MothersFather"},
                                         {0, 2, 2, "MothersMother"}}));
}

TEST_F(ThreeGenerations, AncestorsWithOnlyTheSecondSideParentKnown) {
    // Partners are found through their own spouse families, so emptying the father's list leaves
    // family 1 with the mother alone.
    d.m_persons[1].m_spouseFamily = {};  // the father drops out of family 1
    Layout(GraphTypeNumber(GraphType::Ancestor), 2, 0, kPedigreePaternal);
    // Mother stays in plane 1 although plane 0 is empty: a missing parent does not move the other
    // one.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "S"},
                                         {0, 1, 1, "Mother"},
                                         {0, 2, 1, "MothersFather"},
                                         {0, 2, 2, "MothersMother"}}));
    EXPECT_EQ(Lines(d).at(0), (Line{'M', 0, 1, 1, 0, 1, 0})) << "to the empty first-side place";
}

TEST_F(ThreeGenerations, AncestorsOneGeneration) {
    Layout(GraphTypeNumber(GraphType::Ancestor), 1, 0, kPedigreeMaternal);
    EXPECT_EQ(PlacedPersons(d),
              (Persons{{0, 0, 0, "S"}, {0, 1, 0, "Mother"}, {0, 1, -1, "Father"}}));
    EXPECT_EQ(Lines(d), (LineList{{'C', 0, 1, 0, 0, 0, 0}, {'M', 0, 1, -1, 0, 1, 0}}));
}

TEST_F(ThreeGenerations, BloodlineWithoutGenerations) {
    Layout(GraphTypeNumber(GraphType::Bloodline), 0, 0, kPedigreePaternal);
    // The row of S lies one below the generations above: none above gives y = -1, and one above
    // gives y = 0. His wife goes behind him in plane -1, and the younger sister stands to his
    // right.
    EXPECT_EQ(PlacedPersons(d),
              (Persons{{0, -1, 0, "S"}, {0, -1, -1, "Wife"}, {1, -1, 0, "Sister"}}));
    // The child line still runs up to (0, 0, 0), where a parent would stand, though no card is
    // placed there.
    EXPECT_EQ(Lines(d), (LineList{{'C', 0, -1, 0, 0, 0, 0},
                                  {'M', 0, -1, -1, 0, -1, 0},
                                  {'S', 1, -1, 0, 0, -1, 0}}));
}

TEST_F(ThreeGenerations, BloodlineOneGenerationUpMaternal) {
    Layout(GraphTypeNumber(GraphType::Bloodline), 1, 0, kPedigreeMaternal);
    // The person on the bloodline keeps x = 0 and siblings stand around them by birth:
    // MothersSister (1930) is younger than Mother (1928) and goes to x = 1, while FathersBrother
    // (1920) is older than Father (1925) and goes to x = -1.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "S"},
                                         {0, 0, -1, "Wife"},
                                         {1, 0, 0, "Sister"},
                                         {0, 1, 0, "Mother"},
                                         {1, 1, 0, "MothersSister"},
                                         {0, 1, 1, "Father"},
                                         {-1, 1, 1, "FathersBrother"}}));
    // Here a child line runs from the child up to the parent, the reverse of the ancestor graph.
    // Sibling lines run from the right-hand card to its left neighbour, which is why the one at
    // plane 1 starts at Father and ends at his older brother.
    EXPECT_EQ(Lines(d), (LineList{{'C', 0, 0, 0, 0, 1, 0},
                                  {'M', 0, 0, -1, 0, 0, 0},
                                  {'S', 1, 0, 0, 0, 0, 0},
                                  {'S', 1, 1, 0, 0, 1, 0},
                                  {'S', 0, 1, 1, -1, 1, 1},
                                  {'M', 0, 1, 1, 0, 1, 0}}));
}

TEST_F(ThreeGenerations, BloodlineMissingFirstSideParent) {
    d.m_persons[2].m_spouseFamily = {};  // the mother drops out of family 1
    Layout(GraphTypeNumber(GraphType::Bloodline), 1, 0, kPedigreeMaternal);
    const Persons placed = PlacedPersons(d);
    // The six are S, Wife, Sister, the unknown mother, Father and his brother; MothersSister is
    // missing because nothing leads to her without Mother.
    ASSERT_EQ(placed.size(), 6u);
    // Unlike the ancestor graph, which leaves the first-side place empty, the bloodline fills it
    // with an unknown person, so the father's marriage line ends at a card.
    EXPECT_EQ(placed[3], (Placed{0, 1, 0, "Unknown Person"}));
    EXPECT_EQ(d.m_graphPersons[3].m_strSex, " ");
    EXPECT_EQ(Lines(d).back(), (Line{'M', 0, 1, 1, 0, 1, 0}));
}

TEST_F(ThreeGenerations, BloodlineWithoutParents) {
    d.Start(3);  // FathersFather: no parents; married in family 2
    Layout(GraphTypeNumber(GraphType::Bloodline), 1, 0, kPedigreePaternal);
    // Without parents the graph begins at his marriage, and the couple takes the top row, y = 1,
    // where parents would have stood.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 1, 0, "FathersFather"}, {0, 1, -1, "FathersMother"}}));

    // Without this marriage there is neither a family above nor one of his own to begin from.
    d.m_persons[3].m_spouseFamily = {};
    Layout(GraphTypeNumber(GraphType::Bloodline), 0, 3, kPedigreePaternal);
    EXPECT_TRUE(PlacedPersons(d).empty()) << "no parents and no family of its own";
}

// A window's picture lays its graph out again from the settings the layout was asked with:
// a graph without parents moves a generation in the document's settings, and laying out from
// those would lose the children.
TEST_F(ThreeGenerations, LayingOutAgainFromTheAskedSettingsGivesTheSameGraph) {
    d.Start(3);
    Layout(GraphTypeNumber(GraphType::Bloodline), 1, 1, kPedigreePaternal);
    // SetGraph has brought the shifted count into the document: one generation below was asked
    // for, and 0 is left once the count starts at the marriage.
    EXPECT_EQ(d.m_settings.m_nGenerationsBelow, 0) << "counted from the marriage";
    EXPECT_EQ(d.SharedGraph()->askedSettings.m_nGenerationsBelow, 1);
    const Graph again = GraphLayout(d.m_persons, d.SharedGraph()->askedSettings).Run();
    EXPECT_EQ(PlacedPersons(again), PlacedPersons(d));
    EXPECT_EQ(Lines(again), Lines(d));
    // Two equal graphs holding just the couple would pass the comparisons above, so more than two
    // cards are required.
    EXPECT_GT(PlacedPersons(d).size(), 2u) << "the children are there";
}

TEST_F(ThreeGenerations, DescendantsOfTheGrandparents) {
    d.Start(3);
    Layout(GraphTypeNumber(GraphType::Descendant), 0, 2, kPedigreePaternal);
    // Children stand by birth, FathersBrother (1920) before Father (1925), and S and Sister start
    // under Father at x = 1. Plane 1 belongs to the grandparents' marriage, so Mother gets plane
    // 2. S is married too, but the last generation is placed without spouses.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "FathersFather"},
                                         {0, 0, 1, "FathersMother"},
                                         {0, -1, 0, "FathersBrother"},
                                         {1, -1, 0, "Father"},
                                         {1, -1, 2, "Mother"},
                                         {1, -2, 0, "S"},
                                         {2, -2, 0, "Sister"}}));
    // The child line joins the first child of a row to the spouse's card, not to the person
    // descended from; the other children hang on by sibling lines.
    EXPECT_EQ(Lines(d), (LineList{{'M', 0, 0, 1, 0, 0, 0},
                                  {'C', 0, -1, 0, 0, 0, 1},
                                  {'S', 1, -1, 0, 0, -1, 0},
                                  {'M', 1, -1, 2, 1, -1, 0},
                                  {'C', 1, -2, 0, 1, -1, 2},
                                  {'S', 2, -2, 0, 1, -2, 0}}));
}

// A man with a wife and three children, and a second marriage with one child.
class Marriages : public testing::Test {
protected:
    void SetUp() override {
        d.Add("Man", "M", 0, {1});
        d.Add("Wife", "F", 0, {1});
        d.Add("C1", "F", 1, {}, "1950");
        // C3 is added before C2 although born later, so the expected rows show that birth dates
        // and not array positions order the children.
        d.Add("C3", "M", 1, {}, "1956");
        d.Add("C2", "M", 1, {}, "1953");
        d.Start(0);
    }

    // Always lays out a descendant graph and returns its lines; the cards stay in the document for
    // PlacedPersons.
    LineList Run(int pedigree, int below = 1) {
        d.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Descendant);
        d.m_settings.m_nPedigree = pedigree;
        d.m_settings.m_nGenerationsBelow = below;
        d.SetGraph(GraphLayout(d.m_persons, d.m_settings).Run());
        return Lines(d);
    }

    TestDocument d;
};

TEST_F(Marriages, ChildrenStandInThePedigreeParentsPlane) {
    const LineList paternal = Run(kPedigreePaternal);
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "Man"},
                                         {0, 0, 1, "Wife"},
                                         {0, -1, 0, "C1"},
                                         {1, -1, 0, "C2"},
                                         {2, -1, 0, "C3"}}));
    EXPECT_EQ(paternal, (LineList{{'M', 0, 0, 1, 0, 0, 0},
                                  {'C', 0, -1, 0, 0, 0, 1},
                                  {'S', 1, -1, 0, 0, -1, 0},
                                  {'S', 2, -1, 0, 1, -1, 0}}));
    // With the maternal pedigree the same children move to plane 1, where the wife stands; their x
    // and y stay as they were.
    Run(kPedigreeMaternal);
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "Man"},
                                         {0, 0, 1, "Wife"},
                                         {0, -1, 1, "C1"},
                                         {1, -1, 1, "C2"},
                                         {2, -1, 1, "C3"}}));
    // With no generations below, the marriage is not followed at all, so the wife is left out as
    // well.
    Run(kPedigreePaternal, 0);
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "Man"}}));
    EXPECT_TRUE(Lines(d).empty());
}

TEST_F(Marriages, AWomanStartsHerHusbandGoesBehind) {
    d.Start(1);
    Run(kPedigreeMaternal);
    // A husband goes to plane -1 where a wife would go to plane 1. The children stay in plane 0
    // because the maternal pedigree puts them with the woman, who is the start person here.
    EXPECT_EQ(PlacedPersons(d), (Persons{{0, 0, 0, "Wife"},
                                         {0, 0, -1, "Man"},
                                         {0, -1, 0, "C1"},
                                         {1, -1, 0, "C2"},
                                         {2, -1, 0, "C3"}}));
}

TEST_F(Marriages, ASecondMarriageGetsTheNextPlaneAndTheRowGoesOn) {
    d.m_persons[0].m_spouseFamily = {1, 2};
    d.Add("SecondWife", "F", 0, {2});
    d.Add("D1", "M", 2, {}, "1970");
    const LineList lines = Run(kPedigreePaternal);
    const Persons placed = PlacedPersons(d);
    ASSERT_EQ(placed.size(), 7u);
    // The first marriage is finished, children included, before the second begins, so the second
    // wife comes sixth. Plane 1 is taken by the first wife, which gives her plane 2.
    EXPECT_EQ(placed[5], (Placed{0, 0, 2, "SecondWife"}));
    // C1, C2 and C3 hold x = 0 to 2, so the half-brother continues the row at 3; his child line
    // leads to his own mother's card in plane 2.
    EXPECT_EQ(placed[6], (Placed{3, -1, 0, "D1"}));
    EXPECT_EQ(lines.back(), (Line{'C', 3, -1, 0, 0, 0, 2}));
}

TEST_F(Marriages, AMissingSpouseIsAnUnknownPerson) {
    d.m_persons[1].m_spouseFamily = {};
    Run(kPedigreePaternal);
    ASSERT_GT(d.m_graphPersons.size(), 1u);
    // The unknown spouse keeps the place in plane 1, so the children's line still has a card to
    // end at.
    EXPECT_EQ(d.m_graphPersons[1], (CGraphPerson{0, 0, 1, " ", "Unknown Person", " ", " "}));
    EXPECT_EQ(Lines(d).at(1), (Line{'C', 0, -1, 0, 0, 0, 1}));
}

TEST_F(Marriages, NumbersThatAreNoPositionPlaceUnknownPersons) {
    // A document file may hold numbers that are no position of its person array.
    d.m_persons[1].m_number = 4711;  // the wife, as the spouse map finds her
    // Only 0 to 4 are positions here. The bad child number is given to C3, whose birth date still
    // puts him last in the row, and two generations below let the walk try to go on beyond the
    // children.
    d.m_persons[3].m_number = -2;    // a child
    Run(kPedigreePaternal, 2);
    const Persons placed = PlacedPersons(d);
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[1], (Placed{0, 0, 1, "Unknown Person"}));
    EXPECT_EQ(placed[4], (Placed{2, -1, 0, "Unknown Person"}));
}

TEST(Layouts, StartNumbersThatAreNoPersonGiveAnEmptyGraph) {
    // The starts are an empty text with no persons at all, a number past the two persons, a
    // negative one, and one too large for a 32-bit integer.
    for (const std::string start : {"", "        3", "        -1", "        99999999999"}) {
        for (int type = 0; type < 4; ++type) {
            TestDocument d;
            if (start != "") {
                d.Add("A", "M", 1, {2});
                d.Add("B", "F", 0, {1});
            }
            d.m_settings.m_nGraphType = type;
            d.m_settings.m_strStartPerson = start;
            Graph earlier;  // an earlier graph goes in any case
            // SetGraph takes over the graph's settings; without this copy the type and start
            // person under test would be lost before the layout runs.
            earlier.settings = d.m_settings;
            earlier.persons.resize(2);
            earlier.relationships.resize(2);
            d.SetGraph(std::move(earlier));
            d.SetGraph(GraphLayout(d.m_persons, d.m_settings).Run());
            EXPECT_TRUE(d.m_graphPersons.empty()) << type << " '" << start << "'";
            EXPECT_TRUE(d.m_graphRelationships.empty());
        }
    }
}

TEST(Layouts, BrothersMarriedIntoTheFamilyShareTheirFamilysPlane) {
    TestDocument d;
    d.Add("S", "M", 1, {}, "1950");
    d.Add("Sister1", "F", 1, {5}, "1952");
    d.Add("Sister2", "F", 1, {6}, "1954");
    // Both brothers are children of family 9, which is the only thing that ties them together;
    // family 9 has no parents in the array.
    d.Add("Brother1", "M", 9, {5});
    d.Add("Brother2", "M", 9, {6});
    d.Add("Stranger", "M", -5, {7});  // a child family no table entry covers
    d.m_persons[0].m_spouseFamily = {};
    d.Add("Sister3", "F", 1, {7}, "1956");
    d.Start(0);
    d.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    d.m_settings.m_nGenerationsAbove = 0;
    d.m_settings.m_nGenerationsBelow = 0;
    d.SetGraph(GraphLayout(d.m_persons, d.m_settings).Run());
    const Persons placed = PlacedPersons(d);
    ASSERT_EQ(placed.size(), 7u);
    // Brother1 and Brother2 share plane -1 beside their wives at x = 1 and x = 2, while Stranger,
    // from another child family, gets plane -2. The places in the list alternate because each
    // husband is placed right after his wife.
    EXPECT_EQ(placed[2], (Placed{1, -1, -1, "Brother1"}));
    EXPECT_EQ(placed[4], (Placed{2, -1, -1, "Brother2"}));
    EXPECT_EQ(placed[6], (Placed{3, -1, -2, "Stranger"}));
}

// Two couples who are each other's parents: every generation doubles.
TestDocument LoopedFamily(int graphType) {
    // A is a child of family 1, whose parents are B and C; both are children of family 2, whose
    // parents are A and D. Two steps up or down therefore lead back to A.
    TestDocument d;
    d.Add("A", "M", 1, {2});
    d.Add("B", "F", 2, {1});
    d.Add("C", "M", 2, {1});
    d.Add("D", "F", 1, {2});
    d.Start(0);
    d.m_settings.m_nGraphType = graphType;
    d.m_settings.m_nGenerationsAbove = 999;
    d.m_settings.m_nGenerationsBelow = 999;
    return d;
}

// A person who is their own ancestor is corrupt data: each walk stops where a person comes
// round again on their own line, says so, and keeps the graph small.
TEST(Layouts, LoopsEndWhereAPersonComesRoundAgain) {
    for (int type = 0; type < 4; ++type) {
        TestDocument d = LoopedFamily(type);
        // The limit of 5000 is a backstop: an uncut graph of fewer than 100 cards shows that the
        // loop rule ended the walk and not the limit.
        const Graph layout = GraphLayout(d.m_persons, d.m_settings, 5000).Run();
        d.SetGraph(layout);
        EXPECT_FALSE(layout.cut) << type;
        EXPECT_LT(d.m_graphPersons.size(), 100u) << type;  // 5000 before: the cap
        EXPECT_NE(layout.loopMessage.find("the family file has a loop: "), std::string::npos)
            << type;
    }
    // Two persons married to each other and both children of their own family.
    TestDocument adamAndEve;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(
        Succeeded(adamAndEve.ImportGedcomFile(TestDataPath("loop_family.ged"), summary), error));
    adamAndEve.Start(0);
    adamAndEve.m_settings.m_nGenerationsAbove = 999;
    adamAndEve.m_settings.m_nGenerationsBelow = 999;
    // Indexed by graph type number. The counts exceed the two persons in the file because someone
    // may be placed again before the walk stops on that line.
    const std::size_t expected[] = {5, 5, 7, 16};
    for (int type = 0; type < 4; ++type) {
        adamAndEve.m_settings.m_nGraphType = type;
        const Graph layout = GraphLayout(adamAndEve.m_persons, adamAndEve.m_settings).Run();
        adamAndEve.SetGraph(layout);
        EXPECT_EQ(adamAndEve.m_graphPersons.size(), expected[type]) << type;
        EXPECT_EQ(layout.loopMessage,
                  "the family file has a loop: Adam Loop (0) is their own ancestor")
            << type;
    }
}

TEST(Layouts, FilesWithoutLoopsHaveNoLoopMessage) {
    TestDocument d;
    d.Add("A", "M", 0, {1});
    d.Add("B", "F", 0, {1});
    // C descends from A and B and from nobody else, so no walk can return to a person on its own
    // line, and the message must be empty for each type.
    d.Add("C", "M", 1);
    d.Start(0);
    for (int type = 0; type < 4; ++type) {
        d.m_settings.m_nGraphType = type;
        const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
        d.SetGraph(layout);
        EXPECT_EQ(layout.loopMessage, "") << type;
    }
}

class RoyalLayouts : public testing::Test {
protected:
    // A failed import ends the test here, before its body runs against an empty document. The
    // start text holds just the spaces and the number, with no name in front.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Succeeded(d.ImportGedcomFile(TestDataPath("royal92.ged"), summary), error))
            << error;
        d.m_settings.m_strStartPerson = "        878";
        d.m_settings.m_nGenerationsAbove = 999;
        d.m_settings.m_nGenerationsBelow = 999;
    }

    TestDocument d;
    GedcomImportSummary summary;
};

TEST_F(RoyalLayouts, PedigreeCollapseFinishes) {
    d.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Ancestor);
    const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
    d.SetGraph(layout);
    EXPECT_FALSE(layout.cut);
    // An ancestor reached along several lines gets a card for each, which multiplies the cards,
    // yet the graph stays within the default limit. The lines number one fewer than the cards
    // because each card except the start is joined by a single line.
    EXPECT_EQ(d.m_graphPersons.size(), 35647u);
    EXPECT_EQ(d.m_graphRelationships.size(), 35646u);
}

TEST_F(RoyalLayouts, BloodlineIsCut) {
    d.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
    d.SetGraph(layout);
    EXPECT_TRUE(layout.cut);
    // The cut graph is filled exactly to the limit, and what was placed by then is kept instead of
    // being thrown away.
    EXPECT_EQ(d.m_graphPersons.size(), GraphLayout::kDefaultMaxPlacedPersons);
}

}  // namespace

namespace {

TEST(DocumentData, DeleteContentsForgetsTheGraphAndKeepsTheSettings) {
    TestDocument d;
    d.Add("A", "M", 0);
    d.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    Graph graph;
    // Storing a graph replaces the document's settings, so the graph has to carry the bloodline
    // type for the last expectation to find it.
    graph.settings = d.m_settings;
    graph.persons.resize(3);
    graph.relationships.resize(2);
    d.SetGraph(std::move(graph));
    d.DeleteContents();
    EXPECT_TRUE(d.m_persons.empty());
    EXPECT_TRUE(d.m_graphPersons.empty());
    EXPECT_TRUE(d.m_graphRelationships.empty()) << "no lines without the persons they join";
    EXPECT_EQ(d.m_settings.m_nGraphType, GraphTypeNumber(GraphType::Bloodline));
}

}  // namespace
