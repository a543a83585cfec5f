// Publishing a graph as a web page: who counts as living, what the page's data holds and that
// the page's viewer lays out the same graph from it, and how the page is put together.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <optional>

#include "family/gedcom_facts.h"
#include "family/gedcom_import.h"
#include "family/person_name.h"
#include "kinship/graph_request.h"
#include "kinship/relationship_name.h"
#include "layout/graph_layout.h"
#include "outcome_testing.h"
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
    EXPECT_TRUE(Succeeded(ImportGedcomFile(TestDataPath("royal92.ged"), persons, summary), error))
        << error;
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

// The latest day each date may mean: who may be living rests on it, so every reading errs
// late.
TEST(LatestDays, OfDatesAsWrittenAndAsStored) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> latest;
    } written[] = {
        {"17 DEC 1926", CalendarDate{1926, 12, 17}},
        {"DEC 1926", CalendarDate{1926, 12, 31}},
        {"1926", CalendarDate{1926, 12, 31}},
        {"feb 1904", CalendarDate{1904, 2, 29}},  // a leap year's February, any case
        {"ABT 1900", CalendarDate{1910, 12, 31}},
        {"EST 3 MAR 1900", CalendarDate{1910, 3, 3}},
        {"BEF 1900", CalendarDate{1900, 12, 31}},
        {"BET 1890 AND 1900", CalendarDate{1900, 12, 31}},
        {"FROM 1890 TO MAY 1900", CalendarDate{1900, 5, 31}},
        {"TO 1900", CalendarDate{1900, 12, 31}},
        {"INT 1900 (about then)", CalendarDate{1900, 12, 31}},
        {"@#DJULIAN@ 10 FEB 1700", CalendarDate{1700, 3, 31}},  // up to 13 days behind
        {"@#DGREGORIAN@ 1700", CalendarDate{1700, 12, 31}},
        {"1699/00", CalendarDate{1700, 12, 31}},  // a year of two reckonings
        {"44 B.C.", CalendarDate{1, 1, 1}},
        {"AFT 1900", std::nullopt},  // no latest day
        {"FROM 1900", std::nullopt},
        {"@#DHEBREW@ 5660", std::nullopt},
        {"(the year of the flood)", std::nullopt},
        {"32 DEC 1900", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : written) {
        EXPECT_EQ(LatestDayOfGedcomDate(c.text), c.latest) << c.text;
    }
    const Case stored[] = {
        {"1917/05/29", CalendarDate{1917, 5, 29}},
        {"1960//", CalendarDate{1960, 12, 31}},
        {"1900/02/", CalendarDate{1900, 2, 28}},
        {"1917/13/01", CalendarDate{1917, 12, 31}},  // a month that is none: the year
        {"1880/ABT/", CalendarDate{1890, 12, 31}},   // as the import writes "ABT 1880"
        {"1910/AND/190", CalendarDate{1910, 12, 31}},
        {"1900/AFT/", std::nullopt},
        {"1900/FRO/", std::nullopt},
        {" ", std::nullopt},
    };
    for (const Case& c : stored) {
        EXPECT_EQ(LatestDayOfStoredDate(c.text), c.latest) << c.text;
    }
}

// The day the tests judge on: the offsets' edges fall a day either side of it.
constexpr CalendarDate kToday{2027, 1, 4};

struct Family {
    PersonArray persons;
    LifeEventArray events;
};

Family ImportWithEvents(const std::string& gedcom) {
    Family family;
    GedcomImportSummary summary;
    EXPECT_TRUE(ImportGedcom(gedcom, family.persons, summary, {}, &family.events));
    return family;
}

// The import keeps what proves a death or bounds a birth beyond the record's two dates.
TEST(LifeEvents, TheImportKeepsWhatBoundsABirthAndRecordsADeath) {
    const Family family = ImportWithEvents(R"(0 @I1@ INDI
1 NAME Christened /Only/
1 CHR
2 DATE 5 MAY 1901
1 BAPM
2 DATE 1899
0 @I2@ INDI
1 NAME Buried /Only/
1 BURI
2 PLAC Oxford
0 @I3@ INDI
1 NAME Died /Undated/
1 DEAT Y
0 @I4@ INDI
1 NAME Born /After/
1 BIRT
2 DATE AFT 1800
0 @I5@ INDI
1 NAME Born /About/
1 BIRT
2 DATE ABT 1800
1 CREM
)");
    ASSERT_EQ(family.events.size(), 5u);
    EXPECT_EQ(family.events[0].BornBy(), (CalendarDate{1899, 12, 31}));
    EXPECT_FALSE(family.events[0].died);
    EXPECT_TRUE(family.events[1].died);
    EXPECT_TRUE(family.events[2].died);
    EXPECT_EQ(family.events[2].BornBy(), std::nullopt);
    EXPECT_EQ(family.events[3].BornBy(), std::nullopt) << "after 1800 proves nothing";
    EXPECT_EQ(family.events[4].BornBy(), (CalendarDate{1810, 12, 31}));
    EXPECT_TRUE(family.events[4].died);
    // The records themselves stay as the import has always written them.
    EXPECT_EQ(family.persons[3].m_birthDate, "1800/AFT/");
    EXPECT_EQ(family.persons[2].m_deathDate, " ");
}

// A person is shown only when the family proves them dead: each offset of the rule a day
// either side of its edge, seen on 4 January 2027.
TEST(LivingPersons, OnlyThoseProvenDeadAreShown) {
    struct Case {
        const char* what;
        const char* gedcom;  // person @I1@ is the one judged
        bool living;
    } cases[] = {
        {"born 110 years and a day ago", "0 @I1@ INDI\n1 BIRT\n2 DATE 3 JAN 1917\n", false},
        {"born 110 years ago today", "0 @I1@ INDI\n1 BIRT\n2 DATE 4 JAN 1917\n", true},
        {"christened 110 years and a day ago", "0 @I1@ INDI\n1 CHR\n2 DATE 3 JAN 1917\n", false},
        {"born in 1925, no death", "0 @I1@ INDI\n1 BIRT\n2 DATE 1925\n", true},
        {"a death without a date", "0 @I1@ INDI\n1 DEAT Y\n", false},
        {"a burial without a date", "0 @I1@ INDI\n1 BURI\n", false},
        {"nothing known", "0 @I1@ INDI\n1 NAME Nobody /Known/\n", true},
        {"a parent born 155 years and a day ago",
         "0 @I1@ INDI\n1 FAMC @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 3 JAN 1872\n1 FAMS @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n",
         false},
        {"a parent born 155 years ago today",
         "0 @I1@ INDI\n1 FAMC @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 4 JAN 1872\n1 FAMS @F1@\n", true},
        {"a child born 95 years and a day ago",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 3 JAN 1932\n1 FAMC @F1@\n", false},
        {"a child born 95 years ago today",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 4 JAN 1932\n1 FAMC @F1@\n", true},
        {"a spouse born 120 years and a day ago",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 3 JAN 1907\n1 FAMS @F1@\n", false},
        {"a spouse born 120 years ago today",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 4 JAN 1907\n1 FAMS @F1@\n", true},
        {"a grandchild born 75 years and a day ago",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 FAMC @F1@\n1 FAMS @F2@\n"
         "0 @I3@ INDI\n1 BIRT\n2 DATE 3 JAN 1952\n1 FAMC @F2@\n",
         false},
        {"a grandchild born 75 years ago today",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 FAMC @F1@\n1 FAMS @F2@\n"
         "0 @I3@ INDI\n1 BIRT\n2 DATE 4 JAN 1952\n1 FAMC @F2@\n",
         true},
        {"born after 1800", "0 @I1@ INDI\n1 BIRT\n2 DATE AFT 1800\n", true},
    };
    for (const Case& c : cases) {
        const Family family = ImportWithEvents(c.gedcom);
        ASSERT_FALSE(family.persons.empty()) << c.what;
        EXPECT_EQ(LivingPersons(family.persons, family.events, kToday)[0], c.living) << c.what;
    }
    // Read from a document file there are no life events: the two dates decide, and a person
    // of whom they tell nothing is living.
    const Family dated = ImportWithEvents(
        "0 @I1@ INDI\n1 DEAT Y\n0 @I2@ INDI\n1 BIRT\n2 DATE 1900\n0 @I3@ INDI\n1 DEAT\n2 DATE "
        "1990\n");
    EXPECT_EQ(LivingPersons(dated.persons, {}, kToday), (std::vector<bool>{true, false, false}));
    // The rule's own years are a setting.
    LivingRule rule;
    rule.bornYears = 130;
    EXPECT_EQ(LivingPersons(dated.persons, dated.events, kToday, rule),
              (std::vector<bool>{false, true, false}));
}

// ---- What a published page holds ------------------------------------------------------------

WebViewerFiles PageFiles() {
    WebViewerFiles files;
    files.page =
        "<title>@VELKARO_TITLE@</title><meta content=\"@VELKARO_SCRIPT_HASHES@\">"
        "<script>@VELKARO_DATA@</script><script>@VELKARO_MODULE@</script>"
        "<script>@VELKARO_VIEWER@</script>";
    files.module = "var m = 1;";
    files.viewer = "var v = 2;";
    return files;
}

// The page's data as its viewer reads it: out of the page, unpacked and read.
PublishedGraph DecodePage(const std::string& html) {
    const std::string data =
        html.substr(html.find("<script>") + 8, html.find("</script>") - html.find("<script>") - 8);
    std::string packed;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : data) {
        const std::size_t digit =
            std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
                .find(c);
        if (digit == std::string_view::npos) {
            break;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        if ((count += 6) >= 8) {
            count -= 8;
            packed += static_cast<char>(bits >> count & 0xFF);
        }
    }
    std::string bytes(64u << 20, '\0');
    uLongf size = static_cast<uLongf>(bytes.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()),
                         static_cast<uLong>(packed.size())),
              Z_OK);
    bytes.resize(size);
    PublishedGraph page;
    std::string error;
    EXPECT_TRUE(Took(ReadPublishedGraph(bytes), page, error)) << error;
    return page;
}

// The graph the window shows for `settings` (its start text names the starting person).
std::shared_ptr<const Graph> GraphOf(const PersonArray& persons,
                                     const C3DFilterDialogValue& settings) {
    GraphRequest request;
    request.persons = &persons;
    request.settings = settings;
    request.startPerson = StartPersonNumber(settings.m_strStartPerson);
    return LayOutGraph(request);
}

struct Published {
    std::string html;
    PublishReport report;
    PublishedGraph page;
};

Published Publish(const Family& family, PublishRequest request) {
    request.today = kToday;
    Published published;
    std::string error;
    EXPECT_TRUE(
        Took(MakeWebPage(family.persons, family.events, request, PageFiles(), published.report),
             published.html, error))
        << error;
    published.page = DecodePage(published.html);
    return published;
}

// The names a page holds, "Living" ones left out.
std::vector<std::string> NamesOnPage(const PublishedGraph& page) {
    std::vector<std::string> names;
    for (const CPerson& person : page.persons) {
        if (person.m_firstName != kLivingName) {
            names.push_back(DisplayName(person));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Small families published as a relative would get them: exactly the persons proven dead are
// named in the page's data, and the living are there only as "Living".
TEST(PublishedPrivacy, TheDataNamesOnlyThoseProvenDead) {
    struct Case {
        const char* what;
        const char* gedcom;  // the graph: @I1@'s bloodline, two generations up and down
        std::vector<std::string> named;
    } cases[] = {
        {"an undated child of parents born in 1980 and 1981",
         "0 @I1@ INDI\n1 NAME Ada /Young/\n1 SEX F\n1 BIRT\n2 DATE 1980\n1 FAMS @F1@\n"
         "0 @I2@ INDI\n1 NAME Bob /Young/\n1 SEX M\n1 BIRT\n2 DATE 1981\n1 FAMS @F1@\n"
         "0 @I3@ INDI\n1 NAME Cy /Young/\n1 SEX M\n1 FAMC @F1@\n",
         {}},
        {"a christening of 2001, a baptism of 2005",
         "0 @I1@ INDI\n1 NAME Dee /Chr/\n1 SEX F\n1 CHR\n2 DATE 2001\n1 FAMS @F1@\n"
         "0 @I2@ INDI\n1 NAME Eve /Bap/\n1 SEX M\n1 BAPM\n2 DATE 2005\n1 FAMC @F1@\n",
         {}},
        {"a marriage of 2015 and its spouse",
         "0 @I1@ INDI\n1 NAME Fay /Wed/\n1 SEX F\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Gus /Wed/\n1 "
         "SEX M\n1 FAMS @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 2015\n",
         {}},
        {"born in 1925, no death; her undated dead husband",
         "0 @I1@ INDI\n1 NAME Hal /Old/\n1 SEX F\n1 BIRT\n2 DATE 1925\n1 FAMS @F1@\n"
         "0 @I2@ INDI\n1 NAME Ivo /Old/\n1 SEX M\n1 DEAT Y\n1 FAMS @F1@\n",
         {"Ivo Old"}},
        {"a family without a single date",
         "0 @I1@ INDI\n1 NAME Jo /None/\n1 SEX F\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Kit /None/\n1 "
         "SEX M\n"
         "1 FAMC @F1@\n",
         {}},
        {"christened 1850, buried, and their child born 1880",
         "0 @I1@ INDI\n1 NAME Lou /Past/\n1 SEX F\n1 CHR\n2 DATE 1850\n1 FAMS @F1@\n"
         "0 @I2@ INDI\n1 NAME Mo /Past/\n1 SEX M\n1 BURI\n1 FAMS @F1@\n"
         "0 @I3@ INDI\n1 NAME Ned /Past/\n1 SEX M\n1 BIRT\n2 DATE 1880\n1 FAMC @F1@\n",
         {"Lou Past", "Mo Past", "Ned Past"}},
    };
    for (const Case& c : cases) {
        const Family family = ImportWithEvents(c.gedcom);
        PublishRequest request;
        request.graph = GraphOf(family.persons, Settings(family.persons, 3, 0, 2, 2));
        const Published published = Publish(family, request);
        EXPECT_EQ(published.report.pagePersons, family.persons.size()) << c.what;
        EXPECT_EQ(NamesOnPage(published.page), c.named) << c.what;
        EXPECT_EQ(published.report.hiddenPersons, family.persons.size() - c.named.size()) << c.what;
        // Not a date of the living in the page either.
        for (const CPerson& person : published.page.persons) {
            if (person.m_firstName == kLivingName) {
                EXPECT_EQ(person.m_birthDate, " ") << c.what;
                EXPECT_EQ(person.m_lastName, "") << c.what;
            }
        }
    }
}

// The page holds the persons on its cards and nothing of anybody else; its family links join
// only them.
TEST(PublishedPrivacy, APageHoldsOnlyThePersonsOnItsCards) {
    // A grandmother born in 1948 above the parents: the one-generation ancestor graph of the
    // child shows three cards.
    const Family family = ImportWithEvents(R"(0 @I1@ INDI
1 NAME Child /Ash/
1 FAMC @F1@
0 @I2@ INDI
1 NAME Father /Ash/
1 SEX M
1 FAMS @F1@
1 FAMC @F2@
0 @I3@ INDI
1 NAME Mother /Ash/
1 SEX F
1 FAMS @F1@
0 @I4@ INDI
1 NAME Grandmother /Ash/
1 SEX F
1 BIRT
2 DATE 1948
1 FAMS @F2@
0 @I5@ INDI
1 NAME Aunt /Ash/
1 FAMC @F2@
)");
    PublishRequest request;
    request.graph = GraphOf(family.persons, Settings(family.persons, 1, 0, 1, 0));
    request.hideLiving = false;
    const Published published = Publish(family, request);
    EXPECT_EQ(published.report.cards, 3u);
    EXPECT_EQ(published.report.pagePersons, 3u);
    EXPECT_EQ(NamesOnPage(published.page),
              (std::vector<std::string>{"Child Ash", "Father Ash", "Mother Ash"}));
    EXPECT_EQ(published.html.find("Grandmother"), std::string::npos);
    // Only the family that joins them stays: not the father's own parents' family.
    for (const CPerson& person : published.page.persons) {
        EXPECT_LE(person.m_childFamily, 1);
        for (const std::int32_t spouse : person.m_spouseFamily) {
            EXPECT_LE(spouse, 1);
        }
    }
    // The title of a living starting person is theirs no more.
    request.hideLiving = true;
    request.title = "Living";
    EXPECT_EQ(Publish(family, request).report.hiddenPersons, 3u);
}

// The page's relationships go through the file's adoptive families as the windows' do, but
// of a living person the page tells nothing beyond the record: not that they were adopted.
TEST(PublishedPrivacy, ThePageKeepsTheTiesOfThoseShownByName) {
    const std::string gedcom = R"(0 @I1@ INDI
1 NAME Tom /Lee/
1 SEX M
1 BIRT
2 DATE 1820
1 FAMS @F1@
0 @I2@ INDI
1 NAME Ada /Lee/
1 SEX F
1 BIRT
2 DATE 1850
1 FAMC @F1@
2 PEDI adopted
0 @I3@ INDI
1 NAME Liv /Lee/
1 SEX F
1 FAMC @F1@
2 PEDI adopted
0 @F1@ FAM
1 HUSB @I1@
1 CHIL @I2@
1 CHIL @I3@
)";
    const Family family = ImportWithEvents(gedcom);
    GedcomImportSummary summary;
    PersonArray persons;
    ASSERT_TRUE(ImportGedcom(gedcom, persons, summary));
    const ParentTies ties = ParentTiesOf(ReadGedcomFactsText(gedcom, FactsReading::Of(summary)));
    ASSERT_EQ(ties.size(), 2u);
    PublishRequest request;
    request.graph = GraphOf(family.persons, Settings(family.persons, 2, 0, 0, 1));
    request.ties = ties;
    request.living = std::vector<bool>{false, false, true};  // Liv may be living
    const Published published = Publish(family, request);
    ASSERT_EQ(published.page.persons.size(), 3u);
    ASSERT_EQ(published.page.ties.size(), 1u);
    const ParentTie& told = published.page.ties[0];
    EXPECT_EQ(DisplayName(published.page.persons[static_cast<std::size_t>(told.person)]),
              "Ada Lee");
    EXPECT_EQ(told.father, PedigreeKind::Adopted);
    const FamilyLinks links(published.page.persons, published.page.ties);
    const auto nameOnPage = [&](const char* name) {
        for (const CPerson& person : published.page.persons) {
            if (DisplayName(person) == name) {
                return person.m_number;
            }
        }
        return -1;
    };
    const std::int32_t tom = nameOnPage("Tom Lee");
    EXPECT_EQ(RelationshipName(links, FindRelationship(links, tom, nameOnPage("Ada Lee"))),
              "adoptive father");
    EXPECT_EQ(RelationshipName(links, FindRelationship(links, tom, nameOnPage("Living"))),
              "father");
}

// Whatever a caller offers, a page holds portraits and facts of the persons it names only.
TEST(PublishedPrivacy, PortraitsAndFactsOnlyOfThoseShownByName) {
    const std::string gedcom = R"(0 @I1@ INDI
1 NAME Tom /Lee/
1 SEX M
1 BIRT
2 DATE 12 MAR 1950
2 PLAC Bergen
1 DEAT
2 DATE 2020
1 FAMS @F1@
0 @I2@ INDI
1 NAME Liv /Lee/
1 SEX F
1 BIRT
2 DATE 1990
2 PLAC Secret Street
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @I1@
1 MARR
2 DATE 1975
2 PLAC Oslo
1 CHIL @I2@
)";
    const Family family = ImportWithEvents(gedcom);
    GedcomImportSummary summary;
    PersonArray persons;
    ASSERT_TRUE(ImportGedcom(gedcom, persons, summary));
    const FamilyFile facts = ReadGedcomFactsText(gedcom, FactsReading::Of(summary));
    PublishRequest request;
    request.graph = GraphOf(family.persons, Settings(family.persons, 2, 0, 0, 1));
    std::vector<std::int32_t> named;
    request.describePersons = [&](PublishedGraph& page) {
        named = page.namedFrom;
        // A careless caller: a portrait and facts for everybody on the page.
        for (std::size_t person = 0; person < page.persons.size(); ++person) {
            const auto number = static_cast<std::int32_t>(person);
            const std::int32_t from =
                page.namedFrom[person] >= 0 ? page.namedFrom[person] : (number == 0 ? 1 : 0);
            page.portraits.push_back({number, "PICTURE-OF-" + std::to_string(from)});
            page.facts.push_back(
                {number, PageFactsText(
                             facts.persons[static_cast<std::size_t>(from)], family.persons,
                             [&](std::int32_t f) { return facts.Family(f); }, from)});
        }
    };
    const Published published = Publish(family, request);
    ASSERT_EQ(published.page.persons.size(), 2u);
    ASSERT_EQ(named.size(), 2u);
    const std::int32_t tom = named[0] == 0 ? 0 : 1;
    EXPECT_EQ(named[static_cast<std::size_t>(1 - tom)], -1) << "Liv is shown as Living";
    ASSERT_EQ(published.page.portraits.size(), 1u);
    EXPECT_EQ(published.page.portraits[0].person, tom);
    EXPECT_EQ(published.page.portraits[0].image, "PICTURE-OF-0");
    ASSERT_EQ(published.page.facts.size(), 1u);
    EXPECT_EQ(published.page.facts[0].text,
              "Birth: 12 MAR 1950, Bergen\nDeath: 2020, aged 69\nMarriage: 1975, Oslo\n");
    EXPECT_EQ(published.report.portraits, 1u);
    for (const char* secret : {"PICTURE-OF-1", "Secret Street", "1990"}) {
        EXPECT_EQ(published.html.find(secret), std::string::npos) << secret;
        EXPECT_EQ(WritePublishedGraph(published.page).find(secret), std::string::npos) << secret;
    }
}

// Laid out in time, a card's height is its person's birth year: a page, or a picture that
// hides the living, places the Living's cards where their relatives put them instead.
TEST(PublishedPrivacy, InTimeTheLivingStandWhereTheirRelativesPutThem) {
    const std::string gedcom = R"(0 @I1@ INDI
1 NAME Tom /Lee/
1 SEX M
1 BIRT
2 DATE 1940
1 DEAT
2 DATE 2001
1 FAMS @F1@
1 FAMC @F0@
0 @I2@ INDI
1 NAME Liv /Lee/
1 SEX F
1 BIRT
2 DATE 3 APR 1983
1 FAMC @F1@
0 @I3@ INDI
1 NAME Odd /Lee/
1 SEX M
1 DEAT
2 DATE 1990
1 FAMS @F0@
0 @F0@ FAM
1 HUSB @I3@
1 CHIL @I1@
0 @F1@ FAM
1 HUSB @I1@
1 CHIL @I2@
)";
    const Family family = ImportWithEvents(gedcom);
    C3DFilterDialogValue settings = Settings(family.persons, 3, 0, 1, 1);
    settings.m_years = true;
    GraphRequest asked;
    asked.persons = &family.persons;
    asked.lives = family.events;
    asked.settings = settings;
    const std::shared_ptr<const Graph> graph = LayOutGraph(asked);
    const auto heightOf = [](const auto& cards, std::int32_t number) {
        for (const CGraphPerson& card : cards) {
            if (card.m_number == number) {
                return card.m_y;
            }
        }
        return 99.0f;
    };
    ASSERT_FLOAT_EQ(heightOf(graph->persons, 1), -43.0f / 25.0f) << "born 43 years after Tom";
    PublishRequest request;
    request.graph = graph;
    const Published published = Publish(family, request);
    const auto onPage = [&](const char* name) {
        for (const CPerson& person : published.page.persons) {
            if (person.m_firstName.starts_with(name)) {
                return person.m_number;
            }
        }
        return -1;
    };
    const std::int32_t liv = onPage(kLivingName);
    ASSERT_GE(liv, 0);
    EXPECT_FLOAT_EQ(heightOf(published.page.cards, liv), -28.0f / 25.0f)
        << "a child 28 years after the father: nothing of her own year";
    EXPECT_FLOAT_EQ(heightOf(published.page.cards, onPage("Tom")), 0.0f);
    // Tom's father, known only by his death: his eldest child's birth less 28 years, on the
    // page's card as in the window.
    const std::int32_t odd = onPage("Odd");
    ASSERT_GE(odd, 0);
    EXPECT_FLOAT_EQ(heightOf(published.page.cards, odd), 28.0f / 25.0f);
    EXPECT_EQ(published.page.persons[static_cast<std::size_t>(odd)].m_birthDate, "~1912");
    const Graph shown = PageGraph(published.page);
    for (const CGraphPerson& card : shown.persons) {
        if (card.m_number == odd) {
            EXPECT_EQ(card.m_strDates, "b. ~1912 d. 1990//");
        }
    }
    Graph picture = *graph;
    ASSERT_EQ(
        HideLivingOnCards(picture, family.persons,
                          LivingPersons(family.persons, family.events, kToday), family.events),
        1u);
    EXPECT_FLOAT_EQ(heightOf(picture.persons, 1), -28.0f / 25.0f);
}

// No control character in a name or the title can reorder what the page shows after it.
TEST(PublishedPrivacy, TextStaysText) {
    const Family family =
        ImportWithEvents("0 @I1@ INDI\n1 NAME Ann\u202Egnp.exe /\u2067Ash/\n1 DEAT Y\n");
    PublishRequest request;
    request.graph = GraphOf(family.persons, Settings(family.persons, 1, 0, 1, 0));
    request.title = "Harlan\u202E Tellwyn";
    const Published published = Publish(family, request);
    EXPECT_EQ(NamesOnPage(published.page), (std::vector<std::string>{"Anngnp.exe Ash"}));
    EXPECT_EQ(published.html.find("\u202E"), std::string::npos);
    EXPECT_NE(published.html.find("<title>Harlan Tellwyn</title>"), std::string::npos);
}

// On royal92, where cousins marry, the page shows the window's graph exactly (places, labels,
// lines) from the persons on its cards alone, for each type and with each person once.
TEST(PublishedPrivacy, ThePageShowsTheWindowsGraphFromItsCardsAlone) {
    const PersonArray persons = Royal92();
    struct Case {
        int type, above, below;
        bool eachOnce;
    } cases[] = {
        {0, 4, 0, false}, {1, 5, 0, false}, {2, 0, 3, false}, {3, 2, 2, false}, {3, 3, 3, true}};
    for (const Case& c : cases) {
        C3DFilterDialogValue settings = Settings(persons, c.type, 0, c.above, c.below);  // Victoria
        settings.m_eachPersonOnce = c.eachOnce;
        const Graph graph = *GraphOf(persons, settings);
        ASSERT_FALSE(graph.persons.empty());
        std::size_t hidden = 0;
        PublishedGraph page = PageOfGraph(persons, graph, {}, hidden);
        page.selectedPerson = 1;
        PublishedGraph read;
        std::string error;
        ASSERT_TRUE(Took(ReadPublishedGraph(WritePublishedGraph(page)), read, error)) << error;
        // The card persons first; then the common ancestors beyond the cards that relationships
        // between card persons go through, as numbers without a name, date or sex.
        const std::size_t named = CountPagePersons(graph, {}).persons;
        ASSERT_GE(read.persons.size(), named) << "type " << c.type;
        for (std::size_t i = named; i < read.persons.size(); ++i) {
            const CPerson& link = read.persons[i];
            EXPECT_EQ(link.m_firstName + link.m_lastName + link.m_gender + link.m_birthDate +
                          link.m_deathDate,
                      "   ")
                << "type " << c.type;
        }
        const Graph shown = PageGraph(read);
        ASSERT_EQ(shown.persons.size(), graph.persons.size()) << "type " << c.type;
        EXPECT_EQ(shown.relationships, graph.relationships) << "type " << c.type;
        for (std::size_t i = 0; i < graph.persons.size(); ++i) {
            CGraphPerson expected = graph.persons[i];
            expected.m_number = shown.persons[i].m_number;
            ASSERT_EQ(shown.persons[i], expected) << "type " << c.type << ", card " << i;
        }
        EXPECT_EQ(StartPersonNumber(read.settings.m_strStartPerson) >= 0, true);
    }
}

TEST(PublishedGraph, ReadsBackWhatItWrote) {
    PublishedGraph page;
    page.persons =
        Import("0 @I1@ INDI\n1 NAME Ann /Ash/\n1 SEX F\n0 @I2@ INDI\n1 NAME Bo /Birch/\n");
    page.settings = Settings(page.persons, 3, 1, 4, 2);
    page.settings.m_fDistanceX = 1.25f;
    page.settings.m_nBackground = 1;
    page.settings.m_readableDates = true;
    page.settings.m_labelLanguage = Language::German;
    page.persons[0].m_birthDate = "1880/ABT/";
    page.cards.push_back(LabelledGraphPerson(&page.persons[1], page.settings, 0, 0, 0));
    page.cards.push_back(LabelledGraphPerson(&page.persons[0], page.settings, -0.1f, 1, 3e-7f));
    page.cards.push_back(LabelledGraphPerson(nullptr, page.settings, 2.5f, -1, 0));
    // Far from the card before: a step would not add up to the place.
    page.cards.push_back(LabelledGraphPerson(nullptr, page.settings, 1e20f, 1, 0));
    page.cards.push_back(LabelledGraphPerson(nullptr, page.settings, 1, 1e-20f, 0));
    CGraphRelationship line;
    line.m_kind = CGraphRelationship::kMarriage;
    line.m_x2 = 1.0f / 3;  // no card there
    line.m_path = true;
    page.lines.push_back(line);
    line.m_kind = CGraphRelationship::kChild;
    line.m_x1 = -0.1f;  // from the second card to the third
    line.m_y1 = 1;
    line.m_z1 = 3e-7f;
    line.m_x2 = 2.5f;
    line.m_y2 = -1;
    line.m_z2 = 0;
    line.m_path = false;
    page.lines.push_back(line);
    page.loopPerson = 0;
    page.pose = PagePose{};
    page.pose->camera[12] = -3.5f;
    page.pose->tree[5] = 0.1f;
    page.selectedPerson = 1;
    page.ties = {{0, 3, PedigreeKind::Adopted, PedigreeKind::Birth},
                 {1, 2, PedigreeKind::Foster, PedigreeKind::Step}};
    // A picture's bytes hold anything, line ends too; facts a line each.
    page.portraits = {{1, std::string("\xff\xd8\nfacts 0 1\n\0\xff\xd9", 16)}};
    page.facts = {{0, "Birth: 1850\nDeath: 1920\n"}, {1, ""}};
    page.yearAtOrigin = 1851;
    page.lifespans = {{0, -2.75f}, {1, -0.1f}};
    PublishedGraph read;
    std::string error;
    ASSERT_TRUE(Took(ReadPublishedGraph(WritePublishedGraph(page)), read, error)) << error;
    EXPECT_EQ(read.persons, page.persons);
    EXPECT_EQ(read.ties, page.ties);
    EXPECT_EQ(read.portraits, page.portraits);
    EXPECT_EQ(read.facts, page.facts);
    EXPECT_EQ(read.yearAtOrigin, 1851);
    EXPECT_EQ(read.lifespans, page.lifespans);
    EXPECT_EQ(PageGraph(read).yearAtOrigin, 1851);
    EXPECT_EQ(PageGraph(read).lifespans, page.lifespans);
    EXPECT_EQ(read.settings.m_nGraphType, 3);
    EXPECT_EQ(read.settings.m_nGenerationsAbove, 4);
    EXPECT_EQ(read.settings.m_fDistanceX, 1.25f);
    EXPECT_EQ(read.settings.m_nBackground, 1);
    EXPECT_EQ(StartPersonNumber(read.settings.m_strStartPerson), 1);
    EXPECT_EQ(read.cards, page.cards) << "places to the bit, labels made again";
    EXPECT_EQ(read.cards[1].m_strDates, "geb. um 1880");
    EXPECT_EQ(read.lines, page.lines);
    EXPECT_EQ(read.loopPerson, 0);
    EXPECT_EQ(PageGraph(read).loopMessage,
              "the family file has a loop: Ann Ash is their own ancestor");
    ASSERT_TRUE(read.pose);
    EXPECT_EQ(read.pose->camera, page.pose->camera);
    EXPECT_EQ(read.pose->tree, page.pose->tree);
    EXPECT_EQ(read.selectedPerson, 1);

    // A person's number that is not their place (the fuzzer's 6094851) is their place again:
    // the cards still stand for them, and the page reads back the same.
    page.persons[1].m_number = 6094851;
    ASSERT_TRUE(Took(ReadPublishedGraph(WritePublishedGraph(page)), read, error)) << error;
    EXPECT_EQ(read.persons[1].m_number, 1);
    EXPECT_EQ(read.cards[0].m_number, 1);
    PublishedGraph again;
    ASSERT_TRUE(Took(ReadPublishedGraph(WritePublishedGraph(read)), again, error)) << error;
    EXPECT_EQ(again.cards, read.cards);
}

TEST(PublishedGraph, RefusesDamagedData) {
    PublishedGraph page;
    page.persons = Import("0 @I1@ INDI\n1 NAME Ann /Ash/\n");
    page.settings = Settings(page.persons, 1, 0, 2, 0);
    page.cards.push_back(LabelledGraphPerson(&page.persons[0], page.settings, 0, 0, 0));
    const std::string good = WritePublishedGraph(page);
    const std::string damaged[] = {
        "",
        "velkaro-page 1\n",                              // the version before
        good.substr(0, good.size() - 1),                 // the family cut short
        good + "x",                                      // bytes after the family
        "velkaro-page 2\nstart 5\nfamily 0\n",           // no such person
        "velkaro-page 2\noption 999 00000000\n",         // no such option
        "velkaro-page 2\noption 0 7fc00000\n",           // not a number
        "velkaro-page 2\npose 1 2 3\n",                  // a short pose
        "velkaro-page 2\nview sideways\nfamily 0\n",     // no such view
        "velkaro-page 2\nlang nl\nfamily 0\n",           // no such language
        "velkaro-page 2\nstart 0\n",                     // no family
        "velkaro-page 2\n\nfamily 0\n",                  // an empty line
        "velkaro-page 2\ncards 1\n0 1 2\nfamily 0\n",    // a card without its z
        "velkaro-page 2\ncards 1\n0 1 2 =\nfamily 0\n",  // a place without its number
        "velkaro-page 2\ncards 2\n0 3e38 0 0\n0 3e38 0 0\nfamily 0\n",         // beyond a float
        "velkaro-page 2\ncards 1\n-1 0 0 0\nlines 1\nC 0 1 0\nfamily 0\n",     // no card 1
        "velkaro-page 2\ncards 1\n-1 0 0 0\nlines 1\nC 0 @1,2 0\nfamily 0\n",  // @ short
        "velkaro-page 2\ncards 1\n0 1 2 nan\nfamily 0\n",          // a place that is no number
        "velkaro-page 2\ncards 2\n-1 0 0 0\n",                     // cards cut short
        "velkaro-page 2\ncards 1\n3 0 0 0\nfamily 0\n",            // a card of nobody held
        "velkaro-page 2\nlines 1\nX @0,0,0 @1,1,1 0\nfamily 0\n",  // no such kind
        "velkaro-page 2\nlines 1\nC @0,0,0 @1,1,1 2\nfamily 0\n",  // no such path mark
        "velkaro-page 2\nloop 0\nfamily 0\n",                      // a loop through nobody held
        "velkaro-page 2\ncards 99999999999\n",          // more cards than the data can hold
        "velkaro-page 2\nties 1\n0 1 1 1\nfamily 0\n",  // a tie of nobody held
        "velkaro-page 2\nties 1\n0 1 9 1\nfamily 0\n",  // no such pedigree
        "velkaro-page 2\nties 1\n0 0 1 1\nfamily 0\n",  // no family
        "velkaro-page 2\nties 2\n1 1 1 1\n0 1 1 1\nfamily 0\n",    // out of order
        "velkaro-page 2\nties 2\n0 1 1 1\n",                       // ties cut short
        "velkaro-page 2\nportrait 0 3\nabc\nfamily 0\n",           // a portrait of nobody held
        "velkaro-page 2\nportrait 0 9\nabc\nfamily 0\n",           // a portrait cut short
        "velkaro-page 2\nportrait 0 3\nabcdfamily 0\n",            // no line's end after it
        "velkaro-page 2\nfacts 1 1\na\nfacts 0 1\nb\nfamily 0\n",  // out of order
        "velkaro-page 2\nfacts -1 1\na\nfamily 0\n",               // nobody
        "velkaro-page 2\ntime 1e3\nfamily 0\n",                    // no whole year
        "velkaro-page 2\ncards 1\n-1 0 0 0\nlife 1 00000000\nfamily 0\n",  // no card 1
        "velkaro-page 2\nlife 0 00000000\nfamily 0\n",                     // before the cards
        "velkaro-page 2\ncards 1\n-1 0 0 0\nlife 0 7f800000\nfamily 0\n",  // no height
    };
    for (const std::string& bytes : damaged) {
        PublishedGraph read;
        std::string error;
        EXPECT_FALSE(Took(ReadPublishedGraph(bytes), read, error)) << bytes.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

TEST(WebPage, PutsTheGraphInTheTemplateOnce) {
    WebViewerFiles files;
    files.page =
        "<title>@VELKARO_TITLE@</title><p>@VELKARO_VERSION@ @other@"
        "<meta content=\"@VELKARO_SCRIPT_HASHES@\">"
        "<script>@VELKARO_DATA@</script><script>@VELKARO_MODULE@</script>"
        "<script>@VELKARO_VIEWER@</script>";
    files.module = "var m = 1;";
    files.viewer = "var v = '@VELKARO_DATA@';";  // never replaced: it is put in, not read
    PublishRequest request;
    const PersonArray persons = Import("0 @I1@ INDI\n1 NAME Ann /Ash/\n1 SEX F\n");
    request.graph = GraphOf(persons, Settings(persons, 1, 0, 1, 0));
    request.title = "<script>alert('@VELKARO_DATA@')</script> & Co";
    request.version = "9.9";
    std::string html;
    PublishReport report;
    std::string error;
    ASSERT_TRUE(Took(MakeWebPage(persons, {}, request, files, report), html, error)) << error;
    EXPECT_NE(html.find("<title>&lt;script&gt;alert(&#39;@VELKARO_DATA@&#39;)&lt;/script&gt; &amp; "
                        "Co</title>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<p>9.9 @other@"), std::string::npos);
    EXPECT_NE(html.find("var v = '@VELKARO_DATA@';"), std::string::npos);
    // The content security policy lets the page's own two scripts run, by their SHA-256.
    EXPECT_NE(html.find("<meta content=\"'sha256-eva2YFlgHt13vcE9Pa5/5ZUYIyresEL63tS3NzIYFOQ=' "
                        "'sha256-TZrsAIi42V7O+7GVmHz6MKjFqF6AOXLiJ8bOVaST7Iw='\">"),
              std::string::npos)
        << html;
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
    EXPECT_FALSE(Took(MakeWebPage(persons, {}, request, files, report), html, error));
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
