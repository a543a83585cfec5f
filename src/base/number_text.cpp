/*
 * Builds the digits with std::to_string, then adds separators or an ordinal ending.
 */
#include "base/number_text.h"

std::string WithThousands(std::size_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // True where the digits left divide by three: in 891502 at i = 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string ShortOrdinal(int n) {
    const int last = n % 10;
    // 112 % 100 / 10 is 1, so 112th, not 112nd.
    const bool teens = n % 100 / 10 == 1;
    const char* suffix = teens       ? "th"
                         : last == 1 ? "st"
                         : last == 2 ? "nd"
                         : last == 3 ? "rd"
                                     : "th";
    return std::to_string(n) + suffix;
}
