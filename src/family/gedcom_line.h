// Cutting GEDCOM text into lines and lines into their parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Hands out the lines of a text one by one. LF, CR LF and a lone CR each end a line; the
// line end is not part of the line.
class GedcomLineSplitter {
public:
    explicit GedcomLineSplitter(std::string_view text) : m_text(text) {}

    bool Next(std::string_view& line);
    std::size_t Offset() const { return m_offset; }

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
};

// level [@xref@] TAG [value]
struct GedcomLine {
    int level = 0;
    std::string_view xref;  // with its @ signs; empty when the line has none
    std::string_view tag;
    // Everything after the one blank that follows the tag, with trailing blanks and tabs
    // removed. Leading blanks belong to the value.
    std::string_view value;
};

// Splits a line at its blanks. White space before the level and repeated blanks between
// level, cross-reference and tag are tolerated. False for a line without a level (a decimal
// number that fits in an int) or without a tag.
bool SplitGedcomLine(std::string_view line, GedcomLine& out);
