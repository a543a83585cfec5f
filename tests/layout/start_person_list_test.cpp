/*
 * Sorts persons by the text of their start entries and looks up typed prefixes in the result. The
 * order is a list of positions in the person array, which itself stays unsorted, so entry texts
 * are made from a person whenever they are needed. A prefix search needs the persons and the order
 * made from them together.
 */
#include "layout/start_person_list.h"

#include <gtest/gtest.h>

namespace {

PersonArray Persons(const std::vector<std::pair<const char*, const char*>>& names) {
    PersonArray persons;
    for (const auto& [last, first] : names) {
        CPerson person;
        // The size is read before the push, so each number equals the person's position in the
        // array.
        person.m_number = static_cast<std::int32_t>(persons.size());
        person.m_lastName = last;
        person.m_firstName = first;
        persons.push_back(person);
    }
    return persons;
}

std::vector<std::string> Entries(const PersonArray& persons,
                                 const std::vector<std::uint32_t>& order) {
    std::vector<std::string> entries;
    for (const std::uint32_t position : order) {
        entries.push_back(StartEntryOf(persons[position]));
    }
    return entries;
}

// Ordered by the whole entry ignoring ASCII case, beyond the first sixteen bytes as well;
// equal entries stay in file order (their numbers then order them: 10 before 9 as text).
TEST(StartPersonList, EntriesSortAsASortedListBoxIgnoringCase) {
    const PersonArray persons = Persons({{"holm", "Sara"},
                                         {"Holm", "anna"},
                                         {"Lindqvist-Berglund", "Anna Maria"},
                                         {"Lindqvist-Berglund", "Anna Lisa"},
                                         {"Ahl", "Per"},
                                         {"Holm", "Anna"}});
    // Comparing bytes as they are would put "Holm,  Anna" before "Holm,  anna" and "holm" after
    // "Lindqvist". Without case the two Annas tie up to their numbers, and 1 comes before 5.
    EXPECT_EQ(Entries(persons, SortStartEntries(persons)),
              (std::vector<std::string>{"Ahl,  Per        4", "Holm,  anna        1",
                                        "Holm,  Anna        5", "holm,  Sara        0",
                                        "Lindqvist-Berglund,  Anna Lisa        3",
                                        "Lindqvist-Berglund,  Anna Maria        2"}));
    EXPECT_TRUE(SortStartEntries(PersonArray()).empty());
}

TEST(StartPersonList, PrefixFindsTheFirstEntryThatBeginsSoIgnoringCase) {
    const PersonArray persons =
        Persons({{"Holm", "Sara"}, {"Ahl", "Per"}, {"holm", "Anna"}, {"Lund", "Eva"}});
    const std::vector<std::uint32_t> order = SortStartEntries(persons);
    // A row counts in the sorted order, not in the array: Ahl 1, holm 2, Holm 0, Lund 3. So "HOLM,
    // s" gives row 2, which is person 0. "Holmberg" would sort between Holm and Lund, but no entry
    // begins with it, hence -1.
    const struct {
        const char* prefix;
        int row;
    } cases[] = {{"holm", 1}, {"HOLM,  s", 2},  {"Ahl,  Per        1", 0},
                 {"L", 3},    {"Holmberg", -1}, {"Z", -1},
                 {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(FindStartPrefix(persons, order, c.prefix), c.row) << c.prefix;
    }
}

}  // namespace
