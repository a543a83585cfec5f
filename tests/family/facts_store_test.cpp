// The facts beside a document: kept in SQLite, saved beside the document with its
// fingerprint, refused when damaged, foreign or another document's.
#include "family/facts_store.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "family/family_data.h"
#include "family/gedcom_facts.h"
#include "family/gedcom_import.h"
#include "publish/living_persons.h"
#include "test_files.h"

namespace {

constexpr const char* kFamily =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Victoria /Hanover/\n2 GIVN Victoria\n2 TYPE birth\n1 SEX F\n"
    "1 FAMS @F1@\n1 FAMC @F2@\n2 PEDI birth\n"
    "1 BIRT\n2 DATE 24 MAY 1819\n2 PLAC Kensington Palace, London\n3 MAP\n4 LATI N51.5\n"
    "4 LONG W0.19\n2 SOUR @S1@\n2 NOTE Born at\n3 CONT dawn.\n"
    "1 TITL Queen of England\n1 NOTE Reigned 63 years.\n"
    "1 OBJE\n2 FILE photos/victoria.jpg\n3 FORM jpg\n2 _PRIM Y\n"
    "0 @I2@ INDI\n1 NAME Albert /Saxe-Coburg/\n1 SEX M\n1 FAMS @F1@\n"
    "1 RESI\n2 PLAC Rosenau, Coburg, Bavaria\n"
    "0 @I3@ INDI\n1 NAME Anne /Brontë/\n1 RESI\n2 PLAC Haworth, Yorkshire\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 10 FEB 1840\n1 NOTE A love match.\n"
    "0 @F2@ FAM\n1 CHIL @I1@\n"
    "0 TRLR\n";

FamilyFile FactsOf(const std::string& text) {
    PersonArray persons;
    GedcomImportSummary summary;
    EXPECT_TRUE(ImportGedcom(text, persons, summary));
    return ReadGedcomFactsText(text, FactsReading::Of(summary));
}

std::unique_ptr<FactsStore> StoreOf(const FamilyFile& file) {
    Outcome<std::unique_ptr<FactsStore>> store = FactsStore::CreateTemporary();
    EXPECT_TRUE(store) << store.Error().Text();
    if (!store) {
        return nullptr;
    }
    const Outcome<> put = store.Value()->Put(file);
    EXPECT_TRUE(put) << put.Error().Text();
    return std::move(store.Value());
}

TEST(FactsStore, KeepsEveryFactThroughSavingAndOpening) {
    const FamilyFile file = FactsOf(kFamily);
    const std::unique_ptr<FactsStore> store = StoreOf(file);
    ASSERT_TRUE(store);
    const Outcome<FamilyFile> held = store->ReadAll();
    ASSERT_TRUE(held) << held.Error().Text();
    EXPECT_EQ(held.Value(), file);

    TemporaryFolder folder;
    const std::string path = folder.File("Family.velk.facts");
    const std::string fingerprint = DocumentFingerprint("the document's bytes");
    const Outcome<> saved = store->SaveAs(path, fingerprint);
    ASSERT_TRUE(saved) << saved.Error().Text();
    Outcome<std::unique_ptr<FactsStore>> opened = FactsStore::Open(path, fingerprint);
    ASSERT_TRUE(opened) << opened.Error().Text();
    EXPECT_EQ(opened.Value()->PersonCount(), 3);
    const Outcome<FamilyFile> read = opened.Value()->ReadAll();
    ASSERT_TRUE(read) << read.Error().Text();
    EXPECT_EQ(read.Value(), file);
    const Outcome<std::optional<FamilyFacts>> none = opened.Value()->Family(99);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none.Value());
}

TEST(FactsStore, FindsPersonsByPlacesAndFactTexts) {
    const std::unique_ptr<FactsStore> store = StoreOf(FactsOf(kFamily));
    ASSERT_TRUE(store);
    const struct {
        std::string text;
        std::vector<std::int32_t> persons;
    } cases[] = {
        {"Yorkshire", {2}},
        {"queen of england", {0}},
        {"Queen Eng", {0}},     // by the words' beginnings
        {"bronte", {2}},        // without its diaeresis
        {"London Coburg", {}},  // every word, of one person
        {"Coburg", {1}},
        {"dawn", {0}},  // a fact's note
        {"", {}},
        {"\"*", {}},  // no words: nothing, and no query error
    };
    for (const auto& c : cases) {
        const Outcome<std::vector<std::int32_t>> found = store->FindPersons(c.text, 10);
        ASSERT_TRUE(found) << c.text << ": " << found.Error().Text();
        EXPECT_EQ(found.Value(), c.persons) << c.text;
    }
}

// Nothing of a facts file is trusted: another document's, a damaged, a truncated or a
// foreign one is refused, saying why.
TEST(FactsStore, RefusesWhatIsNotThisDocumentsFacts) {
    const std::unique_ptr<FactsStore> store = StoreOf(FactsOf(kFamily));
    ASSERT_TRUE(store);
    TemporaryFolder folder;
    const std::string good = folder.File("good.facts");
    ASSERT_TRUE(store->SaveAs(good, "sha256:one"));
    const std::string bytes = ReadFileForTest(good);
    ASSERT_GT(bytes.size(), 4096u);

    const std::string foreign = folder.File("foreign.facts");
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &database), SQLITE_OK);
        sqlite3_exec(database, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr,
                     nullptr);
        sqlite3_close(database);
    }
    std::string damaged = bytes;
    for (std::size_t i = 4096; i < damaged.size(); i += 7) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    }
    const std::string damagedPath = folder.File("damaged.facts");
    WriteFileForTest(damagedPath, damaged);
    const std::string truncated = folder.File("truncated.facts");
    WriteFileForTest(truncated, bytes.substr(0, bytes.size() / 2));
    const std::string grown = folder.File("grown.facts");
    WriteFileForTest(grown, bytes + "x");
    const std::string text = folder.File("text.facts");
    WriteFileForTest(text, "0 HEAD\n0 TRLR\n");
    const struct {
        std::string path;
        std::string fingerprint;
        std::string why;
    } cases[] = {
        {good, "sha256:two", "the facts file belongs to another version of the document"},
        {foreign, "sha256:one", "not a Velkaro facts file"},
        {damagedPath, "sha256:one", "damaged"},
        {truncated, "sha256:one", "not as long as it says"},
        {grown, "sha256:one", "not as long as it says"},
        {text, "sha256:one", "not a facts file"},
        {folder.File("missing.facts"), "sha256:one", "No such file"},
    };
    for (const auto& c : cases) {
        const Outcome<std::unique_ptr<FactsStore>> opened = FactsStore::Open(c.path, c.fingerprint);
        ASSERT_FALSE(opened) << c.path;
        EXPECT_NE(opened.Error().Text().find(c.why), std::string::npos)
            << c.path << ": " << opened.Error().Text();
    }
    const Outcome<std::unique_ptr<FactsStore>> opened = FactsStore::Open(good, "sha256:one");
    EXPECT_TRUE(opened) << opened.Error().Text();
}

// The command line's import writes the facts beside the document; the document's persons
// command reads them back; a changed document is not given the old facts.
TEST(FactsStore, ImportWritesTheFactsBesideTheDocument) {
    TemporaryFolder folder;
    const std::string ged = folder.File("family.ged");
    WriteFileForTest(ged, kFamily);
    const std::string velk = folder.File("family.velk");
    FamilyData family;
    GedcomImportSummary summary;
    ASSERT_TRUE(family.ImportGedcomFile(ged, summary).Ok());
    ASSERT_TRUE(family.SaveFile(velk).Ok());
    const std::unique_ptr<FactsStore> store = StoreOf(FactsOf(kFamily));
    ASSERT_TRUE(store);
    ASSERT_TRUE(SaveFactsOf(velk, *store).Ok());
    Outcome<std::unique_ptr<FactsStore>> opened = OpenFactsOf(velk);
    ASSERT_TRUE(opened) << opened.Error().Text();
    const Outcome<PersonFacts> victoria = opened.Value()->Person(0);
    ASSERT_TRUE(victoria);
    EXPECT_EQ(victoria.Value().facts.at(1).value, "Queen of England");

    family.m_persons.pop_back();
    ASSERT_TRUE(family.SaveFile(velk).Ok());
    const Outcome<std::unique_ptr<FactsStore>> stale = OpenFactsOf(velk);
    ASSERT_FALSE(stale);
    EXPECT_NE(stale.Error().Text().find("another version of the document"), std::string::npos);
    const Outcome<std::unique_ptr<FactsStore>> none = OpenFactsOf(folder.File("other.velk"));
    ASSERT_FALSE(none);
    EXPECT_NE(none.Error().Text().find("no facts file"), std::string::npos);
}

}  // namespace

namespace {

// What the living rule and the relationships read of the facts comes the same from the file
// and from the store: Albert is known only by his marriage in 1840, a fourth person by a
// census of 1851 (both long dead), a fifth by a burial, a sixth, adopted, by a residence last
// year.
TEST(FactsStore, EveryDatedFactTellsTheLivingRuleAndTheTiesComeBack) {
    const std::string text = std::string(kFamily).substr(0, std::string(kFamily).find("0 TRLR")) +
                             "0 @I4@ INDI\n1 CENS\n2 DATE 1851\n"
                             "0 @I5@ INDI\n1 BURI\n2 PLAC Haworth\n"
                             "0 @I6@ INDI\n1 RESI\n2 DATE 2026\n1 FAMC @F1@\n2 PEDI adopted\n"
                             "0 TRLR\n";
    PersonArray persons;
    GedcomImportSummary summary;
    ASSERT_TRUE(ImportGedcom(text, persons, summary));
    const FamilyFile file = ReadGedcomFactsText(text, FactsReading::Of(summary));
    const LifeEventArray lives = LifeEventsOfFacts(file, persons.size());
    ASSERT_EQ(lives.size(), 6u);
    EXPECT_EQ(lives[1].bornBy, 18400210);  // Albert: the marriage
    EXPECT_EQ(lives[3].bornBy, 18511231);  // the census
    EXPECT_TRUE(lives[4].died);            // an undated burial
    EXPECT_FALSE(lives[5].died);
    EXPECT_EQ(lives[5].bornBy, 20261231);

    const std::unique_ptr<FactsStore> store = StoreOf(file);
    ASSERT_TRUE(store);
    const Outcome<LifeEventArray> stored = store->LifeEvents(persons.size());
    ASSERT_TRUE(stored) << stored.Error().Text();
    EXPECT_EQ(stored.Value(), lives);
    const Outcome<ParentTies> ties = store->AllParentTies();
    ASSERT_TRUE(ties) << ties.Error().Text();
    EXPECT_EQ(ties.Value(), ParentTiesOf(file));
    EXPECT_EQ(ties.Value().back(), (ParentTie{5, 1, PedigreeKind::Adopted, PedigreeKind::Adopted}));

    // The family learns them beside what the import read (Victoria's birth).
    FamilyData family;
    family.m_persons = persons;
    family.LearnFromFacts(ties.Value(), stored.Value());
    ASSERT_EQ(family.m_lifeEvents.size(), 6u);
    EXPECT_EQ(family.m_lifeEvents[0].bornBy, 18190524);
    EXPECT_EQ(family.m_lifeEvents[1].bornBy, 18400210);
    EXPECT_EQ(family.m_parentTies.size(), ties.Value().size());
    // Only Anne Brontë, of whom nothing is dated, may be living (the sixth's adoptive mother was
    // born in 1819).
    EXPECT_EQ(LivingPersons(family.m_persons, family.m_lifeEvents, {2027, 1, 4}),
              (std::vector<bool>{false, false, true, false, false, false}));
}

}  // namespace
