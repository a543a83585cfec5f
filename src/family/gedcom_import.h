// Reading the individuals of a GEDCOM file into person records.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "family/file_problem.h"
#include "family/life_dates.h"
#include "family/person.h"

struct GedcomImportSummary {
    std::int64_t persons = 0;
    // True when the file's family references are not all "@F<number>@": each distinct
    // reference then got its own number, 1, 2, 3, ... in order of first appearance.
    bool familiesRenumbered = false;
    // Lines that are neither blank nor a GEDCOM line (no level or no tag).
    std::int64_t linesSkipped = 0;
    // The character set as found: a byte-order mark ("UTF-8", "UTF-16LE", "UTF-16BE"), else
    // the header's CHAR value, else empty.
    std::string characterSet;
    // True when the text was converted to UTF-8 (UTF-16 and ANSEL files).
    bool convertedToUtf8 = false;

    // A person who is a spouse in more families than a person keeps: the first ones are kept.
    struct MarriagesNotKept {
        std::int32_t person = 0;
        int kept = 0;       // the distinct families kept
        int marriages = 0;  // the distinct families the file names
        bool operator==(const MarriagesNotKept&) const = default;
    };
    std::vector<MarriagesNotKept> marriagesNotKept;
    // Persons who are a child in more than one family: the last one the file names is kept.
    std::vector<std::int32_t> severalParentFamilies;
};

// Called now and then with the bytes read so far and the size of the text; returning false
// cancels the import.
using GedcomImportProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Imports every individual record of `text` (the whole file as read) in file order; each
// person's number is its position; with `lifeEvents`, what the records tell of each life
// beyond the two dates as well. False only when `progress` cancelled; `persons` is then
// left as it was.
bool ImportGedcom(std::string_view text, PersonArray& persons, GedcomImportSummary& summary,
                  const GedcomImportProgress& progress = {}, LifeEventArray* lifeEvents = nullptr);

// The same for a file, read a block at a time. Fails when the file cannot be read or the
// import was cancelled; `persons` is then left as it was.
Outcome<void, FileProblem> ImportGedcomFile(const std::string& path, PersonArray& persons,
                                            GedcomImportSummary& summary,
                                            const GedcomImportProgress& progress = {},
                                            LifeEventArray* lifeEvents = nullptr);
