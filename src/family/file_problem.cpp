/*
 * Puts a FileProblem into one English message: Text picks the wording by the code and adds the
 * quoted path, and for some codes the kind or the detail. It only reads the struct, so whoever
 * fills one in must set the fields its code uses.
 */
#include "family/file_problem.h"

namespace {

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// "it is empty" or "it looks like a PNG picture".
std::string WhatItIs(FileKind kind) {
    // FileKindText gives "empty" without an article, which would not fit after "looks like".
    return kind == FileKind::Empty ? std::string("it is empty")
                                   : "it looks like " + std::string(FileKindText(kind));
}

}  // namespace

std::string FileProblem::Text() const {
    switch (code) {
        case Code::CannotOpen:
            return "cannot open " + Quoted(path) + ": " + detail;
        case Code::CannotRead:
            return "cannot read " + Quoted(path) + ": " + detail;
        case Code::IsFolder:
            return "cannot read " + Quoted(path) + ": it is a folder";
        case Code::NotRegularFile:
            return "cannot read " + Quoted(path) + ": it is not a regular file";
        case Code::NotADocument:
            // A PNG picture gives: "x.velk" is not a Velkaro document (it looks like a PNG
            // picture): and then the detail.
            return Quoted(path) + " is not a Velkaro document (" + WhatItIs(kind) + "): " + detail;
        case Code::DamagedDocument:
            return Quoted(path) + " is not a readable Velkaro document: " + detail;
        case Code::NoPersons:
            return Quoted(path) + " holds no persons: the GEDCOM file has no individual records";
        case Code::NoIndividualRecords:
            return "no individual records in " + Quoted(path) + ": is it a GEDCOM file?";
        case Code::NotAGedcomFile:
            return Quoted(path) + " is not a GEDCOM file (" + WhatItIs(kind) +
                   "): it holds no individual records";
        case Code::OutOfMemoryOpening:
            return "not enough memory to open " + Quoted(path);
        case Code::OutOfMemoryImporting:
            return "not enough memory to import " + Quoted(path);
        case Code::Cancelled:
            return "the import was cancelled";
    }
    // Each enumerator returns above, so this serves a value outside them.
    return detail;
}
