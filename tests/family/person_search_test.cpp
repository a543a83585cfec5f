// Finding persons by a piece of a name or number, in any case, with or without accents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/person_search.h"

namespace {

// A folded text can be longer than its source, since Æ gives "ae" and ß gives "ss". Greek and
// Cyrillic become lower case, and ё keeps its dots. The sign × lies between the capitals Ö and Ø
// in Unicode, so a rule for that whole range of letters would wrongly change it.
TEST(FoldForSearch, TakesCaseAndAccentsOff) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Märta", "marta"},
        {"ÅSA Öberg", "asa oberg"},
        {"Ægir Strauß", "aegir strauss"},
        {"Łukasz Wałęsa", "lukasz walesa"},
        {"Dvořák Œuvre", "dvorak oeuvre"},
        {"Ðórr Þór", "dorr thor"},
        {"Ÿvonne", "yvonne"},
        {"a\xCC\x88sa", "asa"},  // a + combining diaeresis, as ANSEL files keep it
        {"M\xE4rta", "marta"},   // Windows-1252 bytes, as older files hold them
        {"ΣΟΦΙΑ", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xB9\xCE\xB1"},  // σοφια
        {"ИВАН", "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"},           // иван
        {"Ёлка", "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0"},           // ёлка
        {"3 × 4", "3 × 4"},                                     // no letter: kept
        {"李", "李"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
    }
}

CPerson Person(int number, const char* first, const char* last) {
    CPerson p;
    p.m_number = number;
    p.m_firstName = first;
    p.m_lastName = last;
    return p;
}

// Position and number differ on purpose for the last two persons: 12 sits at position 5 and 120 at
// position 6. Find returns positions, so a search that returned numbers by mistake would show up.
class PersonSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const CPerson& p : {Person(0, "Märta ", "Holm"), Person(1, "Marta ", "Tellwyn"),
                                 Person(2, "Corvel ", "Tellwyn"), Person(3, "Anna ", "Marthens"),
                                 Person(4, "Harlan ", "Wynn"), Person(12, "Lars ", "Öberg"),
                                 Person(120, "Ebba ", "Holm")}) {
            persons.push_back(p);
        }
    }
    std::vector<std::size_t> Find(PersonSearch& search, const char* query) {
        return search.Find(query);
    }
    PersonArray persons;
};

TEST_F(PersonSearchTest, FindsByPartsOfNamesAndNumbers) {
    PersonSearch search(persons);
    const struct {
        const char* query;
        std::vector<std::size_t> found;
    } cases[] = {
        // clang-format off
        {"marta", {0, 1}},
        {"MÄRTA", {0, 1}},
        {"mart", {0, 1, 3}},
        {"oberg", {5}},
        {"tellwyn", {1, 2}},
        {"wyn", {1, 2, 4}},
        {"12", {5, 6}},           // numbers 12 and 120
        {"0", {0, 6}},
        {"marta tell", {1}},      // every word, each in either name
        {"wynn harlan", {4}},
        {"  holm  ", {0, 6}},
        {"", {0, 1, 2, 3, 4, 5, 6}},
        {"zz", {}},
        {"a m", {0, 1, 3, 6}},    // the blank after a first name is no part of a word
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(search, c.query), c.found) << '"' << c.query << '"';
    }
}

// One search object sees the query grow letter by letter, while a new one gets each part without
// any history. Both must agree, whatever the first has kept from shorter queries.
TEST_F(PersonSearchTest, TypingOnGivesWhatASearchFromScratchGives) {
    PersonSearch typed(persons);
    const std::string query = "mar tell";
    for (std::size_t length = 0; length <= query.size(); ++length) {
        PersonSearch fresh(persons);
        const std::string part = query.substr(0, length);
        EXPECT_EQ(Find(typed, part.c_str()), Find(fresh, part.c_str())) << part;
    }
    // Taking a letter back searches everybody again.
    EXPECT_EQ(Find(typed, "mar"), (std::vector<std::size_t>{0, 1, 3}));
}

TEST(PersonSearch, AMillionPersons) {
    PersonArray persons;
    persons.resize(1000000);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        persons[i].m_number = static_cast<std::int32_t>(i);
        // Remainder 7 picks one person in a thousand, 1000 in all. Number and position are the
        // same here, so positions can be compared with numbers directly.
        persons[i].m_firstName = i % 1000 == 7 ? "Märta " : "Anna ";
        persons[i].m_lastName = "Holm";
    }
    PersonSearch search(persons);
    EXPECT_EQ(search.Find("marta").size(), 1000u);
    // Counted from the numbers themselves, apart from the search. They have the form k007 with k
    // from 0 to 999, and "99" occurs in 19 of them: ten where k ends in 99 and ten from 990 to
    // 999, with 999 in both groups.
    std::size_t withNines = 0;  // Märtas whose number holds "99"
    for (std::size_t i = 7; i < persons.size(); i += 1000) {
        withNines += std::to_string(i).find("99") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(search.Find("marta 99").size(), withNines);
    EXPECT_EQ(search.Find("999999"), (std::vector<std::size_t>{999999}));
    EXPECT_EQ(search.Find("").size(), 1000000u);
}

}  // namespace
