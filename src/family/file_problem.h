// Why a family file could not be opened or imported, as what happened and its particulars
// rather than as words: the command line says it in English (Text), the windows in the
// user's language.
#pragma once

#include <string>

#include "family/file_kind.h"

struct FileProblem {
    enum class Code {
        CannotOpen,            // the system refused to open it (detail: the system's reason)
        CannotRead,            // reading failed (detail: the system's reason)
        IsFolder,              // a folder, not a file
        NotRegularFile,        // a device, pipe or socket
        NotADocument,          // it is something else (kind), detail: what the reader met
        DamagedDocument,       // it may be a document, but the reader met detail
        NoPersons,             // a GEDCOM file without individual records
        NoIndividualRecords,   // text, or nothing known, without individual records
        NotAGedcomFile,        // imported, but it is something else (kind)
        OutOfMemoryOpening,    // no memory for its persons
        OutOfMemoryImporting,  //
        Cancelled,             // the user cancelled the import
    };
    Code code = Code::CannotOpen;
    std::string path;
    FileKind kind = FileKind::Unknown;
    // The system's reason or what the document reader met, in English: the technical part
    // a message shows after its first words.
    std::string detail;

    // The problem in English: "cannot open "x.velk": No such file or directory".
    std::string Text() const;
};
