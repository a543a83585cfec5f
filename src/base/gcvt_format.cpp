#include "base/gcvt_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Drops trailing zeros of a fraction, keeping the point itself.
void TrimFraction(std::string& text) {
    if (text.find('.') == std::string::npos) {
        text += '.';
        return;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
}

}  // namespace

std::string FormatGcvt(double value, int digits) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    digits = std::clamp(digits, 1, 17);
    // The magnitude's decimal digits, well beyond those kept, and its exponent.
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.20e", std::fabs(value));
    std::string all(1, exact[0]);
    all.append(exact + 2, 20);
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);
    // Rounded to the digits kept, halves away from zero (printf would round exact halves to
    // even: 12345 would become 1.234e+004).
    std::string kept = all.substr(0, static_cast<std::size_t>(digits));
    if (all[static_cast<std::size_t>(digits)] >= '5') {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9') {
            kept[--at] = '0';
        }
        if (at == 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[at - 1];
        }
    }
    if (kept.find_first_not_of('0') == std::string::npos) {
        exponent = 0;  // zero
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    std::string text;
    if (exponent < -4 || exponent >= digits) {
        text = kept.substr(0, 1) + "." + kept.substr(1);
        TrimFraction(text);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return sign + text + tail;
    }
    if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text = kept.substr(0, whole) + "." + kept.substr(whole);
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + kept;
    }
    TrimFraction(text);
    return sign + text;
}
