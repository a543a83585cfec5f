// GEDZIP archives the tests make with libzip: the family inside read as from a GEDCOM file,
// its media found as the GEDCOM names them, and bad archives and members refused.
#include "family/gedzip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_commands.h"
#include "family/facts_store.h"
#include "family/gedzip_import.h"
#include "family/portrait_files.h"
#include "family/portrait_links.h"
#include "test_files.h"

namespace {

// The picture belongs to Ada through the record @O1@; Tom has none. Its path is written in lower
// case, while the archives below store "photos/Ada.JPG", so finding it depends on a lookup that
// ignores case.
constexpr const char* kGedcom =
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
    "0 @I1@ INDI\n1 NAME Ada /Lee/\n1 SEX F\n1 OBJE @O1@\n"
    "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 SEX M\n"
    "0 @O1@ OBJE\n1 FILE photos/ada.jpg\n2 FORM image/jpeg\n0 TRLR\n";

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a ZIP archive of `entries` at `path`; each entry compressed as libzip chooses.
void MakeArchive(const std::string& path, const Entries& entries) {
    // The ASSERT macros return from this helper only. After a failure the calling test goes on,
    // with the failure recorded.
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr) << code;
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip does not copy it. The
        // bytes in `entries` must therefore stay alive and unchanged until zip_close, which is
        // where they are compressed and written.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

TEST(Gedzip, TheFamilyInsideIsReadAndItsMediaFound) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.gdz");
    const std::string bomb(8 << 20, '\0');  // packs to a few kilobytes
    MakeArchive(path, {{"gedcom.ged", kGedcom},
                       {"photos/Ada.JPG", "a picture"},
                       {"other/deep/tom.png", "another"},
                       {"zeros.bin", bomb}});
    // The limit of 1 MiB applies to gedcom.ged. The 8 MiB of zeros beside it do not stop the
    // archive from opening; they are refused only when that entry is read.
    Outcome<std::unique_ptr<GedzipArchive>> opened = GedzipArchive::Open(path, 1 << 20);
    ASSERT_TRUE(opened) << opened.Error().Text();
    const GedzipArchive& archive = *opened.Value();
    // The answer is the entry's name as the archive stores it, not as the GEDCOM writes it. The
    // path is compared without regard to case or to the kind of slash, and if that finds nothing,
    // the file name alone decides. A path that climbs out is refused before that last step,
    // although an Ada.JPG exists.
    struct Case {
        const char* file;  // as a GEDCOM FILE line writes it
        std::optional<std::string> entry;
    } cases[] = {
        {"photos/Ada.JPG", "photos/Ada.JPG"},
        {"PHOTOS/ada.jpg", "photos/Ada.JPG"},  // another case
        {"./photos/ada.jpg", "photos/Ada.JPG"},
        {"photos\\ada.jpg", "photos/Ada.JPG"},            // written on Windows
        {"C:\\Pictures\\tom.png", "other/deep/tom.png"},  // by the file name alone
        {"elsewhere/TOM.PNG", "other/deep/tom.png"},
        {"../photos/Ada.JPG", std::nullopt},  // climbs out
        {"photos/missing.jpg", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(archive.FindMedia(c.file), c.entry) << c.file;
    }
    // "a picture" has 9 bytes, so a limit of 100 lets it through and the limit of 5 below does
    // not. A text over the limit is an error, never a shortened result.
    const Outcome<std::string> picture = archive.ReadEntry("photos/Ada.JPG", 100);
    ASSERT_TRUE(picture) << picture.Error().Text();
    EXPECT_EQ(picture.Value(), "a picture");
    EXPECT_FALSE(archive.ReadEntry("photos/Ada.JPG", 5)) << "more than it may";
    const Outcome<std::string> unpacked = archive.ReadEntry("zeros.bin", 1 << 20);
    ASSERT_FALSE(unpacked);
    EXPECT_EQ(unpacked.Error().what, "the file unpacks to more than it may");
    EXPECT_FALSE(archive.ReadEntry("nothing", 100));

    // Every reader of family files reads the archive as its GEDCOM file.
    FamilyData family;
    // The import fills the summary, and the facts reading below takes its settings from it, so the
    // import has to come first.
    GedcomImportSummary summary;
    const Outcome<void, FileProblem> imported = ImportFamilyFile(family, path, summary);
    ASSERT_TRUE(imported) << imported.Error().Text();
    ASSERT_EQ(family.m_persons.size(), 2u);
    EXPECT_EQ(family.m_persons[1].m_firstName, "Tom ");
    const Outcome<FamilyFile, FileProblem> facts =
        ReadFamilyFileFacts(path, FactsReading::Of(summary));
    ASSERT_TRUE(facts) << facts.Error().Text();
    ASSERT_EQ(facts.Value().persons[0].media.size(), 1u);
    // Joins the two halves: the path taken from the GEDCOM is one the archive can find, despite
    // the different case.
    EXPECT_EQ(archive.FindMedia(facts.Value().persons[0].media[0].file), "photos/Ada.JPG");
}

TEST(Gedzip, BadArchivesAreRefusedAndTheFamilyKept) {
    TemporaryFolder folder;
    const auto archiveOf = [&](const char* name, const Entries& entries) {
        const std::string path = folder.File(name);
        MakeArchive(path, entries);
        return path;
    };
    const std::string good = archiveOf("good.gdz", {{"gedcom.ged", kGedcom}});
    // A ZIP archive ends with the record that leads to its directory, 22 bytes long when it has no
    // comment. Cutting 30 bytes removes it whole, so the archive can no longer be listed.
    std::string cut = ReadFileForTest(good);
    cut.resize(cut.size() - 30);
    const std::string truncated = folder.File("cut.gdz");
    WriteFileForTest(truncated, cut);
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {archiveOf("none.gdz", {{"family.ged", kGedcom}}), "the archive holds no gedcom.ged"},
        {archiveOf("slip.gdz", {{"gedcom.ged", kGedcom}, {"../evil.txt", "x"}}),
         "an entry of the archive lies outside it: \"../evil.txt\""},
        {archiveOf("root.gdz", {{"gedcom.ged", kGedcom}, {"/etc/evil", "x"}}),
         "an entry of the archive lies outside it: \"/etc/evil\""},
        {archiveOf("big.gdz", {{"gedcom.ged", std::string(4096, '\n')}}),
         "the archive's gedcom.ged is larger than a family may be"},
        {truncated, "the archive is damaged or cut short"},
    };
    for (const Case& c : cases) {
        // The limit is 1024 bytes here. The sample family stays below it, so only the 4096 line
        // ends of big.gdz are too large, and the other archives fail for their own reasons.
        const Outcome<std::unique_ptr<GedzipArchive>> opened = GedzipArchive::Open(c.path, 1024);
        ASSERT_FALSE(opened) << c.path;
        EXPECT_EQ(opened.Error().what, c.why) << c.path;
    }
    // The family held stays, and the message names the archive and why.
    FamilyData family;
    GedcomImportSummary summary;
    // A good family is loaded first, so that the refused imports below have something they could
    // damage.
    ASSERT_TRUE(ImportFamilyFile(family, good, summary));
    // Refers to the row for slip.gdz by its place in the table, so rows added before it would
    // change what is tested here.
    const Outcome<void, FileProblem> refused = ImportFamilyFile(family, cases[1].path, summary);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error().Text(), "cannot read \"" + cases[1].path +
                                          "\": an entry of the archive lies outside it: "
                                          "\"../evil.txt\"");
    EXPECT_EQ(family.m_persons.size(), 2u);
    // A text file named .gdz is read as what it is.
    const std::string letter = folder.File("letter.gdz");
    WriteFileForTest(letter, "Dear Ada,\n");
    const Outcome<void, FileProblem> text = ImportFamilyFile(family, letter, summary);
    ASSERT_FALSE(text);
    // The code is the one for a text without individuals, not one for a damaged archive: the
    // content decides how the file is read, and the ending does not.
    EXPECT_EQ(text.Error().code, FileProblem::Code::NoIndividualRecords);
    EXPECT_EQ(family.m_persons.size(), 2u);
}

TEST(Gedzip, TheCommandLineReadsArchivesAsGedcomFiles) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.gdz");
    MakeArchive(path, {{"gedcom.ged", kGedcom}});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli({"info", path}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"persons\": 2"), std::string::npos) << out.str();
    std::ostringstream person;
    EXPECT_EQ(RunCli({"person", path, "0", "--format", "json"}, person, err), 0) << err.str();
    // The path appears as the GEDCOM writes it. This archive holds no picture at all, so naming a
    // person's media does not depend on finding the file.
    EXPECT_NE(person.str().find("photos/ada.jpg"), std::string::npos) << person.str();
}

TEST(Portraits, TheMainPictureElseTheFirstPictureIsAPersonsPortrait) {
    const auto link = [](const char* file, const char* form, bool primary = false) {
        return MediaLink{file, form, "", primary};
    };
    // A picture is known by its form, by its media type or, with both missing, by the ending of
    // its file name in either case. Only the last part of the path counts: in
    // "photos.jpg/notes.txt" the picture ending belongs to a folder. The primary mark wins only
    // among links that are pictures and have a path.
    struct Case {
        const char* what;
        std::vector<MediaLink> media;
        const char* chosen;  // null: none
    } cases[] = {
        {"the one marked primary", {link("a.jpg", "jpg"), link("b.png", "png", true)}, "b.png"},
        {"else the first picture",
         {link("will.pdf", "pdf"), link("a.JPEG", ""), link("b.png", "")},
         "a.JPEG"},
        {"by a media type", {link("scan", "image/tiff")}, "scan"},
        {"a primary that is no picture",
         {link("will.pdf", "pdf", true), link("c.gif", "gif")},
         "c.gif"},
        {"no picture at all", {link("will.pdf", ""), link("photos.jpg/notes.txt", "")}, nullptr},
        {"an empty path", {link("", "jpg", true)}, nullptr},
        {"nothing", {}, nullptr},
    };
    for (const Case& c : cases) {
        const MediaLink* chosen = ChoosePortrait(c.media);
        // Both sides turn a null pointer into "(none)", so rows without a portrait compare as text
        // like the others and nothing null is read.
        EXPECT_EQ(chosen ? chosen->file : "(none)", c.chosen ? c.chosen : "(none)") << c.what;
    }
}

TEST(Portraits, ARememberedArchiveGivesItsPhotosAndRefusesItsBadMembers) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.gdz");
    const std::string bomb(8 << 20, '\0');
    MakeArchive(
        path,
        {{"gedcom.ged", kGedcom}, {"photos/Ada.JPG", "a picture"}, {"photos/zeros.jpg", bomb}});
    // A member encrypted: refused, whatever it holds.
    {
        int code = 0;
        // Opens the finished archive again without ZIP_CREATE or ZIP_TRUNCATE, which keeps its
        // members and adds one.
        zip_t* archive = zip_open(path.c_str(), 0, &code);
        ASSERT_NE(archive, nullptr);
        // Has to outlive zip_close below, since the source refers to this buffer and holds no
        // copy.
        const std::string secret = "a secret picture";
        zip_source_t* source = zip_source_buffer(archive, secret.data(), secret.size(), 0);
        const zip_int64_t index = zip_file_add(archive, "photos/secret.jpg", source, 0);
        ASSERT_GE(index, 0);
        // A libzip built without AES refuses this call. The change is then discarded, which also
        // frees the handle, and the whole test is skipped, including the parts below that need no
        // encryption.
        if (zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    "password") != 0) {
            zip_discard(archive);
            GTEST_SKIP() << "this libzip writes no encrypted members";
        }
        ASSERT_EQ(zip_close(archive), 0);
    }
    // Made only after the archive is closed, because the encrypted member is not in the file
    // before that.
    const PortraitFiles files(path);
    struct Case {
        const char* link;
        const char* bytes;  // null: refused, for `why`
        const char* why;
    } cases[] = {
        {"photos/ada.jpg", "a picture", ""},
        {"C:\\My Photos\\ADA.jpg", "a picture", ""},
        {"../photos/Ada.JPG", nullptr, "the archive holds no such file"},
        {"photos/zeros.jpg", nullptr, "the file unpacks to more than it may"},
        {"photos/secret.jpg", nullptr, "the file is encrypted"},
        {"photos/none.jpg", nullptr, "the archive holds no such file"},
    };
    for (const Case& c : cases) {
        // Takes the link as the GEDCOM writes it, finds the member and unpacks it under the limit
        // of 1 MiB. The 8 MiB of zeros exceed that, and the encrypted member is refused with a
        // reason of its own, so a caller can tell a missing picture from one that cannot be read.
        const Outcome<std::string> read = files.Read(c.link, 1 << 20);
        if (c.bytes) {
            ASSERT_TRUE(read) << c.link << ": " << read.Error().Text();
            EXPECT_EQ(read.Value(), c.bytes);
        } else {
            ASSERT_FALSE(read) << c.link;
            EXPECT_EQ(read.Error().what, c.why) << c.link;
        }
    }

    // A document made of the archive remembers it beside its facts: its portraits come from
    // there, wherever the document is.
    const std::string document = folder.File("saved/family.velk");
    // The document gets a folder of its own, away from the archive. Looking for pictures beside
    // the document would find nothing, so the remembered path has to be used.
    ASSERT_EQ(::mkdir(folder.File("saved").c_str(), 0755), 0);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCli({"import", path, "-o", document}, out, err), 0) << err.str();
    const Outcome<std::unique_ptr<FactsStore>> store = OpenFactsOf(document);
    ASSERT_TRUE(store) << store.Error().Text();
    EXPECT_EQ(store.Value()->FamilyFilePath().Value(), path);
    FamilyData family;
    ASSERT_TRUE(family.LoadFile(document));
    // Adds to a family that is already loaded: the document gives the persons, and the facts give
    // the archive's path and the portrait links by person number. Ada is number 0, and Tom gets no
    // entry because he has no picture.
    ASSERT_TRUE(LearnFactsOf(*store.Value(), family));
    EXPECT_EQ(family.m_portraitsFrom, path);
    EXPECT_EQ(family.m_portraitLinks, (PortraitLinks{{0, "photos/ada.jpg"}}));
    std::ostringstream layout;
    ASSERT_EQ(RunCli({"layout", document, "--portraits"}, layout, err), 0) << err.str();
    EXPECT_NE(layout.str().find("\"portrait\":\"photos/ada.jpg\""), std::string::npos)
        << layout.str();
}

}  // namespace
