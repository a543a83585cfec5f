// Why a family file could not be opened or imported, in the windows' language.
#pragma once

#include <QString>

#include "family/file_problem.h"

// "„x.png“ ist kein Velkaro-Dokument (es sieht wie ein PNG-Bild aus): …": the first words
// translated, the reader's technical detail after them as it came.
QString FileProblemText(const FileProblem& problem);

// "a PNG picture" in the windows' language; empty for an unknown kind.
QString FileKindName(FileKind kind);
