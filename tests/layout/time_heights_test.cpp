// Years along the height: small families with known years give exact heights, persons
// without a year get estimates that keep parents before children, and a family without any
// year keeps its generations.
#include "layout/time_heights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "family/gedcom_import.h"
#include "kinship/graph_request.h"
#include "layout/graph_options.h"
#include "layout/time_marks.h"

namespace {

// Builds little GEDCOM texts, imports them, lays the people out by birth year and checks the
// heights. The scale is 25 years to one unit of height, the starting person's year lies at 0, and
// later years lie below it. Import fills a Family, TimeGraph lays it out with the years option on,
// and Heights reads the cards back by first name. Other tests lay the same people out by
// generations too and compare the two graphs card by card. The Family must outlive the request
// made from it, since the request points at its persons.
struct Family {
    PersonArray persons;
    LifeEventArray lives;
};

// Persons come out numbered from 0 in the order of their records, so @I1@ is number 0; the tests
// rely on this for start persons and expected numbers.
Family Import(const std::string& gedcom) {
    Family family;
    GedcomImportSummary summary;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't stand in a
    // function that returns one.
    EXPECT_TRUE(ImportGedcom(gedcom, family.persons, summary, {}, &family.lives));
    return family;
}

// A person record: "@I1@", name, sex, birth and death dates (empty: none), then FAMS/FAMC
// lines, and a christening's date.
std::string Person(const char* id, const char* name, const char* sex, const char* born,
                   const char* died, const char* links, const char* christened = "") {
    std::string text = std::string("0 ") + id + " INDI\n1 NAME " + name + "\n1 SEX " + sex + "\n";
    // An empty string leaves the whole event out, not just its date, so the importer sees a person
    // with no birth at all.
    if (*born) {
        text += std::string("1 BIRT\n2 DATE ") + born + "\n";
    }
    if (*christened) {
        text += std::string("1 CHR\n2 DATE ") + christened + "\n";
    }
    if (*died) {
        text += std::string("1 DEAT\n2 DATE ") + died + "\n";
    }
    // The links come last and must be whole level 1 lines, each with its own line end: they follow
    // a level 2 DATE and the next record starts right behind them.
    return text + links;
}

// Each card's height by its first name.
std::map<std::string, float> Heights(const Graph& graph, const PersonArray& persons) {
    std::map<std::string, float> heights;
    for (const CGraphPerson& card : graph.persons) {
        // A negative number belongs to no person, and cast to size_t it would index far past the
        // array.
        if (card.m_number >= 0) {
            std::string name = persons[static_cast<std::size_t>(card.m_number)].m_firstName;
            // Imported first names can end in blanks, which would miss the plain names the tests
            // look up. For a name of blanks alone the search gives npos, and npos + 1 is 0, so the
            // whole name is erased.
            name.erase(name.find_last_not_of(' ') + 1);
            // Keyed by name alone: two persons of one first name, or one person on two cards,
            // would leave just the last height. Names within a test family must therefore differ.
            heights[name] = card.m_y;
        }
    }
    return heights;
}

// `start` is a person's number, and `above` and `below` limit the generations taken in each
// direction.
std::shared_ptr<const Graph> TimeGraph(const Family& family, int type, std::int32_t start,
                                       int above, int below) {
    GraphRequest request;
    request.persons = &family.persons;
    request.lives = family.lives;
    request.settings.m_nGraphType = type;
    request.settings.m_nGenerationsAbove = above;
    request.settings.m_nGenerationsBelow = below;
    request.settings.m_years = true;
    request.startPerson = start;
    return LayOutGraph(request);
}

// Values for m_nGraphType. The royal92 test also runs type 0, which has no constant here.
constexpr int kAncestor = 1;
constexpr int kDescendant = 2;
constexpr int kBloodline = 3;

TEST(YearsAlongTheHeight, SmallFamiliesStandAtTheirYears) {
    // Each expected height is (start's birth year - own birth year) / 25. Bea, born 1870 and seen
    // from Tor's 1850, stands at -20 / 25 = -0.8; Gro, born 1900 and seen from Ola's 1930, at 30 /
    // 25 = 1.2. Marriage plays no part: Bea stands well below her husband Tor, while Ada, two
    // years younger than him, is at -0.08.
    struct Case {
        const char* what;
        std::string gedcom;
        int type;
        std::int32_t start;
        std::map<std::string, float> heights;
    } cases[] = {
        {"a second marriage twenty years later",
         Person("@I1@", "Tor /Lund/", "M", "1850", "1930", "1 FAMS @F1@\n1 FAMS @F2@\n") +
             Person("@I2@", "Ada /Berg/", "F", "1852", "1880", "1 FAMS @F1@\n") +
             Person("@I3@", "Bea /Ek/", "F", "1870", "1950", "1 FAMS @F2@\n") +
             Person("@I4@", "Carl /Lund/", "M", "1875", "", "1 FAMC @F1@\n") +
             Person("@I5@", "Dag /Lund/", "M", "1895", "", "1 FAMC @F2@\n") +
             "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n"
             "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I5@\n",
         kDescendant,
         0,
         {{"Tor", 0}, {"Ada", -0.08f}, {"Bea", -0.8f}, {"Carl", -1.0f}, {"Dag", -1.8f}}},
        {"a long-lived great-grandmother, her great-grandson 30 years younger",
         Person("@I1@", "Gro /Holm/", "F", "1900", "2001", "1 FAMS @F1@\n") +
             Person("@I2@", "Siv /Holm/", "F", "1912", "", "1 FAMC @F1@\n1 FAMS @F2@\n") +
             Person("@I3@", "Liv /Holm/", "F", "1921", "", "1 FAMC @F2@\n1 FAMS @F3@\n") +
             Person("@I4@", "Ola /Holm/", "M", "1930", "", "1 FAMC @F3@\n") +
             "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 WIFE @I2@\n1 CHIL @I3@\n"
             "0 @F3@ FAM\n1 WIFE @I3@\n1 CHIL @I4@\n",
         kAncestor,
         3,
         {{"Ola", 0}, {"Liv", 0.36f}, {"Siv", 0.72f}, {"Gro", 1.2f}}},
        {"a date before 1000 and one in the future",
         Person("@I1@", "Eir /Old/", "F", "850", "", "1 FAMS @F1@\n") +
             Person("@I2@", "Nyx /New/", "F", "12 MAR 2150", "", "1 FAMC @F1@\n") +
             "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n",
         kDescendant,
         0,
         {{"Eir", 0}, {"Nyx", -52.0f}}},
    };
    for (const Case& c : cases) {
        const Family family = Import("0 HEAD\n" + c.gedcom + "0 TRLR\n");
        // Three generations each way are just enough to reach from Ola up to his great-grandmother
        // Gro.
        const std::shared_ptr<const Graph> graph = TimeGraph(family, c.type, c.start, 3, 3);
        EXPECT_TRUE(graph->timeMessage.empty()) << c.what;
        const std::map<std::string, float> heights = Heights(*graph, family.persons);
        // Stops here on a missing or extra card; the loop below looks only at expected names, so
        // it would not notice an extra one.
        ASSERT_EQ(heights.size(), c.heights.size()) << c.what;
        for (const auto& [name, y] : c.heights) {
            EXPECT_NEAR(heights.at(name), y, 1e-5f) << c.what << ": " << name;
        }
        // Every line still joins the cards it joined: an end where no card stands (an
        // unknown parent) at the height of the card beside it.
        for (const CGraphRelationship& line : graph->relationships) {
            // Compares floats exactly, so a line's end must have been given the very height its
            // card got, not one worked out slightly differently.
            const auto height = [&](float x, float y, float z) -> std::optional<float> {
                for (const CGraphPerson& card : graph->persons) {
                    if (card.m_x == x && card.m_z == z && card.m_y == y) {
                        return y;
                    }
                }
                // Leaves z out, so an end with no card of its own passes when a card at the same x
                // has its height.
                for (const CGraphPerson& card : graph->persons) {
                    if (card.m_x == x && card.m_y == y) {
                        return y;  // beside a card
                    }
                }
                return std::nullopt;
            };
            // Tests whether a height was found, not its value: an optional holding 0, the starting
            // person's height, still counts as true.
            EXPECT_TRUE(height(line.m_x1, line.m_y1, line.m_z1))
                << c.what << ": " << line.m_x1 << "," << line.m_y1 << "," << line.m_z1;
            EXPECT_TRUE(height(line.m_x2, line.m_y2, line.m_z2))
                << c.what << ": " << line.m_x2 << "," << line.m_y2 << "," << line.m_z2;
        }
    }
}

// A person without dates among dated relatives: from the parents, clamped between them and
// their own child; a chain of two without dates keeps every parent before their child.
TEST(YearsAlongTheHeight, EstimatesComeFromTheFamilyAndKeepParentsBeforeChildren) {
    const Family family =
        Import("0 HEAD\n" + Person("@I1@", "Ann /Ash/", "F", "1700", "", "1 FAMS @F1@\n") +
               Person("@I2@", "Bo /Ash/", "M", "", "", "1 FAMC @F1@\n1 FAMS @F2@\n") +
               Person("@I3@", "Cy /Ash/", "M", "", "", "1 FAMC @F2@\n1 FAMS @F3@\n") +
               Person("@I4@", "Di /Ash/", "F", "1760", "", "1 FAMC @F3@\n") +
               Person("@I5@", "Ed /Elm/", "M", "", "1900", "") +
               Person("@I6@", "Fy /Elm/", "F", "", "", "", "3 MAY 1850") +
               "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n"
               "0 @F3@ FAM\n1 HUSB @I3@\n1 CHIL @I4@\n0 TRLR\n");
    const std::vector<std::int32_t> numbers = {0, 1, 2, 3, 4, 5};
    // The answers come in the order of `numbers`, one for each, so years[i] belongs to person i
    // here.
    const std::vector<std::optional<BirthYear>> years =
        BirthYearsOf(family.persons, family.lives, numbers);
    ASSERT_EQ(years.size(), 6u);
    EXPECT_EQ(years[0], (BirthYear{1700, false}));
    // Both must hold a year before they are dereferenced below.
    ASSERT_TRUE(years[1] && years[2]);
    EXPECT_TRUE(years[1]->estimated && years[2]->estimated);
    EXPECT_EQ(years[1]->year, 1728) << "the parent's birth and 28 years";
    // Counting 28 years on from Bo's 1728 would give 1756, only 4 years before Di's 1760. The
    // child's limit, 1760 - 15 = 1745, wins, and that is still 17 years after Bo.
    EXPECT_EQ(years[2]->year, 1745) << "between the parent and the child, 15 years from each";
    EXPECT_GE(years[1]->year - 1700, kYearOffsets.leastGeneration);
    EXPECT_GE(years[2]->year - years[1]->year, kYearOffsets.leastGeneration);
    EXPECT_GE(1760 - years[2]->year, kYearOffsets.leastGeneration);
    // Ed and Fy have no family links, so their years can come only from their own events.
    EXPECT_EQ(years[4], (BirthYear{1840, true})) << "the death less 60 years";
    EXPECT_EQ(years[5], (BirthYear{1850, true})) << "the christening's year";

    // On the card: "~1728" where the birth date goes, the rest of the line as ever.
    const std::shared_ptr<const Graph> graph = TimeGraph(family, kDescendant, 0, 0, 3);
    for (const CGraphPerson& card : graph->persons) {
        if (card.m_number == 1) {
            EXPECT_EQ(card.m_strDates, "b. ~1728 d.  ");
            // An estimated year moves the card just as a known one does: (1700 - 1728) / 25 =
            // -1.12.
            EXPECT_NEAR(card.m_y, -28.0f / 25.0f, 1e-5f);
        }
    }
}

TEST(YearsAlongTheHeight, AFamilyWithoutYearsKeepsItsGenerationsAndSaysSo) {
    const Family family =
        Import("0 HEAD\n" + Person("@I1@", "Ann /Ash/", "F", "", "", "1 FAMS @F1@\n") +
               Person("@I2@", "Bo /Ash/", "M", "", "", "1 FAMC @F1@\n") +
               "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n0 TRLR\n");
    const std::shared_ptr<const Graph> timed = TimeGraph(family, kBloodline, 0, 2, 2);
    GraphRequest plain;
    plain.persons = &family.persons;
    // Starts from the settings the timed graph was asked with, so that the two requests differ in
    // the years option and any difference in the result comes from it.
    plain.settings = timed->askedSettings;
    plain.settings.m_years = false;
    const std::shared_ptr<const Graph> generations = LayOutGraph(plain);
    // Whole cards and lines are compared, so falling back to generations must leave no trace in
    // dates or places, only in the message.
    EXPECT_EQ(timed->persons, generations->persons);
    EXPECT_EQ(timed->relationships, generations->relationships);
    EXPECT_EQ(timed->timeMessage,
              "no person of this graph has a birth year: it is laid out by generations");
    EXPECT_TRUE(generations->timeMessage.empty());
}

// A big real family in time, every graph type: each line's end that met a card in the graph
// of generations meets that card's person in time, wherever the years took the card.
TEST(YearsAlongTheHeight, Royal92sLinesKeepJoiningTheirCards) {
    Family royals;
    GedcomImportSummary summary;
    // The rest has no meaning without the family, so a failed import ends the test here.
    ASSERT_TRUE(ImportGedcomFile(VELKARO_TEST_DATA "/royal92.ged", royals.persons, summary, {},
                                 &royals.lives));
    for (const int type : {0, kAncestor, kDescendant, kBloodline}) {
        const std::shared_ptr<const Graph> timed = TimeGraph(royals, type, 0, 8, 6);
        GraphRequest plain;
        plain.persons = &royals.persons;
        plain.settings = timed->askedSettings;
        plain.settings.m_years = false;
        plain.startPerson = 0;
        const std::shared_ptr<const Graph> generations = LayOutGraph(plain);
        // Cards and lines are paired by index below, which needs equal counts and the same order
        // in both graphs.
        ASSERT_EQ(timed->persons.size(), generations->persons.size()) << type;
        ASSERT_GT(timed->persons.size(), 20u) << type;
        ASSERT_EQ(timed->relationships.size(), generations->relationships.size()) << type;
        // The card each place holds, in generations and in time.
        std::map<std::tuple<float, float, float>, std::size_t> before;
        // A multimap, since cards apart in the graph of generations can land on one place in time;
        // a plain map would drop all but the first and fail a line that is joined correctly.
        std::multimap<std::tuple<float, float, float>, std::size_t> after;
        for (std::size_t card = 0; card < timed->persons.size(); ++card) {
            const CGraphPerson& g = generations->persons[card];
            const CGraphPerson& t = timed->persons[card];
            before.emplace(std::tuple(g.m_x, g.m_y, g.m_z), card);
            after.emplace(std::tuple(t.m_x, t.m_y, t.m_z), card);
        }
        // Counts the line ends that were really compared, so that the test can't pass by skipping
        // them all.
        std::size_t joined = 0;
        for (std::size_t i = 0; i < timed->relationships.size(); ++i) {
            const CGraphRelationship& g = generations->relationships[i];
            const CGraphRelationship& t = timed->relationships[i];
            for (const auto& [old, now] :
                 {std::pair(std::tuple(g.m_x1, g.m_y1, g.m_z1), std::tuple(t.m_x1, t.m_y1, t.m_z1)),
                  std::pair(std::tuple(g.m_x2, g.m_y2, g.m_z2),
                            std::tuple(t.m_x2, t.m_y2, t.m_z2))}) {
                // Looks up which card the end met in the graph of generations; the same card must
                // then be among those at the end's new place.
                const auto card = before.find(old);
                if (card == before.end()) {
                    continue;  // a place nobody stands on
                }
                ++joined;
                // (Two cards may meet at one place: the same x and z, and now the same year.)
                const auto [first, last] = after.equal_range(now);
                EXPECT_TRUE(std::any_of(first, last, [&](const auto& held) {
                    return held.second == card->second;
                })) << type;
            }
        }
        // A line has two ends, so a count above the number of lines means that more than half of
        // all ends were checked.
        EXPECT_GT(joined, timed->relationships.size()) << type;
    }
}

TEST(YearsAlongTheHeight, TheOptionIsOffAtFirstAndTakenByTheCommandLine) {
    C3DFilterDialogValue settings;
    EXPECT_FALSE(settings.m_years);
    ASSERT_TRUE(TakeGraphOptionWord("--years", "", true, settings));
    EXPECT_TRUE(settings.m_years);
    // Taking one word must not switch on the other option.
    EXPECT_FALSE(settings.m_lifespans);
    ASSERT_TRUE(TakeGraphOptionWord("--lifespans", "", true, settings));
    EXPECT_TRUE(settings.m_lifespans);
}

// The ruler: a mark at each decade and quarter century over whole centuries, at the heights
// the cards of those years stand at.
TEST(YearsAlongTheHeight, TheRulerMarksDecadesQuartersAndCenturies) {
    // The heights cover 1800 to 1875, but the marks run on to 1900, because the range is widened
    // to whole centuries.
    const std::vector<TimeMark> marks = TimeMarks(1850, -1.0f, 2.0f);  // 1875 to 1800
    std::vector<int> years;
    for (const TimeMark& mark : marks) {
        years.push_back(mark.year);
        EXPECT_FLOAT_EQ(mark.height, (1850 - mark.year) / 25.0f) << mark.year;
        EXPECT_EQ(mark.century, mark.year % 100 == 0) << mark.year;
        EXPECT_EQ(mark.quarter, mark.year % 25 == 0) << mark.year;
        EXPECT_EQ(mark.decade, mark.year % 10 == 0) << mark.year;
    }
    // 1825 and 1875 are there as quarters only, while 1850 is decade and quarter at once and still
    // gets a single mark.
    EXPECT_EQ(years, (std::vector<int>{1800, 1810, 1820, 1825, 1830, 1840, 1850, 1860, 1870, 1875,
                                       1880, 1890, 1900}));
    // The two conversions undo each other: (1850 - 1800) / 25 = 2, and 1850 - 2 * 25 = 1800.
    EXPECT_FLOAT_EQ(YearAtHeight(1850, 2.0f), 1800.0);
    EXPECT_FLOAT_EQ(HeightOfYear(1850, 1800), 2.0f);
    // A card standing on a century mark stays within it; none before the year 0.
    EXPECT_EQ(TimeMarks(1900, 0, 0).size(), 1u);
    // Height 2 above the year 30 would be the year -20; the marks stop at 0 instead.
    EXPECT_EQ(TimeMarks(30, 0, 2.0f).front().year, 0);
    // A lowest height above the highest gives no marks.
    EXPECT_TRUE(TimeMarks(1850, 1.0f, 0.0f).empty());
}

// Lifespans: a rod from each card to its person's death year, none where the death is not
// told, and none of a person placed as untold (a page's Living).
TEST(YearsAlongTheHeight, LifespansRunToTheDeathYear) {
    const Family family =
        Import("0 HEAD\n" + Person("@I1@", "Tor /Lund/", "M", "1850", "1930", "1 FAMS @F1@\n") +
               Person("@I2@", "Ada /Berg/", "F", "1852", "1880", "1 FAMS @F1@\n") +
               Person("@I3@", "Carl /Lund/", "M", "1875", "", "1 FAMC @F1@\n") +
               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n");
    GraphRequest request;
    request.persons = &family.persons;
    request.lives = family.lives;
    request.settings.m_nGraphType = kDescendant;
    request.settings.m_nGenerationsBelow = 2;
    request.settings.m_years = true;
    request.settings.m_lifespans = true;
    const std::shared_ptr<const Graph> graph = LayOutGraph(request);
    // The year at height 0 is the starting person's birth year, here Tor's; the rods' ends are
    // measured from it.
    ASSERT_EQ(graph->yearAtOrigin, 1850);
    std::map<std::string, float> ends;
    // `life.card` is an index into the graph's cards, not a person's number, so the person is
    // found through the card.
    for (const CardLifespan& life : graph->lifespans) {
        const CGraphPerson& card = graph->persons.at(life.card);
        // Three letters are enough for Tor and Ada and cut off any blank the import left behind
        // the name.
        ends[family.persons[static_cast<std::size_t>(card.m_number)].m_firstName.substr(0, 3)] =
            life.deathY;
    }
    // Tor's rod ends at (1850 - 1930) / 25 = -3.2 and Ada's at (1850 - 1880) / 25 = -1.2. Carl has
    // no death, hence no entry.
    EXPECT_EQ(ends, (std::map<std::string, float>{{"Tor", -3.2f}, {"Ada", -1.2f}}));

    // A copy, because the laid out graph is const and PlaceInTime changes the graph it is given.
    Graph page = *graph;
    // The one flag marks Tor as untold; Ada, beyond the end of the flags, counts as told. The
    // graph already carries two rods, so the single one left shows that they are made anew rather
    // than added to.
    PlaceInTime(page, family.persons, family.lives, {true});
    ASSERT_EQ(page.lifespans.size(), 1u);
    EXPECT_EQ(page.persons.at(page.lifespans[0].card).m_number, 1);

    request.settings.m_lifespans = false;
    EXPECT_TRUE(LayOutGraph(request)->lifespans.empty());
    request.settings.m_years = false;
    // Lifespans need the years: asked for alone they give neither rods nor a year at the origin,
    // as heights by generation have no scale in years.
    request.settings.m_lifespans = true;
    const std::shared_ptr<const Graph> generations = LayOutGraph(request);
    EXPECT_TRUE(generations->lifespans.empty());
    EXPECT_FALSE(generations->yearAtOrigin);
}

}  // namespace
