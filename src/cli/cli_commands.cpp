/*
 * Runs one velkaro-cli command line and turns its result into an exit status: 0 when it went well,
 * 1 when the work failed, 2 when the words were wrong. RunCli guards RunCommand against running
 * out of memory, and RunCommand picks the command by the first word. Import, Info and Persons live
 * here and share a path: ReadArguments handles help and bad options, the command checks its
 * operands, loads the family, then prints. Results go to `out` and problems to `err`, so that a
 * script can read the output alone.
 */
#include "cli/cli_commands.h"

#include <new>
#include <optional>
#include <string_view>

#include "cli/arguments.h"
#include "cli/family_loading.h"
#include "cli/json_text.h"
#include "cli/layout_command.h"
#include "cli/person_command.h"
#include "cli/publish_command.h"
#include "cli/relationship_command.h"
#include "cli/render_command.h"
#include "family/facts_store.h"
#include "family/family_data.h"
#include "family/file_io.h"
#include "family/gedcom_facts.h"
#include "family/gedzip_import.h"
#include "family/import_notes.h"

namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  velkaro-cli import IN.ged -o OUT.velk   import a GEDCOM file and save it as a document\n"
    "  velkaro-cli info FILE                   one JSON object describing a .ged or .velk file\n"
    "  velkaro-cli persons FILE [--format json|tsv]\n"
    "                                          the persons of a .ged or .velk file\n"
    "  velkaro-cli layout FILE [options]       the graph records of a layout (layout --help)\n"
    "  velkaro-cli render FILE -o OUT.png|OUT.jpg|OUT.webp [options]\n"
    "                                          render a graph offscreen (render --help)\n"
    "  velkaro-cli publish FILE -o OUT.html [options]\n"
    "                                          a graph as one web page (publish --help)\n"
    "  velkaro-cli relationship FILE A B [--format json|text] [--lang en|de|fr|es]\n"
    "                                          how person A is related to person B\n"
    "  velkaro-cli person FILE N [--format text|json]\n"
    "                                          what the file tells of person N\n"
    "  velkaro-cli COMMAND --help              a command's usage and options\n"
    "  velkaro-cli --version                   the program's version\n";

constexpr std::string_view kImportUsage =
    "usage: velkaro-cli import IN.ged -o OUT.velk\n"
    "  imports a GEDCOM file and saves its persons as a document\n";
constexpr std::string_view kInfoUsage =
    "usage: velkaro-cli info FILE\n"
    "  one JSON object describing a .ged or .velk file: its persons, and for a GEDCOM file\n"
    "  its character set and what the import could not keep\n";
constexpr std::string_view kPersonsUsage =
    "usage: velkaro-cli persons FILE [--format json|tsv]\n"
    "  the persons of a .ged or .velk file, as JSON (the default) or tab-separated values\n";

// The arguments of a command that takes files and simple options: nothing when they are
// read (`parsed` holds them), else the command's exit status, its usage or problem written.
std::optional<int> ReadArguments(const std::vector<std::string>& args,
                                 std::vector<CommandOption> options, std::string_view usage,
                                 ParsedArguments& parsed, std::ostream& out, std::ostream& err) {
    // The table goes into the lookup, which lives only for this call. The command's name must be
    // present in args[0]: parsing starts after it, and the message below prints it.
    parsed = ParseArguments(args, OptionsOf(std::move(options)));
    switch (parsed.outcome) {
        case ParsedArguments::Outcome::Help:
            out << usage;
            return 0;
        case ParsedArguments::Outcome::Wrong:
            err << "velkaro-cli " << args[0] << ": " << parsed.problem << "\n" << usage;
            return 2;
        case ParsedArguments::Outcome::Run:
            break;
    }
    return std::nullopt;
}

// One sentence without its final period, which the caller adds. One person and no skipped lines,
// with UTF-8 declared and the numbers kept, reads: Imported 1 person from "a.ged" (character set
// UTF-8; family numbers as in the file; 0 lines skipped).
std::string DescribeImport(const std::string& path, const GedcomImportSummary& summary) {
    std::string text = "Imported " + std::to_string(summary.persons) +
                       (summary.persons == 1 ? " person" : " persons") + " from \"" + path + "\"";
    text += " (character set " +
            (summary.characterSet.empty() ? std::string("not declared") : summary.characterSet);
    if (summary.convertedToUtf8) {
        text += ", converted to UTF-8";
    }
    text += summary.familiesRenumbered ? "; families renumbered in order of appearance"
                                       : "; family numbers as in the file";
    text += "; " + std::to_string(summary.linesSkipped) +
            (summary.linesSkipped == 1 ? " line skipped)" : " lines skipped)");
    return text;
}

int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArguments parsed;
    if (const std::optional<int> status =
            ReadArguments(args, {{"-o", OptionKind::Value}}, kImportUsage, parsed, out, err)) {
        return *status;
    }
    const std::vector<std::string>& operands = parsed.arguments.operands;
    // The table holds -o alone, so a non-empty option list means that an output was given. When -o
    // is repeated, the last one counts.
    if (operands.size() != 1 || parsed.arguments.options.empty()) {
        err << "velkaro-cli import: needs an input file and -o OUTPUT\n" << kImportUsage;
        return 2;
    }
    const std::string& input = operands.front();
    const std::string& output = parsed.arguments.options.back().second;
    FamilyData family;
    GedcomImportSummary summary;
    if (const Outcome<void, FileProblem> imported = ImportFamilyFile(family, input, summary);
        !imported) {
        err << "velkaro-cli: " << imported.Error().Text() << "\n";
        return 1;
    }
    // The facts beside the document: what the file tells beyond the records; the links only
    // its family records state fill the records' empty places first.
    auto facts = ReadFamilyFileFacts(input, FactsReading::Of(summary));
    // The summary filled by the import above steers this second reading of the same file, so the
    // two calls cannot change places.
    if (!facts) {
        err << "velkaro-cli: " << facts.Error().Text() << "\n";
        return 1;
    }
    // This has to come before SaveFile, or the saved document would lack the links that only the
    // family records state.
    ApplyFamilyRecordLinks(family.m_persons, facts.Value());
    if (const Outcome<> saved = family.SaveFile(output); !saved) {
        err << "velkaro-cli: " << saved.Error().Text() << "\n";
        return 1;
    }
    // The facts are gathered in a temporary store and then saved beside the document. Each step
    // runs only when the one before it succeeded, so `factsSaved` ends up holding the first
    // failure, and a store that could not be created is never dereferenced.
    Outcome<std::unique_ptr<FactsStore>> store = FactsStore::CreateTemporary();
    Outcome<> factsSaved = store ? store.Value()->Put(facts.Value()) : Outcome<>(store.Error());
    if (factsSaved) {
        // The path is made absolute because a relative one would mean another file once the
        // current directory changes.
        factsSaved = store.Value()->SetFamilyFile(AbsolutePath(input));
    }
    if (factsSaved) {
        factsSaved = SaveFactsOf(output, *store.Value());
    }
    // The document itself is already written here, so status 1 after this message does not mean
    // that no output exists.
    if (!factsSaved) {
        err << "velkaro-cli: the facts could not be saved beside the document: "
            << factsSaved.Error().Text() << "\n";
        return 1;
    }
    out << DescribeImport(input, summary) << ".\n";
    for (const std::string& note : ImportNotes(summary, family.m_persons)) {
        out << note << ".\n";
    }
    out << "Saved \"" << output << "\".\n";
    return 0;
}

int Info(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArguments parsed;
    if (const std::optional<int> status = ReadArguments(args, {}, kInfoUsage, parsed, out, err)) {
        return *status;
    }
    if (parsed.arguments.operands.size() != 1) {
        err << "velkaro-cli info: needs exactly one file\n" << kInfoUsage;
        return 2;
    }
    const std::string& path = parsed.arguments.operands.front();
    FamilyData family;
    GedcomImportSummary summary;
    // Loading finishes before the first brace is printed, so a file that cannot be read leaves
    // `out` empty rather than holding half an object.
    if (!LoadFamily(path, family, err, &summary, FamilyRecordLinks::Skip)) {
        return 1;
    }
    out << "{\"persons\": " << family.m_persons.size();
    // Loading a document does not fill the summary, so the import's particulars are printed for
    // the other files only.
    if (IsDocumentPath(path)) {
        out << ", \"format\": \"velk\"";
    } else {
        out << ", \"format\": \"gedcom\", \"character_set\": " << JsonString(summary.characterSet)
            << ", \"converted_to_utf8\": " << (summary.convertedToUtf8 ? "true" : "false")
            << ", \"families_renumbered\": " << (summary.familiesRenumbered ? "true" : "false")
            << ", \"lines_skipped\": " << summary.linesSkipped;
        out << ", \"marriages_not_kept\": [";
        // The separator goes before each entry but the first, which leaves no trailing comma; an
        // empty list prints as [].
        for (std::size_t i = 0; i < summary.marriagesNotKept.size(); ++i) {
            const auto& cut = summary.marriagesNotKept[i];
            out << (i ? ", " : "") << "{\"person\": " << cut.person
                << ", \"marriages\": " << cut.marriages << ", \"kept\": " << cut.kept << "}";
        }
        out << "], \"several_parent_families\": " << summary.severalParentFamilies.size()
            << ", \"notes\": [";
        const std::vector<std::string> notes = ImportNotes(summary, family.m_persons);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            out << (i ? ", " : "") << JsonString(notes[i]);
        }
        out << "]";
    }
    out << "}\n";
    return 0;
}

// Appends one object without a line break or comma, which Persons puts between the entries. Texts
// pass through JsonString and numbers go in bare. "fams" has an entry for each slot, used or not,
// so its length is the same for every person.
void AppendPersonJson(std::string& text, const CPerson& person) {
    text += "{\"number\":" + std::to_string(person.m_number);
    text += ",\"first\":" + JsonString(person.m_firstName);
    text += ",\"last\":" + JsonString(person.m_lastName);
    text += ",\"sex\":" + JsonString(person.m_gender);
    text += ",\"birth\":" + JsonString(person.m_birthDate);
    text += ",\"death\":" + JsonString(person.m_deathDate);
    text += ",\"fams\":[";
    for (int i = 0; i < CPerson::kSpouseFamilySlots; ++i) {
        text += (i ? "," : "") + std::to_string(person.m_spouseFamily[i]);
    }
    text += "],\"famc\":" + std::to_string(person.m_childFamily) + "}";
}

// Appends one complete line, with its line break. The order of the columns must stay that of the
// header line in Persons: number, five texts, the spouse families, the child family. The slots
// share one column, joined by commas, so slots holding 4 and 7 begin it with "4,7".
void AppendPersonTsv(std::string& text, const CPerson& person) {
    text += std::to_string(person.m_number);
    for (const std::string* field : {&person.m_firstName, &person.m_lastName, &person.m_gender,
                                     &person.m_birthDate, &person.m_deathDate}) {
        text += '\t';
        text += TsvField(*field);
    }
    text += '\t';
    for (int i = 0; i < CPerson::kSpouseFamilySlots; ++i) {
        text += (i ? "," : "") + std::to_string(person.m_spouseFamily[i]);
    }
    text += '\t' + std::to_string(person.m_childFamily) + '\n';
}

int Persons(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArguments parsed;
    if (const std::optional<int> status = ReadArguments(args, {{"--format", OptionKind::Value}},
                                                        kPersonsUsage, parsed, out, err)) {
        return *status;
    }
    // JSON is the default, and the last --format wins when there are several. An empty value, as
    // from "--format=", matches neither name and is refused below.
    const std::string format =
        parsed.arguments.options.empty() ? "json" : parsed.arguments.options.back().second;
    if (parsed.arguments.operands.size() != 1 || (format != "json" && format != "tsv")) {
        err << "velkaro-cli persons: needs a file and --format json or tsv\n" << kPersonsUsage;
        return 2;
    }
    const std::string& path = parsed.arguments.operands.front();
    FamilyData family;
    GedcomImportSummary summary;
    // The links are filled in by default here, unlike in Info, so the family numbers printed
    // include those that only the family records state.
    if (!LoadFamily(path, family, err, &summary)) {
        return 1;
    }
    std::string text;
    // A guess at the size, to spare repeated copying as the text grows: 1,000 persons reserve
    // 128,064 bytes. A longer text still fits, as the string grows by itself.
    text.reserve(family.m_persons.size() * 128 + 64);
    if (format == "json") {
        text += "[";
        for (std::size_t i = 0; i < family.m_persons.size(); ++i) {
            // The first person follows a line break alone and later ones a comma and a line break,
            // so two persons give "[", two lines and "]". An empty family gives "[]" on one line,
            // which is why the closing text differs.
            text += i ? ",\n" : "\n";
            AppendPersonJson(text, family.m_persons[i]);
        }
        text += family.m_persons.empty() ? "]\n" : "\n]\n";
    } else {
        text += "number\tfirst\tlast\tsex\tbirth\tdeath\tfams\tfamc\n";
        for (const CPerson& person : family.m_persons) {
            AppendPersonTsv(text, person);
        }
    }
    out << text;
    return 0;
}

}  // namespace

namespace {

// Declared ahead because RunCli calls it before its definition. The unnamed namespaces of one
// source file are the same namespace, so the definition further down matches.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The last word on memory: a command that runs out says so instead of aborting.
    try {
        return RunCommand(args, out, err);
    } catch (const std::bad_alloc&) {
        // This also catches std::bad_array_new_length, which derives from std::bad_alloc. Other
        // exceptions pass through to the caller, and whatever the command had already written to
        // `out` stays there.
        err << "velkaro-cli: not enough memory to " << (args.empty() ? "start" : args[0]) << "\n";
        return 1;
    }
}

namespace {

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The emptiness test must come first, since the others read args[0]. Help that was asked for
    // is a result, sent to `out` with status 0; a bare call is a mistake, so the same text goes to
    // `err` with status 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    if (command == "--version") {
        out << "velkaro-cli " << VELKARO_VERSION << "\n";
        return 0;
    }
    // The commands get all the words, their own name included, because ParseArguments skips
    // args[0] and ReadArguments prints it.
    if (command == "import") {
        return Import(args, out, err);
    }
    if (command == "info") {
        return Info(args, out, err);
    }
    if (command == "persons") {
        return Persons(args, out, err);
    }
    if (command == "relationship") {
        return RunRelationshipCommand(args, out, err);
    }
    if (command == "person") {
        return RunPersonCommand(args, out, err);
    }
    if (command == "layout") {
        return RunLayoutCommand(args, out, err);
    }
    if (command == "render") {
        return RunRenderCommand(args, out, err);
    }
    if (command == "publish") {
        return RunPublishCommand(args, out, err);
    }
    err << "velkaro-cli: unknown command \"" << command << "\"\n" << kUsage;
    return 2;
}

}  // namespace
