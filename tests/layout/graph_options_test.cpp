/*
 * Checks the graph options from three sides: the defaults of a new C3DFilterDialogValue, the table
 * returned by GraphOptions, and TakeGraphOptionWord, which writes command-line words into the
 * settings. The table reaches the settings through member pointers, so its test compares addresses
 * within one settings object. The command-line test compares whole messages, which makes the
 * wording of a refusal part of what is checked.
 */
#include "layout/graph_options.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GraphOptions, NewSettingsStartAtTheFormsDefaults) {
    const C3DFilterDialogValue settings;
    EXPECT_EQ(settings.m_nGraphType, GraphTypeNumber(GraphType::AncestorHalfTurned));
    EXPECT_EQ(settings.m_nGenerationsAbove, 1);
    EXPECT_EQ(settings.m_nGenerationsBelow, 1);
    EXPECT_EQ(settings.m_nPedigree, kPedigreePaternal);
    EXPECT_TRUE(settings.m_bShowFirstName && settings.m_bShowLastName &&
                settings.m_bShowBirthDate && settings.m_bShowDeathDate);
    EXPECT_EQ(settings.m_nSeeThru, 0);
    EXPECT_EQ(settings.m_nBackground, 0);
    EXPECT_EQ(settings.m_fDistanceX, 1.0f);
    EXPECT_EQ(settings.m_fDistanceY, 1.25f);
    EXPECT_EQ(settings.m_fDistanceZ, 1.0f);
}

// Every option sets a member of its own, and every choice has a button (and, on the command
// line, a name) for each value.
TEST(GraphOptions, EachOptionHasItsOwnMemberAndItsNames) {
    // Addresses inside this one object identify the members, so two options that point at the same
    // member collide in the set.
    std::set<const void*> members;
    C3DFilterDialogValue settings;
    for (const GraphOption& option : GraphOptions()) {
        // An option carries one of three member pointers; the last branch uses integer without
        // testing it, so an option with neither flag nor number must have it set.
        const void* member = option.flag ? static_cast<const void*>(&(settings.*option.flag))
                             : option.number
                                 ? static_cast<const void*>(&(settings.*option.number))
                                 : static_cast<const void*>(&(settings.*option.integer));
        EXPECT_TRUE(members.insert(member).second) << option.formLabel;
        if (option.kind == GraphOptionKind::Choice) {
            // The values of a choice run from 0 to high, hence the added one: a high of 3 needs
            // four labels.
            EXPECT_EQ(option.formChoices.size(), static_cast<std::size_t>(option.high) + 1)
                << option.formLabel;
            if (option.commandForm == CommandLineForm::Value) {
                EXPECT_EQ(option.commandNames.size(), option.formChoices.size())
                    << option.formLabel;
            }
        }
    }
    // A new option in the table has to raise this count as well.
    EXPECT_EQ(members.size(), 18u);
}

TEST(GraphOptions, CommandLineWordsSetTheirMembersOrSayWhatIsWrong) {
    struct Case {
        const char* word;
        const char* value;
        bool layoutOnly;
        const char* problem;  // empty when taken
    };
    // The refusals sit at the edges: 1000 is one above the range, 1.5 is not whole, "first,,last"
    // has an empty item, "2,1.5" lacks a distance and 0.5 is below 1.
    const Case cases[] = {
        {"--type", "descendant", true, ""},
        {"--type", "tree", true, "--type is half-turned, ancestor, descendant or bloodline"},
        {"--above", "999", true, ""},
        {"--above", "1000", true, "--above takes a whole number from 0 to 999"},
        {"--below", "1.5", true, "--below takes a whole number from 0 to 999"},
        {"--labels", "birth,first", true, ""},
        {"--labels", "none", true, ""},
        {"--labels", "first,,last", true,
         "--labels is a list of first, last, birth and death, or none"},
        {"--distances", "2,1.5,5", false, ""},
        {"--distances", "2,1.5", false, "--distances is X,Y,Z, each from 1 to 5"},
        {"--distances", "0.5,1,1", false, "--distances is X,Y,Z, each from 1 to 5"},
        // The layout alone does not take the picture's options.
        {"--distances", "2,1.5,5", true, "unknown option \"--distances\""},
        {"--see-thru", "", false, ""},
        {"--each-person-once", "", true, ""},
        {"--colour", "red", false, "unknown option \"--colour\""},
    };
    for (const Case& c : cases) {
        C3DFilterDialogValue settings;
        // Kept for the comparison below: a list that goes wrong halfway, such as "first,,last",
        // must not leave its first item behind in the settings.
        const C3DFilterDialogValue before = settings;
        const Outcome<> taken = TakeGraphOptionWord(c.word, c.value, c.layoutOnly, settings);
        EXPECT_EQ(taken ? "" : taken.Error().Text(), c.problem) << c.word << " " << c.value;
        if (!taken) {
            EXPECT_EQ(settings, before) << "a refused value changes nothing: " << c.word;
        }
    }
    // From here one settings object takes several words in turn, to show the values that arrive
    // and not just that the word was accepted.
    C3DFilterDialogValue settings;
    EXPECT_TRUE(TakeGraphOptionWord("--labels", "birth,first", true, settings).Ok());
    EXPECT_TRUE(settings.m_bShowBirthDate && settings.m_bShowFirstName);
    // All four labels start switched on, so a list also has to switch off the ones it leaves out.
    EXPECT_FALSE(settings.m_bShowLastName || settings.m_bShowDeathDate);
    EXPECT_TRUE(TakeGraphOptionWord("--distances", "2,1.5,5", false, settings).Ok());
    EXPECT_EQ(settings.m_fDistanceX, 2.0f);
    EXPECT_EQ(settings.m_fDistanceY, 1.5f);
    EXPECT_EQ(settings.m_fDistanceZ, 5.0f);
    EXPECT_TRUE(TakeGraphOptionWord("--see-thru", "", false, settings).Ok());
    EXPECT_EQ(settings.m_nSeeThru, 1);
    EXPECT_TRUE(TakeGraphOptionWord("--type", "bloodline", true, settings).Ok());
    EXPECT_EQ(settings.m_nGraphType, GraphTypeNumber(GraphType::Bloodline));
}

}  // namespace
