// A command's words, read one way for every command: its operands, its options with their
// values, and --help.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whether an option takes the next word as its value ("--above 3") or stands alone
// ("--see-thru").
enum class OptionKind { Value, Switch };

// The options a command knows: the kind of a word, or nothing for a word it does not know.
using OptionLookup = std::function<std::optional<OptionKind>(std::string_view word)>;

// One option of a command's own table.
struct CommandOption {
    std::string_view word;
    OptionKind kind;
};

// The lookup of a fixed table.
OptionLookup OptionsOf(std::vector<CommandOption> table);

struct Arguments {
    std::vector<std::string> operands;
    // For each operand, the switch right before it ("--see-thru yes"), else empty.
    std::vector<std::string> afterSwitch;
    // Each option with its value (empty for a switch), in the order given.
    std::vector<std::pair<std::string, std::string>> options;
};

struct ParsedArguments {
    enum class Outcome {
        Run,   // the arguments are read
        Help,  // --help (or -h): the command prints its usage and ends well
        Wrong  // `problem` says what is wrong
    };
    Outcome outcome = Outcome::Run;
    Arguments arguments;
    std::string problem;
};

// Reads the words after the command's name (args[0]): a word that begins with "-" is an
// option the lookup must know ("--above=3" as "--above 3"; a switch takes no "=value"),
// anything else an operand.
ParsedArguments ParseArguments(const std::vector<std::string>& args, const OptionLookup& lookup);
