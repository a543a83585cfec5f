/*
 * Rebuilds lookup tables from small person arrays and queries them by family number. One table
 * finds a family's husband or wife, the others its children and its plane. Their contents come
 * from the last Rebuild, and family 0 in a person's record means no family, so it yields neither
 * spouses nor children.
 */
#include "layout/working_tables.h"

#include <gtest/gtest.h>

#include "layout/layout_fixture.h"

namespace {

TEST(SpouseMap, FindsHusbandAndWifeAndKeepsTheLastWritten) {
    TestDocument d;
    d.Add("John", "M", 7, {3});
    d.Add("Mary", "F", 0, {3, 3});
    d.Add("Jim", "M", 0, {4, 3});  // a second man in family 3 replaces John
    d.Add("Pat", "U", 0, {5});
    SpouseMap map;
    map.Rebuild(d.m_persons);
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_NE(map.Find(3, "M"), std::nullopt);
    EXPECT_EQ(map.Find(3, "M")->m_nPerson, 2);
    EXPECT_EQ(map.Find(3, "F")->m_nPerson, 1);
    EXPECT_EQ(map.Find(4, "M")->m_nParentFamily, 0);
    EXPECT_EQ(map.Find(5, "M"), std::nullopt);
    EXPECT_EQ(map.Find(5, "U"), std::nullopt);
    EXPECT_EQ(map.Find(0, "M"), std::nullopt);
}

TEST(ChildList, OrderedByFamilyThenBirthTextThenArrayOrder) {
    TestDocument d;
    d.Add("c1920", "F", 2, {}, "1920/05/12");
    d.Add("other family", "M", 1, {}, "2000");
    d.Add("c1918", "M", 2, {}, "1918/01/03");
    d.Add("no date", "M", 2, {}, " ");
    d.Add("may 12", "F", 2, {}, "1917/05/12");
    d.Add("may", "F", 2, {}, "1917/05/");
    d.Add("twin a", "F", 2, {9}, "1917/05/12");
    d.Add("no parents", "F", 0);
    FamilyTables tables;
    tables.Rebuild(d.m_persons);
    std::vector<std::string> order;
    for (const CChildEntry& entry : tables.ChildList()) {
        order.push_back(d.m_persons[static_cast<std::size_t>(entry.m_nPerson)].m_firstName);
    }
    // Dates compare as plain text: a blank sorts before any digit, and "1917/05/" before
    // "1917/05/12", which it begins. The two equal dates keep their array order, positions 4 and
    // 6.
    EXPECT_EQ(order, (std::vector<std::string>{"other family", "no date", "may", "may 12", "twin a",
                                               "c1918", "c1920"}));
    EXPECT_EQ(tables.Children(2), 6);
    // Children count from 0 within their family: no date, may, may 12, then twin a at 3.
    EXPECT_EQ(tables.Child(2, 3).m_nFirstFamily, 9);
}

TEST(FamilyTable, SpansFamilyZeroToTheLargestChildFamily) {
    TestDocument d;
    d.Add("a", "M", 0, {900000000});  // a spouse family beyond every child family
    d.Add("b", "F", 700000000);
    FamilyTables tables;
    tables.Rebuild(d.m_persons);
    EXPECT_TRUE(tables.IsFamilyIndex(0));
    EXPECT_TRUE(tables.IsFamilyIndex(700000000));
    EXPECT_FALSE(tables.IsFamilyIndex(700000001));
    EXPECT_FALSE(tables.IsFamilyIndex(900000000));
    EXPECT_FALSE(tables.IsFamilyIndex(-1));
    EXPECT_EQ(tables.Children(700000000), 1);
    // Family 5 has no children but lies within the range, so it can be queried and given a plane.
    EXPECT_EQ(tables.Children(5), 0);
    // A plane not yet set reads as kUnsetPlane or more, so test for it with >= and not with
    // equality.
    EXPECT_GE(tables.Plane(5), FamilyTables::kUnsetPlane);
    tables.SetPlane(5, -3);
    EXPECT_EQ(tables.Plane(5), -3);

    TestDocument noChildren;
    noChildren.Add("a", "M", 0, {1});
    tables.Rebuild(noChildren.m_persons);
    EXPECT_FALSE(tables.IsFamilyIndex(0)) << "no child family: the table has no entries";
}

}  // namespace
