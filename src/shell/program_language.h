// The language the windows speak: the first of the desktop's languages (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG) that the program has a translation for (German, French,
// Spanish), else English. Qt's own texts (its dialogs' buttons) follow from Debian's Qt
// translations where they are installed.
#pragma once

#include <QLocale>
#include <QString>

#include "kinship/relationship_name.h"

class QCoreApplication;

// Installs the program's translation and Qt's for the first of the user's `languages` (as
// QLocale::uiLanguages gives them: "de-AT", "de", ...) that the program has, unless English
// comes first, and returns that language's code ("de", "fr", "es"), or "en".
QString InstallProgramTranslation(QCoreApplication& application,
                                  const QStringList& languages = QLocale().uiLanguages());

// The language installed: "en" before any or without one.
QString ProgramLanguage();

// How relationships are told in that language.
Language ProgramTextLanguage();

// A count as the windows' language writes it: "1,304" in English, "1.304" in German.
QString ProgramNumber(unsigned long long number);

// The program's translations compiled in: "de", "fr", "es".
QStringList ProgramTranslations();
