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
