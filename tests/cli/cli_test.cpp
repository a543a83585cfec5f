/*
 * Runs the command-line tool inside the test process and compares its exit status, standard output
 * and standard error with expected text, so wording, spacing and number formats are part of what
 * is pinned. A helper feeds a list of words to RunCli with two string streams and returns the
 * three results together; the tests differ in the family files they write or take from the test
 * data, and in how much of the output they compare. Across them status 0 means the work was done,
 * 1 that a file or person stood in the way, and 2 that the words themselves were wrong.
 */
#include "cli/cli_commands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "test_files.h"

namespace {

// The fields stand in the order RunTool fills them by position. Swapping out and err would still
// compile, since both are strings, and would turn the checks round.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// The words start at the command's name, without the program's own. Each call gets fresh streams,
// so nothing printed by an earlier run can satisfy a later check.
CliRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(Cli, ListsPersonsAsJsonAndTsv) {
    TemporaryFolder folder;
    // The text declares no character set, and its second name carries the Latin-1 byte F8, a real
    // tab, quotes and a backslash. One short file thus exercises both decoding and the escaping of
    // the two output formats.
    WriteFileForTest(folder.File("f.ged"),
                     "0 @I1@ INDI\n1 NAME Rose /Smith/\n1 SEX F\n1 BIRT\n2 DATE 29 MAY 1917\n"
                     "1 FAMS @F3@\n1 FAMC @F1@\n"
                     "0 @I2@ INDI\n1 NAME J\xF8rgen \"Tab\tby\" /B\\/\n");
    // Persons are numbered from 0 in file order, so @I1@ becomes 0, while the family links keep
    // the numbers of their ids: @F3@ gives 3 and @F1@ gives 1. A missing text is a single space, a
    // missing link is 0, and the byte F8 comes out as the UTF-8 pair C3 B8.
    const CliRun json = RunTool({"persons", folder.File("f.ged"), "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out,
              "[\n"
              "{\"number\":0,\"first\":\"Rose \",\"last\":\"Smith\",\"sex\":\"F\","
              "\"birth\":\"1917/05/29\",\"death\":\" \",\"fams\":[3,0,0,0,0],\"famc\":1},\n"
              "{\"number\":1,\"first\":\"J\xC3\xB8rgen \\\"Tab\\tby\\\" \",\"last\":\"B\\\\\","
              "\"sex\":\" \",\"birth\":\" \",\"death\":\" \",\"fams\":[0,0,0,0,0],\"famc\":0}\n"
              "]\n");

    // In TSV a tab inside a name becomes a backslash and a t, and a backslash is doubled, so a
    // real tab can only part columns. Quotes stay as they are here, unlike in the JSON above.
    const CliRun tsv = RunTool({"persons", folder.File("f.ged"), "--format", "tsv"});
    EXPECT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_EQ(tsv.out,
              "number\tfirst\tlast\tsex\tbirth\tdeath\tfams\tfamc\n"
              "0\tRose \tSmith\tF\t1917/05/29\t \t3,0,0,0,0\t1\n"
              "1\tJ\xC3\xB8rgen \"Tab\\tby\" \tB\\\\\t \t \t \t0,0,0,0,0\t0\n");
}

TEST(Cli, ImportSavesADocumentThatInfoReads) {
    TemporaryFolder folder;
    const CliRun import =
        RunTool({"import", TestDataPath("small_family.ged"), "-o", folder.File("f.velk")});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_NE(import.out.find("Imported 9 persons"), std::string::npos) << import.out;
    EXPECT_NE(import.out.find("character set UTF-8"), std::string::npos) << import.out;
    // Only the document is read in this step, so the count of 9 proves that the persons reached
    // the disk. The comparison is of the whole output: a new key in this JSON has to be added here
    // too.
    const CliRun info = RunTool({"info", folder.File("f.velk")});
    EXPECT_EQ(info.out, "{\"persons\": 9, \"format\": \"velk\"}\n");
}

// royal92 names a sixth marriage of Henry VIII: import and info say it was not kept.
TEST(Cli, ImportAndInfoNameWhatTheDocumentCannotKeep) {
    TemporaryFolder folder;
    const CliRun import =
        RunTool({"import", TestDataPath("royal92.ged"), "-o", folder.File("royal.velk")});
    EXPECT_EQ(import.status, 0) << import.err;
    // The newlines at both ends of the sought text make sure the sentence is a line of its own,
    // not the tail of a longer message.
    EXPECT_NE(import.out.find("\nHenry_VIII Tudor (827): 6 marriages, the 6th is not kept.\n"),
              std::string::npos)
        << import.out;
    // This reads the GEDCOM file itself, not the document saved above, so the loss is told without
    // an import. A record has five marriage places, which is why 6 marriages leave 5 kept.
    const CliRun info = RunTool({"info", TestDataPath("royal92.ged")});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("\"marriages_not_kept\": [{\"person\": 827, \"marriages\": 6, "
                            "\"kept\": 5}], \"several_parent_families\": 0, \"notes\": "
                            "[\"Henry_VIII Tudor (827): 6 marriages, the 6th is not kept\"]}"),
              std::string::npos)
        << info.out;
}

// The wrong file given to import (a document, an empty file, a program) is refused and the
// output, an earlier good document here, stays as it was.
TEST(Cli, ImportOfAFileWithoutPersonsWritesNothing) {
    TemporaryFolder folder;
    // An assertion that stops the test, because the comparisons below mean nothing without a good
    // document to start from.
    ASSERT_EQ(
        RunTool({"import", TestDataPath("small_family.ged"), "-o", folder.File("doc.velk")}).status,
        0);
    // The bytes are taken before any wrong import runs, so a later difference can only come from
    // those runs.
    const std::string good = ReadFileForTest(folder.File("doc.velk"));
    WriteFileForTest(folder.File("empty.ged"), "");
    // The two refusals have different wording: a file with content but no individual records is
    // asked about as a possible wrong format, an empty one is said to be empty. The whole message
    // is compared, path included.
    const std::pair<std::string, std::string> wrong[] = {
        {folder.File("doc.velk"), "velkaro-cli: no individual records in \"" +
                                      folder.File("doc.velk") + "\": is it a GEDCOM file?\n"},
        {folder.File("empty.ged"), "velkaro-cli: \"" + folder.File("empty.ged") +
                                       "\" is not a GEDCOM file (it is empty): it holds no "
                                       "individual records\n"}};
    for (const auto& [input, message] : wrong) {
        // In the first round input and output are the same path. Opening the output for writing
        // before the input has been judged would empty the very file being read, and the byte
        // comparison would show it.
        const CliRun run = RunTool({"import", input, "-o", folder.File("doc.velk")});
        EXPECT_EQ(run.status, 1) << input;
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadFileForTest(folder.File("doc.velk")), good) << "the document is untouched";
    }
}

// A named pipe with no writer, given as a family file, is refused at once by every command
// that reads one, not waited on for ever.
TEST(Cli, ANamedPipeIsRefusedByEveryCommand) {
    TemporaryFolder folder;
    const std::string pipe = folder.File("pipe.ged");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. A tool that opened it plainly would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Apart from the pipe the words are well formed. A missing -o or person number would be
    // refused with status 2 before the file mattered, and the check for status 1 would fail.
    const std::vector<std::string> commands[] = {
        {"info", pipe},
        {"persons", pipe},
        {"import", pipe, "-o", folder.File("out.velk")},
        {"layout", pipe},
        {"relationship", pipe, "0", "1"},
    };
    for (const std::vector<std::string>& command : commands) {
        const CliRun run = RunTool(command);
        EXPECT_EQ(run.status, 1) << command[0];
        EXPECT_EQ(run.err, "velkaro-cli: cannot read \"" + pipe + "\": it is not a regular file\n")
            << command[0];
    }
    // The refused import must not leave an empty or partial document behind either.
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.velk")));
}

TEST(Cli, ErrorsGoToStandardErrorWithAStatus) {
    TemporaryFolder folder;
    // One byte is too short to hold the number of persons a document begins with, so reading fails
    // at byte 0 with the message expected below.
    WriteFileForTest(folder.File("bad.velk"), "\x01");
    // Only the beginning of each error is given, since usage text or the system's own reason may
    // follow. The rows that name x.ged expect status 2 although no such file is created: the words
    // are judged before a file is opened, or the answer would be status 1.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string errorStart;
    } cases[] = {
        {{}, 2, "usage:"},
        {{"frobnicate"}, 2, "velkaro-cli: unknown command \"frobnicate\""},
        {{"info"}, 2, "velkaro-cli info: needs exactly one file"},
        {{"import", "x.ged"}, 2, "velkaro-cli import: needs an input file and -o OUTPUT"},
        {{"persons", "x.ged", "--format", "xml"}, 2, "velkaro-cli persons: needs a file"},
        {{"info", folder.File("none.ged")},
         1,
         "velkaro-cli: cannot open \"" + folder.File("none.ged") + "\": No such file"},
        {{"info", folder.File("bad.velk")},
         1,
         "velkaro-cli: \"" + folder.File("bad.velk") +
             "\" is not a readable Velkaro document: byte 0: the file ends inside the number of "
             "persons"},
        {{"import", TestDataPath("small_family.ged"), "-o", folder.File("no/such/f.velk")},
         1,
         "velkaro-cli: cannot save"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // A backward search starting at position 0 can match only there, so the result is 0
        // exactly when the error begins with the expected text. The same idiom serves the later
        // tests.
        EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace

namespace {

// relationship: the sentence, the common ancestors and the path, as text or JSON.
TEST(CliRelationship, TellsHowTwoPersonsAreRelated) {
    // The macro has to be a string literal set by the build, because it is joined to the file name
    // at compile time.
    const std::string family = VELKARO_TEST_DATA "/graph_family.ged";
    // Hugo climbs three steps (11, 4, 0) to Per, and two steps (6, 18) lead down to Axel. The
    // shorter side, 2, less 1 gives first cousin, and the difference of 1 gives once removed. The
    // path prints the same five steps.
    const CliRun text = RunTool({"relationship", family, "15", "18"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "Hugo Holm is the first cousin once removed of Axel Holm; common ancestors: Per "
              "Holm and Anna Sjö.\n"
              "Common ancestors:\n  0 Per Holm\n  1 Anna Sjö\n"
              "Path:\n  15 Hugo Holm\n  parent 11 Emil Holm\n  parent 4 Johan Holm\n"
              "  parent 0 Per Holm\n  child 6 Olof Holm\n  child 18 Axel Holm\n");
    // Elsa (16) climbs by 11 and 4 to 0 and goes down to 6, her grandfather's brother, whose wife
    // is Stina (17). The last step is a marriage, so there is no common ancestor to list, and up
    // and down stay 0 although the path has five steps.
    const CliRun json = RunTool({"relationship", family, "16", "17", "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out,
              "{\"a\": 16, \"b\": 17, \"kind\": \"marriage\", \"relationship\": \"grandniece of "
              "the husband\", \"sentence\": \"Elsa Holm is the grandniece of the husband of Stina "
              "Ny\", \"up\": 0, \"down\": 0, \"common_ancestors\": [], \"path\": [{\"person\": 16, "
              "\"link\": \"start\"}, {\"person\": 11, \"link\": \"parent\"}, {\"person\": 4, "
              "\"link\": \"parent\"}, {\"person\": 0, \"link\": \"parent\"}, {\"person\": 6, "
              "\"link\": \"child\"}, {\"person\": 17, \"link\": \"spouse\"}]}\n");
    // A well-formed number that names nobody can be found out only by reading the file, hence
    // status 1. A missing number, one that is not a number and an unknown format are faults of the
    // words, hence 2.
    EXPECT_EQ(RunTool({"relationship", family, "15", "20"}).status, 1) << "no person 20";
    EXPECT_EQ(RunTool({"relationship", family, "15"}).status, 2);
    EXPECT_EQ(RunTool({"relationship", family, "15", "x"}).status, 2);
    EXPECT_EQ(RunTool({"relationship", family, "1", "2", "--format", "xml"}).status, 2);
}

// --lang changes the sentence and the relationship's name, nothing else a script reads.
TEST(CliRelationship, TellsTheSentenceInAnotherLanguage) {
    const std::string family = VELKARO_TEST_DATA "/graph_family.ged";
    const CliRun german = RunTool({"relationship", family, "15", "18", "--lang", "de"});
    EXPECT_EQ(german.status, 0) << german.err;
    // Only the first line is compared with German text, as the headings after it stay English; the
    // next check looks for one of them.
    EXPECT_EQ(german.out.substr(0, german.out.find('\n')),
              "Hugo Holm ist der Cousin 1. Grades (eine Generation versetzt) von Axel Holm; "
              "gemeinsame Vorfahren: Per Holm und Anna Sjö.");
    EXPECT_NE(german.out.find("Common ancestors:\n  0 Per Holm"), std::string::npos);
    // With JSON the key stays in English and only its value is translated, so a script can look it
    // up whatever the language.
    const CliRun spanish =
        RunTool({"relationship", family, "16", "17", "--format", "json", "--lang", "es"});
    EXPECT_NE(spanish.out.find("\"relationship\": \"sobrina nieta del esposo\""), std::string::npos)
        << spanish.out;
    const CliRun french = RunTool({"relationship", family, "16", "17", "--lang", "fr"});
    EXPECT_EQ(french.out.substr(0, french.out.find('\n')),
              "Elsa Holm est la petite-nièce du mari de Stina Ny.");
    // The codes are matched exactly: a region suffix, capitals and an empty value are refused like
    // an unknown language, with no falling back to English.
    for (const char* wrong : {"nl", "de_DE", "", "DE"}) {
        const CliRun refused = RunTool({"relationship", family, "1", "2", "--lang", wrong});
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_NE(refused.err.find("--lang is en, de, fr or es"), std::string::npos) << wrong;
    }
}

// The parent families of the file's facts: Ada was born to Rob and Una, adopted by Tom, the
// last family she names (the one the record keeps); from the GEDCOM file and from a document
// saved with its facts alike.
TEST(CliRelationship, GoesThroughBirthAndAdoptiveFamiliesAlike) {
    TemporaryFolder folder;
    const std::string file = folder.File("adopted.ged");
    // Ada is person 0, Tom 1, Rob 2 and Una 3. Her birth family @F2@ is named first and the
    // adoptive @F1@ last, so a reader that knew only the last link would lose Rob and Una.
    WriteFileForTest(file,
                     "0 HEAD\n1 CHAR UTF-8\n"
                     "0 @I1@ INDI\n1 NAME Ada /Lee/\n1 SEX F\n1 FAMC @F2@\n2 PEDI birth\n"
                     "1 FAMC @F1@\n2 PEDI adopted\n"
                     "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 SEX M\n1 FAMS @F1@\n"
                     "0 @I3@ INDI\n1 NAME Rob /Ray/\n1 SEX M\n1 FAMS @F2@\n"
                     "0 @I4@ INDI\n1 NAME Una /Ray/\n1 SEX F\n1 FAMS @F2@\n"
                     "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"
                     "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I1@\n0 TRLR\n");
    const std::string document = folder.File("adopted.velk");
    // The import also leaves the facts file beside the document, under the document's name with
    // .facts added. The loop below needs it to tell adoption from birth.
    ASSERT_EQ(RunTool({"import", file, "-o", document}).status, 0);
    for (const std::string& path : {file, document}) {
        SCOPED_TRACE(path);
        // An adoptive link is reported as a tie, not as descent, so up and down are 0 and no
        // common ancestor is listed. The step itself carries the kind of tie.
        const CliRun adoptive = RunTool({"relationship", path, "1", "0", "--format", "json"});
        EXPECT_EQ(adoptive.status, 0) << adoptive.err;
        EXPECT_EQ(adoptive.out,
                  "{\"a\": 1, \"b\": 0, \"kind\": \"tie\", \"relationship\": \"adoptive father\", "
                  "\"sentence\": \"Tom Lee is the adoptive father of Ada Lee\", \"up\": 0, "
                  "\"down\": 0, \"common_ancestors\": [], \"path\": [{\"person\": 1, \"link\": "
                  "\"start\"}, {\"person\": 0, \"link\": \"child\", \"tie\": \"adopted\"}]}\n");
        // Rob belongs to the family that the record does not keep, so this answer can come only
        // from the facts.
        const CliRun birth = RunTool({"relationship", path, "2", "0", "--lang", "de"});
        EXPECT_EQ(birth.out.substr(0, birth.out.find('\n')), "Rob Ray ist der Vater von Ada Lee.");
    }
    // Asked from the child's side, the same link is printed as a step up to an adopted parent.
    const CliRun text = RunTool({"relationship", file, "0", "1"});
    EXPECT_NE(text.out.find("Path:\n  0 Ada Lee\n  adopted parent 1 Tom Lee\n"), std::string::npos)
        << text.out;
    // A document whose facts file went: the record alone, where Tom is Ada's father.
    std::filesystem::remove(document + ".facts");
    // The sentence with its full stop and newline is 34 characters long, so this compares the
    // whole first line. Without the facts the answer is plain father: the record holds the link
    // but not its kind.
    EXPECT_EQ(RunTool({"relationship", document, "1", "0"}).out.substr(0, 34),
              "Tom Lee is the father of Ada Lee.\n");
}

// What a file tells of a person, beyond the record: the facts in date order, the families,
// the parent families with their pedigree; a family-only link fills the empty place.
TEST(CliPerson, PrintsTheFileFactsOfOnePerson) {
    TemporaryFolder folder;
    const std::string file = folder.File("facts.ged");
    // The death is written before the birth, the title has no date, and Tom has no FAMS line of
    // his own. These set up the sorting and the filling of links checked below.
    WriteFileForTest(file,
                     "0 HEAD\n1 CHAR UTF-8\n"
                     "0 @I1@ INDI\n1 NAME Ada /Lee/\n1 SEX F\n1 FAMC @F1@\n2 PEDI adopted\n"
                     "1 DEAT\n2 DATE 3 MAR 1890\n2 PLAC Leeds\n1 BIRT\n2 DATE 4 MAR 1850\n"
                     "1 TITL Weaver of York\n1 NOTE Kept a diary.\n"
                     "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 SEX M\n"
                     "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n1 MARR\n2 DATE 1849\n0 TRLR\n");
    const CliRun text = RunTool({"person", file, "0"});
    EXPECT_EQ(text.status, 0) << text.err;
    // The birth comes first although the file has it second, and the undated title follows the
    // dated facts. From 4 March 1850 to 3 March 1890 is one day short of forty years, hence aged
    // 39. The family names no wife, so the second parent is a question mark.
    EXPECT_EQ(text.out,
              "Ada Lee (0), F\n"
              "Name: Ada /Lee/\n"
              "  Birth, 4 MAR 1850\n"
              "  Death, 3 MAR 1890, Leeds, aged 39\n"
              "  Title, Weaver of York\n"
              "Parents (family 1, ADOPTED): Tom Lee (1) and ?\n"
              "Note: Kept a diary.\n");
    const CliRun json = RunTool({"person", file, "1", "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.err;
    // Tom's own record names no family, so this entry is built from the family record's HUSB line.
    // The absent wife is null rather than a made-up number.
    EXPECT_NE(json.out.find("\"families\": [\n  {\"family\": 1, \"spouse\": null, \"events\": "
                            "[{\"tag\": \"MARR\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"children\": [0]"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"facts_known\": true"), std::string::npos);
    // The person list's records take the links only the family records state, as the
    // windows do once the facts are read: Tom is the family's husband.
    const CliRun persons = RunTool({"persons", file, "--format", "tsv"});
    EXPECT_NE(persons.out.find("1\tTom \tLee\tM\t \t \t1,0,0,0,0\t0\n"), std::string::npos)
        << persons.out;
}

TEST(CliLayout, DescendantsOfTheSampleFamilyAsJson) {
    // Leaving the surname out of the labels gives a single space for it in each person, not a
    // missing key, so the shape of the JSON does not depend on the options.
    const CliRun run = RunTool({"layout", TestDataPath("small_family.ged"), "--start", "2",
                                "--type", "descendant", "--labels", "first,birth", "--below", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A couple shares x and y and differs in z; children stand one lower in y. The C row ties Nils
    // to his mother at z 1, and the S row ties Ingrid to Nils, so only the first child is joined
    // to a parent directly. A birth known to the month keeps its last slash: 1909/05/.
    EXPECT_EQ(run.out,
              "{\"persons\":[\n"
              "{\"x\":0,\"y\":0,\"z\":0,\"sex\":\"M\",\"first\":\"Karl Arthur \",\"last\":\" \","
              "\"dates\":\"b. 1907/07/05\"},\n"
              "{\"x\":0,\"y\":0,\"z\":1,\"sex\":\"F\",\"first\":\"Sofia \",\"last\":\" \","
              "\"dates\":\"b. 1909/05/\"},\n"
              "{\"x\":0,\"y\":-1,\"z\":0,\"sex\":\"M\",\"first\":\"Nils \",\"last\":\" \","
              "\"dates\":\"b. 1935/02/14\"},\n"
              "{\"x\":1,\"y\":-1,\"z\":0,\"sex\":\"F\",\"first\":\"Ingrid \",\"last\":\" \","
              "\"dates\":\"b. 1938/10/02\"}],\n"
              "\"relationships\":[\n"
              "{\"kind\":\"M\",\"x1\":0,\"y1\":0,\"z1\":1,\"x2\":0,\"y2\":0,\"z2\":0},\n"
              "{\"kind\":\"C\",\"x1\":0,\"y1\":-1,\"z1\":0,\"x2\":0,\"y2\":0,\"z2\":1},\n"
              "{\"kind\":\"S\",\"x1\":1,\"y1\":-1,\"z1\":0,\"x2\":0,\"y2\":-1,\"z2\":0}]}\n");
}

TEST(CliLayout, DefaultsAndStartNumbers) {
    // Defaults: half-turned ancestors, paternal, one generation; no --start is person 0.
    const CliRun run = RunTool({"layout", TestDataPath("small_family.ged"), "--format", "tsv"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The two tables follow each other, each with its own heading row. The second heading is
    // printed even when, as here, one person alone has no relationships.
    EXPECT_EQ(run.out,
              "record\tx\ty\tz\tsex\tfirst\tlast\tdates\n"
              "person\t0\t0\t0\tM\tArthur \tLindqvist\tb. 1880/03/12 d. 1951/11/03\n"
              "record\tkind\tx1\ty1\tz1\tx2\ty2\tz2\n");
    // A number that names nobody.
    for (const char* start : {"9", "2147483647"}) {
        // 9 is the first number past the last person, and 2147483647 is the largest signed 32-bit
        // value, so both the near edge and the far end of the range get the same plain message.
        const CliRun none = RunTool({"layout", TestDataPath("small_family.ged"), "--start", start});
        EXPECT_EQ(none.status, 1);
        EXPECT_EQ(none.err, "velkaro-cli layout: no person " + std::string(start) +
                                " (the file holds persons 0 to 8)\n");
        EXPECT_EQ(none.out, "");
    }
}

TEST(CliLayout, CutGraphsWarnAndBadOptionsFail) {
    // Reaching the limit is not a failure: the status stays 0, and the warning goes to standard
    // error so that it cannot mix with the JSON on standard output.
    const CliRun cut = RunTool({"layout", TestDataPath("small_family.ged"), "--start", "0",
                                "--type", "bloodline", "--max-persons", "3"});
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.err, "velkaro-cli layout: warning: the graph was cut at 3 placed persons\n");
    // The file f.ged is never created, so status 2 also shows that the options are checked before
    // it is opened. 1000 is just past the greatest number of generations taken, 999.
    const std::vector<std::string> bad[] = {
        {"layout"},
        {"layout", "f.ged", "--above", "1000"},
        {"layout", "f.ged", "--below", "-1"},
        {"layout", "f.ged", "--type", "tree"},
        {"layout", "f.ged", "--pedigree", "both"},
        {"layout", "f.ged", "--labels", "first,age"},
        {"layout", "f.ged", "--start", "x"},
        {"layout", "f.ged", "--start"},
        {"layout", "f.ged", "--colour", "red"},
    };
    for (const auto& args : bad) {
        const CliRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.err.rfind("velkaro-cli layout: ", 0), 0u) << run.err;
    }
}

// A Latin-1 file's names reach the loop warning as UTF-8, as they reach every other output.
TEST(CliLayout, TheLoopWarningNamesThePersonInUtf8) {
    const TemporaryFolder folder;
    const std::string file = folder.File("loop_latin1.ged");
    // José and Eva are both the parents and the children of family 1, so climbing from either
    // leads straight back. E9 and F1 are the Latin-1 bytes of the accented letters in the names.
    WriteFileForTest(file,
                     "0 HEAD\n1 CHAR ANSI\n"
                     "0 @I1@ INDI\n1 NAME Jos\xE9 /Mu\xF1oz/\n1 SEX M\n1 FAMS @F1@\n1 FAMC @F1@\n"
                     "0 @I2@ INDI\n1 NAME Eva /Mu\xF1oz/\n1 SEX F\n1 FAMS @F1@\n1 FAMC @F1@\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I1@\n1 CHIL @I2@\n0 TRLR\n");
    const CliRun run =
        RunTool({"layout", file, "--start", "0", "--type", "ancestor", "--above", "5"});
    EXPECT_EQ(run.status, 0) << run.err;
    // E9 must arrive as C3 A9 and F1 as C3 B1. The raw bytes in the message would not be valid
    // UTF-8.
    EXPECT_NE(run.err.find("loop: Jos\xC3\xA9 Mu\xC3\xB1oz (0) is their own ancestor"),
              std::string::npos)
        << run.err;
}

// Every command reads its words one way: --help prints its usage, an unknown option, an
// option without its value and a wrong number are refused with status 2 before any file is
// read. (Empty where a command has no such option.)
// Scripts rely on the command line: what it cannot do it refuses, saying why, before any work.
TEST(Cli, RefusesWhatItCannotDo) {
    const std::string family = TestDataPath("small_family.ged");  // persons 0 to 8
    // The error is compared as a beginning: a row ending in a newline fixes the whole first line,
    // while one without it lets more text follow on the same line.
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string error;
    } cases[] = {
        {{"render", family, "-o", "x.png", "--select", "500"},
         1,
         "velkaro-cli render: no person 500 to select (the file holds persons 0 to 8)\n"},
        {{"publish", family, "-o", "x.html", "--select", "9"},
         1,
         "velkaro-cli publish: no person 9 to select (the file holds persons 0 to 8)\n"},
        {{"render", family, "-o", "x.tif"},
         2,
         "velkaro-cli render: cannot write \"x.tif\": a picture is written as PNG (.png), "
         "JPEG (.jpg, .jpeg) or WebP (.webp)\n"},
        {{"render", family, "--hide-living", "maybe", "-o", "x.png"},
         2,
         "velkaro-cli render: --hide-living takes no value\n"},
        {{"publish", family, "--show-living=yes", "-o", "x.html"},
         2,
         "velkaro-cli publish: --show-living takes no value\n"},
        {{"layout", family, "--above=x"}, 2, "velkaro-cli layout: --above takes a whole number"},
        {{"layout", family, "other.ged"}, 2, "velkaro-cli layout: more than one file\n"},
        {{"render", family, "--lang", "nl", "-o", "x.png"},
         2,
         "velkaro-cli render: --lang is en, de, fr or es\n"},
        {{"publish", family, "--readable-dates=1", "-o", "x.html"},
         2,
         "velkaro-cli publish: --readable-dates takes no value\n"},
        {{"person", family, "9"},
         1,
         "velkaro-cli person: no person 9 in \"" + family + "\" (9 persons, numbered from 0)\n"},
        {{"person", family, "1", "--format", "tsv"},
         2,
         "velkaro-cli person: --format is json or text\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunTool(c.words);
        // The failure message prints the third word, so a row added to the table needs at least
        // three.
        EXPECT_EQ(run.status, c.status) << c.words[0] << " " << c.words[2];
        EXPECT_EQ(run.err.rfind(c.error, 0), 0u) << run.err;
    }
    // "--above=1" is "--above 1".
    const CliRun joined = RunTool({"layout", family, "--above=1", "--format", "tsv"});
    // Two runs are compared with each other instead of with fixed text, so this holds the two
    // spellings together however the layout output changes.
    EXPECT_EQ(joined.out, RunTool({"layout", family, "--above", "1", "--format", "tsv"}).out);
    EXPECT_EQ(joined.status, 0) << joined.err;
    // The date line in the language asked, readable when asked.
    const CliRun german = RunTool(
        {"layout", family, "--lang", "de", "--readable-dates", "--format", "tsv", "--start", "0"});
    EXPECT_NE(german.out.find("\tgeb. "), std::string::npos) << german.out;
    // The tab matters, since the German "geb. " itself ends in "b. ". With the tab the search
    // finds only an English date at the start of its column.
    EXPECT_EQ(german.out.find("\tb. "), std::string::npos) << german.out;
}

TEST(Cli, EveryCommandTakesHelpAndRefusesWrongArguments) {
    struct Case {
        std::string command;
        std::vector<std::string> missingValue;  // the words, and the error that follows
        std::string missingError;
        std::vector<std::string> badNumber;
        std::string badNumberError;
    };
    // The words leave out the command, which is put in front when they are run. No file f.ged is
    // made, so an answer here cannot depend on reading one.
    const Case cases[] = {
        {"import", {"f.ged", "-o"}, "\"-o\" needs a value", {}, ""},
        {"info", {}, "", {}, ""},
        {"persons", {"f.ged", "--format"}, "\"--format\" needs a value", {}, ""},
        {"layout",
         {"f.ged", "--above"},
         "\"--above\" needs a value",
         {"f.ged", "--above", "x"},
         "--above takes a whole number from 0 to 999"},
        {"render",
         {"f.ged", "-o", "f.png", "--size"},
         "\"--size\" needs a value",
         {"f.ged", "-o", "f.png", "--size", "10x10"},
         "--size is WIDTHxHEIGHT, each from 16 to 8192"},
        {"relationship",
         {"f.ged", "1", "2", "--format"},
         "\"--format\" needs a value",
         {"f.ged", "1", "x"},
         "\"x\" is not a person's number"},
        {"person",
         {"f.ged", "1", "--format"},
         "\"--format\" needs a value",
         {"f.ged", "x"},
         "\"x\" is not a person's number"},
    };
    for (const Case& c : cases) {
        const std::string prefix = "velkaro-cli " + c.command + ": ";
        // The words are taken by value, so inserting the command changes a copy and leaves the
        // table row as it was for the next use.
        const auto withCommand = [&](std::vector<std::string> words) {
            words.insert(words.begin(), c.command);
            return words;
        };
        for (const char* help : {"--help", "-h"}) {
            // Help is asked for after a file name that leads nowhere, and must still win with
            // status 0 and nothing on standard error.
            const CliRun run = RunTool(withCommand({"f.ged", help}));
            EXPECT_EQ(run.status, 0) << c.command << " " << help << ": " << run.err;
            EXPECT_EQ(run.out.rfind("usage: velkaro-cli " + c.command, 0), 0u) << run.out;
            EXPECT_EQ(run.err, "");
        }
        const CliRun unknown = RunTool(withCommand({"f.ged", "--bogus"}));
        EXPECT_EQ(unknown.status, 2) << c.command;
        EXPECT_EQ(unknown.err.rfind(prefix + "unknown option \"--bogus\"\nusage: ", 0), 0u)
            << unknown.err;
        // The word after an unknown option must not change the answer, for instance by being taken
        // for a second file. The error has to be the same text as without it.
        const CliRun unknownWithValue = RunTool(withCommand({"f.ged", "--bogus", "3"}));
        EXPECT_EQ(unknownWithValue.err, unknown.err) << c.command;
        if (!c.missingValue.empty()) {
            const CliRun run = RunTool(withCommand(c.missingValue));
            EXPECT_EQ(run.status, 2) << c.command;
            EXPECT_EQ(run.err.rfind(prefix + c.missingError + "\n", 0), 0u) << run.err;
        }
        // The newline added to the expected error fixes where the message ends, so the stated
        // range or form, such as 0 to 999 or 16 to 8192, has to match in full.
        if (!c.badNumber.empty()) {
            const CliRun run = RunTool(withCommand(c.badNumber));
            EXPECT_EQ(run.status, 2) << c.command;
            EXPECT_EQ(run.err.rfind(prefix + c.badNumberError + "\n", 0), 0u) << run.err;
        }
    }
}

}  // namespace
