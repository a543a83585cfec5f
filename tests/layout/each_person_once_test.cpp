// "Each person once": a person the layout has placed is not placed again; a "same person"
// line runs from the relative who leads there to their card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "layout/layout_fixture.h"
#include "layout/repeated_persons.h"
#include "outcome_testing.h"
#include "test_files.h"

namespace {

using Point = std::tuple<float, float, float>;

struct Result {
    std::size_t cards = 0;
    std::size_t samePersonLines = 0;
    std::string loopMessage;
    bool cut = false;
};

Result LayOut(VelkaroDocData& d, int type, int above, int below, bool once) {
    d.m_settings.m_nGraphType = type;
    d.m_settings.m_nGenerationsAbove = above;
    d.m_settings.m_nGenerationsBelow = below;
    d.m_settings.m_eachPersonOnce = once;
    const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
    d.SetGraph(layout);
    Result run{d.m_graphPersons.size(), 0, layout.loopMessage, layout.cut};
    for (const CGraphRelationship& line : d.m_graphRelationships) {
        run.samePersonLines += line.m_kind == CGraphRelationship::kSamePerson ? 1 : 0;
    }
    return run;
}

// What must hold of any graph laid out with each person once: no person twice, every "same
// person" line from a card to a card, one line from a place to a card at most.
void ExpectEachPersonOnce(const VelkaroDocData& d, const std::string& what) {
    std::map<std::int32_t, int> cardsOf;
    std::set<Point> cardPlaces;
    std::map<std::int32_t, Point> placeOf;
    for (const CGraphPerson& card : d.m_graphPersons) {
        cardPlaces.insert({card.m_x, card.m_y, card.m_z});
        if (card.m_number >= 0) {
            ++cardsOf[card.m_number];
            placeOf[card.m_number] = {card.m_x, card.m_y, card.m_z};
        }
    }
    for (const auto& [number, count] : cardsOf) {
        EXPECT_EQ(count, 1) << what << ": person " << number;
    }
    std::set<std::tuple<float, float, float, float, float, float>> lines;
    for (const CGraphRelationship& line : d.m_graphRelationships) {
        if (line.m_kind != CGraphRelationship::kSamePerson) {
            continue;
        }
        EXPECT_TRUE(cardPlaces.count({line.m_x1, line.m_y1, line.m_z1})) << what;
        EXPECT_TRUE(cardPlaces.count({line.m_x2, line.m_y2, line.m_z2})) << what;
        EXPECT_TRUE(
            lines.insert({line.m_x1, line.m_y1, line.m_z1, line.m_x2, line.m_y2, line.m_z2}).second)
            << what;
    }
}

std::string TypeName(int type) {
    return std::to_string(type);
}

// Small families where someone is reached along two lines, with the cards and "same person"
// lines each graph type gives with each person once, and the cards without.
struct Case {
    const char* name;
    int type;
    int above;
    int below;
    std::size_t cards;
    std::size_t samePersonLines;
    std::size_t cardsWithout;
};

// Grandparents G and W; their son A and daughter B; A's son C marries B's daughter D; their
// child E.
TestDocument CousinsWhoMarry() {
    TestDocument d;
    d.Add("G", "M", 0, {1});
    d.Add("W", "F", 0, {1});
    d.Add("A", "M", 1, {2}, "1900");
    d.Add("B", "F", 1, {3}, "1902");
    d.Add("AW", "F", 0, {2});
    d.Add("BH", "M", 0, {3});
    d.Add("C", "M", 2, {4});
    d.Add("D", "F", 3, {4});
    d.Add("E", "M", 4);
    d.Start(0);
    return d;
}

// Brothers A1 and A2 (parents P, Q) marry sisters B1 and B2 (parents R, T): S, the child of
// A1 and B1, and S2, the child of A2 and B2, are double first cousins.
TestDocument DoubleFirstCousins() {
    TestDocument d;
    d.Add("S", "M", 1);
    d.Add("A1", "M", 3, {1}, "1900");
    d.Add("B1", "F", 4, {1}, "1901");
    d.Add("A2", "M", 3, {2}, "1902");
    d.Add("B2", "F", 4, {2}, "1903");
    d.Add("S2", "F", 2);
    d.Add("P", "M", 0, {3});
    d.Add("Q", "F", 0, {3});
    d.Add("R", "M", 0, {4});
    d.Add("T", "F", 0, {4});
    d.Start(0);
    return d;
}

TEST(EachPersonOnce, CousinsWhoMarry) {
    // Descendants of G: C and D are both grandchildren, and their child E is reached from
    // both. Without the option D stands again as C's wife, C as D's husband, and E under
    // both; with it C's wife and D's husband are lines to their cards, and E stands once
    // (under C), with a line from D.
    TestDocument d = CousinsWhoMarry();
    const Result without = LayOut(d, GraphTypeNumber(GraphType::Descendant), 0, 3, false);
    EXPECT_EQ(without.cards, 12u);
    const Result once = LayOut(d, GraphTypeNumber(GraphType::Descendant), 0, 3, true);
    ExpectEachPersonOnce(d, "cousins");
    EXPECT_EQ(once.cards, 9u);
    EXPECT_EQ(once.samePersonLines, 3u);
    // From C (at the origin's grandchildren row) to D's card, and from D to C's.
    const auto& persons = d.m_graphPersons;
    const auto placeOf = [&](const std::string& name) {
        const auto it = std::find_if(persons.begin(), persons.end(), [&](const CGraphPerson& p) {
            return p.m_strFirstName == name;
        });
        return Point{it->m_x, it->m_y, it->m_z};
    };
    std::set<std::pair<Point, Point>> lines;
    for (const CGraphRelationship& line : d.m_graphRelationships) {
        if (line.m_kind == CGraphRelationship::kSamePerson) {
            lines.insert({{line.m_x1, line.m_y1, line.m_z1}, {line.m_x2, line.m_y2, line.m_z2}});
        }
    }
    EXPECT_TRUE(lines.count({placeOf("C"), placeOf("D")}));
    EXPECT_TRUE(lines.count({placeOf("D"), placeOf("C")}));
    EXPECT_TRUE(lines.count({placeOf("D"), placeOf("E")}));
    // From E up, the bloodline meets G's family along both parents.
    d.Start(8);
    const Result up = LayOut(d, GraphTypeNumber(GraphType::Bloodline), 3, 0, true);
    ExpectEachPersonOnce(d, "cousins, bloodline");
    EXPECT_GT(up.samePersonLines, 0u);
    EXPECT_LT(up.cards, LayOut(d, GraphTypeNumber(GraphType::Bloodline), 3, 0, false).cards);
}

TEST(EachPersonOnce, DoubleFirstCousins) {
    TestDocument d = DoubleFirstCousins();
    // The bloodline from S: without the option B2 stands twice (as A2's wife and as B1's
    // sister), and so does her husband A2 and their child S2.
    const Result without = LayOut(d, GraphTypeNumber(GraphType::Bloodline), 2, 1, false);
    const Result once = LayOut(d, GraphTypeNumber(GraphType::Bloodline), 2, 1, true);
    ExpectEachPersonOnce(d, "double cousins");
    EXPECT_EQ(once.cards, 10u) << "everybody, once";
    EXPECT_GT(without.cards, once.cards);
    EXPECT_GT(once.samePersonLines, 0u);
    // The ancestor graph from S2 meets no one twice: nothing changes.
    d.Start(5);
    const Result plain = LayOut(d, GraphTypeNumber(GraphType::Ancestor), 2, 0, false);
    const GraphPersonArray before(d.m_graphPersons.begin(), d.m_graphPersons.end());
    const Result onceUp = LayOut(d, GraphTypeNumber(GraphType::Ancestor), 2, 0, true);
    EXPECT_EQ(onceUp.cards, plain.cards);
    EXPECT_EQ(onceUp.samePersonLines, 0u);
    EXPECT_TRUE(
        std::equal(d.m_graphPersons.begin(), d.m_graphPersons.end(), before.begin(), before.end()));
}

// A person their own ancestor needs no loop rule with the option: every walk ends when it
// has placed everybody it meets.
TEST(EachPersonOnce, OwnAncestorsEndWithoutALoopMessage) {
    TestDocument adamAndEve;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(
        Succeeded(adamAndEve.ImportGedcomFile(TestDataPath("loop_family.ged"), summary), error));
    adamAndEve.Start(0);
    for (int type = 0; type < 4; ++type) {
        const Result run = LayOut(adamAndEve, type, 999, 999, true);
        ExpectEachPersonOnce(adamAndEve, "loop family, type " + TypeName(type));
        EXPECT_EQ(run.loopMessage, "") << type;
        EXPECT_LE(run.cards, 2u) << type;
        EXPECT_GT(run.samePersonLines, 0u) << type;
    }
}

class RoyalOnce : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Succeeded(d.ImportGedcomFile(TestDataPath("royal92.ged"), summary), error))
            << error;
    }

    TestDocument d;
    GedcomImportSummary summary;
};

// Pedigree collapse: each graph type from two starting persons, as deep as it goes.
TEST_F(RoyalOnce, EveryGraphTypePlacesEachPersonOnce) {
    for (const int start : {0, 878}) {
        d.Start(start);
        for (int type = 0; type < 4; ++type) {
            const Result run = LayOut(d, type, 999, 999, true);
            const std::string what = "start " + std::to_string(start) + ", type " + TypeName(type);
            ExpectEachPersonOnce(d, what);
            EXPECT_FALSE(run.cut) << what;
            EXPECT_LE(run.cards, d.m_persons.size()) << what;
        }
    }
}

// Showing each person once shows (nearly) the same persons: those the full graph shows.
TEST_F(RoyalOnce, TheSamePersonsStand) {
    d.Start(0);
    LayOut(d, GraphTypeNumber(GraphType::Bloodline), 12, 12, false);
    std::set<std::int32_t> all;
    for (const CGraphPerson& card : d.m_graphPersons) {
        all.insert(card.m_number);
    }
    const Result once = LayOut(d, GraphTypeNumber(GraphType::Bloodline), 12, 12, true);
    std::set<std::int32_t> shown;
    for (const CGraphPerson& card : d.m_graphPersons) {
        shown.insert(card.m_number);
    }
    std::size_t missing = 0;
    for (const std::int32_t person : all) {
        missing += shown.count(person) ? 0 : 1;
    }
    EXPECT_LE(missing, all.size() / 100) << "of " << all.size();
    EXPECT_LT(once.cards, 2000u);
}

TEST(EachPersonOnce, TheQuestion) {
    EXPECT_FALSE(OfferEachPersonOnce(1000, 2000)) << "2,000 cards are not more than 2,000";
    EXPECT_TRUE(OfferEachPersonOnce(1000, 2001));
    EXPECT_FALSE(OfferEachPersonOnce(1500, 2999)) << "less than twice as many cards";
    EXPECT_TRUE(OfferEachPersonOnce(1500, 3000));
    EXPECT_FALSE(OfferEachPersonOnce(5000, 5000)) << "nobody twice";
    EXPECT_EQ(EachPersonOnceQuestion(1665, 891502),
              "This graph shows 1,665 persons 891,502 times. Show each person once?");
    EXPECT_EQ(EachPersonOnceQuestion(3, 1000000),
              "This graph shows 3 persons 1,000,000 times. Show each person once?");
}

TEST(EachPersonOnce, TheLayoutCountsPersonsAndCards) {
    TestDocument d = CousinsWhoMarry();
    d.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Descendant);
    d.m_settings.m_nGenerationsBelow = 3;
    const Graph layout = GraphLayout(d.m_persons, d.m_settings).Run();
    d.SetGraph(layout);
    EXPECT_EQ(layout.placedPersons, 9u);
    EXPECT_EQ(layout.personCards, 12u);
}

}  // namespace
