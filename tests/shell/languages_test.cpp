// The program in other languages: the translation the desktop's language picks (English
// where the program has none), the menus and the options form in German, the options table's
// texts in every language, names in each language's order, and right-to-left names that keep
// a line's order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

#include "base/translation.h"
#include "family/person_name.h"
#include "framework/text_order.h"
#include "layout/graph_options.h"
#include "scene/command_ids.h"
#include "scene/graph_find_dialog.h"
#include "shell/file_problem_text.h"
#include "shell/import_note_text.h"
#include "shell/options_form.h"
#include "shell/program_language.h"
#include "shell/relationship_dialog.h"
#include "shell/shell_resources.h"

namespace {

TEST(ProgramLanguage, TheDesktopsLanguagePicksTheTranslationElseEnglish) {
    EXPECT_EQ(ProgramTranslations(), QStringList({"de", "es", "fr"}));
    QCoreApplication& application = *QCoreApplication::instance();
    // A language the program does not have: nothing installed, English texts. English before
    // German ("LANGUAGE=en:de") keeps English.
    EXPECT_EQ(InstallProgramTranslation(application, {"nl-NL", "nl"}), "en");
    EXPECT_EQ(InstallProgramTranslation(application, {"en-US", "de"}), "en");
    EXPECT_EQ(InstallProgramTranslation(application, {"C"}), "en");
    EXPECT_EQ(Velkaro::tr("&File"), "&File");
    EXPECT_EQ(ProgramTextLanguage(), Language::English);

    // Dutch, then Austrian German, finds German; the menus, the form's texts and the
    // relationships follow.
    EXPECT_EQ(InstallProgramTranslation(application, {"nl-NL", "de-AT", "de"}), "de");
    EXPECT_EQ(ProgramTextLanguage(), Language::German);
    const framework::MenuResource menu = MainMenu();
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.front().text, "&Datei");
    EXPECT_EQ(menu.front().popup.front().text, "&Neu\tCtrl+N");  // the shortcut as Qt reads it
    EXPECT_EQ(Velkaro::tr("All in One (Bloodline)"), "Alle in einem (Blutlinie)");
    EXPECT_EQ(ToolBarTips().at(ID_ZOOM_IN), "Vergrößern (+)");
    // Qt's own texts (its dialogs' buttons) from Debian's Qt translations.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

// The options table lives in the plain C++ core and keeps its English texts for the command
// line; the form shows them translated. A text added to the table without a translation
// would show in English.
TEST(ProgramLanguage, EveryTextOfTheOptionsTableIsTranslatedInEachLanguage) {
    for (const QString& language : ProgramTranslations()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load("velkaro_" + language, ":/translations"));
        for (const GraphOption& option : GraphOptions()) {
            std::vector<std::string_view> texts = option.formChoices;
            texts.push_back(option.formLabel);
            for (const std::string_view text : texts) {
                EXPECT_FALSE(translator.translate("Velkaro", std::string(text).c_str()).isNull())
                    << language.toStdString() << ": " << text;
            }
        }
    }
}

// Why a file could not be opened or imported comes from the core as a code with its
// particulars; the windows word every code in their language, with the file named once and
// the reader's technical detail kept after the first words.
TEST(ProgramLanguage, EveryFileProblemIsToldInEachLanguage) {
    using Code = FileProblem::Code;
    const std::string path = "/home/ana/Familie.velk";
    const std::string detail = "byte 0: the file says it holds 20617 persons";
    QCoreApplication& application = *QCoreApplication::instance();
    for (const QString& language : ProgramTranslations()) {
        ASSERT_EQ(InstallProgramTranslation(application, {language}), language);
        for (int code = 0; code <= static_cast<int>(Code::Cancelled); ++code) {
            const FileProblem problem{static_cast<Code>(code), path, FileKind::PngPicture, detail};
            const std::string english = problem.Text();
            const std::string told = FileProblemText(problem).toStdString();
            EXPECT_NE(told, english) << language.toStdString() << ": " << english;
            const bool named = english.find(path) != std::string::npos;
            EXPECT_EQ(told.find(path) != std::string::npos, named) << told;
            EXPECT_EQ(told.find(path), told.rfind(path)) << "the file once: " << told;
            // The detail where it helps: not for a file that is something else entirely.
            EXPECT_EQ(
                told.find(detail) != std::string::npos,
                english.find(detail) != std::string::npos && problem.code != Code::NotADocument)
                << told;
        }
    }
    InstallProgramTranslation(application, {"fr"});
    EXPECT_EQ(FileProblemText({Code::NoPersons, "a.ged", FileKind::GedcomFile, {}}),
              "« a.ged » ne contient aucune personne : le fichier GEDCOM n'a aucun "
              "enregistrement d'individu");
    InstallProgramTranslation(application, {"de"});
    EXPECT_EQ(FileProblemText({Code::NotADocument, "x.png", FileKind::PngPicture, "byte 0"}),
              "„x.png“ ist kein Velkaro-Dokument (anscheinend ein PNG-Bild)");
}

// What an import could not keep is told in the windows' language too, lists as it lists.
TEST(ProgramLanguage, ImportNotesAreToldInTheWindowsLanguage) {
    PersonArray persons(2);
    persons[0].m_firstName = "Henry";
    persons[0].m_lastName = "Tudor";
    persons[1].m_firstName = "Ann";
    persons[1].m_lastName = "Boleyn";
    ASSERT_EQ(InstallProgramTranslation(*QCoreApplication::instance(), {"de"}), "de");
    EXPECT_EQ(ImportNoteWords({ImportNote::Kind::MarriagesNotKept, {0}, 7, 5, 0}, persons),
              "Henry Tudor (0): 7 Ehen; nur die ersten 5 werden übernommen");
    EXPECT_EQ(ImportNoteWords({ImportNote::Kind::ChildInSeveralFamilies, {0, 1}, 0, 0, 4}, persons),
              "6 Personen sind Kind in mehr als einer Familie, und nur die letzte wird jeweils "
              "übernommen: Henry Tudor (0), Ann Boleyn (1) und 4 weitere");
    ASSERT_EQ(InstallProgramTranslation(*QCoreApplication::instance(), {"fr"}), "fr");
    EXPECT_EQ(
        ImportNoteWords({ImportNote::Kind::ChildInSeveralFamilies, {1}, 0, 0, 0}, persons),
        "Ann Boleyn (1) est enfant dans plus d'une famille ; seule la dernière est conservée");
}

// The form's person list cuts a long name at its end and keeps the number whole at the
// row's right, where a short name's number stands; the tooltip shows the whole name.
TEST(StartPersonList, ALongNameIsCutNotItsNumber) {
    const auto drawn = [](const char* lastName) {
        PersonArray persons(1);
        persons[0].m_lastName = lastName;
        persons[0].m_firstName = "Γεωργία";
        persons[0].m_number = 12345;
        QListView list;
        StartPersonModel model;
        model.SetPersons(&persons, std::make_shared<const std::vector<std::uint32_t>>(1, 0));
        list.setModel(&model);
        list.setItemDelegate(new StartPersonDelegate(&list));
        list.resize(180, 60);
        const QString tip = model.data(model.index(0), Qt::ToolTipRole).toString();
        return std::pair{list.grab().toImage(), tip};
    };
    const auto [shortName, shortTip] = drawn("Ek");
    const auto [longName, longTip] = drawn("Παπαδοπούλου-Καραγιαννοπούλου");
    EXPECT_EQ(longTip, QString::fromUtf8("Παπαδοπούλου-Καραγιαννοπούλου,  Γεωργία"));
    // The number's corner of the first row: the same pixels for both names.
    const QRect number(longName.width() - 42, 2, 40, 14);
    EXPECT_EQ(longName.copy(number), shortName.copy(number));
    EXPECT_NE(longName.copy(0, 2, 100, 14), shortName.copy(0, 2, 100, 14));
}

TEST(NameOrder, EachLanguageOrdersNamesItsOwnWay) {
    const std::vector<QString> names = {"Zoe",   "Ängström", "Andersson", "Ñandú", "Nuñez",
                                        "Olsen", "émile",    "Emil",      "ebba"};
    struct Case {
        const char* locale;
        std::vector<QString> order;
    };
    const Case cases[] = {
        // German: umlauts and accents sort with their letter.
        {"de_DE",
         {"Andersson", "Ängström", "ebba", "Emil", "émile", "Ñandú", "Nuñez", "Olsen", "Zoe"}},
        // Swedish: Ä is a letter of its own, after Z.
        {"sv_SE",
         {"Andersson", "ebba", "Emil", "émile", "Ñandú", "Nuñez", "Olsen", "Zoe", "Ängström"}},
        // Spanish: Ñ is a letter of its own, after N.
        {"es_ES",
         {"Andersson", "Ängström", "ebba", "Emil", "émile", "Nuñez", "Ñandú", "Olsen", "Zoe"}},
        // C: the code points' order, as the program sorted before.
        {"C", {"Andersson", "Emil", "Nuñez", "Olsen", "Zoe", "ebba", "Ängström", "Ñandú", "émile"}},
    };
    for (const Case& c : cases) {
        std::vector<QString> sorted = names;
        framework::SortByLocale(
            sorted, [](const QString& name) { return name; }, false, QLocale(c.locale));
        EXPECT_EQ(sorted, c.order) << c.locale;
    }
    EXPECT_FALSE(framework::SortsByLanguage(QLocale::c()));
    EXPECT_TRUE(framework::SortsByLanguage(QLocale("de_DE")));
}

// Where a right-to-left name shares a line with a number, the number stays at the line's end:
// without the marks the bidirectional algorithm takes "(3)" into the Hebrew run, to its left.
double NumberToTheRightOfTheName(const QString& line) {
    QTextLayout layout(line, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    layout.setTextOption(QTextOption(Qt::AlignLeft));
    layout.beginLayout();
    QTextLine text = layout.createLine();
    layout.endLayout();
    const int digit = static_cast<int>(line.lastIndexOf('3'));
    const int name = static_cast<int>(line.indexOf(QChar(0x05D3)));  // the name's first letter
    return text.cursorToX(digit) - text.cursorToX(name);
}

TEST(RightToLeftNames, KeepTheNumberAtTheLinesEnd) {
    CPerson person;
    person.m_firstName = "דוד";
    person.m_lastName = "כהן";
    const QString listed = ListedPerson(person, 3);
    EXPECT_TRUE(listed.startsWith(QChar(0x2068))) << listed.toStdString();
    EXPECT_TRUE(listed.endsWith(" (3)")) << listed.toStdString();
    EXPECT_GT(NumberToTheRightOfTheName(listed), 0);
    QString unmarked = listed;
    unmarked.remove(QChar(0x2068)).remove(QChar(0x2069));
    EXPECT_LT(NumberToTheRightOfTheName(unmarked), 0) << "the fault the marks mend";

    // Names of left-to-right scripts need no marks, and get none (window titles, scripts).
    EXPECT_EQ(Isolated("Иван Петров"), "Иван Петров");
    EXPECT_EQ(Isolated("محمد العلي"), "\u2068محمد العلي\u2069");
    EXPECT_EQ(Isolated(""), "");
}

}  // namespace

namespace {

// The relationship box lists a person without a surname by the given names alone, and offers
// no graph of two persons who are not related.
TEST(RelationshipBox, ListsNamesWholeAndShowsOnlyWhatIsRelated) {
    PersonArray persons(3);
    persons[0].m_firstName = "Victoria";
    persons[0].m_lastName = "Hanover";
    persons[0].m_spouseFamily[0] = 1;
    persons[1].m_firstName = "Albert Augustus Charles";
    persons[1].m_lastName = " ";
    persons[1].m_spouseFamily[0] = 1;
    persons[2].m_firstName = "Nobody";
    persons[2].m_lastName = "Else";
    for (std::size_t i = 0; i < persons.size(); ++i) {
        persons[i].m_number = static_cast<std::int32_t>(i);
    }
    EXPECT_EQ(ListedPerson(persons[1], 1).toStdString(), "Albert Augustus Charles (1)");
    EXPECT_EQ(ListedPerson(persons[0], 0).toStdString(), "Hanover, Victoria (0)");
    const FamilyLinks links(persons);
    PersonSearch search(persons);
    RelationshipDialog dialog(links, search, 0);
    dialog.Field()->setText("Albert");
    EXPECT_TRUE(dialog.ShowButton()->isEnabled()) << "her husband";
    dialog.Field()->setText("Nobody");
    ASSERT_EQ(dialog.Matches()->count(), 1);
    EXPECT_FALSE(dialog.ShowButton()->isEnabled());
    EXPECT_FALSE(dialog.ShowButton()->toolTip().isEmpty());
}

// A sentence that begins with a Hebrew name still runs left to right in an English window:
// laid out as the box lays out its answer, the line is left to right and the full stop ends
// it on the right.
TEST(RelationshipBox, TheSentenceRunsInTheWindowsDirection) {
    PersonArray persons(2);
    persons[0].m_firstName = "דוד";
    persons[0].m_lastName = "כהן";
    persons[0].m_gender = "M";
    persons[0].m_childFamily = 1;
    persons[1].m_firstName = "Иван";
    persons[1].m_lastName = "Петров";
    persons[1].m_gender = "M";
    persons[1].m_spouseFamily[0] = 1;
    persons[1].m_number = 1;
    const FamilyLinks links(persons);
    PersonSearch search(persons);
    RelationshipDialog dialog(links, search, 0);
    dialog.Field()->setText("Петров");
    const QString answer = dialog.Answer()->text();
    ASSERT_TRUE(answer.contains("is the son of")) << answer.toStdString();
    QTextDocument document;
    document.setDefaultFont(dialog.Answer()->font());
    document.setPlainText(answer);
    document.setTextWidth(2000);
    ASSERT_GT(document.size().width(), 0) << "laid out";
    const QTextBlock block = document.firstBlock();
    EXPECT_EQ(block.textDirection(), Qt::LeftToRight) << answer.toStdString();
    const QTextLine line = block.layout()->lineAt(0);
    ASSERT_TRUE(line.isValid());
    const int stop = static_cast<int>(answer.lastIndexOf('.'));
    const int is = static_cast<int>(answer.indexOf("is the"));
    EXPECT_GT(line.cursorToX(stop), line.cursorToX(is)) << "the full stop after the words";
}

}  // namespace
