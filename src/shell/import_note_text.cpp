/*
 * Turns one import note into a sentence, looking up the persons it names in the person array. Two
 * kinds return straight from the switch; the several-families kind leaves it and is built below,
 * because its wording depends on how many persons there are.
 */
#include "shell/import_note_text.h"

#include <QLocale>

#include "base/translation.h"
#include "family/person_name.h"
#include "shell/program_language.h"

namespace {

// "Henry_VIII Tudor (827)", the name set apart from the words around it.
QString NameAndNumber(const PersonArray& persons, std::int32_t person) {
    // A number outside the array, such as the -1 passed for a note without persons, is shown bare
    // instead of being used as an index.
    if (person < 0 || static_cast<std::size_t>(person) >= persons.size()) {
        return QString::number(person);
    }
    return Velkaro::tr("%1 (%2)")
        .arg(QString::fromStdString(
            Isolated(DisplayName(persons[static_cast<std::size_t>(person)]))))
        .arg(person);
}

}  // namespace

QString ImportNoteWords(const ImportNote& note, const PersonArray& persons) {
    switch (note.kind) {
        case ImportNote::Kind::MarriagesNotKept:
            return Velkaro::tr("%1: %2 marriages; only the first %3 are kept")
                .arg(NameAndNumber(persons, note.persons.empty() ? -1 : note.persons.front()))
                .arg(note.marriages)
                .arg(note.kept);
        case ImportNote::Kind::MorePersonsWithMarriagesNotKept:
            return note.more == 1
                       ? Velkaro::tr(
                             "1 more person has more than five marriages; the later ones are "
                             "not kept")
                       : Velkaro::tr(
                             "%1 more persons have more than five marriages; the later ones "
                             "are not kept")
                             .arg(static_cast<qulonglong>(note.more));
        case ImportNote::Kind::ChildInSeveralFamilies:
            break;
    }
    // The note names some persons and just counts the rest: 3 named and a more of 2 make a total
    // of 5.
    const std::size_t total = note.persons.size() + note.more;
    if (total == 1 && !note.persons.empty()) {
        return Velkaro::tr("%1 is a child in more than one family; only the last is kept")
            .arg(NameAndNumber(persons, note.persons.front()));
    }
    QStringList named;
    for (const std::int32_t person : note.persons) {
        named << NameAndNumber(persons, person);
    }
    if (note.more > 0) {
        // The count goes in as the last list item, so the language's own joining word lands before
        // it, as in "A, B and 2 more".
        named << Velkaro::tr("%1 more").arg(static_cast<qulonglong>(note.more));
    }
    // "A, B and C" as the language lists.
    return Velkaro::tr(
               "%1 persons are a child in more than one family, and only the last of each is "
               "kept: %2")
        .arg(static_cast<qulonglong>(total))
        .arg(QLocale(ProgramLanguage()).createSeparatedList(named));
}
