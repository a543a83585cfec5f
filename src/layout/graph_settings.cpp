/*
 * Starts settings at the option table's defaults and converts between stored values and what
 * callers use. The graph type is read from its number through a checked switch. A start person is
 * kept as text whose last part is the number, written by one function and read back by another.
 */
#include "layout/graph_settings.h"

#include "layout/graph_options.h"

#include <limits>

C3DFilterDialogValue::C3DFilterDialogValue() {
    // The numeric and bool members have no initialisers, so one without a table entry would stay
    // indeterminate.
    for (const GraphOption& option : GraphOptions()) {
        SetOptionValue(option, option.defaultValue, *this);
    }
}

GraphType GraphTypeOf(const C3DFilterDialogValue& settings) {
    switch (settings.m_nGraphType) {
        case GraphTypeNumber(GraphType::AncestorHalfTurned):
            return GraphType::AncestorHalfTurned;
        case GraphTypeNumber(GraphType::Descendant):
            return GraphType::Descendant;
        case GraphTypeNumber(GraphType::Bloodline):
            return GraphType::Bloodline;
        default:
            return GraphType::Ancestor;
    }
}

std::string StartPersonEntry(std::string_view lastName, std::string_view firstName,
                             long long number) {
    std::string entry(lastName);
    entry += kStartEntryNameGap;
    entry += firstName;
    entry += kStartEntryNumberGap;
    entry += std::to_string(number);
    return entry;
}

int StartPersonNumber(const std::string& startPerson) {
    // Searching from the end keeps blanks and digits in names out of the number.
    const std::size_t blank = startPerson.rfind(' ');
    std::size_t i = blank == std::string::npos ? 0 : blank + 1;
    const std::size_t n = startPerson.size();
    while (i < n && (startPerson[i] == '\t' || startPerson[i] == '\n' || startPerson[i] == '\r' ||
                     startPerson[i] == '\v' || startPerson[i] == '\f')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (startPerson[i] == '+' || startPerson[i] == '-')) {
        negative = startPerson[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < n && startPerson[i] >= '0' && startPerson[i] <= '9'; ++i) {
        value = value * 10 + (startPerson[i] - '0');
        // Checking after each digit keeps the next multiplication within long long.
        if (value > std::numeric_limits<int>::max()) {
            return -1;
        }
    }
    return static_cast<int>(negative ? -value : value);
}
