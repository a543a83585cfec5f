// Tests read an Outcome as a yes or no and say its failure when the answer is wrong.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "base/outcome.h"

// True when `outcome` succeeded; otherwise false with its failure's text in `error`.
template <typename T, typename E>
bool Succeeded(const Outcome<T, E>& outcome, std::string& error) {
    if (!outcome) {
        error = outcome.Error().Text();
    }
    return outcome.Ok();
}

// The same, with the value taken into `value` when there is one.
template <typename T, typename E, typename V>
bool Took(Outcome<T, E>&& outcome, V& value, std::string& error) {
    if (!outcome) {
        error = outcome.Error().Text();
        return false;
    }
    value = std::move(outcome.Value());
    return true;
}

// The value, or `fallback` with the failure's text in `error`.
template <typename T, typename E>
T ValueOr(Outcome<T, E>&& outcome, std::type_identity_t<T> fallback, std::string& error) {
    if (!outcome) {
        error = outcome.Error().Text();
        return fallback;
    }
    return std::move(outcome.Value());
}
