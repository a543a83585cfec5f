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

QString InstallProgramTranslation(QCoreApplication& application, const QLocale& locale) {
    // Owned by the application, which keeps them installed until it ends.
    auto* program = new QTranslator(&application);
    // QTranslator tries the locale's languages in the user's order ("de_AT", then "de").
    if (!program->load(locale, "velkaro", "_", ":/translations") ||
        !QCoreApplication::installTranslator(program)) {
        delete program;
        g_language = QStringLiteral("en");
        return g_language;
    }
    g_language = program->language().left(2);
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

KinLanguage ProgramKinLanguage() {
    return KinLanguageOf(g_language.toStdString()).value_or(KinLanguage::English);
}
