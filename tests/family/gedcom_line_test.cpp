/*
 * Checks the two steps that turn GEDCOM text into fields. GedcomLineSplitter cuts a text into
 * lines, and SplitGedcomLine takes one line apart into level, reference, tag and value. The tests
 * run them separately, each on literals with fixed results.
 */
#include "family/gedcom_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> Lines(std::string_view text) {
    GedcomLineSplitter splitter(text);
    std::vector<std::string> lines;
    std::string_view line;
    while (splitter.Next(line)) {
        lines.emplace_back(line);
    }
    return lines;
}

// A line end closes a line and does not open another, so "a\nb\n" has two lines. CR LF counts as
// one end, but CR CR and LF CR as two: "a\r\n\rb" holds an empty line between a and b.
TEST(GedcomLineSplitter, EveryLineEndCounts) {
    using L = std::vector<std::string>;
    EXPECT_EQ(Lines("a\nb\n"), (L{"a", "b"}));
    EXPECT_EQ(Lines("a\r\nb\r\n"), (L{"a", "b"}));
    EXPECT_EQ(Lines("a\rb\r"), (L{"a", "b"}));
    EXPECT_EQ(Lines("a\r\rb"), (L{"a", "", "b"}));
    EXPECT_EQ(Lines("a\n\nb"), (L{"a", "", "b"}));
    EXPECT_EQ(Lines("a\r\n\rb\n\r\nc"), (L{"a", "", "b", "", "c"}));
    EXPECT_EQ(Lines("last line without end"), (L{"last line without end"}));
    EXPECT_EQ(Lines(""), L{});
}

// One blank after the tag separates it from the value. A second one belongs to the value, as in "
// 5 AUG 1901", while blanks and tabs at the end are cut. A line needs a level that fits an int and
// a tag, so "0 @I1@" fails. For failing lines the fields in the table are mere fillers and are not
// compared.
TEST(GedcomLineSplit, FindsLevelReferenceTagAndValue) {
    const struct {
        std::string line;
        bool ok;
        int level;
        std::string xref;
        std::string tag;
        std::string value;
    } cases[] = {
        {"0 @I1@ INDI", true, 0, "@I1@", "INDI", ""},
        {"1 NAME Rose /Smith/", true, 1, "", "NAME", "Rose /Smith/"},
        {"2 DATE  5 AUG 1901", true, 2, "", "DATE", " 5 AUG 1901"},
        {"2 DATE 29 MAY 1917 \t ", true, 2, "", "DATE", "29 MAY 1917"},
        {"   1   SEX M", true, 1, "", "SEX", "M"},
        {"\t2 DATE 1917", true, 2, "", "DATE", "1917"},
        {"1 CHR", true, 1, "", "CHR", ""},
        {"1 SEX", true, 1, "", "SEX", ""},
        {"1 NAMEX Rose", true, 1, "", "NAMEX", "Rose"},
        {"0  @PERSON1@   INDI", true, 0, "@PERSON1@", "INDI", ""},
        {"10 CONT text", true, 10, "", "CONT", "text"},
        {"0 @N1@ NOTE some text", true, 0, "@N1@", "NOTE", "some text"},
        {"", false, 0, "", "", ""},
        {"    ", false, 0, "", "", ""},
        {"1", false, 0, "", "", ""},
        {"1 ", false, 0, "", "", ""},
        {"0 @I1@", false, 0, "", "", ""},
        {"A NAME x", false, 0, "", "", ""},
        {"1A NAME x", false, 0, "", "", ""},
        {"99999999999 NAME x", false, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        GedcomLine line;
        EXPECT_EQ(SplitGedcomLine(c.line, line), c.ok) << '"' << c.line << '"';
        if (c.ok) {
            EXPECT_EQ(line.level, c.level) << c.line;
            EXPECT_EQ(line.xref, c.xref) << c.line;
            EXPECT_EQ(line.tag, c.tag) << c.line;
            EXPECT_EQ(line.value, c.value) << c.line;
        }
    }
}

}  // namespace
