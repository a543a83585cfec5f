// What an import could not keep of a family file: persons with more marriages than a person
// keeps, persons who are a child in more than one family. Each note is what happened and
// whom it concerns; ImportNoteText says it in English, the windows in the user's language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "family/gedcom_import.h"

struct ImportNote {
    enum class Kind {
        // persons[0] has `marriages` marriages; those after the first `kept` are not kept.
        MarriagesNotKept,
        // `more` further persons have marriages that are not kept.
        MorePersonsWithMarriagesNotKept,
        // `persons` (and `more` not named) are a child in several families; only the last
        // of each is kept.
        ChildInSeveralFamilies,
    };
    Kind kind = Kind::MarriagesNotKept;
    std::vector<std::int32_t> persons;
    int marriages = 0;
    int kept = 0;
    std::size_t more = 0;
};

// The notes of an import, none when everything was kept. The first few persons of each kind
// are named and the rest counted.
std::vector<ImportNote> ImportNoteList(const GedcomImportSummary& summary);

// "Henry_VIII Tudor (827): 6 marriages, the 6th is not kept".
std::string ImportNoteText(const ImportNote& note, const PersonArray& persons);

// Every note of the import as ImportNoteText says it.
std::vector<std::string> ImportNotes(const GedcomImportSummary& summary,
                                     const PersonArray& persons);
