/*
 * Turns a command's words into operands and options with the help of a lookup that tells which
 * options exist and whether they take a value. OptionsOf makes such a lookup from a table, and
 * ParseArguments asks it about every option word it meets. A first pass looks for help alone, and
 * a second reads the words in order and stops at the first mistake, leaving its text in `problem`.
 */
#include "cli/arguments.h"

#include <algorithm>

OptionLookup OptionsOf(std::vector<CommandOption> table) {
    // The lambda owns the table, but the words in it are views, so the texts they point to must
    // outlive the lookup.
    return [table = std::move(table)](std::string_view word) -> std::optional<OptionKind> {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const CommandOption& o) { return o.word == word; });
        if (found == table.end()) {
            return std::nullopt;
        }
        return found->kind;
    };
}

ParsedArguments ParseArguments(const std::vector<std::string>& args, const OptionLookup& lookup) {
    ParsedArguments parsed;
    // Help wins wherever it stands: whatever else is wrong, the usage says how to mend it.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            parsed.outcome = ParsedArguments::Outcome::Help;
            return parsed;
        }
    }
    std::string lastSwitch;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string word = args[i];
        // A lone "-" is an operand, as it is for most programs.
        if (word.size() < 2 || word[0] != '-') {
            parsed.arguments.operands.push_back(word);
            parsed.arguments.afterSwitch.push_back(lastSwitch);
            lastSwitch.clear();
            continue;
        }
        lastSwitch.clear();
        // "--above=3": the value after the sign.
        std::optional<std::string> joined;
        // Only long options are split: "--above=3" becomes "--above" with "3", while "-o=x" is
        // looked up whole. "--above=" gives an empty value, which still counts as one.
        if (const std::size_t sign = word.find('=');
            word.starts_with("--") && sign != std::string::npos) {
            joined = word.substr(sign + 1);
            word.resize(sign);
        }
        const std::optional<OptionKind> kind = lookup ? lookup(word) : std::nullopt;
        if (!kind) {
            parsed.outcome = ParsedArguments::Outcome::Wrong;
            parsed.problem = "unknown option \"" + word + "\"";
            return parsed;
        }
        if (*kind == OptionKind::Switch) {
            if (joined) {
                parsed.outcome = ParsedArguments::Outcome::Wrong;
                parsed.problem = word + " takes no value";
                return parsed;
            }
            parsed.arguments.options.emplace_back(word, std::string());
            lastSwitch = word;
            continue;
        }
        if (joined) {
            parsed.arguments.options.emplace_back(word, *joined);
            continue;
        }
        if (i + 1 >= args.size()) {
            parsed.outcome = ParsedArguments::Outcome::Wrong;
            parsed.problem = "\"" + word + "\" needs a value";
            return parsed;
        }
        // The next word is taken whatever it looks like, so "-o -x" gives -o the value "-x"; the
        // increment keeps it from being read again as an option.
        parsed.arguments.options.emplace_back(word, args[++i]);
    }
    return parsed;
}
