// Finding persons by what a user types: a piece of the first or the last name, in any case and
// with or without its accents ("marta" finds "Märta"), or of the person's number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "family/family_data.h"

// Text as the search compares it: lower case, accents and other marks taken off Latin
// letters (æ, œ and ß written out as ae, oe and ss), Greek and Cyrillic capitals made small.
// Bytes that are no valid UTF-8 are read as Windows-1252, as the person list shows them.
std::string FoldForSearch(std::string_view text);

class PersonSearch {
public:
    // Folds every person's names once (about 0.2 s for a million persons).
    explicit PersonSearch(const PersonArray& persons);

    // The persons (array positions, ascending) of whom each blank-separated word of `query`
    // is part of the first name, the last name or the number; everybody for a blank query.
    // A query that goes on from the last one looks only among the last one's matches.
    const std::vector<std::size_t>& Find(std::string_view query);

    std::size_t PersonCount() const { return m_numbers.size(); }

private:
    bool Matches(std::size_t person, const std::vector<std::string>& words) const;

    // Each person's folded first name, a 0 byte, the folded last name, a 0 byte.
    std::string m_names;
    std::vector<std::uint32_t> m_starts;  // where each person's names begin in m_names
    std::vector<std::int32_t> m_numbers;
    std::string m_lastQuery;
    bool m_hasLast = false;
    std::vector<std::size_t> m_found;
};
