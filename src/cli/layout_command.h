// velkaro-cli layout: a graph's records for a family file.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/document_data.h"
#include "layout/graph_layout.h"

int RunLayoutCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The options every command that lays a family out takes: the start person, the graph type,
// generations, pedigree, labels and the placement limit.
struct LayoutOptions {
    C3DFilterDialogValue settings;  // the options form's defaults
    // Only the graph options that change the layout (layout); all of them (render).
    bool layoutOnly = true;
    long long start = -1;
    long long maxPersons = static_cast<long long>(CGraphLayout::kDefaultMaxPlacedPersons);
};

// Takes one layout option with its value: 1 when taken, 0 when it is not a layout option,
// -1 when its value is wrong (`message` says why).
int TakeLayoutOption(const std::string& option, const std::string& value, LayoutOptions& options,
                     std::string& message);

// What ParseLayoutArguments gives back for --help (or -h): the command prints its usage.
constexpr std::string_view kHelpRequested = "--help";

// Reads a command's arguments: one file, the layout options, and the command's own options
// through `own`, which gets each with its value and gives back nothing when it took it, else
// what is wrong. The command's own switches, options without a value, are named in
// `ownSwitches` (`own` gets them with an empty value). Empty, what is wrong, or
// kHelpRequested.
std::string ParseLayoutArguments(const std::vector<std::string>& args, LayoutOptions& options,
                                 std::string& path,
                                 const std::function<std::optional<std::string>(
                                     const std::string& option, const std::string& value)>& own,
                                 const std::vector<std::string>& ownSwitches = {});

// Loads the family file and runs the layout into `document`; false after writing why to
// `err`. A cut graph is a warning.
bool LoadAndLayOut(const std::string& path, const LayoutOptions& options, CVelkaroDocData& document,
                   std::ostream& err, const std::string& command);

// "usage: HEAD ITEM ITEM ...", wrapped before 88 characters, following lines indented.
std::string UsageText(const std::string& head, const std::vector<std::string>& items);
