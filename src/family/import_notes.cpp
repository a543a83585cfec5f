/*
 * Turns the losses recorded in an import summary into notes, and the notes into English sentences.
 * ImportNoteList picks whom to name and how many to count, working on person numbers alone;
 * ImportNoteText looks the names up only when the words are made. The person array must therefore
 * be the one the summary's numbers refer to.
 */
#include "family/import_notes.h"

#include "base/number_text.h"
#include "family/person_name.h"

namespace {

// How many persons of each kind a note names; the others are counted.
constexpr std::size_t kNamed = 5;

std::string NameAndNumber(const PersonArray& persons, std::int32_t person) {
    // A number outside the array is printed bare, so a note without persons, passed as -1, still
    // gives a sentence.
    if (person < 0 || static_cast<std::size_t>(person) >= persons.size()) {
        return std::to_string(person);
    }
    return DisplayName(persons[static_cast<std::size_t>(person)]) + " (" + std::to_string(person) +
           ")";
}

// "the 6th is not kept", "the 6th and 7th are not kept", "the 6th to 9th are not kept".
std::string NotKept(int kept, int marriages) {
    // Needs marriages > kept. With kept 5, `first` is 6: 6 marriages take the single form, 7 join
    // two ordinals with "and", and 9 give "6th to 9th".
    const int first = kept + 1;
    if (first == marriages) {
        return "the " + ShortOrdinal(first) + " is not kept";
    }
    return "the " + ShortOrdinal(first) + (first + 1 == marriages ? " and " : " to ") +
           ShortOrdinal(marriages) + " are not kept";
}

}  // namespace

std::vector<ImportNote> ImportNoteList(const GedcomImportSummary& summary) {
    std::vector<ImportNote> notes;
    const auto& cut = summary.marriagesNotKept;
    // Marriage losses get one note a person, since the counts differ from one to the next.
    for (std::size_t i = 0; i < cut.size() && i < kNamed; ++i) {
        notes.push_back({ImportNote::Kind::MarriagesNotKept,
                         {cut[i].person},
                         cut[i].marriages,
                         cut[i].kept,
                         0});
    }
    // With 8 such persons, five notes stand before this one and `more` is 3.
    if (cut.size() > kNamed) {
        notes.push_back(
            {ImportNote::Kind::MorePersonsWithMarriagesNotKept, {}, 0, 0, cut.size() - kNamed});
    }
    const auto& several = summary.severalParentFamilies;
    // Here one note carries the whole group: 7 children give five numbers in `persons` and a
    // `more` of 2.
    if (!several.empty()) {
        const std::size_t named = std::min(several.size(), kNamed);
        notes.push_back({ImportNote::Kind::ChildInSeveralFamilies,
                         std::vector<std::int32_t>(several.begin(), several.begin() + named), 0, 0,
                         several.size() - named});
    }
    return notes;
}

std::string ImportNoteText(const ImportNote& note, const PersonArray& persons) {
    switch (note.kind) {
        case ImportNote::Kind::MarriagesNotKept:
            return NameAndNumber(persons, note.persons.empty() ? -1 : note.persons.front()) + ": " +
                   std::to_string(note.marriages) + " marriages, " +
                   NotKept(note.kept, note.marriages);
        case ImportNote::Kind::MorePersonsWithMarriagesNotKept:
            // The sentence spells the number out, so a change of the slot count must stop the
            // build until the words follow.
            static_assert(CPerson::kSpouseFamilySlots == 5, "the words say five");
            return std::to_string(note.more) +
                   (note.more == 1 ? " more person has" : " more persons have") +
                   " more than five marriages; the later ones are not kept";
        case ImportNote::Kind::ChildInSeveralFamilies:
            break;
    }
    // Named and counted persons together, so the sentence opens with the true total even when most
    // are not named.
    const std::size_t total = note.persons.size() + note.more;
    if (total == 1 && !note.persons.empty()) {
        return NameAndNumber(persons, note.persons.front()) +
               " is a child in more than one family; only the last is kept";
    }
    std::string text = std::to_string(total) +
                       " persons are a child in more than one family, and only the last of "
                       "each is kept: ";
    const std::size_t named = note.persons.size();
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) {
            // "and" goes before the last name only when no count follows: "A, B and C", but "A, B,
            // C, D, E and 2 more", where the count takes the "and".
            text += i + 1 == named && note.more == 0 ? " and " : ", ";
        }
        text += NameAndNumber(persons, note.persons[i]);
    }
    if (note.more > 0) {
        text += " and " + std::to_string(note.more) + " more";
    }
    return text;
}

std::vector<std::string> ImportNotes(const GedcomImportSummary& summary,
                                     const PersonArray& persons) {
    std::vector<std::string> texts;
    for (const ImportNote& note : ImportNoteList(summary)) {
        texts.push_back(ImportNoteText(note, persons));
    }
    return texts;
}
