// Numbers typed by a user or read from a file, parsed one way everywhere.
#pragma once

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

// The web viewer's standard library (libc++ 13, Emscripten) has std::from_chars and
// std::to_chars for whole numbers only.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define VELKARO_NO_FLOAT_CHARCONV 1
#endif

// std::from_chars; where the library lacks it for floating point, strtod, which reads the
// same decimal texts in the C locale (the web viewer's only one). It is refused what
// from_chars refuses and strtod would take: leading blanks, a plus sign, hexadecimal.
template <typename T>
std::from_chars_result NumberFromChars(const char* first, const char* last, T& value) {
#ifdef VELKARO_NO_FLOAT_CHARCONV
    if constexpr (std::is_floating_point_v<T>) {
        const std::string text(first, last);
        if (text.empty() || text.front() == ' ' || text.front() == '+' || text.front() == '\t' ||
            text.find_first_of("xXpP") != std::string::npos) {
            return {first, std::errc::invalid_argument};
        }
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) {
            return {first, std::errc::invalid_argument};
        }
        value = static_cast<T>(parsed);
        return {first + (end - text.c_str()), std::errc()};
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

// The whole text as a number from `low` to `high`; nothing for anything else: an empty text,
// a sign or blank the number does not take, trailing characters ("12x"), a fraction for a
// whole number, "nan", or a value out of range.
template <typename T>
std::optional<T> ParseNumberInRange(std::string_view text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = NumberFromChars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !(value >= low) ||
        !(value <= high)) {
        return std::nullopt;
    }
    return value;
}

// "WIDTHxHEIGHT", each from `low` to `high`.
inline bool ParseSizeInRange(std::string_view text, int low, int high, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    const std::optional<int> w = ParseNumberInRange(text.substr(0, x), low, high);
    const std::optional<int> h = ParseNumberInRange(text.substr(x + 1), low, high);
    if (!w || !h) {
        return false;
    }
    width = *w;
    height = *h;
    return true;
}
