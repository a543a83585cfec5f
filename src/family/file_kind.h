// What a family file is, from its first bytes rather than its name.
#pragma once

#include <string>
#include <string_view>

// Whether `head`, a file's first bytes, starts as a GEDCOM file does: "0 HEAD" on its first
// line, after a byte-order mark (UTF-8 or UTF-16) and blanks, if any.
bool LooksLikeGedcom(std::string_view head);

// The same for the regular file at `path`; false for anything that cannot be read (a named
// pipe is not waited on).
bool IsGedcomFile(const std::string& path);

// What a file's first bytes say it is. Unknown when they say nothing a user would know, or
// when the file may be a Velkaro document.
enum class FileKind {
    Unknown,
    Empty,
    PngPicture,
    JpegPicture,
    GifPicture,
    BmpPicture,
    TiffPicture,
    WebpPicture,
    PdfDocument,
    ZipArchive,
    EmptyZipArchive,
    GzipFile,
    SqliteDatabase,
    Program,
    GedcomFile,
    TextFile,
};
FileKind FileKindOfHead(std::string_view head);
// The same for the file at `path` (its first bytes); Unknown when it cannot be read.
FileKind FileKindOfFile(const std::string& path);

// The kind as an English message says it: "a PNG picture", "a GEDCOM file", "empty"; empty
// for Unknown.
std::string_view FileKindText(FileKind kind);
// FileKindText(FileKindOfHead(head)).
std::string FileKindOf(std::string_view head);
