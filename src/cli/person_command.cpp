/*
 * Prints what a family file tells of one person, picked by number, as text or JSON.
 * RunPersonCommand checks the arguments, loads the family and gets the facts from the GEDCOM file
 * or from a document's facts store; MakePersonSheet then joins persons and facts into one sheet
 * for WriteText or WriteJson. The sheet refers to the person and the facts by pointer, so the data
 * it was made from has to live in RunPersonCommand until the writing is done.
 */
#include "cli/person_command.h"

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "base/number_parse.h"
#include "cli/arguments.h"
#include "cli/family_loading.h"
#include "cli/json_text.h"
#include "family/fact_names.h"
#include "family/facts_store.h"
#include "family/family_data.h"
#include "family/gedcom_facts.h"
#include "family/gedzip_import.h"
#include "family/person_name.h"
#include "family/person_sheet.h"
#include "family/text_encoding.h"

namespace {

constexpr const char* kUsage =
    "usage: velkaro-cli person FILE N [--format text|json]\n"
    "  what a GEDCOM file tells of person N (a number from 0): the names, the facts in date\n"
    "  order with places, ages, notes and sources, the families, the parent families with\n"
    "  their pedigree, notes and pictures; a document shows its record\n";

// A number outside the array gives "?", so a reference to nobody still prints and never indexes
// past the end.
std::string Name(const PersonArray& persons, std::int32_t number) {
    if (number < 0 || static_cast<std::size_t>(number) >= persons.size()) {
        return "?";
    }
    return DisplayName(persons[static_cast<std::size_t>(number)]) + " (" + std::to_string(number) +
           ")";
}

std::string JsonNumberOrNull(std::int32_t number) {
    // 0 is a person's number, so only numbers below it count as nobody and become null.
    return number < 0 ? "null" : std::to_string(number);
}

// Two ages go out: "age" is the fact's own text, "age_at_time" the number handed in by the caller,
// or null without one. Texts pass through JsonString, which adds their quotes; numbers are written
// bare.
std::string FactJson(const Fact& fact, std::optional<int> ageAt) {
    std::string text = "{\"tag\": " + JsonString(fact.tag) +
                       ", \"type\": " + JsonString(fact.type) +
                       ", \"value\": " + JsonString(fact.value);
    text += ", \"date\": {\"text\": " + JsonString(fact.date.text) +
            ", \"qualifier\": " + JsonString(std::string(QualifierWord(fact.date.qualifier))) +
            ", \"calendar\": " + JsonString(std::string(CalendarName(fact.date.calendar))) +
            ", \"first\": " + std::to_string(fact.date.first) +
            ", \"last\": " + std::to_string(fact.date.last) + "}";
    text += ", \"place\": {\"name\": " + JsonString(fact.place.name);
    // A missing coordinate is null, which keeps it apart from a real 0. std::to_string writes six
    // decimals, so 52.5 becomes 52.500000.
    const auto coordinate = [](const std::optional<double>& value) {
        return value ? std::to_string(*value) : std::string("null");
    };
    text += ", \"latitude\": " + coordinate(fact.place.latitude) +
            ", \"longitude\": " + coordinate(fact.place.longitude) + "}";
    text += ", \"age\": " + JsonString(fact.age) + ", \"cause\": " + JsonString(fact.cause);
    text += ", \"age_at_time\": " + (ageAt ? std::to_string(*ageAt) : std::string("null"));
    text += ", \"sources\": " + std::to_string(fact.sources) + ", \"notes\": [";
    for (std::size_t i = 0; i < fact.notes.size(); ++i) {
        // The parentheses settle the separator before the note is joined. Without them the note
        // would belong to the "" branch alone, and only the first one would be written.
        text += (i ? ", " : "") + JsonString(fact.notes[i]);
    }
    return text + "]}";
}

void WriteJson(const PersonSheet& sheet, std::ostream& out) {
    const CPerson& person = *sheet.person;
    out << "{\"number\": " << person.m_number << ", \"name\": " << JsonString(DisplayName(person))
        << ", \"sex\": " << JsonString(person.m_gender)
        << ", \"facts_known\": " << (sheet.facts ? "true" : "false") << ",\n \"names\": [";
    // Takes the place of facts that are not there, so the loops over names, notes and media run
    // zero times and their arrays still appear, empty. "facts_known" tells that case from a person
    // who simply has no facts.
    const PersonFacts empty;
    const PersonFacts& facts = sheet.facts ? *sheet.facts : empty;
    for (std::size_t i = 0; i < facts.names.size(); ++i) {
        const NameFact& name = facts.names[i];
        out << (i ? ", " : "") << "{\"full\": " << JsonString(name.full)
            << ", \"type\": " << JsonString(name.type) << ", \"given\": " << JsonString(name.given)
            << ", \"surname\": " << JsonString(name.surname)
            << ", \"prefix\": " << JsonString(name.prefix)
            << ", \"suffix\": " << JsonString(name.suffix)
            << ", \"nickname\": " << JsonString(name.nickname)
            << ", \"surname_prefix\": " << JsonString(name.surnamePrefix)
            << ", \"sources\": " << name.sources << "}";
    }
    out << "],\n \"facts\": [";
    for (std::size_t i = 0; i < sheet.events.size(); ++i) {
        out << (i ? ",\n  " : "\n  ") << FactJson(*sheet.events[i].fact, sheet.events[i].ageAt);
    }
    out << "],\n \"families\": [";
    for (std::size_t i = 0; i < sheet.families.size(); ++i) {
        const SheetFamily& family = sheet.families[i];
        out << (i ? ",\n  " : "\n  ") << "{\"family\": " << family.family
            << ", \"spouse\": " << JsonNumberOrNull(family.spouse) << ", \"events\": [";
        for (std::size_t e = 0; e < family.events.size(); ++e) {
            // Family facts are written without a computed age, so their "age_at_time" is null.
            out << (e ? ", " : "") << FactJson(*family.events[e], std::nullopt);
        }
        out << "], \"children\": [";
        for (std::size_t c = 0; c < family.children.size(); ++c) {
            out << (c ? ", " : "") << family.children[c];
        }
        out << "]}";
    }
    out << "],\n \"parent_families\": [";
    for (std::size_t i = 0; i < sheet.parents.size(); ++i) {
        const SheetParents& parents = sheet.parents[i];
        const ParentFamily& link = *parents.link;
        // The pedigree words go between the quotes as they are, without JsonString, so
        // PedigreeWord must return words that need no escaping.
        out << (i ? ", " : "") << "{\"family\": " << link.family << ", \"pedigree\": \""
            << PedigreeWord(link.pedigree) << "\", \"father_pedigree\": \""
            << PedigreeWord(link.father) << "\", \"mother_pedigree\": \""
            << PedigreeWord(link.mother) << "\", \"father\": " << JsonNumberOrNull(parents.father)
            << ", \"mother\": " << JsonNumberOrNull(parents.mother)
            << ", \"from_family_record\": " << (link.fromFamilyRecord ? "true" : "false") << "}";
    }
    out << "],\n \"notes\": [";
    for (std::size_t i = 0; i < facts.notes.size(); ++i) {
        out << (i ? ", " : "") << JsonString(facts.notes[i]);
    }
    out << "],\n \"media\": [";
    for (std::size_t i = 0; i < facts.media.size(); ++i) {
        const MediaLink& link = facts.media[i];
        out << (i ? ", " : "") << "{\"file\": " << JsonString(link.file)
            << ", \"form\": " << JsonString(link.form) << ", \"title\": " << JsonString(link.title)
            << ", \"primary\": " << (link.primary ? "true" : "false") << "}";
    }
    out << "]}\n";
}

// Joins only the parts that are present, so no empty commas appear. With the date 1850, no value
// or place, an age of 30 handed in and one source, the line is the fact's name followed by ",
// 1850, aged 30 [1 source]".
std::string FactLine(const Fact& fact, std::optional<int> ageAt) {
    std::string line = std::string(FactName(fact.tag));
    if (!fact.type.empty()) {
        line += " (" + DecodeForDisplay(fact.type) + ")";
    }
    for (const std::string* part : {&fact.value, &fact.date.text, &fact.place.name}) {
        if (!part->empty()) {
            line += ", " + DecodeForDisplay(*part);
        }
    }
    // The age handed in wins over the fact's own age text; at most one of them is shown.
    if (ageAt) {
        line += ", aged " + std::to_string(*ageAt);
    } else if (!fact.age.empty()) {
        line += ", age " + fact.age;
    }
    if (!fact.cause.empty()) {
        line += ", cause: " + DecodeForDisplay(fact.cause);
    }
    if (fact.sources > 0) {
        line +=
            " [" + std::to_string(fact.sources) + (fact.sources == 1 ? " source]" : " sources]");
    }
    return line;
}

// Takes the persons as well as the sheet because relatives are shown by name; WriteJson gives
// their bare numbers and needs no array.
void WriteText(const PersonArray& persons, const PersonSheet& sheet, std::ostream& out) {
    const CPerson& person = *sheet.person;
    out << Name(persons, person.m_number) << ", " << DecodeForDisplay(person.m_gender) << "\n";
    // Without facts only the birth and death dates of the person's record are shown, and the early
    // return skips families and parents too. WriteJson goes on through its lists in the same case.
    if (!sheet.facts) {
        out << "(the file's facts are not known: " << DecodeForDisplay(person.m_birthDate) << " - "
            << DecodeForDisplay(person.m_deathDate) << ")\n";
        return;
    }
    const PersonFacts& facts = *sheet.facts;
    for (const NameFact& name : facts.names) {
        out << "Name: " << DecodeForDisplay(name.full)
            << (name.type.empty() ? "" : " (" + DecodeForDisplay(name.type) + ")") << "\n";
    }
    for (const SheetFact& event : sheet.events) {
        out << "  " << FactLine(*event.fact, event.ageAt) << "\n";
        for (const std::string& note : event.fact->notes) {
            out << "    Note: " << DecodeForDisplay(note) << "\n";
        }
    }
    for (const SheetFamily& family : sheet.families) {
        // A spouse below zero reads "nobody known"; a number beyond the array would come out as
        // "?" through Name.
        out << "Family " << family.family << ": with "
            << (family.spouse < 0 ? std::string("nobody known") : Name(persons, family.spouse))
            << "\n";
        for (const Fact* event : family.events) {
            out << "  " << FactLine(*event, std::nullopt) << "\n";
        }
        for (const std::int32_t child : family.children) {
            out << "  Child: " << Name(persons, child) << "\n";
        }
    }
    for (const SheetParents& parents : sheet.parents) {
        out << "Parents (family " << parents.link->family << ", "
            << PedigreeWord(parents.link->pedigree)
            << "): " << (parents.father < 0 ? std::string("?") : Name(persons, parents.father))
            << " and " << (parents.mother < 0 ? std::string("?") : Name(persons, parents.mother))
            << "\n";
    }
    for (const std::string& note : facts.notes) {
        out << "Note: " << DecodeForDisplay(note) << "\n";
    }
    for (const MediaLink& link : facts.media) {
        out << "Picture: " << DecodeForDisplay(link.file)
            << (link.title.empty() ? "" : " (" + DecodeForDisplay(link.title) + ")")
            << (link.primary ? ", the main one" : "") << "\n";
    }
}

}  // namespace

int RunPersonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed =
        ParseArguments(args, OptionsOf({{"--format", OptionKind::Value}}));
    if (parsed.outcome == ParsedArguments::Outcome::Help) {
        out << kUsage;
        return 0;
    }
    // Starts with the parser's own complaint. Each later check runs only while `problem` is empty,
    // so the first mistake is the one reported.
    std::string problem = parsed.problem;
    std::string format = "text";
    // --format is the only option given to the parser, so the word needs no look; if several
    // values come through, the last one read stays.
    for (const auto& [word, value] : parsed.arguments.options) {
        format = value;
    }
    const std::vector<std::string>& operands = parsed.arguments.operands;
    std::optional<std::int32_t> number;
    // The count is checked before operands[1] is read. The next branch sets `number` inside its
    // condition, so once the problem check below is passed, `number` holds a value and can be
    // dereferenced freely.
    if (problem.empty() && operands.size() != 2) {
        problem = "needs a file and a person number";
    } else if (problem.empty() &&
               !(number = ParseNumberInRange(operands[1], 0,
                                             std::numeric_limits<std::int32_t>::max()))) {
        problem = "\"" + operands[1] + "\" is not a person's number";
    } else if (problem.empty() && format != "json" && format != "text") {
        problem = "--format is json or text";
    }
    if (!problem.empty()) {
        err << "velkaro-cli person: " << problem << "\n" << kUsage;
        return 2;
    }
    const std::string& path = operands[0];
    FamilyData family;
    GedcomImportSummary summary;
    // The links from family records are left out of this load because ApplyFamilyRecordLinks adds
    // them further down. The summary is asked for because reading the facts of a GEDCOM file needs
    // it.
    if (!LoadFamily(path, family, err, &summary, FamilyRecordLinks::Skip)) {
        return 1;
    }
    // Declared outside the branches below, like the stored facts, because the sheet points into
    // whichever was filled and is written only after the branch has ended.
    FamilyFile facts;
    // A document's facts come from its facts file: the person's, and the families named.
    std::optional<PersonFacts> stored;
    // A deque leaves its elements in place when more are added at the end. familyOf hands out
    // their addresses, which a growing vector would break.
    std::deque<FamilyFacts> storedFamilies;
    std::unique_ptr<FactsStore> store;
    std::optional<PersonSheet> sheet;
    if (!IsDocumentPath(path)) {
        Outcome<FamilyFile, FileProblem> read =
            ReadFamilyFileFacts(path, FactsReading::Of(summary));
        if (!read) {
            err << "velkaro-cli person: " << read.Error().Text() << "\n";
            return 1;
        }
        facts = std::move(read.Value());
        // Has to come before the sheet is made, so that it is built from persons who already carry
        // these links.
        ApplyFamilyRecordLinks(family.m_persons, facts);
        sheet = MakePersonSheet(family.m_persons, facts, *number);
    } else {
        Outcome<std::unique_ptr<FactsStore>> opened = OpenFactsOf(path);
        // An error in opening the store is passed on as a failed read of the person, so one branch
        // below deals with both.
        Outcome<PersonFacts> person =
            opened ? opened.Value()->Person(*number) : Outcome<PersonFacts>(opened.Error());
        if (person) {
            store = std::move(opened.Value());
            // `person` ends with this block while the sheet still points at the facts, so they
            // move to the outer variable first.
            stored = std::move(person.Value());
            const auto familyOf = [&](std::int32_t familyNumber) -> const FamilyFacts* {
                Outcome<std::optional<FamilyFacts>> found = store->Family(familyNumber);
                // A failed read and a family the store does not hold both give null, without a
                // message.
                if (!found || !found.Value()) {
                    return nullptr;
                }
                return &storedFamilies.emplace_back(std::move(*found.Value()));
            };
            sheet = MakePersonSheet(family.m_persons, &*stored, familyOf, *number);
        } else {
            // Tells that only the person's record can be shown. For a number outside the file it
            // stays silent, as the message further down explains that failure.
            if (*number >= 0 && static_cast<std::size_t>(*number) < family.m_persons.size()) {
                err << "velkaro-cli person: the record alone: " << person.Error().Text() << "\n";
            }
            sheet = MakePersonSheet(family.m_persons, nullptr, nullptr, *number);
        }
    }
    // No sheet means that the number names nobody in the file.
    if (!sheet) {
        err << "velkaro-cli person: no person " << *number << " in \"" << path << "\" ("
            << family.m_persons.size() << " persons, numbered from 0)\n";
        return 1;
    }
    if (format == "json") {
        WriteJson(*sheet, out);
    } else {
        WriteText(family.m_persons, *sheet, out);
    }
    return 0;
}
