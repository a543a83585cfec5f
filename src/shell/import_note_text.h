// What an import could not keep of a family file, in the windows' language.
#pragma once

#include <QString>

#include "family/import_notes.h"

// "Henry_VIII Tudor (827): 6 marriages; only the first 5 are kept".
QString ImportNoteWords(const ImportNote& note, const PersonArray& persons);
