// The words of a GEDCOM date value, as the date readers compare them.
#pragma once

#include <string_view>
#include <vector>

// Whether `word` is `upper` (an upper-case ASCII word), ignoring case.
bool IsDateWord(std::string_view word, std::string_view upper);
// The text's words, split at blanks and tabs.
std::vector<std::string_view> DateWords(std::string_view text);
