#include "base/gcvt_format.h"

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
    if (digits < 1) {
        digits = 1;
    }
    // The exponent after rounding to the digits kept decides the notation.
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    const char* e = std::strchr(scientific, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    if (exponent < -4 || exponent >= digits) {
        std::string mantissa(scientific, static_cast<std::size_t>(e - scientific));
        TrimFraction(mantissa);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + tail;
    }
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", digits - 1 - exponent, value);
    std::string text = fixed;
    TrimFraction(text);
    return text;
}
