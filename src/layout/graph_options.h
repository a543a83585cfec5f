// The graph options, described once: what each sets, its default and range, how the options
// form shows it and how the command line takes it. The form's exchange, the command line's
// parsing and usage texts, and the settings' defaults are all driven from this table, so an
// option is added by adding an entry.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "layout/graph_settings.h"

// How a value is given: one of named choices, a whole number, a decimal number, on or off.
enum class GraphOptionKind { Choice, Integer, Number, Flag };

// How the command line takes an option: a word with a value ("--above 3"), a word alone that
// turns it on ("--see-thru"), a name in a list of flags ("--labels first,birth"), or a number
// in a list of numbers ("--distances 1,2,1").
enum class CommandLineForm { Value, Switch, ListItem, TupleItem };

struct GraphOption {
    GraphOptionKind kind;
    // The setting it changes: `integer` for choices and whole numbers, `flag` for flags,
    // `number` for decimal numbers.
    int C3DFilterDialogValue::*integer = nullptr;
    bool C3DFilterDialogValue::*flag = nullptr;
    float C3DFilterDialogValue::*number = nullptr;
    // The default (a choice's position, 0 or 1 for a flag) and the range the form and the
    // command line accept for numbers.
    double defaultValue = 0;
    double low = 0;
    double high = 0;
    // The form's caption for it (group box, label or check box) and its choices' buttons.
    std::string_view formLabel;
    std::vector<std::string_view> formChoices;
    // The command-line word, its form, and the names: each choice's, or the item's own in a
    // list. Options with the same word make one list.
    std::string_view commandWord;
    CommandLineForm commandForm = CommandLineForm::Value;
    std::vector<std::string_view> commandNames;
    // Whether it changes what the layout places (every command that lays out takes it) or
    // only how the graph looks (the 3D window and render).
    bool changesLayout = true;
};

// Every option, in the order the form exchanges them and the usage texts list them.
std::span<const GraphOption> GraphOptions();

// The form's name of a graph type ("All in One (Bloodline)"); empty for no type.
std::string_view GraphTypeName(int graphType);

// The option's value in `settings`, as a double (a choice's position, 0 or 1 for a flag).
double OptionValue(const GraphOption& option, const C3DFilterDialogValue& settings);
void SetOptionValue(const GraphOption& option, double value, C3DFilterDialogValue& settings);

// Takes a command-line word and its value (empty for a switch) into `settings`, or says what
// is wrong (a word no option of the table has, or with `layoutOnly` none that changes the
// layout, is an unknown option). A refused value changes nothing.
Outcome<> TakeGraphOptionWord(std::string_view word, const std::string& value, bool layoutOnly,
                              C3DFilterDialogValue& settings);
// Whether the word is an option of the table (with `layoutOnly`, one that changes the
// layout), and whether it is a switch (it takes no value).
bool IsGraphOptionWord(std::string_view word, bool layoutOnly);
bool IsGraphOptionSwitch(std::string_view word);

// The usage of the table's words, one item each ("[--type a|b]", "[--above N]",
// "[--labels first,last|none]"), for the options that change the layout or for the others.
std::vector<std::string> GraphOptionsUsage(bool changesLayout);
