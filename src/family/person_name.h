// A person's name as the program shows it.
#pragma once

#include <string>

#include "family/person.h"

// "Corvel Tellwyn": the given names and the surname in UTF-8, blanks tidied.
std::string DisplayName(const CPerson& person);

// A UTF-8 name that holds a right-to-left letter (Hebrew, Arabic, ...) set apart from the text
// around it with Unicode's first-strong isolate (U+2068 ... U+2069): it keeps its own
// direction, and a number or a comma after it stays where the line puts it ("דוד כהן (12)"
// does not become "(12) דוד כהן"). Other names need no marks and come back as they are.
std::string Isolated(const std::string& name);

// The text without Unicode's bidirectional embeddings, overrides and isolates (U+202A to
// U+202E, U+2066 to U+2069): a name that holds one could reorder what is shown after it
// ("Ann<U+202E>gnp.exe" reads "Annexe.png"). Letters keep their own direction without them.
std::string WithoutBidiControls(const std::string& text);
