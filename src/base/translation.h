// The program's texts in the user's language. The English texts in the code are the source;
// Velkaro::tr looks them up in the translation installed at start-up (translations/*.ts,
// compiled into the program), and without one gives them back as they are. Qt's lupdate
// reads the calls, and QT_TRANSLATE_NOOP("Velkaro", ...) in tables, to list the texts.
#pragma once

#include <QCoreApplication>

struct Velkaro {
    Q_DECLARE_TR_FUNCTIONS(Velkaro)
};
