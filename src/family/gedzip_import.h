// Reading a family from a GEDZIP archive as from a GEDCOM file: the persons and the facts of
// its gedcom.ged. Every reader of family files goes through these, so that an archive reads
// wherever a GEDCOM file does.
#pragma once

#include <string>

#include "base/outcome.h"
#include "family/family_data.h"
#include "family/file_problem.h"
#include "family/gedcom_facts.h"

// The largest GEDCOM file an archive may unpack to: beyond it, the persons of such a file
// would not fit the memory a graph is given anyway.
constexpr std::uint64_t kMostArchivedGedcomBytes = std::uint64_t{2} << 30;

// Whether the file at `path` is a ZIP archive (by its first bytes, whatever its name).
bool IsZipFile(const std::string& path);
// Whether it is a GEDZIP archive: a ZIP archive with a gedcom.ged inside.
bool IsGedzipFile(const std::string& path);

// Imports the GEDCOM file at `path`, or the GEDCOM file inside the GEDZIP archive there.
Outcome<void, FileProblem> ImportFamilyFile(FamilyData& family, const std::string& path,
                                            GedcomImportSummary& summary,
                                            const GedcomImportProgress& progress = {});
// The facts of the same.
Outcome<FamilyFile, FileProblem> ReadFamilyFileFacts(const std::string& path, FactsReading reading);
