#include "family/gedcom_line.h"

#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool GedcomLineSplitter::Next(std::string_view& line) {
    if (m_offset >= m_text.size()) {
        return false;
    }
    const char* start = m_text.data() + m_offset;
    const std::size_t left = m_text.size() - m_offset;
    // Most lines end in LF; look for that first and only then for a CR before it.
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', left));
    const std::size_t searchLength = lf ? static_cast<std::size_t>(lf - start) : left;
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', searchLength));
    if (cr) {
        line = std::string_view(start, static_cast<std::size_t>(cr - start));
        m_offset += line.size() + 1;
        if (m_offset < m_text.size() && m_text[m_offset] == '\n') {
            ++m_offset;
        }
    } else if (lf) {
        line = std::string_view(start, searchLength);
        m_offset += searchLength + 1;
    } else {
        line = std::string_view(start, left);
        m_offset = m_text.size();
    }
    return true;
}

bool SplitGedcomLine(std::string_view line, GedcomLine& out) {
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && IsBlank(line[i])) {
        ++i;
    }
    if (i == n || line[i] < '0' || line[i] > '9') {
        return false;
    }
    long long level = 0;
    while (i < n && line[i] >= '0' && line[i] <= '9') {
        level = level * 10 + (line[i] - '0');
        if (level > std::numeric_limits<int>::max()) {
            return false;
        }
        ++i;
    }
    if (i < n && !IsBlank(line[i])) {
        return false;  // "1A NAME" has no level
    }
    while (i < n && line[i] == ' ') {
        ++i;
    }
    std::string_view xref;
    if (i < n && line[i] == '@') {
        const std::size_t start = i;
        while (i < n && line[i] != ' ') {
            ++i;
        }
        xref = line.substr(start, i - start);
        while (i < n && line[i] == ' ') {
            ++i;
        }
    }
    const std::size_t tagStart = i;
    while (i < n && !IsBlank(line[i])) {
        ++i;
    }
    if (i == tagStart) {
        return false;
    }
    out.level = static_cast<int>(level);
    out.xref = xref;
    out.tag = line.substr(tagStart, i - tagStart);
    std::string_view value;
    if (i < n) {
        value = line.substr(i + 1);  // the one delimiter after the tag
    }
    while (!value.empty() && IsBlank(value.back())) {
        value.remove_suffix(1);
    }
    out.value = value;
    return true;
}
