// The document type on the desktop: a shared-mime-info type for .velk files ("Velkaro.
// Document") and a desktop entry that opens them with the viewer.
#pragma once

#include <QString>

#include "base/outcome.h"

// The two files' texts. `executable` is quoted as a desktop entry needs.
QString MimeTypeXml();
QString DesktopEntry(const QString& executable);

// Writes them into the user's own data folder (XDG_DATA_HOME: applications/velkaro.desktop,
// mime/packages/velkaro.xml) where they are missing; nothing outside it. Fails when a file
// could not be written.
Outcome<> RegisterFileTypes(const QString& executable);
