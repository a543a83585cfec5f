#include "family/gedcom_fields.h"

#include <limits>

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Position arithmetic where "no blank" counts as -1, as the cutting rules are stated.
long long LastBlank(std::string_view text) {
    const std::size_t p = text.rfind(' ');
    return p == kNone ? -1 : static_cast<long long>(p);
}

// A substring that clamps: a start past the end or a negative count gives an empty text,
// a count past the end stops at the end.
std::string_view Mid(std::string_view text, long long start, long long count) {
    if (start < 0 || count <= 0 || start >= static_cast<long long>(text.size())) {
        return {};
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

std::string_view Left(std::string_view text, long long count) {
    return Mid(text, 0, count);
}

// "01" to "12" for a month's GEDCOM name; any other text as it is.
std::string_view MonthNumber(std::string_view month) {
    static constexpr std::string_view kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static constexpr std::string_view kNumbers[12] = {"01", "02", "03", "04", "05", "06",
                                                      "07", "08", "09", "10", "11", "12"};
    for (int i = 0; i < 12; ++i) {
        if (month == kMonths[i]) {
            return kNumbers[i];
        }
    }
    return month;
}

}  // namespace

std::string ParseGedcomDate(std::string_view value) {
    std::string_view v = value;
    long long p = LastBlank(v);
    std::string_view year = Mid(v, p + 1, 4);
    // A year that starts with the byte 0xAE is a marker, not a year: take the word before it.
    if (!year.empty() && static_cast<unsigned char>(year[0]) == 0xAE) {
        v = Left(v, p);
        p = LastBlank(v);
        year = Mid(v, p + 1, 4);
    }
    std::string_view month;
    std::string_view day;
    bool padDay = false;  // a one-digit day at the start gets a leading 0
    if (p > 2) {
        v = Left(v, p);
        const long long q = LastBlank(v);
        month = MonthNumber(Mid(v, q + 1, 3));
        if (q > 2) {
            v = Left(v, q);
            const long long r = LastBlank(v);
            if (r >= 0) {
                day = Mid(v, r + 1, 3);
            }
        } else if (q == 2) {
            day = Left(v, 2);
        } else if (q == 1) {
            padDay = true;
            day = Left(v, 1);
        }
    }
    std::string result;
    result.reserve(year.size() + month.size() + day.size() + 3);
    result.append(year).append("/").append(month).append("/");
    if (padDay) {
        result.append("0");
    }
    result.append(day);
    return result;
}

void CutGedcomName(std::string_view value, std::string& firstName, std::string& lastName) {
    const std::size_t s = value.find('/');
    if (s == kNone) {
        firstName.assign(value);
        lastName.clear();
        return;
    }
    const std::size_t t = value.rfind('/');
    if (s == t) {
        firstName.assign(value.substr(0, s));
        lastName.assign(value.substr(s + 1));
        return;
    }
    const std::size_t u = value.find('/', s + 1);
    firstName.assign(value.substr(0, s));
    firstName.append(value.substr(t + 1));
    lastName.assign(value.substr(s + 1, u - s - 1));
}

bool ParseNumberedFamilyReference(std::string_view value, std::int32_t& number) {
    if (value.size() < 4 || value[0] != '@' || value[1] != 'F' || value.back() != '@') {
        return false;
    }
    long long n = 0;
    for (std::size_t i = 2; i + 1 < value.size(); ++i) {
        const char c = value[i];
        if (c < '0' || c > '9') {
            return false;
        }
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
    }
    if (n == 0) {
        return false;
    }
    number = static_cast<std::int32_t>(n);
    return true;
}
