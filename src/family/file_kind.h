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

// What the first bytes say a file is, as a message says it ("a PNG picture", "a PDF
// document", "a ZIP archive", "a GEDCOM file", "a text file", "empty"); empty when they say
// nothing a user would know, or when the file may be a Velkaro document.
std::string FileKindOf(std::string_view head);

// The same for the file at `path` (its first bytes); empty when it cannot be read.
std::string FileKindOfFile(const std::string& path);
