/*
 * Turns the two lists of an import summary into sentences for the user, first the marriages cut
 * off, then the persons with several parent families. Each marriage case gets a note of its own up
 * to a limit, with one closing note for the rest, while the parent-family cases share a single
 * note. The summary holds only person numbers, so the persons passed in must be those of the same
 * import, or the names will be wrong.
 */
#include "family/import_notes.h"

#include "base/number_text.h"
#include "family/person_name.h"

namespace {

// How many persons of each kind a note names; the others are counted.
constexpr std::size_t kNamed = 5;

// A number outside the array comes back as bare digits, so it is never used as an index.
std::string NameAndNumber(const PersonArray& persons, std::int32_t person) {
    if (person < 0 || static_cast<std::size_t>(person) >= persons.size()) {
        return std::to_string(person);
    }
    return DisplayName(persons[static_cast<std::size_t>(person)]) + " (" + std::to_string(person) +
           ")";
}

// "the 6th is not kept", "the 6th and 7th are not kept", "the 6th to 9th are not kept".
std::string NotKept(int kept, int marriages) {
    const int first = kept + 1;
    if (first == marriages) {
        return "the " + ShortOrdinal(first) + " is not kept";
    }
    return "the " + ShortOrdinal(first) + (first + 1 == marriages ? " and " : " to ") +
           ShortOrdinal(marriages) + " are not kept";
}

}  // namespace

std::vector<std::string> ImportNotes(const GedcomImportSummary& summary,
                                     const PersonArray& persons) {
    std::vector<std::string> notes;
    const auto& cut = summary.marriagesNotKept;
    for (std::size_t i = 0; i < cut.size() && i < kNamed; ++i) {
        notes.push_back(NameAndNumber(persons, cut[i].person) + ": " +
                        std::to_string(cut[i].marriages) + " marriages, " +
                        NotKept(cut[i].kept, cut[i].marriages));
    }
    // The note below spells the limit out as a word, so changing the slot count stops the build
    // here until the text is changed too.
    static_assert(CPerson::kSpouseFamilySlots == 5, "the words say five");
    if (cut.size() > kNamed) {
        const std::size_t more = cut.size() - kNamed;
        notes.push_back(std::to_string(more) +
                        (more == 1 ? " more person has" : " more persons have") +
                        " more than five marriages; the later ones are not kept");
    }
    const auto& several = summary.severalParentFamilies;
    if (several.size() == 1) {
        notes.push_back(NameAndNumber(persons, several[0]) +
                        " is a child in more than one family; only the last is kept");
    } else if (several.size() > 1) {
        std::string note = std::to_string(several.size()) +
                           " persons are a child in more than one family, and only the last of "
                           "each is kept: ";
        const std::size_t named = std::min(several.size(), kNamed);
        for (std::size_t i = 0; i < named; ++i) {
            if (i > 0) {
                // "and" goes before the last name only when nobody is left to count: three persons
                // give "A, B and C", seven give five names with commas, then "and 2 more".
                note += i + 1 == named && named == several.size() ? " and " : ", ";
            }
            note += NameAndNumber(persons, several[i]);
        }
        if (named < several.size()) {
            note += " and " + std::to_string(several.size() - named) + " more";
        }
        notes.push_back(note);
    }
    return notes;
}
