// A person's name as the program shows it.
#pragma once

#include <string>

#include "family/person.h"

// "Corvel Tellwyn": the given names and the surname in UTF-8, blanks tidied.
std::string DisplayName(const CPerson& person);
