/*
 * Answers how two numbered persons of a family file are related, as text or JSON, and lays out the
 * graph of that relationship for other commands. RunRelationshipCommand settles the arguments
 * first, then loads the family, builds FamilyLinks over it, checks both numbers against it, and
 * has FindRelationship produce the result that both output forms read. LoadAndLayOutRelationship
 * takes the same load, check and find steps, but hands the two numbers to LayOutGraph instead of
 * printing. Wrong arguments return 2; a family that does not load or lacks a person returns 1.
 */
#include "cli/relationship_command.h"

#include <limits>
#include <optional>
#include <string_view>

#include "base/number_parse.h"
#include "cli/arguments.h"
#include "cli/family_loading.h"
#include "cli/json_text.h"
#include "kinship/graph_request.h"
#include "kinship/path_graph.h"
#include "kinship/relationship_name.h"

namespace {

constexpr const char* kUsage =
    "usage: velkaro-cli relationship FILE A B [--format json|text] [--lang en|de|fr|es]\n"
    "  how person A is related to person B (person numbers): the relationship in English (or\n"
    "  in German, French or Spanish with --lang), the nearest common ancestors and the path\n"
    "  from A to B (up to a parent, down to a child, across a marriage; a parent or child by\n"
    "  adoption, as a stepchild or in foster care marked adopted, step or foster)\n";

// A person's number: from 0 up.
bool ParsePerson(std::string_view text, std::int32_t& number) {
    // The range starts at 0, so the -1 stored on failure can't be a parsed number.
    // RunRelationshipCommand relies on that to tell which of its two operands was wrong.
    const std::optional<std::int32_t> parsed =
        ParseNumberInRange(text, 0, std::numeric_limits<std::int32_t>::max());
    number = parsed.value_or(-1);
    return parsed.has_value();
}

// These words go into the JSON as well as the text, so scripts may depend on them. Start leaves
// the switch and shares the return that also covers a value outside the enum.
const char* LinkWord(LinkKind link) {
    switch (link) {
        case LinkKind::Parent:
            return "parent";
        case LinkKind::Child:
            return "child";
        case LinkKind::Spouse:
            return "spouse";
        case LinkKind::Start:
            break;
    }
    return "start";
}

// How a child is tied to a parent, for a step that is not by blood.
const char* TieWord(Tie tie) {
    switch (tie) {
        case Tie::Adopted:
            return "adopted";
        case Tie::Step:
            return "step";
        case Tie::Foster:
            return "foster";
        case Tie::Blood:
            break;
    }
    return "blood";
}

// The value of "kind" in the JSON, the same in whichever language --lang asks for.
const char* KindWord(Relationship::Kind kind) {
    switch (kind) {
        case Relationship::Kind::Same:
            return "same";
        case Relationship::Kind::Blood:
            return "blood";
        case Relationship::Kind::Marriage:
            return "marriage";
        case Relationship::Kind::Tie:
            return "tie";
        case Relationship::Kind::Unrelated:
            break;
    }
    return "unrelated";
}

std::string NumberAndName(const FamilyLinks& links, std::int32_t person) {
    return std::to_string(person) + " " + DisplayName(links.Person(person));
}

// Both numbers name persons of the file; else says which does not.
bool ArePersons(const FamilyLinks& links, std::int32_t a, std::int32_t b, const std::string& path,
                std::ostream& err, const std::string& command) {
    // Looks at a before b and stops at the first number missing, so one message is written even
    // when both are wrong. Numbers count from 0: in a file of 5 persons, 4 is the last.
    for (const std::int32_t person : {a, b}) {
        if (!links.IsPerson(person)) {
            err << "velkaro-cli " << command << ": no person " << person << " in \"" << path
                << "\" (" << links.PersonCount() << " persons, numbered from 0)\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int RunRelationshipCommand(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    const ParsedArguments parsed = ParseArguments(
        args, OptionsOf({{"--format", OptionKind::Value}, {"--lang", OptionKind::Value}}));
    if (parsed.outcome == ParsedArguments::Outcome::Help) {
        out << kUsage;
        return 0;
    }
    // A problem from the parser is kept as the first one; the checks below run only while this is
    // empty, so one problem is reported at a time.
    std::string problem = parsed.problem;
    std::string format = "text";
    std::string languageCode = "en";
    // Whatever is not --format lands in languageCode, which holds while --lang is the one other
    // option. A third option accepted above needs its own case here.
    for (const auto& [word, value] : parsed.arguments.options) {
        (word == "--format" ? format : languageCode) = value;
    }
    // Only the sentence and the relationship's name change language: the rest is for scripts.
    const std::optional<Language> asked =
        languageCode.size() == 2 ? LanguageOf(languageCode) : std::nullopt;
    // English stands in just to give the constant a value: when asked is empty, the checks below
    // end the command before language is used.
    const Language language = asked.value_or(Language::English);
    const std::vector<std::string>& operands = parsed.arguments.operands;
    std::int32_t a = -1;
    std::int32_t b = -1;
    // This check has to come first, as the next one reads operands[1] and operands[2].
    if (problem.empty() && operands.size() != 3) {
        problem = "needs a file and two person numbers";
    } else if (problem.empty() && (!ParsePerson(operands[1], a) || !ParsePerson(operands[2], b))) {
        // ParsePerson leaves -1 in the number it could not read. With "3 x", a is 3 and the
        // message quotes operands[2]; with "x 3", a is -1, b is not tried, and it quotes
        // operands[1].
        problem = "\"" + (a < 0 ? operands[1] : operands[2]) + "\" is not a person's number";
    } else if (problem.empty() && format != "json" && format != "text") {
        problem = "--format is json or text";
    } else if (problem.empty() && !asked) {
        problem = "--lang is en, de, fr or es";
    }
    if (!problem.empty()) {
        err << "velkaro-cli relationship: " << problem << "\n" << kUsage;
        return 2;
    }
    FamilyData family;
    if (!LoadFamily(operands[0], family, err)) {
        return 1;
    }
    const FamilyLinks links(family.m_persons, family.m_parentTies);
    if (!ArePersons(links, a, b, operands[0], err, "relationship")) {
        return 1;
    }
    const Relationship relationship = FindRelationship(links, a, b);
    const std::string sentence = RelationshipSentence(links, relationship, a, b, language);
    if (format == "json") {
        // One JSON object on one line. The kind is a fixed plain word and is written as it is; the
        // name and the sentence go through JsonString because they vary with the language and the
        // persons.
        out << "{\"a\": " << a << ", \"b\": " << b << ", \"kind\": \""
            << KindWord(relationship.kind) << "\", \"relationship\": "
            << JsonString(RelationshipName(links, relationship, language))
            << ", \"sentence\": " << JsonString(sentence) << ", \"up\": " << relationship.up
            << ", \"down\": " << relationship.down << ", \"common_ancestors\": [";
        for (std::size_t i = 0; i < relationship.commonAncestors.size(); ++i) {
            // The separator goes before each entry but the first, so an empty list comes out as []
            // and no comma trails.
            out << (i ? ", " : "") << relationship.commonAncestors[i];
        }
        out << "], \"path\": [";
        for (std::size_t i = 0; i < relationship.path.size(); ++i) {
            const PathStep& step = relationship.path[i];
            out << (i ? ", " : "") << "{\"person\": " << step.person << ", \"link\": \""
                << LinkWord(step.link) << "\"";
            // The "tie" key is left out for a blood step, so a reader of the JSON takes its
            // absence as blood.
            if (step.tie != Tie::Blood) {
                out << ", \"tie\": \"" << TieWord(step.tie) << "\"";
            }
            out << "}";
        }
        out << "]}\n";
        return 0;
    }
    out << sentence << ".\n";
    // (On a direct line the common ancestor is one of the two.)
    if (relationship.up > 0 && relationship.down > 0) {
        out << "Common ancestors:";
        for (const std::int32_t person : relationship.commonAncestors) {
            out << "\n  " << NumberAndName(links, person);
        }
        out << "\n";
    }
    // With no path the heading is left out too, and the sentence stands alone.
    if (!relationship.path.empty()) {
        out << "Path:";
        for (const PathStep& step : relationship.path) {
            out << "\n  ";
            // The tie comes before the link, so an adopted child numbered 7 reads "adopted child
            // 7" and then the name. The starting person has no link word, just number and name.
            if (step.tie != Tie::Blood) {
                out << TieWord(step.tie) << " ";
            }
            if (step.link != LinkKind::Start) {
                out << LinkWord(step.link) << " ";
            }
            out << NumberAndName(links, step.person);
        }
        out << "\n";
    }
    return 0;
}

bool ParsePersonPair(const std::string& text, std::int32_t& a, std::int32_t& b) {
    // Splits at the first comma: "12,40" gives a = 12 and b = 40. Without a comma neither number
    // is touched; if the first part fails, a is -1 and b is left as it was, so use them only after
    // true.
    const std::size_t comma = text.find(',');
    return comma != std::string::npos && ParsePerson(std::string_view(text).substr(0, comma), a) &&
           ParsePerson(std::string_view(text).substr(comma + 1), b);
}

bool LoadAndLayOutRelationship(const std::string& path, const C3DFilterDialogValue& settings,
                               std::int32_t a, std::int32_t b, std::shared_ptr<const Graph>& graph,
                               std::ostream& err, const std::string& command, FamilyData* family) {
    FamilyData loaded;
    // The caller's family is filled when one is passed, so it can go on using the persons after
    // the call; otherwise a local one serves and ends with this function.
    FamilyData& document = family ? *family : loaded;
    if (!LoadFamily(path, document, err)) {
        return false;
    }
    const FamilyLinks links(document.m_persons, document.m_parentTies);
    if (!ArePersons(links, a, b, path, err, command)) {
        return false;
    }
    const Relationship relationship = FindRelationship(links, a, b);
    // Two persons without a connection have no path to draw, so this counts as a failure, with the
    // relationship sentence as the reason. The graph pointer is left as it was, here and at the
    // earlier failures.
    if (relationship.kind == Relationship::Kind::Unrelated) {
        err << "velkaro-cli " << command << ": " << RelationshipSentence(links, relationship, a, b)
            << "\n";
        return false;
    }
    GraphRequest request;
    // The request points at the persons inside document, so document has to stay in place until
    // LayOutGraph returns.
    request.persons = &document.m_persons;
    request.lives = document.m_lifeEvents;
    request.ties = document.m_parentTies;
    request.settings = settings;
    request.relationship.emplace(a, b);
    graph = LayOutGraph(request);
    return true;
}
