// Loading a family for a command: a .velk document, or any other file imported as GEDCOM.
#pragma once

#include <ostream>
#include <string>

#include "family/family_data.h"

bool IsDocumentPath(const std::string& path);

// On failure writes the reason to `err` and returns false.
bool LoadFamily(const std::string& path, FamilyData& family, std::ostream& err,
                GedcomImportSummary* summary = nullptr);
