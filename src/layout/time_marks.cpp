#include "layout/time_marks.h"

#include <cmath>

namespace {

// The multiple of `step` at or below `year`, and at or above.
long long Down(double year, int step) {
    return static_cast<long long>(std::floor(year / step)) * step;
}
long long Up(double year, int step) {
    return static_cast<long long>(std::ceil(year / step)) * step;
}

// Years stored have at most four digits: a ruler never runs further.
constexpr long long kEarliest = 0;
constexpr long long kLatest = 10000;

}  // namespace

std::vector<TimeMark> TimeMarks(int yearAtOrigin, float lowest, float highest) {
    std::vector<TimeMark> marks;
    if (!(lowest <= highest) || !std::isfinite(lowest) || !std::isfinite(highest)) {
        return marks;
    }
    const long long first = std::max(kEarliest, Down(YearAtHeight(yearAtOrigin, highest), 100));
    const long long last = std::min(kLatest, Up(YearAtHeight(yearAtOrigin, lowest), 100));
    for (long long year = first; year <= last; year += 5) {
        TimeMark mark;
        mark.year = static_cast<int>(year);
        mark.century = year % 100 == 0;
        mark.quarter = year % 25 == 0;
        mark.decade = year % 10 == 0;
        if (mark.quarter || mark.decade) {
            mark.height = HeightOfYear(yearAtOrigin, static_cast<double>(year));
            marks.push_back(mark);
        }
    }
    return marks;
}
