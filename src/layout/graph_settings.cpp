#include "layout/graph_settings.h"

#include <limits>

int StartPersonNumber(const std::string& startPerson) {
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
        if (value > std::numeric_limits<int>::max()) {
            return -1;
        }
    }
    return static_cast<int>(negative ? -value : value);
}
