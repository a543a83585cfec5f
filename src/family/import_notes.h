// What an import could not keep of a family file, in words for the user: persons with more
// marriages than a person keeps, persons who are a child in more than one family.
#pragma once

#include <string>
#include <vector>

#include "family/gedcom_import.h"

// One line a note, none when everything was kept: "Henry_VIII Tudor (827): 6 marriages, the
// 6th is not kept". Names the first few persons of each kind and counts the rest.
std::vector<std::string> ImportNotes(const GedcomImportSummary& summary,
                                     const PersonArray& persons);
