// Publishing a graph as a web page: who counts as living, what the page's data holds and that
// the page's viewer lays out the same graph from it, and how the page is put together.
#include <gtest/gtest.h>

#include <zlib.h>

#include "family/gedcom_import.h"
#include "layout/graph_layout.h"
#include "publish/living_persons.h"
#include "publish/published_graph.h"
#include "publish/web_page.h"
#include "test_files.h"

namespace {

PersonArray Import(const std::string& gedcom) {
    PersonArray persons;
    GedcomImportSummary summary;
    ImportGedcom(gedcom, persons, summary);
    return persons;
}

PersonArray Royal92() {
    PersonArray persons;
    GedcomImportSummary summary;
    std::string error;
    EXPECT_TRUE(ImportGedcomFile(TestDataPath("royal92.ged"), persons, summary, error)) << error;
    return persons;
}

C3DFilterDialogValue Settings(const PersonArray& persons, int type, std::int32_t start, int above,
                              int below) {
    C3DFilterDialogValue settings;
    settings.m_nGraphType = type;
    settings.m_nGenerationsAbove = above;
    settings.m_nGenerationsBelow = below;
    const CPerson& person = persons[static_cast<std::size_t>(start)];
    settings.m_strStartPerson = StartPersonEntry(person.m_lastName, person.m_firstName, start);
    return settings;
}

TEST(StoredDates, ReadAsTheImportWritesThem) {
    struct Case {
        const char* text;
        bool read;
        int year, month, day;
    } cases[] = {
        {"1917/05/29", true, 1917, 5, 29},
        {"1960//", true, 1960, 12, 31},      // a year alone: its last day
        {"1904/02/", true, 1904, 2, 29},     // a leap year's February
        {"1900/02/", true, 1900, 2, 28},     // not a leap year
        {"1917/13/01", true, 1917, 12, 31},  // a month that is none counts as unknown
        {" ", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"ABT 1900", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CalendarDate date;
        EXPECT_EQ(ReadStoredDate(c.text, date), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(date.year, c.year) << c.text;
            EXPECT_EQ(date.month, c.month) << c.text;
            EXPECT_EQ(date.day, c.day) << c.text;
        }
    }
}

// A family seen on 18 December 2026: who counts as living.
TEST(LivingPersons, FollowTheHundredAndSeventyFiveYearRules) {
    const PersonArray persons = Import(R"(0 @I1@ INDI
1 NAME Born /Hundred-One/
1 BIRT
2 DATE 17 DEC 1926
1 FAMS @F1@
0 @I2@ INDI
1 NAME Born /Ninety-Nine/
1 BIRT
2 DATE 19 DEC 1926
0 @I3@ INDI
1 NAME Born /Recently-Died/
1 BIRT
2 DATE 1980
1 DEAT
2 DATE 2020
0 @I4@ INDI
1 NAME Undated /Parent/
1 FAMS @F2@
0 @I5@ INDI
1 NAME Undated /Old-Parent/
1 FAMS @F1@
0 @I6@ INDI
1 NAME Child /Seventy-Four/
1 BIRT
2 DATE 1952
1 FAMC @F2@
0 @I7@ INDI
1 NAME Child /Of-1926/
1 BIRT
2 DATE 1 JAN 1940
1 FAMC @F1@
0 @I8@ INDI
1 NAME Nothing /Known/
0 @I9@ INDI
1 NAME Year /Only/
1 BIRT
2 DATE 1926
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I5@
1 CHIL @I7@
0 @F2@ FAM
1 HUSB @I4@
1 CHIL @I6@
)");
    ASSERT_EQ(persons.size(), 9u);
    const std::vector<bool> living = LivingPersons(persons, {2026, 12, 18});
    const std::vector<bool> expected = {
        false,  // born 101 years ago, a day over
        true,   // born a day less than 100 years ago
        false,  // died
        true,   // no birth date, a child born 74 years ago
        false,  // no birth date, a child born 86 years ago
        true,   // born 74 years ago
        true,   // born 86 years ago, no death date
        false,  // nothing known: nothing to hide
        true,   // "1926" may be 31 December 1926
    };
    EXPECT_EQ(living, expected);

    PersonArray hidden = persons;
    EXPECT_EQ(HideLivingPersons(hidden, {2026, 12, 18}), 5u);
    EXPECT_EQ(hidden[1].m_firstName, kLivingName);
    EXPECT_EQ(hidden[1].m_lastName, "");
    EXPECT_EQ(hidden[1].m_birthDate, " ");
    EXPECT_EQ(hidden[0].m_lastName, persons[0].m_lastName);
    // The families stay: the graph keeps its shape.
    EXPECT_EQ(hidden[5].m_childFamily, persons[5].m_childFamily);
}

TEST(PublishedGraph, ReadsBackWhatItWrote) {
    PublishedGraph page;
    page.persons =
        Import("0 @I1@ INDI\n1 NAME Ann /Ash/\n1 SEX F\n0 @I2@ INDI\n1 NAME Bo /Birch/\n");
    page.settings = Settings(page.persons, 3, 1, 4, 2);
    page.settings.m_fDistanceX = 1.25f;
    page.settings.m_nBackground = 1;
    page.relationship = std::pair{1, 0};
    page.pose = PagePose{};
    page.pose->camera[12] = -3.5f;
    page.pose->tree[5] = 0.1f;
    page.selectedPerson = 1;
    page.maxPersons = 500;
    PublishedGraph read;
    std::string error;
    ASSERT_TRUE(ReadPublishedGraph(WritePublishedGraph(page), read, error)) << error;
    EXPECT_EQ(read.persons, page.persons);
    EXPECT_EQ(read.settings.m_nGraphType, 3);
    EXPECT_EQ(read.settings.m_nGenerationsAbove, 4);
    EXPECT_EQ(read.settings.m_fDistanceX, 1.25f);
    EXPECT_EQ(read.settings.m_nBackground, 1);
    EXPECT_EQ(StartPersonNumber(read.settings.m_strStartPerson), 1);
    EXPECT_EQ(read.relationship, page.relationship);
    ASSERT_TRUE(read.pose);
    EXPECT_EQ(read.pose->camera, page.pose->camera);
    EXPECT_EQ(read.pose->tree, page.pose->tree);
    EXPECT_EQ(read.selectedPerson, 1);
    EXPECT_EQ(read.maxPersons, 500u);
}

TEST(PublishedGraph, RefusesDamagedData) {
    PublishedGraph page;
    page.persons = Import("0 @I1@ INDI\n1 NAME Ann /Ash/\n");
    page.settings = Settings(page.persons, 1, 0, 2, 0);
    const std::string good = WritePublishedGraph(page);
    const std::string damaged[] = {
        "",
        "velkaro-page 2\n",
        good.substr(0, good.size() - 1),              // the family cut short
        good + "x",                                   // bytes after the family
        "velkaro-page 1\nstart 5\nfamily 0\n",        // no such person
        "velkaro-page 1\noption 999 00000000\n",      // no such option
        "velkaro-page 1\noption 0 7fc00000\n",        // not a number
        "velkaro-page 1\npose 1 2 3\n",               // a short pose
        "velkaro-page 1\nview sideways\nfamily 0\n",  // no such view
        "velkaro-page 1\nstart 0\n",                  // no family
        "velkaro-page 1\n\nfamily 0\n",               // an empty line
    };
    for (const std::string& bytes : damaged) {
        PublishedGraph read;
        std::string error;
        EXPECT_FALSE(ReadPublishedGraph(bytes, read, error)) << bytes.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

// The page holds the graph's persons, their ancestors and the spouses of those, and its
// viewer lays out the same graph from them: on royal92, where cousins marry, for each type.
TEST(PagePersons, LayOutTheSameGraphWithFewerPersons) {
    const PersonArray persons = Royal92();
    struct Case {
        int type, above, below;
        bool eachOnce;
    } cases[] = {
        {0, 4, 0, false}, {1, 5, 0, false}, {2, 0, 3, false}, {3, 2, 2, false}, {3, 3, 3, true}};
    for (const Case& c : cases) {
        PublishedGraph page;
        page.settings = Settings(persons, c.type, 0, c.above, c.below);  // Victoria
        page.settings.m_bEachPersonOnce = c.eachOnce;
        page.persons = persons;
        page.selectedPerson = 1;  // Albert, Victoria's husband
        const Graph graph = LayOutPublished(page);
        ASSERT_FALSE(graph.persons.empty());
        EXPECT_TRUE(ChoosePagePersons(persons, graph, page)) << "type " << c.type;
        EXPECT_LT(page.persons.size(), persons.size() / 2) << "type " << c.type;
        // Read back as the viewer reads it, the graph is the same but for the numbers.
        PublishedGraph read;
        std::string error;
        ASSERT_TRUE(ReadPublishedGraph(WritePublishedGraph(page), read, error)) << error;
        ASSERT_TRUE(read.selectedPerson);
        EXPECT_EQ(read.persons[static_cast<std::size_t>(*read.selectedPerson)].m_firstName,
                  persons[1].m_firstName);
        const Graph shown = LayOutPublished(read);
        ASSERT_EQ(shown.persons.size(), graph.persons.size()) << "type " << c.type;
        EXPECT_EQ(shown.relationships, graph.relationships) << "type " << c.type;
        for (std::size_t i = 0; i < graph.persons.size(); ++i) {
            EXPECT_EQ(shown.persons[i].m_strFirstName, graph.persons[i].m_strFirstName);
            EXPECT_EQ(shown.persons[i].m_x, graph.persons[i].m_x);
            EXPECT_EQ(shown.persons[i].m_z, graph.persons[i].m_z);
        }
    }
}

TEST(WebPage, PutsTheGraphInTheTemplateOnce) {
    WebViewerFiles files;
    files.page =
        "<title>@VELKARO_TITLE@</title><p>@VELKARO_VERSION@ @other@"
        "<script>@VELKARO_DATA@</script><script>@VELKARO_MODULE@</script>"
        "<script>@VELKARO_VIEWER@</script>";
    files.module = "var m = 1;";
    files.viewer = "var v = '@VELKARO_DATA@';";  // never replaced: it is put in, not read
    PublishRequest request;
    const PersonArray persons = Import("0 @I1@ INDI\n1 NAME Ann /Ash/\n1 SEX F\n");
    request.settings = Settings(persons, 1, 0, 1, 0);
    request.title = "<script>alert('@VELKARO_DATA@')</script> & Co";
    request.version = "9.9";
    std::string html;
    PublishReport report;
    std::string error;
    ASSERT_TRUE(MakeWebPage(persons, request, files, html, report, error)) << error;
    EXPECT_NE(html.find("<title>&lt;script&gt;alert(&#39;@VELKARO_DATA@&#39;)&lt;/script&gt; &amp; "
                        "Co</title>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<p>9.9 @other@"), std::string::npos);
    EXPECT_NE(html.find("var v = '@VELKARO_DATA@';"), std::string::npos);
    EXPECT_EQ(report.cards, 1u);
    // The data: base64 of the zlib-packed page data, which reads back.
    const std::size_t start = html.find("<script>") + 8;
    const std::string data = html.substr(start, html.find("</script>", start) - start);
    EXPECT_EQ(data.size() % 4, 0u);
    EXPECT_EQ(
        data.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);

    // A viewer script that would end its element early is refused.
    files.viewer = "x = '</SCRIPT>';";
    EXPECT_FALSE(MakeWebPage(persons, request, files, html, report, error));
}

TEST(WebPage, Base64AsTheStandardWritesIt) {
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foo"), "Zm9v");
    EXPECT_EQ(Base64("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

}  // namespace
