#include "layout/card_dates.h"

#include <gtest/gtest.h>

namespace {

struct StoredDateCase {
    const char* stored;
    Language language;
    const char* readable;
};

// Every form the import writes, and text it keeps as it came.
const StoredDateCase kStoredDates[] = {
    {"1841/11/ 9", Language::English, "9 Nov 1841"},
    {"1841/11/09", Language::German, "9. Nov. 1841"},
    {"1841/03/09", Language::French, "9 mars 1841"},
    {"1841/01/09", Language::Spanish, "9 ene. 1841"},
    {"1917/05/", Language::English, "May 1917"},
    {"1960//", Language::English, "1960"},
    {"1880/ABT/", Language::English, "about 1880"},
    {"1880/ABT/", Language::German, "um 1880"},
    {"1880/EST/", Language::French, "vers 1880"},
    {"1880/BEF/", Language::Spanish, "antes de 1880"},
    {"1900/AFT/", Language::English, "after 1900"},
    // A range keeps its end year; the start's first three characters are all that is left.
    {"1910/AND/190", Language::English, "by 1910"},
    {"1910/TO/190", Language::German, "bis 1910"},
    {"1900/FRO/", Language::English, "from 1900"},
    {"0950//", Language::English, "0950"},
    {"", Language::English, ""},
    {"  ", Language::English, ""},
    {"Unknown", Language::English, "Unknown"},
    {"1841/13/09", Language::English, "1841/13/09"},
    {"1841/11/32", Language::English, "1841/11/32"},
    {"1841/INT/", Language::English, "1841/INT/"},
    {"abcd/11/09", Language::English, "abcd/11/09"},
    {"18411/11/09", Language::English, "18411/11/09"},
    {"1960//5", Language::English, "1960//5"},
};

TEST(CardDates, ReadableDatesOfEveryStoredForm) {
    for (const StoredDateCase& c : kStoredDates) {
        EXPECT_EQ(ReadableDate(c.stored, c.language), c.readable)
            << c.stored << " in language " << static_cast<int>(c.language);
    }
}

CPerson Person(const char* gender, const char* born, const char* died) {
    CPerson person;
    person.m_gender = gender;
    person.m_birthDate = born;
    person.m_deathDate = died;
    return person;
}

C3DFilterDialogValue Settings(Language language, bool readable, bool birth = true,
                              bool death = true) {
    C3DFilterDialogValue settings;
    settings.m_labelLanguage = language;
    settings.m_readableDates = readable;
    settings.m_bShowBirthDate = birth;
    settings.m_bShowDeathDate = death;
    return settings;
}

TEST(CardDates, TheLineSpeaksTheCardsLanguage) {
    const CPerson man = Person("M", "1841/11/ 9", "1910/05/ 6");
    const CPerson woman = Person("F", "1819/05/24", "1901/01/22");
    EXPECT_EQ(CardDateLine(man, Settings(Language::English, false)), "b. 1841/11/ 9 d. 1910/05/ 6");
    EXPECT_EQ(CardDateLine(man, Settings(Language::German, false)),
              "geb. 1841/11/ 9 gest. 1910/05/ 6");
    EXPECT_EQ(CardDateLine(man, Settings(Language::French, true)),
              "né 9 nov. 1841 décédé 6 mai 1910");
    EXPECT_EQ(CardDateLine(woman, Settings(Language::French, true)),
              "née 24 mai 1819 décédée 22 janv. 1901");
    EXPECT_EQ(
        CardDateLine(Person("U", "1900//", ""), Settings(Language::French, false, true, false)),
        "né(e) 1900//");
    EXPECT_EQ(CardDateLine(man, Settings(Language::Spanish, true, false, true)), "f. 6 may. 1910");
}

// The stored line keeps an empty date's word, as the record's line always has; the readable
// one leaves it out, and shows nothing when no date is left.
TEST(CardDates, EmptyDatesAreLeftOutOnlyWhenReadable) {
    const CPerson living = Person("F", "1960//", "");
    EXPECT_EQ(CardDateLine(living, Settings(Language::English, false)), "b. 1960// d. ");
    EXPECT_EQ(CardDateLine(living, Settings(Language::English, true)), "b. 1960");
    EXPECT_EQ(CardDateLine(Person("M", "", ""), Settings(Language::German, true)), " ");
    EXPECT_EQ(CardDateLine(living, Settings(Language::English, false, false, false)), " ");
}

// A date from an older file in Windows-1252 is shown beside the words as UTF-8; in English
// without readable dates the record's bytes stay exactly as they are.
TEST(CardDates, AnOlderFilesBytesBecomeUtf8BesideTheWords) {
    const CPerson person = Person("M", "vers 1880 \xE0 Paris", "");
    EXPECT_EQ(CardDateLine(person, Settings(Language::French, false, true, false)),
              "né vers 1880 \xC3\xA0 Paris");
    EXPECT_EQ(CardDateLine(person, Settings(Language::English, false, true, false)),
              "b. vers 1880 \xE0 Paris");
}

}  // namespace
