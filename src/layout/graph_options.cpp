/*
 * Builds one table that ties graph settings to their defaults, ranges, form captions and
 * command-line words, and answers questions about it. MakeTable fills it once, on the first call
 * of GraphOptions, and the other functions read it from there, finding a word's entries through
 * WithWord. An entry reaches its setting through a pointer to a member of C3DFilterDialogValue,
 * which OptionValue reads and SetOptionValue writes as a double whatever the member's type.
 * TakeGraphOptionWord parses a command-line value by the form its entry names, and
 * GraphOptionsUsage writes the matching usage text from the same entries.
 */
#include "layout/graph_options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/number_parse.h"

namespace {

using Settings = C3DFilterDialogValue;

// The initializers are positional and follow the field order of GraphOption: three member pointers
// (integer, flag, number) come after the kind, and exactly one of them must be set, since
// OptionValue and SetOptionValue pick the setting's type by it. The order of the entries counts
// too: it decides which number of a "--distances" value goes to which setting.
std::vector<GraphOption> MakeTable() {
    using K = GraphOptionKind;
    using F = CommandLineForm;
    std::vector<GraphOption> table;
    // The setting holds a position, so `formChoices` and `names` must both be in the order of the
    // setting's values. The upper bound comes from the number of form choices: four graph types
    // give the range 0 to 3. Braced initializers are evaluated left to right, so the size is read
    // before the list is moved away.
    const auto choice = [&](int Settings::*member, double defaultValue, std::string_view label,
                            std::vector<std::string_view> formChoices, std::string_view word,
                            F form, std::vector<std::string_view> names, bool changesLayout) {
        table.push_back({K::Choice, member, nullptr, nullptr, defaultValue, 0,
                         static_cast<double>(formChoices.size() - 1), label, std::move(formChoices),
                         word, form, std::move(names), changesLayout});
    };
    // The bounds are kept as doubles but parsed as whole numbers and stored in an int, so they
    // must be whole and fit an int.
    const auto integer = [&](int Settings::*member, double defaultValue, double low, double high,
                             std::string_view label, std::string_view word) {
        table.push_back({K::Integer,
                         member,
                         nullptr,
                         nullptr,
                         defaultValue,
                         low,
                         high,
                         label,
                         {},
                         word,
                         F::Value,
                         {},
                         true});
    };
    // These flags share the word "--labels" and so form one list, with `name` as the flag's entry
    // in it. They are on by default; a "--labels" value replaces the whole set rather than adding
    // to it.
    const auto flag = [&](bool Settings::*member, std::string_view label, std::string_view name) {
        table.push_back({K::Flag,
                         nullptr,
                         member,
                         nullptr,
                         1,
                         0,
                         1,
                         label,
                         {},
                         "--labels",
                         F::ListItem,
                         {name},
                         true});
    };
    // Like the flags, these share one word, but they are told apart by position instead of by
    // name: `name` only appears in the usage and error texts. Items of one tuple need the same
    // range, because the error text quotes the first item's range for all of them.
    const auto distance = [&](float Settings::*member, double defaultValue, std::string_view label,
                              std::string_view name) {
        table.push_back({K::Number,
                         nullptr,
                         nullptr,
                         member,
                         defaultValue,
                         1,
                         5,
                         label,
                         {},
                         "--distances",
                         F::TupleItem,
                         {name},
                         false});
    };
    // The position of a name is the graph type number stored: "descendant" is the third name and
    // gives 2, the number of the descendant layout.
    choice(&Settings::m_nGraphType, GraphTypeNumber(GraphType::AncestorHalfTurned), "Graph Type",
           {"Ancestor (Half-turned)", "Ancestor", "Descendent", "All in One (Bloodline)"}, "--type",
           F::Value, {"half-turned", "ancestor", "descendant", "bloodline"}, true);
    // Spelled out because the `flag` helper would make it a "--labels" item that is on by default;
    // this one is a switch of its own, off until its word is given.
    table.push_back({K::Flag,
                     nullptr,
                     &Settings::m_eachPersonOnce,
                     nullptr,
                     0,
                     0,
                     1,
                     "Each person once",
                     {},
                     "--each-person-once",
                     F::Switch,
                     {},
                     true});
    integer(&Settings::m_nGenerationsAbove, 1, 0, 999, "Above", "--above");
    integer(&Settings::m_nGenerationsBelow, 1, 0, 999, "Below", "--below");
    choice(&Settings::m_nPedigree, kPedigreePaternal, "Child Connected to Pedigree",
           {"Maternal", "Paternal"}, "--pedigree", F::Value, {"maternal", "paternal"}, true);
    flag(&Settings::m_bShowFirstName, "First Name", "first");
    flag(&Settings::m_bShowLastName, "Last Name", "last");
    flag(&Settings::m_bShowBirthDate, "Birth Date", "birth");
    flag(&Settings::m_bShowDeathDate, "Death Date", "death");
    table.push_back({K::Flag,
                     nullptr,
                     &Settings::m_readableDates,
                     nullptr,
                     0,
                     0,
                     1,
                     "Readable dates",
                     {},
                     "--readable-dates",
                     F::Switch,
                     {},
                     true});
    table.push_back({K::Flag,
                     nullptr,
                     &Settings::m_portraits,
                     nullptr,
                     0,
                     0,
                     1,
                     "Portraits",
                     {},
                     "--portraits",
                     F::Switch,
                     {},
                     true});
    table.push_back({K::Flag,
                     nullptr,
                     &Settings::m_years,
                     nullptr,
                     0,
                     0,
                     1,
                     "Years along the height",
                     {},
                     "--years",
                     F::Switch,
                     {},
                     true});
    table.push_back({K::Flag,
                     nullptr,
                     &Settings::m_lifespans,
                     nullptr,
                     0,
                     0,
                     1,
                     "Lifespans",
                     {},
                     "--lifespans",
                     F::Switch,
                     {},
                     true});
    // A choice stored in an int, yet taken as a switch: the word alone stores 1, which is the
    // position of "Yes". It needs no command names, as no value is matched against them.
    choice(&Settings::m_nSeeThru, 0, "Person See Thru", {"No ", "Yes"}, "--see-thru", F::Switch, {},
           false);
    choice(&Settings::m_nBackground, 0, "Graph Background", {"Black", "White"}, "--background",
           F::Value, {"black", "white"}, false);
    // The order of these three calls is the order of the numbers on the command line: "--distances
    // 2,1.25,3" sets X to 2, Y to 1.25 and Z to 3.
    distance(&Settings::m_fDistanceX, 1.0, "Children (X)", "X");
    distance(&Settings::m_fDistanceY, 1.25, "Generations (Y)", "Y");
    distance(&Settings::m_fDistanceZ, 1.0, "Marriages (Z)", "Z");
    return table;
}

// "a, b or c", "a, b and c"
std::string Enumeration(const std::vector<std::string_view>& names, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first name is tested before the last one, so a list of a single name comes out as
        // that name alone, without the joining word.
        text += i == 0 ? "" : i + 1 == names.size() ? " " + std::string(last) + " " : ", ";
        text += names[i];
    }
    return text;
}

// A whole number as text: "999", "1.25" for others.
std::string Shown(double value) {
    // Room enough for any double in its shortest form, which takes at most 24 characters, and for
    // the closing zero snprintf adds.
    char text[32];
#ifdef VELKARO_NO_FLOAT_CHARCONV
    // The shortest of up to 17 digits that reads back as the value, as to_chars writes it.
    for (int digits = 1; digits <= 17; ++digits) {
        // 17 significant digits are enough for any double to read back unchanged, so the loop ends
        // with a usable text. For 999, one digit gives "1e+03", which reads back as 1000, and
        // three digits give "999".
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) {
            break;
        }
    }
    return text;
#else
    // to_chars writes no closing zero, so the string is cut at the end pointer it returns.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
#endif
}

// The table's options with this word, in table order.
std::vector<const GraphOption*> WithWord(std::string_view word) {
    // The pointers lead into the table GraphOptions keeps, which is not changed after it is built,
    // so they stay valid after this vector is gone. An unknown word gives an empty vector.
    std::vector<const GraphOption*> found;
    for (const GraphOption& option : GraphOptions()) {
        if (option.commandWord == word) {
            found.push_back(&option);
        }
    }
    return found;
}

// The comma-separated parts of `text`.
std::vector<std::string_view> Parts(std::string_view text) {
    // The parts are views into the caller's text, which must outlive them. Empty parts are kept:
    // "a,,b" gives three parts, and an empty text gives one empty part, so the result is never
    // empty.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma the position is npos, and substr then takes all that is left, which is
        // the last part.
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::span<const GraphOption> GraphOptions() {
    // A static local is built on the first call, and once only even when several threads call at
    // the same time. The span and the pointers taken from it refer to this vector, so it must not
    // grow or change afterwards.
    static const std::vector<GraphOption> table = MakeTable();
    return table;
}

// The member pointer that is set decides the type, not `kind`. The integer is the fallback, so an
// entry without any of the three pointers must not get here.
double OptionValue(const GraphOption& option, const C3DFilterDialogValue& settings) {
    if (option.flag) {
        return settings.*option.flag ? 1 : 0;
    }
    if (option.number) {
        return settings.*option.number;
    }
    return settings.*option.integer;
}

// Checks no range: the caller must have done so. An int setting drops any fraction, and a flag
// turns on for every value but 0.
void SetOptionValue(const GraphOption& option, double value, C3DFilterDialogValue& settings) {
    if (option.flag) {
        settings.*option.flag = value != 0;
    } else if (option.number) {
        settings.*option.number = static_cast<float>(value);
    } else {
        settings.*option.integer = static_cast<int>(value);
    }
}

// Only the first entry with the word is asked, so options that share a word must agree on
// `changesLayout`. With `layoutOnly`, "--distances" is turned down, as its entries only change the
// look.
bool IsGraphOptionWord(std::string_view word, bool layoutOnly) {
    const std::vector<const GraphOption*> options = WithWord(word);
    return !options.empty() && (!layoutOnly || options.front()->changesLayout);
}

// Tells a caller whether to expect a value after the word. An unknown word gives false, the same
// as an option that takes a value, so it has to be ruled out with IsGraphOptionWord.
bool IsGraphOptionSwitch(std::string_view word) {
    const std::vector<const GraphOption*> options = WithWord(word);
    return !options.empty() && options.front()->commandForm == CommandLineForm::Switch;
}

// Looks up the word's entries, lets the first one choose how the value is read, and collects the
// results in a copy of the settings. The copy replaces `settings` only at the end, so a value that
// fails halfway through a list leaves nothing behind.
Outcome<> TakeGraphOptionWord(std::string_view word, const std::string& value, bool layoutOnly,
                              C3DFilterDialogValue& settings) {
    const std::string name(word);
    const std::vector<const GraphOption*> options = WithWord(word);
    if (options.empty() || (layoutOnly && !options.front()->changesLayout)) {
        return Fail("unknown option \"" + name + "\"");
    }
    const GraphOption& first = *options.front();
    C3DFilterDialogValue taken = settings;
    switch (first.commandForm) {
        case CommandLineForm::Switch:
            // The value is not looked at for a switch; the word alone stores 1.
            SetOptionValue(first, 1, taken);
            break;
        case CommandLineForm::Value:
            if (first.kind == GraphOptionKind::Choice) {
                // The index of the matching name is the value to store: "white" for "--background"
                // stops at 1. Reaching the end means no name matched; the comparison is exact, so
                // "White" is refused.
                std::size_t position = 0;
                while (position < first.commandNames.size() &&
                       first.commandNames[position] != value) {
                    ++position;
                }
                if (position == first.commandNames.size()) {
                    return Fail(name + " is " + Enumeration(first.commandNames, "or"));
                }
                SetOptionValue(first, static_cast<double>(position), taken);
            } else if (first.kind == GraphOptionKind::Integer) {
                const std::optional<long long> number = ParseNumberInRange(
                    value, static_cast<long long>(first.low), static_cast<long long>(first.high));
                if (!number) {
                    return Fail(name + " takes a whole number from " + Shown(first.low) + " to " +
                                Shown(first.high));
                }
                SetOptionValue(first, static_cast<double>(*number), taken);
            } else {
                const std::optional<double> number =
                    ParseNumberInRange(value, first.low, first.high);
                if (!number) {
                    return Fail(name + " takes a number from " + Shown(first.low) + " to " +
                                Shown(first.high));
                }
                SetOptionValue(first, *number, taken);
            }
            break;
        case CommandLineForm::ListItem: {
            // `names` runs parallel to `options`, so an index found in one serves the other. Every
            // flag of the list is cleared first, which makes the value the complete set:
            // "first,birth" turns the last name and the death date off.
            std::vector<std::string_view> names;
            for (const GraphOption* option : options) {
                names.push_back(option->commandNames.front());
                SetOptionValue(*option, 0, taken);
            }
            // For "none" the clearing above was all there is to do. The word counts only on its
            // own: in "first,none" it is looked up as a name and refused, as is the empty part of
            // an empty value. A repeated name just sets its flag twice.
            if (value != "none") {
                for (const std::string_view part : Parts(value)) {
                    std::size_t i = 0;
                    while (i < names.size() && names[i] != part) {
                        ++i;
                    }
                    if (i == names.size()) {
                        return Fail(name + " is a list of " + Enumeration(names, "and") +
                                    ", or none");
                    }
                    SetOptionValue(*options[i], 1, taken);
                }
            }
            break;
        }
        case CommandLineForm::TupleItem: {
            const std::vector<std::string_view> parts = Parts(value);
            // The number of parts must match before any is parsed, so `parts` and `options` can
            // share the index: "1,2" is refused for the three distances. The first part out of
            // range ends the loop, and the parts already stored are lost with the copy.
            bool good = parts.size() == options.size();
            for (std::size_t i = 0; good && i < parts.size(); ++i) {
                const std::optional<float> number =
                    ParseNumberInRange(parts[i], static_cast<float>(options[i]->low),
                                       static_cast<float>(options[i]->high));
                good = number.has_value();
                if (good) {
                    SetOptionValue(*options[i], *number, taken);
                }
            }
            if (!good) {
                std::string names;
                for (const GraphOption* option : options) {
                    names += (names.empty() ? "" : ",") + std::string(option->commandNames.front());
                }
                return Fail(name + " is " + names + ", each from " + Shown(first.low) + " to " +
                            Shown(first.high));
            }
            break;
        }
    }
    // Each refusal returned before this point, so this is the only place the caller's settings
    // change.
    settings = taken;
    return {};
}

// Goes through the table once and writes an item at the first entry of each word, covering the
// whole group there. The items thus follow the table's order.
std::vector<std::string> GraphOptionsUsage(bool changesLayout) {
    std::vector<std::string> items;
    std::vector<std::string_view> done;
    for (const GraphOption& option : GraphOptions()) {
        // Later entries of a word already written are skipped; without this "--labels" would be
        // listed once for each of its four flags.
        if (option.changesLayout != changesLayout ||
            std::find(done.begin(), done.end(), option.commandWord) != done.end()) {
            continue;
        }
        done.push_back(option.commandWord);
        const std::vector<const GraphOption*> group = WithWord(option.commandWord);
        std::string item = "[" + std::string(option.commandWord);
        switch (option.commandForm) {
            case CommandLineForm::Switch:
                break;
            case CommandLineForm::Value:
                if (option.kind == GraphOptionKind::Choice) {
                    std::string names;
                    // Gives "[--background black|white]": the bars go between the names, so the
                    // first one gets none.
                    for (const std::string_view name : option.commandNames) {
                        names += (names.empty() ? "" : "|") + std::string(name);
                    }
                    item += " " + names;
                } else {
                    item += " N";
                }
                break;
            case CommandLineForm::ListItem:
            case CommandLineForm::TupleItem: {
                // Gives "[--labels first,last,birth,death|none]" for a list and "[--distances
                // X,Y,Z]" for a tuple, which has no "none" because all its numbers must be given.
                std::string names;
                for (const GraphOption* member : group) {
                    names += (names.empty() ? "" : ",") + std::string(member->commandNames.front());
                }
                item +=
                    " " + names + (option.commandForm == CommandLineForm::ListItem ? "|none" : "");
                break;
            }
        }
        items.push_back(item + "]");
    }
    return items;
}

std::string_view GraphTypeName(int graphType) {
    for (const GraphOption& option : GraphOptions()) {
        // The entry is found by the setting it changes, so it may move within the table or get
        // another caption without this function changing.
        if (option.integer == &C3DFilterDialogValue::m_nGraphType) {
            // The sign is tested before the cast, as a negative number would turn into a huge
            // index. A type of 2 gives "Descendent", while -1 and 4 give an empty name. The view
            // stays valid after the return, since the choices are string literals.
            return graphType >= 0 && static_cast<std::size_t>(graphType) < option.formChoices.size()
                       ? option.formChoices[static_cast<std::size_t>(graphType)]
                       : std::string_view();
        }
    }
    return {};
}
