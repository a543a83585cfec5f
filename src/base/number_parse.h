// Numbers typed by a user or read from a file, parsed one way everywhere.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// The whole text as a number from `low` to `high`; nothing for anything else: an empty text,
// a sign or blank the number does not take, trailing characters ("12x"), a fraction for a
// whole number, "nan", or a value out of range.
template <typename T>
std::optional<T> ParseNumberInRange(std::string_view text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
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
