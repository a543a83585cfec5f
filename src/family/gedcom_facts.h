// Reading what a GEDCOM file tells of its persons beyond the document's records (see
// person_facts.h), and the links that only the family records state.
#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"
#include "family/file_problem.h"
#include "family/gedcom_import.h"
#include "family/gedcom_line.h"
#include "family/person.h"
#include "family/person_facts.h"

// How the facts are read: the families numbered as the import numbered them (its summary's
// familiesRenumbered), and the texts converted from ANSEL where the import converted its own.
struct FactsReading {
    bool familiesRenumbered = false;
    bool ansel = false;
    // Told how far the reading is now and then (bytes read, in all); returning false stops
    // it (the file's reading then fails as Cancelled).
    GedcomImportProgress progress;

    static FactsReading Of(const GedcomImportSummary& summary);
    // The same reading, its progress also setting `stopped` once it asked to stop (which must
    // outlive the reading): whoever reads tells a stopped reading from a finished one.
    FactsReading Watched(bool& stopped) &&;
};

// The facts of the lines' persons and families, numbered as the import numbers them: the
// persons in the order of their records, the families by the numbers the records carry.
FamilyFile ReadGedcomFacts(GedcomLineSource& lines, FactsReading reading);
// The same for a whole text (after its byte-order mark; UTF-16 converted), and for a file.
FamilyFile ReadGedcomFactsText(std::string_view text, FactsReading reading);
Outcome<FamilyFile, FileProblem> ReadGedcomFactsFile(const std::string& path, FactsReading reading);

// Fills in the links that only a family record states (its HUSB, WIFE or CHIL names a
// person whose own record lacks the matching FAMS or FAMC): a child's empty child family,
// and a spouse's first free spouse-family place. How many places were filled.
std::size_t ApplyFamilyRecordLinks(PersonArray& persons, const FamilyFile& file);
