// What a step that can fail gives back: its value, or what went wrong. One type for every
// failure the program hands on as a value (nothing of ours throws): `Outcome<T>` holds a T
// or a Failure, `Outcome<>` nothing or a Failure, and `Outcome<T, E>` an error of another
// kind where the caller needs its particulars (a FileProblem, to word it in the user's
// language).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// What failed (in English: the command line and the logs say it as it is), and where: the
// file or the step, when the text does not name it already.
struct Failure {
    std::string what;
    std::string where;

    // "where: what", or `what` alone.
    std::string Text() const { return where.empty() ? what : where + ": " + what; }
};

template <typename T = void, typename E = Failure>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : m_held(std::in_place_index<0>, std::move(value)) {}
    Outcome(E error) : m_held(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return m_held.index() == 0; }
    explicit operator bool() const { return Ok(); }
    // Only when Ok().
    T& Value() { return std::get<0>(m_held); }
    const T& Value() const { return std::get<0>(m_held); }
    // Only when !Ok().
    const E& Error() const { return std::get<1>(m_held); }

private:
    std::variant<T, E> m_held;
};

template <typename E>
class [[nodiscard]] Outcome<void, E> {
public:
    Outcome() = default;
    Outcome(E error) : m_error(std::move(error)) {}

    bool Ok() const { return !m_error; }
    explicit operator bool() const { return Ok(); }
    // Only when !Ok().
    const E& Error() const { return *m_error; }

private:
    std::optional<E> m_error;
};

// A step that failed with `what` (and where it failed, when the text does not say).
inline Failure Fail(std::string what, std::string where = {}) {
    return Failure{std::move(what), std::move(where)};
}
