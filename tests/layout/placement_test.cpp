/*
 * Places persons and reserves places in rows with GraphLayout, checking the cards, lines and x
 * values that come out. The layout tests share a fixture document holding one person, number 0, so
 * the numbers -1 and 1 stand for nobody. Each layout is built on that document's persons and
 * settings, which are set beforehand. The last test needs no document and reads the number at the
 * end of a start entry.
 */
#include <gtest/gtest.h>

#include "layout/graph_layout.h"
#include "layout/layout_fixture.h"

namespace {

// Has to stand before the fixture: further down in this namespace the plain name Placement means
// the test class, not the type filled here.
Placement Spec(int person, float x, float y, float z, float xSide = 1.0f) {
    Placement spec;
    spec.person = person;
    spec.x = x;
    spec.y = y;
    spec.z = z;
    spec.xSide = xSide;
    return spec;
}

class Placement : public testing::Test {
protected:
    void SetUp() override {
        m_document.Add("Rose", "F", 0);
        m_document.m_persons[0].m_lastName = "Smith";
        m_document.m_persons[0].m_birthDate = "1917/05/29";
    }

    // Builds a new layout on each call, so flags changed in the document's settings between calls
    // take effect. The card is returned by value because the layout ends with the call.
    CGraphPerson PlaceRose() {
        GraphLayout layout(m_document.m_persons, m_document.m_settings);
        layout.PlacePerson(Spec(0, 1, 2, 3), ' ', Spec(0, 0, 0, 0));
        return layout.Placed().persons.back();
    }

    TestDocument m_document;
};

TEST_F(Placement, UnknownPersonWithAMarriageLine) {
    GraphLayout layout(m_document.m_persons, m_document.m_settings);
    layout.PlacePerson(Spec(-1, 1, 2, 3), 'M', Spec(0, 4, 5, 6));
    const Graph& placed = layout.Placed();
    ASSERT_EQ(placed.persons.size(), 1u);
    EXPECT_EQ(placed.persons[0], (CGraphPerson{1, 2, 3, " ", "Unknown Person", " ", " "}));
    EXPECT_EQ(Lines(placed), (std::vector<Line>{{'M', 1, 2, 3, 4, 5, 6}}));
}

TEST_F(Placement, NumbersPastThePersonArrayAreUnknownPersons) {
    GraphLayout layout(m_document.m_persons, m_document.m_settings);
    layout.PlacePerson(Spec(1, 0, 0, 0), ' ', Spec(0, 0, 0, 0));
    const Graph& placed = layout.Placed();
    EXPECT_EQ(placed.persons.at(0).m_strFirstName, "Unknown Person");
    EXPECT_EQ(placed.persons.at(0).m_strSex, " ");
    EXPECT_TRUE(placed.relationships.empty()) << "a blank kind adds no line";
}

TEST_F(Placement, LabelsFollowTheShowFlags) {
    // A name or date that is switched off leaves a single blank, not an empty text.
    const struct {
        bool first, last, birth, death;
        CGraphPerson expected;
    } cases[] = {
        {true, true, true, true, {1, 2, 3, "F", "Rose", "Smith", "b. 1917/05/29 d.  ", 0}},
        {true, false, true, false, {1, 2, 3, "F", "Rose", " ", "b. 1917/05/29", 0}},
        {false, true, false, true, {1, 2, 3, "F", " ", "Smith", "d.  ", 0}},
        {false, false, false, false, {1, 2, 3, "F", " ", " ", " ", 0}},
    };
    for (const auto& c : cases) {
        C3DFilterDialogValue& s = m_document.m_settings;
        s.m_bShowFirstName = c.first;
        s.m_bShowLastName = c.last;
        s.m_bShowBirthDate = c.birth;
        s.m_bShowDeathDate = c.death;
        EXPECT_EQ(PlaceRose(), c.expected);
    }
}

TEST_F(Placement, ReserveRowPutsGroupsNextToEachOther) {
    GraphLayout layout(m_document.m_persons, m_document.m_settings);
    // Growing right on one row, then growing left on another.
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -1, 0), 3), 0);  // span (0, 2)
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -1, 0), 2), 3);  // (0, 4)
    // 7 lies past the high end 4, so it is granted as asked, and the span then runs over the
    // unused 5 and 6.
    EXPECT_EQ(layout.ReserveRow(Spec(0, 7, -1, 0), 1), 7);  // (0, 7)
    EXPECT_EQ(layout.ReserveRow(Spec(0, 7, -1, 0), 2), 8);  // next to the span: (0, 9)

    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -2, 0), 5), 0);             // (0, 4)
    // Growing left, the group goes just below the low end: 0 - 2 = -2, filling -2 and -1. The
    // result is the group's lowest x in either direction.
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -2, 0, -1.0f), 2), -2);     // (-2, 4)
    EXPECT_EQ(layout.ReserveRow(Spec(0, -10, -2, 0, -1.0f), 3), -10);  // -7 < -2: (-10, 4)
    EXPECT_EQ(layout.ReserveRow(Spec(0, 5, -2, 0), 1), 5);             // right of 4: (-10, 5)

    // A reservation of nothing still opens the row, and rows differ by plane.
    EXPECT_EQ(layout.ReserveRow(Spec(0, 3, -3, 1), 0), 3);  // (3, 2)
    // The empty group left the high end at 3 + 0 - 1 = 2, so a group asked for at 0 starts at 3.
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -3, 1), 1), 3);
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -3, 2), 1), 0);
    // -0 and +0 are one row.
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, -0.0f, 0), 1), 0);
    EXPECT_EQ(layout.ReserveRow(Spec(0, 0, 0.0f, -0.0f), 1), 1);
}

TEST(StartPerson, NumberAfterTheLastBlank) {
    // Reading stops after the digits, and a last word without digits gives 0. 99999999999 does not
    // fit a 32-bit int and gives -1, a number that placing treats as an unknown person.
    const struct {
        std::string text;
        int number;
    } cases[] = {
        {"Smith,  Rose        17", 17},
        {"Smith,  Rose         0", 0},
        {"", 0},
        {"Smith,  Rose", 0},
        {"        99999999999", -1},
        {"x -3", -3},
        {"x 12abc", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartPersonNumber(c.text), c.number) << c.text;
    }
}

}  // namespace
