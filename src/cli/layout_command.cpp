/*
 * Turns the arguments of the layout command into a graph and prints the graph's cards and lines as
 * JSON or tab-separated text. RunLayoutCommand parses first, then loads and lays out, then builds
 * the whole output as one string before writing it. ParseLayoutArguments works in two passes: it
 * tells the parser which words take a value, then hands the options found to the command's own
 * taker or to TakeLayoutOption. Helpers outside the unnamed namespace, such as UsageText and
 * ParseLayoutArguments, are shared with the publish command.
 */
#include "cli/layout_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/number_parse.h"
#include "cli/family_loading.h"
#include "cli/json_text.h"
#include "family/family_data.h"
#include "kinship/graph_request.h"
#include "layout/graph_layout.h"
#include "layout/graph_options.h"
#include "layout/repeated_persons.h"

namespace {

std::string LayoutUsage() {
    std::vector<std::string> items = {"[--start NUMBER]"};
    for (std::string& item : GraphOptionsUsage(true)) {
        items.push_back(std::move(item));
    }
    items.push_back("[--lang en|de|fr|es]");
    items.push_back("[--format json|tsv]");
    items.push_back("[--max-persons N]");
    return UsageText("velkaro-cli layout FILE", items);
}

// Whole numbers print without a fraction; anything else with the float's shortest form.
std::string Number(float value) {
    char buffer[32];
    // 12.0f prints as 12 and -0.0f as 0, because the cast to long long drops the sign. Below 1e9 a
    // whole number has at most nine digits, far inside the buffer; a larger one goes to to_chars,
    // which may use an exponent.
    if (value == std::floor(value) && std::fabs(value) < 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    } else {
        // to_chars writes no terminating zero, so one is put at result.ptr; a float's shortest
        // form leaves plenty of room for it.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        *result.ptr = '\0';
    }
    return buffer;
}

// With `portraits`, each card with a photo names it ("portrait": the link as written).
void WriteJson(const Graph& graph, const PortraitLinks* portraits, std::string& text) {
    text += "{\"persons\":[";
    for (std::size_t i = 0; i < graph.persons.size(); ++i) {
        const CGraphPerson& p = graph.persons[i];
        // The separator goes before each record except the first, so an empty list closes without
        // a stray comma.
        text += i ? ",\n" : "\n";
        text +=
            "{\"x\":" + Number(p.m_x) + ",\"y\":" + Number(p.m_y) + ",\"z\":" + Number(p.m_z) +
            ",\"sex\":" + JsonString(p.m_strSex) + ",\"first\":" + JsonString(p.m_strFirstName) +
            ",\"last\":" + JsonString(p.m_strLastName) + ",\"dates\":" + JsonString(p.m_strDates);
        if (const PortraitLink* link =
                portraits ? FindPortraitLink(*portraits, p.m_number) : nullptr) {
            text += ",\"portrait\":" + JsonString(link->file);
        }
        text += "}";
    }
    text += "],\n\"relationships\":[";
    for (std::size_t i = 0; i < graph.relationships.size(); ++i) {
        const CGraphRelationship& r = graph.relationships[i];
        text += i ? ",\n" : "\n";
        text += std::string("{\"kind\":\"") + r.m_kind + "\",\"x1\":" + Number(r.m_x1) +
                ",\"y1\":" + Number(r.m_y1) + ",\"z1\":" + Number(r.m_z1) +
                ",\"x2\":" + Number(r.m_x2) + ",\"y2\":" + Number(r.m_y2) +
                ",\"z2\":" + Number(r.m_z2) + "}";
    }
    text += "]}\n";
}

// Writes two tables one after the other, each with a header row that starts with "record". Rows of
// both have eight columns, so a reader can split the lines alike and tell them apart by the first
// field. Portraits appear only in the JSON form.
void WriteTsv(const Graph& graph, std::string& text) {
    text += "record\tx\ty\tz\tsex\tfirst\tlast\tdates\n";
    for (const CGraphPerson& p : graph.persons) {
        text += "person\t" + Number(p.m_x) + "\t" + Number(p.m_y) + "\t" + Number(p.m_z) + "\t" +
                TsvField(p.m_strSex) + "\t" + TsvField(p.m_strFirstName) + "\t" +
                TsvField(p.m_strLastName) + "\t" + TsvField(p.m_strDates) + "\n";
    }
    text += "record\tkind\tx1\ty1\tz1\tx2\ty2\tz2\n";
    for (const CGraphRelationship& r : graph.relationships) {
        text += std::string("relationship\t") + r.m_kind + "\t" + Number(r.m_x1) + "\t" +
                Number(r.m_y1) + "\t" + Number(r.m_z1) + "\t" + Number(r.m_x2) + "\t" +
                Number(r.m_y2) + "\t" + Number(r.m_z2) + "\n";
    }
}

}  // namespace

std::string UsageText(const std::string& head, const std::vector<std::string>& items) {
    constexpr std::size_t kWidth = 88;
    const std::string indent(9, ' ');
    std::string text = "usage: " + head;
    std::size_t lineStart = 0;
    for (const std::string& item : items) {
        // Measures the current line plus a space plus the item. "usage: velkaro-cli layout FILE"
        // is 30 characters, so "[--start NUMBER]" with 16 gives 47 and stays on the line. An item
        // is never split: one longer than the width gets a fresh line and runs over.
        if (text.size() - lineStart + 1 + item.size() > kWidth) {
            text += "\n" + indent;
            // Points just after the line break, so that the indent counts toward the width of the
            // new line.
            lineStart = text.size() - indent.size();
            text += item;
        } else {
            text += " " + item;
        }
    }
    return text + "\n";
}

// The start, the limit and the language are stored only after their check, so a wrong value leaves
// the field as it was. Other words go on to the graph options.
Outcome<> TakeLayoutOption(const std::string& option, const std::string& value,
                           LayoutOptions& options) {
    if (option == "--start") {
        // The upper bound is the largest signed 32-bit number, so LoadAndLayOut can cast the start
        // to std::int32_t without loss.
        const std::optional<long long> start = ParseNumberInRange(value, 0LL, 2147483647LL);
        if (!start) {
            return Fail("--start takes a person number");
        }
        options.start = *start;
        return {};
    }
    if (option == "--max-persons") {
        const std::optional<long long> most = ParseNumberInRange(value, 1LL, 100000000LL);
        if (!most) {
            return Fail("--max-persons takes a number from 1 to 100000000");
        }
        options.maxPersons = *most;
        return {};
    }
    if (option == "--lang") {
        const std::optional<Language> language =
            value.size() == 2 ? LanguageOf(value) : std::nullopt;
        if (!language) {
            return Fail("--lang is en, de, fr or es");
        }
        options.settings.m_labelLanguage = *language;
        return {};
    }
    return TakeGraphOptionWord(option, value, options.layoutOnly, options.settings);
}

std::string Counted(std::size_t count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string PersonsRange(std::size_t count) {
    // Zero is handled first because count - 1 would wrap around to the largest std::size_t.
    return count == 0 ? std::string("no persons") : "persons 0 to " + std::to_string(count - 1);
}

bool LoadAndLayOut(const std::string& path, const LayoutOptions& options,
                   std::shared_ptr<const Graph>& laidOut, std::ostream& err,
                   const std::string& command, FamilyData* family) {
    FamilyData loaded;
    // Without a `family` the data lives in `loaded` and is gone on return. A caller that needs the
    // persons or portrait links afterwards has to pass its own FamilyData, as RunLayoutCommand
    // does for WriteJson.
    FamilyData& document = family ? *family : loaded;
    if (!LoadFamily(path, document, err)) {
        return false;
    }
    // -1 means that no --start was given. It is tested first, since the cast would turn -1 into a
    // huge number that fails the range check.
    if (options.start >= 0 &&
        static_cast<std::size_t>(options.start) >= document.m_persons.size()) {
        // A number that names nobody is a mistake on the command line: an empty graph would
        // look like a person without relatives.
        err << "velkaro-cli " << command << ": no person " << options.start << " (the file holds "
            << PersonsRange(document.m_persons.size()) << ")\n";
        return false;
    }
    GraphRequest request;
    request.persons = &document.m_persons;
    request.lives = document.m_lifeEvents;
    request.settings = options.settings;
    request.startPerson = options.start >= 0 ? static_cast<std::int32_t>(options.start) : 0;
    request.maxPlacedPersons = static_cast<std::size_t>(options.maxPersons);
    laidOut = LayOutGraph(request);
    const Graph& graph = *laidOut;
    if (graph.cut) {
        err << "velkaro-cli " << command << ": warning: the graph was cut at " << options.maxPersons
            << " placed persons\n";
    }
    if (!graph.settings.m_eachPersonOnce &&
        OfferEachPersonOnce(graph.placedPersons, graph.personCards)) {
        err << "velkaro-cli " << command
            << ": warning: " << EachPersonOnceQuestion(graph.placedPersons, graph.personCards)
            << " (--each-person-once)\n";
    }
    if (!graph.loopMessage.empty()) {
        err << "velkaro-cli " << command << ": warning: " << graph.loopMessage << "\n";
    }
    if (!graph.timeMessage.empty()) {
        err << "velkaro-cli " << command << ": warning: " << graph.timeMessage << "\n";
    }
    return true;
}

ParsedArguments ParseLayoutArguments(const std::vector<std::string>& args, LayoutOptions& options,
                                     std::string& path, const std::vector<CommandOption>& own,
                                     const OwnOptionTaker& takeOwn) {
    const OptionLookup ownLookup = OptionsOf(own);
    const bool layoutOnly = options.layoutOnly;
    ParsedArguments parsed =
        ParseArguments(args, [&](std::string_view word) -> std::optional<OptionKind> {
            // A command's own options come first, here and in the loop that takes them, so a word
            // in both sets belongs to the command each time.
            if (const std::optional<OptionKind> kind = ownLookup(word)) {
                return kind;
            }
            // These are the words TakeLayoutOption handles by name. One added there has to be
            // added here too, or the parser will not know it takes a value.
            if (word == "--start" || word == "--max-persons" || word == "--lang") {
                return OptionKind::Value;
            }
            if (IsGraphOptionWord(word, layoutOnly)) {
                return IsGraphOptionSwitch(word) ? OptionKind::Switch : OptionKind::Value;
            }
            return std::nullopt;
        });
    if (parsed.outcome != ParsedArguments::Outcome::Run) {
        return parsed;
    }
    const auto wrong = [&](std::string problem) {
        parsed.outcome = ParsedArguments::Outcome::Wrong;
        parsed.problem = std::move(problem);
        return parsed;
    };
    const std::vector<std::string>& operands = parsed.arguments.operands;
    if (operands.size() != 1) {
        // "--see-thru yes": a switch given a value reads as a second file.
        for (std::size_t i = 1; i < operands.size(); ++i) {
            // afterSwitch is indexed like operands. The loop starts at 1 because the first operand
            // is the file and may well follow a switch: "--see-thru tree.ged" is right, "tree.ged
            // --see-thru yes" is not.
            if (!parsed.arguments.afterSwitch[i].empty()) {
                return wrong(parsed.arguments.afterSwitch[i] + " takes no value");
            }
        }
        return wrong(operands.empty() ? "needs a file" : "more than one file");
    }
    path = operands.front();
    // Values go into `options` one by one, so a wrong one leaves the earlier ones set; callers
    // must look at the outcome before using them.
    for (const auto& [word, value] : parsed.arguments.options) {
        if (ownLookup(word)) {
            if (const Outcome<> taken = takeOwn(word, value); !taken) {
                return wrong(taken.Error().Text());
            }
            continue;
        }
        if (const Outcome<> taken = TakeLayoutOption(word, value, options); !taken) {
            return wrong(taken.Error().Text());
        }
    }
    return parsed;
}

int RunLayoutCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    LayoutOptions options;
    std::string path;
    std::string format = "json";
    const ParsedArguments parsed =
        ParseLayoutArguments(args, options, path, {{"--format", OptionKind::Value}},
                             [&](const std::string&, const std::string& value) -> Outcome<> {
                                 if (value != "json" && value != "tsv") {
                                     return Fail("--format is json or tsv");
                                 }
                                 format = value;
                                 return {};
                             });
    // Help goes to `out` with exit code 0, wrong arguments to `err` with 2; a file that cannot be
    // loaded or a start person it lacks ends with 1.
    if (parsed.outcome == ParsedArguments::Outcome::Help) {
        out << LayoutUsage();
        return 0;
    }
    if (parsed.outcome == ParsedArguments::Outcome::Wrong) {
        err << "velkaro-cli layout: " << parsed.problem << "\n" << LayoutUsage();
        return 2;
    }
    std::shared_ptr<const Graph> laidOut;
    FamilyData family;
    if (!LoadAndLayOut(path, options, laidOut, err, "layout", &family)) {
        return 1;
    }
    const Graph& graph = *laidOut;
    std::string text;
    // A rough guess that saves regrowing the string: 1000 cards and 1500 lines reserve 240,000
    // bytes. Longer records still fit, as the string grows when needed.
    text.reserve(graph.persons.size() * 120 + graph.relationships.size() * 80);
    if (format == "json") {
        WriteJson(graph, graph.settings.m_portraits ? &family.m_portraitLinks : nullptr, text);
    } else {
        WriteTsv(graph, text);
    }
    out << text;
    return 0;
}
