/*
 * Pins down the bytes of the document format and what happens to the family in memory when a file
 * cannot be read. The first tests compare written bytes with literals and read them back; later
 * ones cut, alter or replace the bytes and expect an exact message with an offset. The last group
 * goes through FamilyData and real files, where the message also names the path and says what kind
 * of file it looks like. One rule runs through the failure cases: persons held before a failed
 * read are still there after it.
 */
#include "family/velk_file.h"

#include <gtest/gtest.h>

#include "family/family_data.h"
#include "outcome_testing.h"
#include "test_files.h"

namespace {

using namespace std::string_literals;

// The sample person of nearly all tests here. Its values are repeated byte by byte in kRoseFields,
// so a change to one needs the same change in the other.
CPerson Rose() {
    CPerson p;
    p.m_number = 0;
    p.m_firstName = "Rose ";
    p.m_lastName = "Smith";
    p.m_gender = "F";
    p.m_birthDate = "1917/05/29";
    p.m_deathDate = " ";
    p.m_spouseFamily = {3, 0, 0, 0, 0};
    p.m_childFamily = 1;
    return p;
}

// Rose as stored: her number in four bytes, lowest first, then six texts each led by its length,
// then five spouse families and the child family in four bytes each. The ten characters of the
// birth date are led by 0A. Together they make 55 bytes, on which the offsets in the expected
// messages below depend. Some literals are broken because a following F or digit would be taken
// into the hex escape.
const std::string kRoseFields =
    "\x00\x00\x00\x00"s
    "\x05Rose "s
    "\x05Smith"s
    "\x01"
    "F"s
    "\x0A"
    "1917/05/29"s
    "\x01 "s
    "\x03\x00\x00\x00"s
    "\x00\x00\x00\x00"s
    "\x00\x00\x00\x00"s
    "\x00\x00\x00\x00"s
    "\x00\x00\x00\x00"s
    "\x01\x00\x00\x00"s;

std::string Write(const PersonArray& persons) {
    ArchiveBytes bytes;
    std::string error;
    EXPECT_TRUE(Took(WriteVelk(persons), bytes, error)) << error;
    // Built from pointer and size, since the document is full of zero bytes that would end a C
    // string.
    return std::string(bytes.data(), bytes.size());
}

TEST(VelkFile, EmptyDocumentIsTwoZeroBytes) {
    EXPECT_EQ(Write({}), "\x00\x00"s);
    // Starts with a person, so that reading an empty document must clear the array and not just
    // add nothing.
    PersonArray persons{Rose()};
    std::string error;
    ASSERT_TRUE(Took(ReadVelk("\x00\x00"s), persons, error)) << error;
    EXPECT_TRUE(persons.empty());
}

TEST(VelkFile, FirstPersonNamesItsClassLaterOnesReferToIt) {
    CPerson second = Rose();
    second.m_number = 1;
    second.m_spouseFamily = {7, 8, 9, 10, 11};
    second.m_childFamily = 0;
    const std::string bytes = Write({Rose(), second});

    // The count 2 comes first in two bytes. FF FF announces a class not seen before, followed by
    // schema 0, the name length 7 and the name. The second person has only 01 80 in that place,
    // the tag 0x8001, which refers back to the first class. The comparison stops there; the rest
    // is checked by reading it back.
    const std::string expected = "\x02\x00"s +
                                 "\xFF\xFF\x00\x00\x07\x00"
                                 "CPerson"s +
                                 kRoseFields + "\x01\x80"s;
    ASSERT_GT(bytes.size(), expected.size());
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);

    PersonArray back;
    std::string error;
    ASSERT_TRUE(Took(ReadVelk(bytes), back, error)) << error;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], Rose());
    EXPECT_EQ(back[1], second);
}

TEST(VelkFile, StoresNumbersExactlyAsGiven) {
    // Numbers that are not positions and zeros between filled slots come back unchanged.
    CPerson odd = Rose();
    odd.m_number = 4711;
    // Takes in a negative number and the largest signed 32-bit one, so the four bytes must keep
    // the sign and no value may be moved into an empty slot.
    odd.m_spouseFamily = {0, 5, 0, -2, 2147483647};
    odd.m_childFamily = -1;
    PersonArray back;
    std::string error;
    ASSERT_TRUE(Took(ReadVelk(Write({odd})), back, error)) << error;
    EXPECT_EQ(back.at(0), odd);
}

TEST(VelkFile, LongTextsAndLargeCountsRoundTrip) {
    // 65535 is the smallest count that two bytes cannot give, because FF FF in that place says
    // that a four-byte count follows. The document thus begins with FF FF and then FF FF 00 00.
    // The text lengths below stand in the same way at or beyond the ends of one-byte and two-byte
    // lengths.
    PersonArray persons(65535, Rose());
    persons[1].m_firstName = std::string(255, 'a');
    persons[2].m_lastName = std::string(65534, 'b');
    persons[3].m_birthDate = std::string(70000, 'c');
    const std::string bytes = Write(persons);
    EXPECT_EQ(bytes.substr(0, 6), "\xFF\xFF\xFF\xFF\x00\x00"s);
    PersonArray back;
    std::string error;
    ASSERT_TRUE(Took(ReadVelk(bytes), back, error)) << error;
    EXPECT_EQ(back, persons);
}

TEST(VelkFile, EveryTruncationFailsWithAnOffsetInsideTheFile) {
    const std::string bytes = Write({Rose(), Rose(), Rose()});
    // Tries every length from nothing to one byte short of the whole, so each field is cut at each
    // of its bytes.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        PersonArray persons;
        std::string error;
        EXPECT_FALSE(Took(ReadVelk(bytes.substr(0, length)), persons, error)) << length;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with "byte ". The offset follows at position 5 and may equal the
        // length, when the missing data would start right at the end.
        EXPECT_EQ(error.rfind("byte ", 0), 0u) << error;
        EXPECT_LE(std::stoul(error.substr(5)), length) << error;
        EXPECT_TRUE(persons.empty());
    }
}

TEST(VelkFile, BadFilesSayWhatIsWrongAndWhere) {
    // 13 bytes that introduce the first person. With the count before it and kRoseFields after it,
    // a document of one person is 2 + 13 + 55 = 70 bytes long, so data after it is reported at
    // byte 70.
    const std::string header =
        "\xFF\xFF\x00\x00\x07\x00"
        "CPerson"s;
    // The offsets can be worked out from the layout. The overlong first name is at 2 + 13 + 4 =
    // 19: its length byte C8 says 200, and "Rose" with 40 zeros leaves 44. The large count is
    // 3B9ACA00 in hex, one thousand million, set against the 13 + 55 = 68 bytes that follow it.
    // Persons in the messages are counted from 1.
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"empty file", "",
         "byte 0: the file ends inside the number of persons (2 bytes needed, 0 left)"},
        {"count larger than the file", "\xFF\xFF\x00\xCA\x9A\x3B"s + header + kRoseFields,
         "byte 0: the file says it holds 1000000000 persons, but the 68 bytes that follow can "
         "hold at most 1"},
        {"string longer than the file",
         "\x01\x00"s + header + "\x00\x00\x00\x00\xC8Rose"s + std::string(40, '\0'),
         "byte 19: the length 200 of the first name is larger than the 44 bytes left (person 1 "
         "of 1)"},
        {"another class",
         "\x01\x00"s +
             "\xFF\xFF\x00\x00\x07\x00"
             "CFamily"s +
             kRoseFields,
         "byte 2: an object of class \"CFamily\" where a person (class \"CPerson\") should be "
         "(person 1 of 1)"},
        {"another schema",
         "\x01\x00"s +
             "\xFF\xFF\x02\x00\x07\x00"
             "CPerson"s +
             kRoseFields,
         "byte 2: persons stored with schema 2; this program reads schema 0 (person 1 of 1)"},
        {"null object", "\x01\x00"s + "\x00\x00"s + kRoseFields,
         "byte 2: a null object where a person should be (person 1 of 1)"},
        {"unknown class reference", "\x02\x00"s + header + kRoseFields + "\x02\x80"s + kRoseFields,
         "byte 70: the unknown object tag 0x8002 where a person should be (person 2 of 2)"},
        {"trailing garbage", "\x01\x00"s + header + kRoseFields + "junk"s,
         "byte 70: 4 bytes of unexpected data after the last person"},
        {"data after an empty list", "\x00\x00\x01"s,
         "byte 2: 1 bytes of unexpected data after the number of persons"},
    };
    for (const auto& c : cases) {
        PersonArray persons{Rose()};
        std::string error;
        EXPECT_FALSE(Took(ReadVelk(c.bytes), persons, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(persons, PersonArray{Rose()}) << c.name << ": the persons must stay as they were";
    }
}

TEST(FamilyDocument, FailedLoadKeepsTheEarlierFamily) {
    TemporaryFolder folder;
    FamilyData family;
    family.m_persons = {Rose()};
    // A count of five persons with nothing after it, so the document is already refused at byte 0.
    WriteFileForTest(folder.File("bad.velk"), "\x05\x00"s);
    std::string error;
    EXPECT_FALSE(Succeeded(family.LoadFile(folder.File("bad.velk")), error));
    EXPECT_NE(error.find("bad.velk\" is not a readable Velkaro document: byte 0: "),
              std::string::npos)
        << error;
    EXPECT_EQ(family.m_persons, PersonArray{Rose()});

    EXPECT_FALSE(Succeeded(family.LoadFile(folder.File("missing.velk")), error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_EQ(family.m_persons, PersonArray{Rose()});
}

// The wrong file picked for an import or an open (a photo, a PDF, an archive, random bytes,
// families only, nothing) is refused with what the file is first, and the persons held stay.
TEST(FamilyDocument, WrongFilesSayWhatTheyAreAndKeepTheFamily) {
    TemporaryFolder folder;
    FamilyData family;
    family.m_persons = {Rose()};
    // Looks random but is the same on every run, so a failure can be repeated.
    std::string random(4000, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    ArchiveBytes document;
    std::string written;
    ASSERT_TRUE(Took(WriteVelk({Rose(), Rose()}), document, written));
    // Three bytes short of a document of two persons. Its beginning is good, so opening it must
    // report damage at some byte and not call it another kind of file.
    const std::string truncated(document.data(), document.size() - 3);
    // The expected texts begin with the quotation mark that closes the path, because they are
    // compared right after it. They are beginnings only, and what follows in the message is left
    // open.
    const struct {
        const char* name;
        std::string text;
        std::string import;  // how the import's message begins, after the file's name
        std::string open;    // and the open's
    } files[] = {
        {"photo.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s,
         "\" is not a GEDCOM file (it looks like a PNG picture): it holds no individual records",
         "\" is not a Velkaro document (it looks like a PNG picture): byte 0: "},
        {"photo.ged",
         "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB"s,
         "\" is not a GEDCOM file (it looks like a JPEG picture)",
         "\" is not a Velkaro document (it looks like a JPEG picture)"},
        {"letter.pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj"s,
         "\" is not a GEDCOM file (it looks like a PDF document)",
         "\" is not a Velkaro document (it looks like a PDF document)"},
        {"family.zip", "PK\x03\x04\x14\0\0\0\x08\0"s,
         "\" is not a GEDCOM file (it looks like a ZIP archive",
         "\" is not a Velkaro document (it looks like a ZIP archive"},
        {"noise.bin", random, "\": is it a GEDCOM file?",
         "\" is not a readable Velkaro document: byte 0: "},
        {"families.ged", "0 HEAD\n0 @F1@ FAM\n1 HUSB @I1@\n0 TRLR\n"s,
         "\" holds no persons: the GEDCOM file has no individual records",
         "\" is not a Velkaro document (it looks like a GEDCOM file)"},
        {"empty.ged", ""s, "\" is not a GEDCOM file (it is empty)",
         "\" is not a Velkaro document (it is empty)"},
        {"cut.velk", truncated, "\": is it a GEDCOM file?",
         "\" is not a readable Velkaro document: byte "},
    };
    for (const auto& [name, text, import, open] : files) {
        const std::string path = folder.File(name);
        WriteFileForTest(path, text);
        std::string error;
        GedcomImportSummary summary;
        EXPECT_FALSE(Succeeded(family.ImportGedcomFile(path, summary), error)) << name;
        const std::string quoted = "\"" + path;
        // The import's message may have words before the path, so the path is searched for. The
        // message for opening must begin with it, as the later check at position 0 asks.
        const std::size_t at = error.find(quoted);
        ASSERT_NE(at, std::string::npos) << error;
        // A second search from just after the first match must find nothing, which shows that no
        // layer has added the path again to a message that already had it.
        EXPECT_EQ(error.find(quoted, at + 1), std::string::npos) << "the name once: " << error;
        EXPECT_EQ(error.compare(at + quoted.size(), import.size(), import), 0) << error;
        EXPECT_EQ(family.m_persons, PersonArray{Rose()}) << name;
        EXPECT_FALSE(Succeeded(family.LoadFile(path), error)) << name;
        EXPECT_EQ(error.rfind(quoted + open, 0), 0u) << error;
        EXPECT_EQ(family.m_persons, PersonArray{Rose()}) << name;
    }
    // A folder is no file.
    std::string error;
    EXPECT_FALSE(Succeeded(family.LoadFile(folder.File("")), error));
    EXPECT_FALSE(error.empty());
}

TEST(FamilyDocument, SaveAndLoadRoundTrip) {
    TemporaryFolder folder;
    FamilyData family;
    family.m_persons = {Rose(), Rose()};
    // Makes the two persons differ, so that a swap or a doubled first person would show after
    // loading.
    family.m_persons[1].m_number = 1;
    std::string error;
    ASSERT_TRUE(Succeeded(family.SaveFile(folder.File("f.velk")), error)) << error;
    // Loads into a fresh object, so what is compared can have come only from the file.
    FamilyData loaded;
    ASSERT_TRUE(Succeeded(loaded.LoadFile(folder.File("f.velk")), error)) << error;
    EXPECT_EQ(loaded.m_persons, family.m_persons);
    loaded.DeleteContents();
    EXPECT_TRUE(loaded.m_persons.empty());
}

}  // namespace
