// The heights of years in a graph laid out in time, and the marks of its ruler: a mark at
// every decade and quarter century, the centuries among them.
#pragma once

#include <vector>

#include "layout/time_heights.h"

// The height of `year` in a graph whose height 0 is `yearAtOrigin`, and back.
constexpr float HeightOfYear(int yearAtOrigin, double year) {
    return static_cast<float>((yearAtOrigin - year) / kYearsPerUnit);
}
constexpr double YearAtHeight(int yearAtOrigin, float height) {
    return yearAtOrigin - static_cast<double>(height) * kYearsPerUnit;
}

struct TimeMark {
    int year = 0;
    float height = 0;
    bool century = false;  // a multiple of 100
    bool quarter = false;  // of 25 (the centuries too)
    bool decade = false;   // of 10 (the centuries too)

    bool operator==(const TimeMark&) const = default;
};

// The marks from the century at or above the highest height (the earliest year) to the one at
// or below the lowest, earliest first; none for an empty range (lowest above highest).
std::vector<TimeMark> TimeMarks(int yearAtOrigin, float lowest, float highest);
