/*
 * Turns a FileProblem, or only its FileKind, into translated words for the user. FileProblemText
 * picks one sentence by the problem's code and fills in the path, adding either the technical
 * detail or, through WhatItIs and FileKindName, what the file appears to be. Both switches leave
 * out a default case and end in a return of their own, so a value without a case still gives a
 * defined result.
 */
#include "shell/file_problem_text.h"

#include "base/translation.h"

QString FileKindName(FileKind kind) {
    switch (kind) {
        case FileKind::Unknown:
            return {};
        case FileKind::Empty:
            return Velkaro::tr("empty");
        case FileKind::PngPicture:
            return Velkaro::tr("a PNG picture");
        case FileKind::JpegPicture:
            return Velkaro::tr("a JPEG picture");
        case FileKind::GifPicture:
            return Velkaro::tr("a GIF picture");
        case FileKind::BmpPicture:
            return Velkaro::tr("a BMP picture");
        case FileKind::TiffPicture:
            return Velkaro::tr("a TIFF picture");
        case FileKind::WebpPicture:
            return Velkaro::tr("a WebP picture");
        case FileKind::PdfDocument:
            return Velkaro::tr("a PDF document");
        case FileKind::ZipArchive:
            return Velkaro::tr("a ZIP archive (GEDZIP archives are not read yet)");
        case FileKind::EmptyZipArchive:
            return Velkaro::tr("an empty ZIP archive");
        case FileKind::GzipFile:
            return Velkaro::tr("a gzip-packed file");
        case FileKind::SqliteDatabase:
            return Velkaro::tr("an SQLite database");
        case FileKind::Program:
            return Velkaro::tr("a program");
        case FileKind::GedcomFile:
            return Velkaro::tr("a GEDCOM file");
        case FileKind::TextFile:
            return Velkaro::tr("a text file");
    }
    // Reached by a value that has no case above. Leaving out a default lets compilers that check
    // enum switches warn when a new kind has no name here.
    return {};
}

namespace {

// "it is empty" or "it looks like a PNG picture".
QString WhatItIs(FileKind kind) {
    // An empty file gets a sentence of its own because "it looks like empty" would not read as
    // one; the other kinds have names that fit after "looks like".
    return kind == FileKind::Empty ? Velkaro::tr("it is empty")
                                   : Velkaro::tr("it looks like %1").arg(FileKindName(kind));
}

}  // namespace

QString FileProblemText(const FileProblem& problem) {
    using Code = FileProblem::Code;
    const QString path = QString::fromStdString(problem.path);
    const QString detail = QString::fromStdString(problem.detail);
    switch (problem.code) {
        case Code::CannotOpen:
            // Both texts go into one arg call, which replaces %1 and %2 in a single pass. With
            // chained calls a file named "a%2.ged" would have the detail put into its name.
            return Velkaro::tr("cannot open \"%1\": %2").arg(path, detail);
        case Code::CannotRead:
            return Velkaro::tr("cannot read \"%1\": %2").arg(path, detail);
        case Code::IsFolder:
            return Velkaro::tr("cannot read \"%1\": it is a folder").arg(path);
        case Code::NotRegularFile:
            return Velkaro::tr("cannot read \"%1\": it is not a regular file").arg(path);
        case Code::NotADocument:
            // What the file is says it all: where a picture's bytes fail the document reader
            // is of no use to anyone.
            return Velkaro::tr("\"%1\" is not a Velkaro document (%2)")
                .arg(path, WhatItIs(problem.kind));
        case Code::DamagedDocument:
            return Velkaro::tr("\"%1\" is not a readable Velkaro document: %2").arg(path, detail);
        case Code::NoPersons:
            return Velkaro::tr("\"%1\" holds no persons: the GEDCOM file has no individual records")
                .arg(path);
        case Code::NoIndividualRecords:
            return Velkaro::tr("no individual records in \"%1\": is it a GEDCOM file?").arg(path);
        // Differs from the case above in that the file's kind can be named, so the text states
        // what it is instead of asking.
        case Code::NotAGedcomFile:
            return Velkaro::tr("\"%1\" is not a GEDCOM file (%2): it holds no individual records")
                .arg(path, WhatItIs(problem.kind));
        case Code::OutOfMemoryOpening:
            return Velkaro::tr("not enough memory to open \"%1\"").arg(path);
        case Code::OutOfMemoryImporting:
            return Velkaro::tr("not enough memory to import \"%1\"").arg(path);
        case Code::Cancelled:
            return Velkaro::tr("the import was cancelled");
    }
    // A code without a sentence above still gives a message: the problem's own text, which does
    // not pass through the translation here.
    return QString::fromStdString(problem.Text());
}
