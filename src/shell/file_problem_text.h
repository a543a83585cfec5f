// Why a family file could not be opened or imported, in the windows' language.
#pragma once

#include <QString>

#include "family/file_problem.h"

// "„x.png“ ist kein Velkaro-Dokument (anscheinend ein PNG-Bild)": translated, with the
// system's or the reader's technical detail after the words as it came, where it helps (a
// damaged document's, not a picture's).
QString FileProblemText(const FileProblem& problem);

// "a PNG picture" in the windows' language; empty for an unknown kind.
QString FileKindName(FileKind kind);
