#include "shell/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString g_language = QStringLiteral("en");

}  // namespace

QStringList ProgramTranslations() {
    QStringList languages;
    for (const QString& file : QDir(":/translations").entryList({"velkaro_*.qm"}, QDir::Files)) {
        languages.append(file.mid(8, file.size() - 8 - 3));  // velkaro_de.qm: de
    }
    return languages;
}

QString InstallProgramTranslation(QCoreApplication& application, const QStringList& languages) {
    // The first language of the user's the program speaks: English is one ("en:de" keeps the
    // windows English), and a language the program lacks passes to the next.
    g_language = QStringLiteral("en");
    QString chosen;
    for (const QString& name : languages) {
        const QString code = name.section('-', 0, 0).section('_', 0, 0).toLower();
        if (code == "en" || code == "c" || code == "posix") {
            return g_language;
        }
        if (ProgramTranslations().contains(code)) {
            chosen = code;
            break;
        }
    }
    if (chosen.isEmpty()) {
        return g_language;
    }
    // Owned by the application, which keeps them installed until it ends.
    auto* program = new QTranslator(&application);
    if (!program->load("velkaro_" + chosen, ":/translations") ||
        !QCoreApplication::installTranslator(program)) {
        delete program;
        return g_language;
    }
    g_language = chosen;
    // Qt's dialogs in the same language; missing when qt6-translations-l10n is not installed,
    // and then Qt's own texts stay English.
    auto* qt = new QTranslator(&application);
    if (qt->load(QLocale(g_language), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return g_language;
}

QString ProgramLanguage() {
    return g_language;
}

QString ProgramNumber(unsigned long long number) {
    return QLocale(g_language).toString(number);
}

Language ProgramTextLanguage() {
    return LanguageOf(g_language.toStdString()).value_or(Language::English);
}
