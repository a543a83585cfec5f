/*
 * Checks the GEDCOM import from text in memory and from files on disk, and the test that tells a
 * GEDCOM file by its content. Most tests write a few records as a string, pass it through the
 * Import helper and compare persons and summary with exact expected values. The file tests write
 * the bytes to a temporary folder first, because the block reader must give the same persons as
 * the text in memory. Expected values rest on shared conventions: a person's number is its
 * position from 0, a missing text is one blank, and family number 0 means no family.
 */
#include "family/gedcom_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "family/family_data.h"
#include "family/file_kind.h"
#include "family/import_notes.h"
#include "family/velk_file.h"
#include "outcome_testing.h"
#include "test_files.h"

namespace {

using namespace std::string_literals;

// The two results of one import held together, so that a test can take them as a single const
// value.
struct Imported {
    PersonArray persons;
    GedcomImportSummary summary;
};

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one. After a failed import the test goes on with whatever the persons hold. The
// count in the summary is compared with the array here, so each test that calls this helper checks
// it as well.
Imported Import(std::string_view text) {
    Imported result;
    EXPECT_TRUE(ImportGedcom(text, result.persons, result.summary));
    EXPECT_EQ(result.summary.persons, static_cast<std::int64_t>(result.persons.size()));
    return result;
}

// Builds an expected person in one expression. The arguments set the eight fields the tests
// compare, so an expected value must spell out its absences too: " " for a missing text and 0 for
// an unused family slot.
CPerson Person(std::int32_t number, std::string first, std::string last, std::string sex,
               std::string birth, std::string death, std::array<std::int32_t, 5> fams,
               std::int32_t famc) {
    CPerson p;
    p.m_number = number;
    p.m_firstName = std::move(first);
    p.m_lastName = std::move(last);
    p.m_gender = std::move(sex);
    p.m_birthDate = std::move(birth);
    p.m_deathDate = std::move(death);
    p.m_spouseFamily = fams;
    p.m_childFamily = famc;
    return p;
}

// A small family: a couple in family 3 and their daughter.
const std::string kCouple =
    "0 HEAD\n1 CHAR ASCII\n"
    "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 PLAC Leeds\n2 DATE 3 JAN 1900\n"
    "1 DEAT\n2 DATE 1970\n1 FAMS @F3@\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 MARR\n2 DATE 1 JUN 1920\n1 FAMS @F3@\n"
    "0 @I3@ INDI\n1 NAME Rose /Smith/\n1 SEX F\n1 BIRT\n2 DATE 29 MAY 1917\n1 FAMC @F3@\n"
    "0 @F3@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n";

// "John /Smith/" is split at the slash, and the blank before it stays in the first name. "3 JAN
// 1900" becomes 1900/01/03, while the bare year 1970 keeps both slashes with nothing between or
// after them. Mary's only date stands under MARR, so her birth and death stay blank. Rose is tied
// to the couple by the 3 in her child family and in their first spouse slot.
const PersonArray kCouplePersons = {
    Person(0, "John ", "Smith", "M", "1900/01/03", "1970//", {3, 0, 0, 0, 0}, 0),
    Person(1, "Mary ", "Jones", "F", " ", " ", {3, 0, 0, 0, 0}, 0),
    Person(2, "Rose ", "Smith", "F", "1917/05/29", " ", {0, 0, 0, 0, 0}, 3),
};

TEST(GedcomImport, ReadsIndividualsAndLinksThemThroughFamilyNumbers) {
    const Imported result = Import(kCouple);
    EXPECT_EQ(result.persons, kCouplePersons);
    EXPECT_FALSE(result.summary.familiesRenumbered);
    EXPECT_EQ(result.summary.characterSet, "ASCII");
    EXPECT_FALSE(result.summary.convertedToUtf8);
    EXPECT_EQ(result.summary.linesSkipped, 0);
}

TEST(GedcomImport, LineEndsMarksAndIndentationDoNotChangeTheResult) {
    // The search goes on after the inserted text, not inside it. Replacing "\n" by "\r\n" in "0
    // HEAD\n" finds position 6 and continues at 8; continuing at 6 would find the same line end
    // again and never finish.
    const auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    // Each variant spells the same records differently. In the indented one, level 1 lines get two
    // blanks in front, and level 2 lines get four and a second blank after the number, so neither
    // the start of a line nor the gap before a tag may be taken as fixed.
    const struct {
        const char* name;
        std::string text;
    } variants[] = {
        {"CRLF", replaceAll(kCouple, "\n", "\r\n")},
        {"CR", replaceAll(kCouple, "\n", "\r")},
        {"byte-order mark", "\xEF\xBB\xBF" + kCouple},
        {"indented", replaceAll(replaceAll(kCouple, "\n1 ", "\n  1 "), "\n2 ", "\n    2  ")},
        {"blank lines", replaceAll(kCouple, "\n", "\n\n")},
        {"no final line end", kCouple.substr(0, kCouple.size() - 1)},
    };
    for (const auto& v : variants) {
        EXPECT_EQ(Import(v.text).persons, kCouplePersons) << v.name;
    }
}

// Writes each 16-bit unit as two bytes in the order asked for, whatever the byte order of the
// machine running the test. U+00F8 gives 00 F8 in big-endian and F8 00 in little-endian order. No
// byte-order mark is added: a caller that wants one puts U+FEFF in front of the text.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces make a string of exactly these two characters, zero bytes included.
        // Parentheses would select the constructor that takes a count and a character.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(GedcomImport, Utf16FilesAreStoredAsUtf8) {
    const std::u16string text = u"0 HEAD\n0 @I1@ INDI\n1 NAME J\u00F8rgen /M\u00FCller/\n";
    const struct {
        std::string bytes;
        const char* characterSet;
    } cases[] = {
        {Utf16Bytes(u"\uFEFF" + text, false), "UTF-16LE"},
        {Utf16Bytes(u"\uFEFF" + text, true), "UTF-16BE"},
        {Utf16Bytes(text, false), "UTF-16LE"},  // no byte-order mark: "0" then a zero byte
    };
    for (const auto& c : cases) {
        const Imported result = Import(c.bytes);
        // Fatal, because the next lines index the first person.
        ASSERT_EQ(result.persons.size(), 1u) << c.characterSet;
        // U+00F8 takes two bytes in UTF-8, C3 B8, and U+00FC takes C3 BC, so the 16-bit units must
        // be converted and not just stripped of their zero bytes.
        EXPECT_EQ(result.persons[0].m_firstName, "J\xC3\xB8rgen ") << c.characterSet;
        EXPECT_EQ(result.persons[0].m_lastName, "M\xC3\xBCller") << c.characterSet;
        EXPECT_EQ(result.summary.characterSet, c.characterSet);
        EXPECT_TRUE(result.summary.convertedToUtf8);
    }
}

TEST(GedcomImport, AnselFilesAreConvertedOthersKeptAsRead) {
    // The literal is broken after F0 because a hex escape takes in every hex digit that follows,
    // and the c of "cois" is one. The u after E8 is not, so the surname needs no break.
    const std::string body =
        "0 @I1@ INDI\n1 NAME Fran\xF0"
        "cois /M\xE8uller/\n";
    const Imported ansel = Import("0 HEAD\n1 CHAR ANSEL\n" + body);
    // ANSEL puts a combining mark before its letter and Unicode puts it after, so F0 c turns into
    // c followed by CC A7. The result stays decomposed: a letter and its mark, not the single
    // character for both. The surname goes the same way, with CC 88 after the u.
    EXPECT_EQ(ansel.persons.at(0).m_firstName, "Franc\xCC\xA7ois ");
    EXPECT_EQ(ansel.persons.at(0).m_lastName, "Mu\xCC\x88ller");
    EXPECT_TRUE(ansel.summary.convertedToUtf8);

    // The same body under another character set name: the bytes come through unchanged, although
    // F0 followed by c is not valid UTF-8. The name is still reported in the summary.
    const Imported other = Import("0 HEAD\n1 CHAR ANSI\n" + body);
    EXPECT_EQ(other.persons.at(0).m_firstName,
              "Fran\xF0"
              "cois ");
    EXPECT_EQ(other.summary.characterSet, "ANSI");
    EXPECT_FALSE(other.summary.convertedToUtf8);
}

TEST(GedcomImport, EventsAndTheirDates) {
    const Imported result = Import(
        "0 @I1@ INDI\n"
        "1 BIRT\n2 DATE 3 JAN 1900\n"
        "1 CHR\n2 DATE 10 FEB 1900\n"              // a christening closes the birth
        "1 DEAT\n2 PLAC X\n2 DATE 29 MAY 1917 \n"  // trailing blank is not part of the year
        "1 BURI\n2 DATE 1 JUN 1917\n"
        "1 SEX F\n1 SEX\n"                          // a SEX line without value changes nothing
        "0 @I2@ INDI\n2 DATE 1 JAN 1800\n"          // a date outside any event changes nothing
        "1 DEAT\n2 DATE ABT 1850\n2 DATE 1851\n");  // the last date read wins
    ASSERT_EQ(result.persons.size(), 2u);
    EXPECT_EQ(result.persons[0].m_birthDate, "1900/01/03");
    // The burial on 1 JUN 1917 follows the death and must not replace its date, just as the
    // christening must not replace the birth.
    EXPECT_EQ(result.persons[0].m_deathDate, "1917/05/29");
    EXPECT_EQ(result.persons[0].m_gender, "F");
    EXPECT_EQ(result.persons[1].m_birthDate, " ");
    EXPECT_EQ(result.persons[1].m_deathDate, "1851//");
    EXPECT_EQ(result.persons[1].m_firstName, " ");
    EXPECT_EQ(result.persons[1].m_gender, " ");
}

TEST(GedcomImport, OtherRecordsNeverChangeAPerson) {
    // The records after Rose carry lines that would change her if she were still the current
    // person: a NAME, a birth with a date, a SEX and a FAMS. A level 0 line of another kind must
    // therefore end her record. Comparing the whole person catches a leak into any of the compared
    // fields.
    const Imported result = Import(
        "0 @I1@ INDI\n1 NAME Rose /Smith/\n1 SEX F\n"
        "0 @R1@ REPO\n1 NAME County Archive\n"
        "0 @S1@ SOUR\n1 DATE 1990\n1 BIRT\n2 DATE 1 JAN 1700\n"
        "0 @F1@ FAM\n1 SEX M\n1 FAMS @F9@\n");
    ASSERT_EQ(result.persons.size(), 1u);
    EXPECT_EQ(result.persons[0], Person(0, "Rose ", "Smith", "F", " ", " ", {0, 0, 0, 0, 0}, 0));
}

TEST(GedcomImport, EveryIndividualWhateverItsReferenceAndPlace) {
    // References of different shapes, with a family and a note between the individuals. The
    // numbers must still run 0, 1, 2, 3 without a gap, since they come from the order of the
    // individuals and not from the digits in the references.
    const Imported result = Import(
        "0 HEAD\n"
        "0 @I0001@ INDI\n1 NAME A /A/\n"
        "0 @F1@ FAM\n1 HUSB @I0001@\n"
        "0 @P1232@ INDI\n1 NAME B /B/\n"
        "0 @N1@ NOTE between\n"
        "0 @PERSON1@ INDI\n1 NAME C /C/\n"
        "0 @I7@ INDI\n1 NAME D /D/\n"
        "0 TRLR\n");
    ASSERT_EQ(result.persons.size(), 4u);
    for (std::size_t i = 0; i < result.persons.size(); ++i) {
        EXPECT_EQ(result.persons[i].m_number, static_cast<std::int32_t>(i));
        // Each surname is the letter of its position, so person 2 must be "C"; a lost or swapped
        // record shows here.
        EXPECT_EQ(result.persons[i].m_lastName, std::string(1, static_cast<char>('A' + i)));
    }
}

TEST(GedcomImport, FamilyNumbersAsInTheFileOrByFirstAppearance) {
    // Numbers from the file are kept only if every reference can be used as it stands. One that
    // cannot makes the import number all families from 1 by first appearance: with @X5@ present,
    // @F12@ becomes 1 and @X5@ becomes 2. 3000000000 does not fit a signed 32-bit number, and 0
    // already stands for no family, so both force renumbering too.
    const struct {
        const char* name;
        std::string husband;
        std::string child;
        std::string other;
        bool renumbered;
        std::int32_t coupleFamily;
        std::int32_t otherFamily;
    } cases[] = {
        {"numbered", "@F700000000@", "@F700000000@", "@F5@", false, 700000000, 5},
        {"named", "@FAM_SMITH@", "@FAM_SMITH@", "@FAM_JONES@", true, 1, 2},
        {"mixed", "@F12@", "@F12@", "@X5@", true, 1, 2},
        {"too large", "@F3000000000@", "@F3000000000@", "@F3@", true, 1, 2},
        {"zero", "@F0@", "@F0@", "@F1@", true, 1, 2},
    };
    for (const auto& c : cases) {
        // The husband and child columns hold the same reference in each row. The first person's
        // spouse family and the second person's child family must therefore get one number, or the
        // link between them is lost.
        const Imported result =
            Import("0 @I1@ INDI\n1 FAMS " + c.husband + "\n" + "0 @I2@ INDI\n1 FAMC " + c.child +
                   "\n1 FAMS " + c.other + "\n1 FAMS\n");
        ASSERT_EQ(result.persons.size(), 2u) << c.name;
        EXPECT_EQ(result.summary.familiesRenumbered, c.renumbered) << c.name;
        EXPECT_EQ(result.persons[0].m_spouseFamily[0], c.coupleFamily) << c.name;
        EXPECT_EQ(result.persons[1].m_childFamily, c.coupleFamily) << c.name;
        EXPECT_EQ(result.persons[1].m_spouseFamily,
                  (std::array<std::int32_t, 5>{c.otherFamily, 0, 0, 0, 0}))
            << c.name << ": an empty FAMS names no family";
    }
}

// "@VOID@" points to nothing: the line is passed over as if it were absent.
TEST(GedcomImport, VoidPointersLinkNothing) {
    // The order of the lines matters. The void FAMS comes before @F2@, which must still land in
    // the first slot, and the void FAMC comes after @F1@, where a real reference would have
    // replaced it.
    const Imported kept = Import(
        "0 @I1@ INDI\n1 FAMS @VOID@\n1 FAMS @F2@\n1 FAMC @F1@\n1 FAMC @VOID@\n"
        "0 @I2@ INDI\n1 FAMS @VOID@\n1 FAMC @VOID@\n");
    EXPECT_EQ(kept.persons.at(0).m_spouseFamily, (std::array<std::int32_t, 5>{2, 0, 0, 0, 0}))
        << "no slot taken";
    EXPECT_EQ(kept.persons.at(0).m_childFamily, 1) << "an earlier FAMC stays";
    EXPECT_EQ(kept.persons.at(1).m_spouseFamily, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(kept.persons.at(1).m_childFamily, 0);
    EXPECT_FALSE(kept.summary.familiesRenumbered) << "@VOID@ is no reason to renumber";
    // As in the FamilySearch example: John is no child of his own void marriage.
    const Imported john = Import(
        "0 @I1@ INDI\n1 NAME John /Smith/\n1 FAMS @VOID@\n1 FAMC @VOID@\n"
        "0 @I2@ INDI\n1 NAME Jane /Doe/\n1 FAMS @VOID@\n");
    EXPECT_EQ(john.persons.at(0).m_spouseFamily[0], 0);
    EXPECT_EQ(john.persons.at(0).m_childFamily, 0);
    // Jane names @VOID@ as John does. If it were given a number, the two would share a family and
    // appear married.
    EXPECT_EQ(john.persons.at(1).m_spouseFamily[0], 0);
}

// A person keeps five spouse families and one child family: the import says which persons
// the file told more of.
TEST(GedcomImport, MarriagesBeyondFiveAndSecondParentFamiliesAreNamed) {
    std::string text = "0 @I1@ INDI\n1 NAME Henry /Tudor/\n";
    // Families 1 to 5 fill Henry's slots, so 6 and 7 find no place.
    for (int family = 1; family <= 7; ++family) {
        text += "1 FAMS @F" + std::to_string(family) + "@\n";
    }
    text += "1 FAMS @F3@\n1 FAMS @F6@\n";  // named again: no further marriages
    // A family named twice takes two places: the fifth marriage is the one left out.
    text +=
        "0 @I2@ INDI\n1 NAME Ann /Boleyn/\n1 FAMS @F1@\n1 FAMS @F1@\n1 FAMS @F2@\n"
        "1 FAMS @F3@\n1 FAMS @F4@\n1 FAMS @F9@\n1 FAMS @F4@\n";
    // Child3 to Child9 become persons 2 to 8. The first names one parent family, the others name
    // F1, F2 and F1 again, so those six are reported once each and end with family 1, the last one
    // named.
    for (int child = 3; child <= 9; ++child) {
        text += "0 @I" + std::to_string(child) + "@ INDI\n1 NAME Child" + std::to_string(child) +
                "\n1 FAMC @F1@\n" + (child > 3 ? "1 FAMC @F2@\n1 FAMC @F1@\n" : "");
    }
    const Imported result = Import(text);
    EXPECT_EQ(result.persons.at(0).m_spouseFamily, (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(result.persons.at(4).m_childFamily, 1) << "the last child family named";
    using Cut = GedcomImportSummary::MarriagesNotKept;
    // Each entry holds the person's number, the different marriages kept and the different
    // marriages named. Henry keeps 5 of 7, his repeated lines not counted. Ann's slots hold 1, 1,
    // 2, 3, 4, which are 4 different families, and F9 makes 5, so her entry is {1, 4, 5} although
    // all five slots are full.
    EXPECT_EQ(result.summary.marriagesNotKept, (std::vector<Cut>{{0, 5, 7}, {1, 4, 5}}));
    EXPECT_EQ(result.summary.severalParentFamilies, (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8}));
    // Each person with marriages left out gets a line of its own, while the children share one.
    // That line names five persons and counts the rest, so the sixth, Child9, appears as "1 more".
    EXPECT_EQ(ImportNotes(result.summary, result.persons),
              (std::vector<std::string>{
                  "Henry Tudor (0): 7 marriages, the 6th and 7th are not kept",
                  "Ann Boleyn (1): 5 marriages, the 5th is not kept",
                  "6 persons are a child in more than one family, and only the last of each is "
                  "kept: Child4 (3), Child5 (4), Child6 (5), Child7 (6), Child8 (7) and 1 more"}));
    EXPECT_TRUE(ImportNotes(Import(kCouple).summary, kCouplePersons).empty());
}

TEST(GedcomImport, EmptyAndOddFiles) {
    // Import expects success, so an empty text is a valid import of no persons and not an error.
    EXPECT_TRUE(Import("").persons.empty());
    EXPECT_TRUE(Import("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n").persons.empty());
    const Imported junk = Import("garbage\n0 HEAD\n1\nx y z\n   \n0 @I1@ INDI\n");
    EXPECT_EQ(junk.persons.size(), 1u);
    // The three are "garbage" and "x y z", which have no level number, and "1", which has no tag.
    // The line of blanks is passed over without being counted.
    EXPECT_EQ(junk.summary.linesSkipped, 3);
}

TEST(GedcomImport, LongTextsSurviveTheDocumentFile) {
    // A length of 300 does not fit in one byte and 70000 does not fit in two, so the document file
    // needs its longer length forms for both names. No blank stands before the slash, so here the
    // first name ends without one.
    const std::string first(300, 'a');
    const std::string last(70000, 'b');
    const Imported result = Import("0 @I1@ INDI\n1 NAME " + first + "/" + last + "/\n");
    ASSERT_EQ(result.persons.size(), 1u);
    EXPECT_EQ(result.persons[0].m_firstName, first);
    EXPECT_EQ(result.persons[0].m_lastName, last);
    ArchiveBytes bytes;
    std::string error;
    ASSERT_TRUE(Took(WriteVelk(result.persons), bytes, error));
    PersonArray back;
    ASSERT_TRUE(Took(ReadVelk(bytes), back, error)) << error;
    EXPECT_EQ(back, result.persons);
}

TEST(GedcomImport, CancellingLeavesThePersonsAsTheyWere) {
    std::string text;
    // Cancelling needs a progress call before the import is done. The 40000 records make about 950
    // KB of text, to give the importer cause for one.
    for (int i = 1; i <= 40000; ++i) {
        text += "0 @I" + std::to_string(i) + "@ INDI\n1 SEX M\n";
    }
    PersonArray persons = kCouplePersons;
    GedcomImportSummary summary;
    int calls = 0;
    // The callback returns whether to go on. It counts first and then compares, so the first call
    // already gives 1 < 1, which is false. The importer must then stop without calling again,
    // return false and leave the earlier persons in place.
    EXPECT_FALSE(ImportGedcom(text, persons, summary, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_LE(done, total);
        return ++calls < 1;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(persons, kCouplePersons);
}

// Imports the sample file anew for each test, since each test gets its own fixture object. The
// ASSERT in SetUp keeps the test body from running on persons that were never read.
class RoyalFamily : public testing::Test {
protected:
    void SetUp() override {
        const std::string bytes = ReadFileForTest(TestDataPath("royal92.ged"));
        ASSERT_TRUE(ImportGedcom(bytes, m_persons, m_summary));
    }

    PersonArray m_persons;
    GedcomImportSummary m_summary;
};

TEST_F(RoyalFamily, ImportsEveryIndividualInFileOrder) {
    ASSERT_EQ(m_persons.size(), 3010u);
    for (std::size_t i = 0; i < m_persons.size(); ++i) {
        // Fatal inside the loop, so that one shift in the numbering gives one message and not
        // thousands.
        ASSERT_EQ(m_persons[i].m_number, static_cast<std::int32_t>(i));
    }
    EXPECT_EQ(m_summary.characterSet, "ANSEL");
    EXPECT_FALSE(m_summary.familiesRenumbered);
    EXPECT_EQ(m_summary.linesSkipped, 0);
    EXPECT_EQ(m_persons[0], Person(0, "Victoria  ", "Hanover", "F", "1819/05/24", "1901/01/22",
                                   {1, 0, 0, 0, 0}, 42));
    // Persons 0 and 1 share their first spouse family and person 2 is a child of it, so this and
    // the next line check a couple and their child in real data.
    EXPECT_EQ(m_persons[1].m_spouseFamily[0], m_persons[0].m_spouseFamily[0]);
    EXPECT_EQ(m_persons[2].m_childFamily, 1);
}

TEST_F(RoyalFamily, ChristeningsDoNotOverwriteBirthDates) {
    EXPECT_EQ(m_persons[2].m_birthDate, "1840/11/21");  // christened 10 FEB 1841
    // The day is padded with a blank here, while "3 JAN 1900" in the tests above gives 03. Stored
    // dates can hold either form.
    EXPECT_EQ(m_persons[2].m_deathDate, "1901/08/ 5");
    EXPECT_EQ(m_persons[13].m_birthDate, "1865/06/ 3");  // George V, christened 7 JUL 1865
}

}  // namespace

namespace {

// The file reader hands out blocks of 1 MiB: lines and CR LF pairs that straddle a block, and a
// line longer than a block, must come out as from the text in memory.
TEST(GedcomImportFile, ReadsLikeTheTextInMemory) {
    // Must equal the reader's block size. With another value the text would still be read, but the
    // lines built below would no longer fall across the block edges.
    constexpr std::size_t kBlock = 1 << 20;
    std::string text =
        "\xEF\xBB\xBF"
        "0 HEAD\r\n1 CHAR UTF-8\r\n";
    int number = 1;
    // Adds three lines for one person and counts up `number`, which thus stays one ahead of the
    // persons written. The number is in the surname as well, so a line joined or split at a block
    // edge changes a value that is compared.
    const auto addPerson = [&](const std::string& end) {
        const std::string n = std::to_string(number++);
        text += "0 @I" + n + "@ INDI" + end + "1 NAME A /B" + n + "/" + end + "1 FAMS @F7@" + end;
    };
    while (text.size() < kBlock - 40) {
        addPerson("\r\n");
    }
    // A note line whose CR LF starts at the last byte of the first block.
    const std::string note = "0 @N1@ NOTE ";
    // Fills the block so that the CR is its last byte and the LF the first of the next. The sizes
    // are unsigned, so the text must end at least 13 bytes before the block does. It ends 15
    // before, the prefix takes 12, and two x are left to add.
    text += note + std::string(kBlock - 1 - text.size() - note.size(), 'x') + "\r\n";
    ASSERT_EQ(text[kBlock - 1], '\r');
    // Longer than a block wherever it starts, so the reader has to put the line together from
    // several blocks.
    text += "1 CONT " + std::string(kBlock + 100, 'y') + "\n";
    while (text.size() < 3 * kBlock) {
        // Mixes lone CR and LF line ends in one file: the person is written with CR when the
        // number it is about to get divides by 3.
        addPerson(number % 3 == 0 ? "\r" : "\n");
    }

    TemporaryFolder folder;
    WriteFileForTest(folder.File("big.ged"), text);
    PersonArray fromFile;
    GedcomImportSummary fileSummary;
    std::string error;
    ASSERT_TRUE(Succeeded(ImportGedcomFile(folder.File("big.ged"), fromFile, fileSummary), error))
        << error;
    const Imported fromText = Import(text);
    EXPECT_EQ(fromFile.size(), static_cast<std::size_t>(number - 1));
    // Compared inside EXPECT_TRUE, so that a failure does not print two lists of many thousands of
    // persons.
    EXPECT_TRUE(fromFile == fromText.persons);
    EXPECT_EQ(fileSummary.characterSet, "UTF-8");
    EXPECT_EQ(fileSummary.linesSkipped, 0);
}

// A line of 20 MB (a file of zeros is one line) is read in pieces of 16 MB, each skipped,
// not whole into memory: the persons around it come through.
TEST(GedcomImportFile, AnEndlessLineIsReadInBoundedPieces) {
    TemporaryFolder folder;
    WriteFileForTest(folder.File("zeros.ged"), "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Before/\n" +
                                                   std::string(std::size_t{20} << 20, '\0') +
                                                   "\n0 @I2@ INDI\n1 NAME Bo /After/\n0 TRLR\n");
    PersonArray persons;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(Succeeded(ImportGedcomFile(folder.File("zeros.ged"), persons, summary), error))
        << error;
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[1].m_lastName, "After");
    // The 20 MB without a line end come as one piece of 16 MB and one of 4 MB, and each counts as
    // a skipped line.
    EXPECT_EQ(summary.linesSkipped, 2);
}

TEST(GedcomImportFile, Utf16AndErrors) {
    TemporaryFolder folder;
    WriteFileForTest(folder.File("wide.ged"),
                     Utf16Bytes(u"\uFEFF0 @I1@ INDI\r\n1 NAME J\u00F8rgen /M/\r\n", true));
    PersonArray persons;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(Succeeded(ImportGedcomFile(folder.File("wide.ged"), persons, summary), error))
        << error;
    EXPECT_EQ(persons.at(0).m_firstName, "J\xC3\xB8rgen ");
    EXPECT_EQ(summary.characterSet, "UTF-16BE");

    EXPECT_FALSE(Succeeded(ImportGedcomFile(folder.Path(), persons, summary), error));
    EXPECT_EQ(error, "cannot read \"" + folder.Path() + "\": it is a folder");
    // The person read from the file before is still there: a failed import leaves the array alone.
    EXPECT_EQ(persons.size(), 1u);
}

}  // namespace

// A GEDCOM file is known by its first line, whatever its name: "0 HEAD", after a byte-order
// mark or blank lines; UTF-16 too.
TEST(FileKind, AGedcomFileIsKnownByItsFirstLine) {
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. Some
    // literals are broken before the digit 0, because "\00" would be read as one octal escape and
    // a hex escape would take the digit in. The second UTF-16 row has no byte-order mark and must
    // be known by its zero bytes alone.
    const struct {
        std::string head;
        bool gedcom;
    } cases[] = {
        {"0 HEAD\n1 CHAR UTF-8\n", true},
        {"\xEF\xBB\xBF"
         "0 HEAD\r\n",
         true},
        {"\r\n  \n0  HEAD", true},
        {"\xFF\xFE"
         "0\0 \0H\0E\0A\0D\0\r\0\n\0"s,
         true},
        {"\0"
         "0\0 \0H\0E\0A\0D\0\n"s,
         true},
        {"0 HEADER\n", false},
        {"1 HEAD\n", false},
        {"0 @I1@ INDI\n", false},
        {"", false},
        {"\x09\0\0\0\xFF\xFF\0\0\x07\0CPerson"s, false},  // a document
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LooksLikeGedcom(c.head), c.gedcom) << c.head;
    }
    TemporaryFolder folder;
    WriteFileForTest(folder.File("family.velk"), "0 HEAD\n");
    EXPECT_TRUE(IsGedcomFile(folder.File("family.velk"))) << "whatever its name";
    // A missing file gives a plain false, and so does a folder below.
    EXPECT_FALSE(IsGedcomFile(folder.File("none.ged")));
    EXPECT_FALSE(IsGedcomFile(folder.Path()));
    // Opening a pipe for reading waits until someone opens it for writing, and here nobody does.
    // The kind of the file must be looked at before it is opened, or this test would hang.
    ASSERT_EQ(::mkfifo(folder.File("pipe.ged").c_str(), 0600), 0);
    EXPECT_FALSE(IsGedcomFile(folder.File("pipe.ged"))) << "not waited on";
}
