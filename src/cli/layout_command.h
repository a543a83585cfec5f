// velkaro-cli layout: a graph's records for a family file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunLayoutCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of the options form's person list entry for a person: surname, ",  ", given names,
// eight blanks, number.
std::string PersonListEntry(const std::string& lastName, const std::string& firstName,
                            long long number);
