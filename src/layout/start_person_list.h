// The options form's list of starting persons, without the widget: each person's entry
// ("Surname,  Given names        number"), the entries in the order a sorted list box keeps
// them (by text, ignoring ASCII case; equal entries in file order), and the search by prefix.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "family/person.h"

std::string StartEntryOf(const CPerson& person);

// The persons' positions in entry order. A million persons in well under a second: entries
// are compared by their first sixteen folded bytes first, as whole texts only where those
// are alike, and never built.
std::vector<std::uint32_t> SortStartEntries(const PersonArray& persons);

// The first position in `order` whose entry begins with `prefix`, ignoring case; -1 when none
// does or the prefix is empty.
int FindStartPrefix(const PersonArray& persons, const std::vector<std::uint32_t>& order,
                    const std::string& prefix);

// The same in an order of another kind (a language's), where entries that begin alike need
// not stand together: a scan from the top.
int ScanStartPrefix(const PersonArray& persons, const std::vector<std::uint32_t>& order,
                    const std::string& prefix);
