// Loading a family for a command: a .velk document, or any other file imported as GEDCOM.
#pragma once

#include <ostream>
#include <string>

#include "family/family_data.h"
#include "family/person_facts.h"

bool IsDocumentPath(const std::string& path);

// Whether the file's facts are read as well (as the windows read them): the links that only a
// GEDCOM file's family records state fill the records' empty places, and the family learns
// its parent ties and what every dated fact tells of a life (from a document's facts file,
// when it has one). That reads a GEDCOM file twice: what needs only the records, `info`, and
// the benchmarks of the window's opening, which reads the facts after, skip it.
enum class FamilyRecordLinks { Fill, Skip };

// On failure writes the reason to `err` and returns false. With `facts`, a GEDCOM file's facts
// are kept there (a document's stay in its facts file: OpenFactsOf).
bool LoadFamily(const std::string& path, FamilyData& family, std::ostream& err,
                GedcomImportSummary* summary = nullptr,
                FamilyRecordLinks links = FamilyRecordLinks::Fill, FamilyFile* facts = nullptr);
