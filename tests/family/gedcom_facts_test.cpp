// What the import keeps beside the records: facts, places, notes, media, parent families, and
// the links only the family records state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "family/fact_date.h"
#include "family/gedcom_facts.h"
#include "family/gedcom_import.h"
#include "family/media_path.h"
#include "family/person_sheet.h"
#include "test_files.h"

namespace {

// The persons and facts of a GEDCOM text, read as the import reads them.
struct Read {
    // Shares its index with file.persons: persons[i] and file.persons[i] are the same individual,
    // in the order of the INDI records.
    PersonArray persons;
    GedcomImportSummary summary;
    FamilyFile file;
};

// Imports first, because the second pass over the text takes its settings from the summary the
// import fills; that is how both give a family the same number. The checks are EXPECT, since
// ASSERT cannot be used in a function that returns a value, so a failed import still returns what
// was read.
Read ReadText(const std::string& text) {
    Read read;
    EXPECT_TRUE(ImportGedcom(text, read.persons, read.summary));
    read.file = ReadGedcomFactsText(text, FactsReading::Of(read.summary));
    EXPECT_EQ(read.file.persons.size(), read.persons.size());
    return read;
}

TEST(FactDate, ReadsQualifiersCalendarsAndRanges) {
    const struct {
        std::string text;
        DateQualifier qualifier;
        DateCalendar calendar;
        // A day is packed as year * 10000 + month * 100 + day, so 24 MAY 1819 is 18190524 and
        // plain number order is date order. 0 means that this end is open or the date was not
        // understood. Years BC count through a year 0: 44 B.C. is year -43, and its 1 January is
        // -430000 + 101 = -429899.
        std::int32_t first;
        // A date without a day or month reaches to the end of its period, so FEB 1900 ends on the
        // 28th, 1900 being no leap year. Hebrew and French years straddle two Gregorian ones and
        // get both in full: 5600 runs from 1 January 1839 to 31 December 1840, and even 1 VEND 2
        // covers all of 1793 and 1794.
        std::int32_t last;
    } cases[] = {
        {"24 MAY 1819", DateQualifier::None, DateCalendar::Gregorian, 18190524, 18190524},
        {"MAY 1819", DateQualifier::None, DateCalendar::Gregorian, 18190501, 18190531},
        {"FEB 1900", DateQualifier::None, DateCalendar::Gregorian, 19000201, 19000228},
        {"1819", DateQualifier::None, DateCalendar::Gregorian, 18190101, 18191231},
        {"ABT 1850", DateQualifier::About, DateCalendar::Gregorian, 18500101, 18501231},
        {"est 1850", DateQualifier::Estimated, DateCalendar::Gregorian, 18500101, 18501231},
        {"BEF 1850", DateQualifier::Before, DateCalendar::Gregorian, 0, 18501231},
        {"AFT 3 JUN 1850", DateQualifier::After, DateCalendar::Gregorian, 18500603, 0},
        {"BET 1850 AND 1860", DateQualifier::Between, DateCalendar::Gregorian, 18500101, 18601231},
        {"FROM 1850 TO MAR 1860", DateQualifier::FromTo, DateCalendar::Gregorian, 18500101,
         18600331},
        {"FROM 1850", DateQualifier::From, DateCalendar::Gregorian, 18500101, 0},
        {"TO 1850", DateQualifier::To, DateCalendar::Gregorian, 0, 18501231},
        // The Julian calendar's 1 March 1700 was the Gregorian 12 March.
        {"@#DJULIAN@ 1 MAR 1700", DateQualifier::None, DateCalendar::Julian, 17000312, 17000312},
        {"JULIAN 1 MAR 1700", DateQualifier::None, DateCalendar::Julian, 17000312, 17000312},
        {"@#DHEBREW@ 5600", DateQualifier::None, DateCalendar::Hebrew, 18390101, 18401231},
        {"@#DFRENCH R@ 1 VEND 2", DateQualifier::None, DateCalendar::FrenchRepublican, 17930101,
         17941231},
        {"INT 1850 (the census says so)", DateQualifier::Interpreted, DateCalendar::Gregorian,
         18500101, 18501231},
        {"11 FEB 1731/32", DateQualifier::None, DateCalendar::Gregorian, 17310211, 17310211},
        {"44 B.C.", DateQualifier::None, DateCalendar::Gregorian, -43 * 10000 + 101,
         -43 * 10000 + 1231},
        {"(before the war)", DateQualifier::None, DateCalendar::Gregorian, 0, 0},
        {"31 FEB 1900", DateQualifier::None, DateCalendar::Gregorian, 0, 0},
        {"sometime", DateQualifier::None, DateCalendar::Gregorian, 0, 0},
    };
    for (const auto& c : cases) {
        const FactDate date = ReadFactDate(c.text);
        // The wording is kept exactly, also when no day could be read from it, as for "sometime"
        // or the impossible 31 FEB.
        EXPECT_EQ(date.text, c.text);
        EXPECT_EQ(date.qualifier, c.qualifier) << c.text;
        EXPECT_EQ(date.calendar, c.calendar) << c.text;
        EXPECT_EQ(date.first, c.first) << c.text;
        EXPECT_EQ(date.last, c.last) << c.text;
    }
}

// One person with a fact of each kind the import keeps.
TEST(GedcomFacts, KeepsNamesFactsPlacesNotesAndMedia) {
    // The text mixes notes and media written in place with ones pointed to by @N1@ and @M1@, whose
    // records come only after the person, so pointers cannot be resolved on first sight.
    const Read read = ReadText(
        "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n"
        "1 NAME Victoria /Hanover/\n2 GIVN Victoria\n2 SURN Hanover\n2 TYPE birth\n"
        "1 NAME Queen /Victoria/\n2 TYPE aka\n"
        "1 SEX F\n"
        "1 BIRT\n2 DATE 24 MAY 1819\n2 PLAC Kensington Palace, London\n3 MAP\n"
        "4 LATI N51.5058\n4 LONG W0.1874\n2 SOUR @S1@\n2 SOUR @S2@\n"
        "1 TITL Queen of England\n2 DATE 20 JUN 1837\n"
        "1 EVEN\n2 TYPE Coronation\n2 DATE 28 JUN 1838\n2 PLAC Westminster Abbey\n"
        "1 DEAT\n2 DATE 22 JAN 1901\n2 PLAC Osborne House\n2 AGE 81y\n2 CAUS old age\n"
        "2 NOTE Died in the arms\n3 CONT of her grandson.\n"
        "1 NOTE @N1@\n"
        "1 NOTE Reigned for 63\n2 CONC  years.\n"
        "1 OBJE\n2 FILE photos/victoria.jpg\n3 FORM jpg\n3 TITL The Queen\n2 _PRIM Y\n"
        "1 OBJE @M1@\n"
        "0 @N1@ NOTE A shared note\n1 CONT on two lines\n"
        "0 @M1@ OBJE\n1 FILE Photos/Crown.PNG\n2 FORM png\n"
        "0 TRLR\n");
    ASSERT_EQ(read.file.persons.size(), 1u);
    const PersonFacts& victoria = read.file.persons[0];
    ASSERT_EQ(victoria.names.size(), 2u);
    EXPECT_EQ(victoria.names[0].full, "Victoria /Hanover/");
    EXPECT_EQ(victoria.names[0].given, "Victoria");
    EXPECT_EQ(victoria.names[0].surname, "Hanover");
    EXPECT_EQ(victoria.names[0].type, "birth");
    EXPECT_EQ(victoria.names[1].type, "aka");
    // BIRT, TITL, EVEN and DEAT, in file order. Names, sex, notes and media are not counted as
    // facts.
    ASSERT_EQ(victoria.facts.size(), 4u);
    const Fact& birth = victoria.facts[0];
    EXPECT_EQ(birth.tag, "BIRT");
    EXPECT_EQ(birth.date.first, 18190524);
    EXPECT_EQ(birth.place.name, "Kensington Palace, London");
    // Both coordinates are optional, and this check guards the dereferences below.
    ASSERT_TRUE(birth.place.latitude && birth.place.longitude);
    EXPECT_DOUBLE_EQ(*birth.place.latitude, 51.5058);
    // The letter becomes the sign: W0.1874 is -0.1874, while N51.5058 stays positive.
    EXPECT_DOUBLE_EQ(*birth.place.longitude, -0.1874);
    // Counts the SOUR lines under the birth; @S1@ and @S2@ need no records in the file for that.
    EXPECT_EQ(birth.sources, 2);
    EXPECT_EQ(victoria.facts[1].value, "Queen of England");
    EXPECT_EQ(victoria.facts[2].tag, "EVEN");
    EXPECT_EQ(victoria.facts[2].type, "Coronation");
    const Fact& death = victoria.facts[3];
    EXPECT_EQ(death.age, "81y");
    EXPECT_EQ(death.cause, "old age");
    // CONT starts a new line within the note, while CONC joins directly. The blank in "63 years."
    // below is the second one after CONC, as the first only separates tag and value.
    EXPECT_EQ(death.notes, std::vector<std::string>{"Died in the arms\nof her grandson."});
    EXPECT_EQ(victoria.notes,
              (std::vector<std::string>{"A shared note\non two lines", "Reigned for 63 years."}));
    ASSERT_EQ(victoria.media.size(), 2u);
    EXPECT_EQ(victoria.media[0], (MediaLink{"photos/victoria.jpg", "jpg", "The Queen", true}));
    // The pointer gives the link from the record, where FORM stands under FILE. The path keeps its
    // spelling, and a missing title and _PRIM give an empty string and false.
    EXPECT_EQ(victoria.media[1], (MediaLink{"Photos/Crown.PNG", "png", "", false}));
}

// GEDCOM 7: shared notes are SNOTE records, pedigrees upper case, calendars words.
TEST(GedcomFacts, ReadsGedcom7) {
    const Read read = ReadText(
        "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
        "0 @I1@ INDI\n1 NAME Ann /Roe/\n1 FAMC @F1@\n2 PEDI ADOPTED\n"
        "1 BIRT\n2 DATE JULIAN 1 MAR 1700\n1 SNOTE @N1@\n"
        "0 @I2@ INDI\n1 NAME John /Roe/\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n1 MARR\n2 DATE 1690\n1 DIV N\n"
        "0 @N1@ SNOTE Seven's shared note\n"
        "0 TRLR\n");
    const PersonFacts& ann = read.file.persons[0];
    EXPECT_EQ(ann.notes, std::vector<std::string>{"Seven's shared note"});
    ASSERT_EQ(ann.parentFamilies.size(), 1u);
    EXPECT_EQ(ann.parentFamilies[0].pedigree, PedigreeKind::Adopted);
    // @F1@ names Ann as a child too, but her own FAMC already gave the link, so there is one entry
    // and it counts as hers.
    EXPECT_FALSE(ann.parentFamilies[0].fromFamilyRecord);
    EXPECT_EQ(ann.facts.at(0).date.calendar, DateCalendar::Julian);
    // Families are looked up by number, starting at 1, while the members are indexes into persons,
    // starting at 0. So husband 1 is @I2@, child 0 is @I1@, and -1 says that the family names no
    // wife.
    const FamilyFacts* family = read.file.Family(1);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->husband, 1);
    EXPECT_EQ(family->wife, -1);
    EXPECT_EQ(family->children, std::vector<std::int32_t>{0});
    ASSERT_EQ(family->events.size(), 1u) << "a divorce the file denies is none";
    EXPECT_EQ(family->events[0].tag, "MARR");
}

// A person in three parent families: birth, adoptive and step, by PEDI and by the vendors'
// _FREL/_MREL on the family's CHIL line. The record keeps the last, as it always did.
TEST(GedcomFacts, KeepsEveryParentFamilyWithItsPedigree) {
    const Read read = ReadText(
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Kit /Moss/\n1 FAMC @F1@\n2 PEDI birth\n"
        "1 FAMC @F2@\n2 PEDI adopted\n1 FAMC @F3@\n"
        "0 @I2@ INDI\n1 NAME Stepfather /Lane/\n1 FAMS @F3@\n"
        "0 @F1@ FAM\n1 CHIL @I1@\n"
        "0 @F2@ FAM\n1 CHIL @I1@\n"
        "0 @F3@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n2 _FREL Step\n2 _MREL Natural\n"
        "0 TRLR\n");
    const std::vector<ParentFamily>& parents = read.file.persons[0].parentFamilies;
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(parents[0].pedigree, PedigreeKind::Birth);
    EXPECT_EQ(parents[1].pedigree, PedigreeKind::Adopted);
    // The third FAMC has no PEDI, so the link as a whole stays unknown, and the kinds for father
    // and mother come from _FREL and _MREL instead. "Natural" reads as Birth.
    EXPECT_EQ(parents[2].pedigree, PedigreeKind::Unknown);
    EXPECT_EQ(parents[2].father, PedigreeKind::Step);
    EXPECT_EQ(parents[2].mother, PedigreeKind::Birth);
    // The record has room for one child family, so the last FAMC wins; the other two are found
    // only in parentFamilies and on the sheet.
    EXPECT_EQ(read.persons[0].m_childFamily, 3);
    const std::optional<PersonSheet> sheet = MakePersonSheet(read.persons, read.file, 0);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->parents.size(), 3u);
    // An index into persons: the stepfather, who is the husband of @F3@.
    EXPECT_EQ(sheet->parents[2].father, 1);
}

// Links only the family records state fill the record's empty places; a person's own
// links are never replaced.
TEST(GedcomFacts, FamilyRecordLinksFillOnlyEmptyPlaces) {
    // Not const, as ApplyFamilyRecordLinks writes into the persons.
    Read read = ReadText(
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Father /Only/\n"               // no FAMS
        "0 @I2@ INDI\n1 NAME Mother /Own/\n1 FAMS @F1@\n"   // her own link
        "0 @I3@ INDI\n1 NAME Child /Only/\n"                // no FAMC
        "0 @I4@ INDI\n1 NAME Child /Other/\n1 FAMC @F2@\n"  // another family of its own
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
        "0 @F2@ FAM\n"
        "0 TRLR\n");
    ASSERT_EQ(read.persons.size(), 4u);
    // 0 marks an empty place, which works because family numbers start at 1.
    EXPECT_EQ(read.persons[0].m_spouseFamily[0], 0) << "the import's record as the Part makes it";
    EXPECT_EQ(read.persons[2].m_childFamily, 0);
    // The two are the father's spouse family and the third person's child family. The mother
    // already has family 1, and the fourth person's only child place is taken by family 2.
    EXPECT_EQ(ApplyFamilyRecordLinks(read.persons, read.file), 2u);
    EXPECT_EQ(read.persons[0].m_spouseFamily[0], 1);
    EXPECT_EQ(read.persons[1].m_spouseFamily[0], 1);
    EXPECT_EQ(read.persons[1].m_spouseFamily[1], 0) << "not twice";
    EXPECT_EQ(read.persons[2].m_childFamily, 1);
    EXPECT_EQ(read.persons[3].m_childFamily, 2) << "its own link stays";
    // This link came from the CHIL line of @F1@ alone, and the flag tells it from one the person
    // states.
    EXPECT_TRUE(read.file.persons[2].parentFamilies.at(0).fromFamilyRecord);
    // The places filled by the first call are no longer empty, so a second call changes nothing.
    EXPECT_EQ(ApplyFamilyRecordLinks(read.persons, read.file), 0u) << "once is enough";
}

// Families the file numbers in its own way are numbered as the import numbers them.
TEST(GedcomFacts, RenumberedFamiliesMatchTheRecords) {
    // Numbers follow the first mention in the persons' links, not the order of the FAM records:
    // the first person's FAMS makes @FAM_B@ family 1, and @FAM_A@ becomes 2 although its record
    // comes first.
    const Read read = ReadText(
        "0 HEAD\n"
        "0 @P1@ INDI\n1 NAME A /X/\n1 FAMS @FAM_B@\n"
        "0 @P2@ INDI\n1 NAME B /X/\n1 FAMC @FAM_B@\n1 FAMS @FAM_A@\n"
        "0 @FAM_A@ FAM\n1 HUSB @P2@\n1 MARR\n2 DATE 1900\n"
        "0 @FAM_B@ FAM\n1 HUSB @P1@\n1 CHIL @P2@\n"
        "0 TRLR\n");
    ASSERT_TRUE(read.summary.familiesRenumbered);
    EXPECT_EQ(read.persons[0].m_spouseFamily[0], 1);
    EXPECT_EQ(read.persons[1].m_spouseFamily[0], 2);
    const FamilyFacts* second = read.file.Family(2);
    ASSERT_NE(second, nullptr);
    // Family 2 must be @FAM_A@ with @P2@, index 1, as husband. Had the facts been numbered by
    // record order, this would be @P1@, index 0.
    EXPECT_EQ(second->husband, 1);
    ASSERT_EQ(second->events.size(), 1u);
    EXPECT_EQ(read.file.Family(1)->children, std::vector<std::int32_t>{1});
}

// The sheet lists facts in date order, undated ones last, with the age at each.
TEST(PersonSheet, FactsInDateOrderWithTheAgeAtEach) {
    // The facts stand in the file as RESI, DEAT, BIRT, OCCU, so neither file order nor the order
    // of tags gives the expected result.
    const Read read = ReadText(
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Ada /Lee/\n1 RESI\n2 PLAC Leeds\n"
        "1 DEAT\n2 DATE 3 MAR 1890\n1 BIRT\n2 DATE 4 MAR 1850\n1 OCCU Weaver\n2 DATE ABT 1870\n"
        "0 TRLR\n");
    const std::optional<PersonSheet> sheet = MakePersonSheet(read.persons, read.file, 0);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->events.size(), 4u);
    EXPECT_EQ(sheet->events[0].fact->tag, "BIRT");
    EXPECT_EQ(sheet->events[1].fact->tag, "OCCU");
    // An imprecise date counts from its first day: ABT 1870 starts on 18700101, and from 18500304
    // that is 20 years less one, as 4 March has not come yet.
    EXPECT_EQ(sheet->events[1].ageAt, 19) << "1 January 1870 is before the birthday";
    EXPECT_EQ(sheet->events[2].fact->tag, "DEAT");
    EXPECT_EQ(sheet->events[2].ageAt, 39) << "the day before the 40th birthday";
    EXPECT_EQ(sheet->events[3].fact->tag, "RESI");
    EXPECT_FALSE(sheet->events[3].ageAt);
    // There is only one person, so index 1 is out of range and gives no sheet.
    EXPECT_FALSE(MakePersonSheet(read.persons, read.file, 1));
}

}  // namespace

namespace {

// A picture's link is found as web viewers find it: as written, ignoring case, by name alone.
TEST(MediaPath, FindsThePictureAsWebViewersDo) {
    TemporaryFolder folder;
    const std::filesystem::path base(folder.File(""));
    std::filesystem::create_directories(base / "Photos" / "Old");
    WriteFileForTest((base / "Photos" / "Ann.jpg").string(), "jpeg");
    WriteFileForTest((base / "Photos" / "Old" / "Ben.PNG").string(), "png");
    const struct {
        std::string link;
        std::optional<std::string> found;  // below the folder
    } cases[] = {
        {"Photos/Ann.jpg", "Photos/Ann.jpg"},
        {"photos/ANN.JPG", "Photos/Ann.jpg"},
        {"Photos\\Ann.jpg", "Photos/Ann.jpg"},
        {"C:\\Users\\me\\Pictures\\ben.png", "Photos/Old/Ben.PNG"},
        {"elsewhere/Ben.png", "Photos/Old/Ben.PNG"},
        {"Photos/Cid.jpg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> found = FindMediaFile(base.string(), c.link);
        // ASSERT, because the comparison below dereferences the expected path whenever something
        // was found.
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.link;
        if (found) {
            // The relative path is worked out from the text alone, and generic_string writes it
            // with forward slashes, as the table does.
            EXPECT_EQ(std::filesystem::path(*found).lexically_relative(base).generic_string(),
                      *c.found)
                << c.link;
        }
    }
    const std::string absolute = (base / "Photos" / "Ann.jpg").string();
    // The base folder does not exist, so the result can only come from the link itself.
    EXPECT_EQ(FindMediaFile("/nowhere", absolute), absolute) << "an absolute path as it is";
}

}  // namespace
