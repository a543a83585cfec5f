#include "family/gedcom_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(GedcomDate, CutsWordsFromTheEnd) {
    const struct {
        std::string value;
        std::string stored;
    } cases[] = {
        {"29 MAY 1917", "1917/05/29"},
        {"5 MAY 1917", "1917/05/05"},
        {"MAY 1917", "1917/05/"},
        {"1917", "1917//"},
        {"ABT 12 MAY 1917", "1917/05/12"},
        {"ABT 1917", "1917/ABT/"},
        {"12 may 1917", "1917/may/12"},
        {" 5 AUG 1901", "1901/08/ 5"},  // a leading blank stays, as files pad days that way
        {"1 JAN 1900", "1900/01/01"},
        {"31 DEC 1999", "1999/12/31"},
        {"BET 1 JAN 1900 AND 1901", "1901/AND/190"},  // ranges are not understood
        {"12345", "1234//"},
        {"", "//"},
        {"1917 \xAE", "1917//"},  // a 0xAE marker after the year is passed over
        {"\xAE", "//"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseGedcomDate(c.value), c.stored) << '"' << c.value << '"';
    }
}

TEST(GedcomName, CutsAtTheSlashes) {
    const struct {
        std::string value;
        std::string first;
        std::string last;
    } cases[] = {
        {"Rose /Smith/", "Rose ", "Smith"},
        {"Joseph Patrick /Smith/ Jr.", "Joseph Patrick  Jr.", "Smith"},
        {"/Smith/", "", "Smith"},
        {"Albert Augustus Charles//", "Albert Augustus Charles", ""},
        {"Rose Smith", "Rose Smith", ""},   // no slash: all of it is the first name
        {"Rose /Smith", "Rose ", "Smith"},  // one slash: before it and after it
        {"A /B/ C/ D", "A  D", "B"},        // more slashes: up to the second, after the last
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string first = "x";
        std::string last = "y";
        CutGedcomName(c.value, first, last);
        EXPECT_EQ(first, c.first) << c.value;
        EXPECT_EQ(last, c.last) << c.value;
    }
}

TEST(GedcomFamilyReference, AcceptsOnlyNumberedFamiliesInRange) {
    const struct {
        std::string value;
        bool numbered;
        std::int32_t number;
    } cases[] = {
        {"@F1@", true, 1},
        {"@F2147483647@", true, 2147483647},
        {"@F007@", true, 7},
        {"@F2147483648@", false, 0},
        {"@F99999999999999999999@", false, 0},
        {"@F0@", false, 0},
        {"@F@", false, 0},
        {"@F12", false, 0},
        {"@FAM12@", false, 0},
        {"@f12@", false, 0},
        {"@F1 2@", false, 0},
        {"F12", false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t number = 0;
        EXPECT_EQ(ParseNumberedFamilyReference(c.value, number), c.numbered) << c.value;
        if (c.numbered) {
            EXPECT_EQ(number, c.number) << c.value;
        }
    }
}

}  // namespace
