// velkaro-cli layout: a graph's records for a family file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "cli/arguments.h"
#include "layout/graph_layout.h"

int RunLayoutCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The options every command that lays a family out takes: the start person, the graph type,
// generations, pedigree, labels, the date line's language and the placement limit.
struct LayoutOptions {
    C3DFilterDialogValue settings;  // the options form's defaults
    // Only the graph options that change the layout (layout); all of them (render).
    bool layoutOnly = true;
    long long start = -1;
    long long maxPersons = static_cast<long long>(GraphLayout::kDefaultMaxPlacedPersons);
};

// Takes one layout option with its value, or says what is wrong (an unknown option or a wrong
// value).
Outcome<> TakeLayoutOption(const std::string& option, const std::string& value,
                           LayoutOptions& options);

// Takes one of a command's own options with its value, or says what is wrong with it.
using OwnOptionTaker = std::function<Outcome<>(const std::string& word, const std::string& value)>;

// Reads a command's arguments: one file, the layout options (all the graph options with
// `layoutOnly` off), and the command's `own` options, each given to `takeOwn`.
ParsedArguments ParseLayoutArguments(const std::vector<std::string>& args, LayoutOptions& options,
                                     std::string& path, const std::vector<CommandOption>& own,
                                     const OwnOptionTaker& takeOwn);

// Loads the family file (into `family` when given) and lays it out; false after writing why
// to `err`. A cut graph, a loop and a graph that shows persons many times are warnings.
bool LoadAndLayOut(const std::string& path, const LayoutOptions& options,
                   std::shared_ptr<const Graph>& graph, std::ostream& err,
                   const std::string& command, FamilyData* family = nullptr);

// "1 person", "2 persons".
std::string Counted(std::size_t count, const std::string& thing);
// "persons 0 to 61", or "no persons".
std::string PersonsRange(std::size_t count);

// "usage: HEAD ITEM ITEM ...", wrapped before 88 characters, following lines indented.
std::string UsageText(const std::string& head, const std::vector<std::string>& items);
