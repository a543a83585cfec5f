#include "family/gedcom_import.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include <unistd.h>

#include "family/file_io.h"
#include "family/gedcom_fields.h"
#include "family/gedcom_line.h"
#include "family/person.h"
#include "family/text_encoding.h"

namespace {

constexpr std::uint64_t kProgressEveryLines = 1u << 16;
// A person record takes at least this many bytes of a file ("0 @I1@ INDI" and its line end).
constexpr std::uint64_t kSmallestPersonBytes = 12;

// The most persons room is made for up front: what a quarter of the machine's memory holds.
// Beyond it the array grows as persons are read, so a file that lies about its size costs
// only what it really holds.
std::uint64_t MostPersonsToReserve() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 1u << 18;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 4 /
           sizeof(CPerson);
}

enum class FamilyNumbering {
    // Every reference is "@F<number>@": the number is used as it stands.
    AsInFile,
    // Each distinct reference text gets its own number in order of first appearance.
    ByFirstAppearance,
};

enum class PassResult { Done, Cancelled, NeedsRenumbering };

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// About the number of individual records, to size the person array once: every one holds
// "INDI". Bounded by the shortest possible record, "0 @I@ INDI".
std::size_t EstimateIndividuals(std::string_view text) {
    std::size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (const void* found = memmem(at, static_cast<std::size_t>(end - at), "INDI", 4)) {
        ++count;
        at = static_cast<const char*>(found) + 4;
    }
    return std::min(count, text.size() / 11 + 1);
}

// Made in its place at the array's end: moving a person's five texts costs as much as
// reading them.
CPerson& NewPerson(PersonArray& persons) {
    const std::size_t position = persons.size();
    CPerson& person = persons.emplace_back();
    person.m_number = static_cast<std::int32_t>(position);
    person.m_firstName = " ";
    person.m_lastName = " ";
    person.m_gender = " ";
    person.m_birthDate = " ";
    person.m_deathDate = " ";
    return person;
}

// One pass over the text with one way of numbering families.
class GedcomPass {
public:
    GedcomPass(GedcomLineSource& lines, FamilyNumbering numbering,
               const GedcomImportProgress& progress, LifeEventArray* events)
        : m_lines(lines), m_numbering(numbering), m_progress(progress), m_events(events) {}

    PassResult Run(PersonArray& persons, GedcomImportSummary& summary);

private:
    // False when the reference asks for renumbering while numbering as in the file.
    bool FamilyNumber(std::string_view reference, std::int32_t& number);
    void HandleRecordStart(const GedcomLine& line, PersonArray& persons,
                           GedcomImportSummary& summary);
    bool HandleIndividualLine(const GedcomLine& line);
    void AddSpouseFamily(std::int32_t family);
    void AddChildFamily(std::int32_t family);
    // Notes in the summary what of the person's families was not kept.
    void FinishPerson(GedcomImportSummary& summary);

    GedcomLineSource& m_lines;
    FamilyNumbering m_numbering;
    const GedcomImportProgress& m_progress;
    LifeEventArray* m_events;  // one a person, when asked for

    // Owns its keys: the lines they come from do not last.
    std::unordered_map<std::string, std::int32_t> m_familyNumbers;
    CPerson* m_person = nullptr;  // the one being read, the last in the array
    bool m_inIndividual = false;
    bool m_inHeader = false;
    int m_spouseSlot = 0;
    // Spouse families beyond the places of a person, and every child family named.
    std::vector<std::int32_t> m_spouseFamiliesNotKept;
    std::vector<std::int32_t> m_childFamilies;
    bool m_birthOpen = false;
    bool m_deathOpen = false;
    bool m_christeningOpen = false;  // a christening or baptism, which the birth came before
    std::string m_declaredCharacterSet;
};

bool GedcomPass::FamilyNumber(std::string_view reference, std::int32_t& number) {
    if (m_numbering == FamilyNumbering::AsInFile) {
        return ParseNumberedFamilyReference(reference, number);
    }
    const auto found = m_familyNumbers.find(std::string(reference));
    if (found != m_familyNumbers.end()) {
        number = found->second;
        return true;
    }
    if (m_familyNumbers.size() >=
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        number = 0;  // no number left to hand out
        return true;
    }
    number = static_cast<std::int32_t>(m_familyNumbers.size() + 1);
    m_familyNumbers.emplace(std::string(reference), number);
    return true;
}

void GedcomPass::AddSpouseFamily(std::int32_t family) {
    const auto kept = m_person->m_spouseFamily.begin();
    if (m_spouseSlot < CPerson::kSpouseFamilySlots) {
        m_person->m_spouseFamily[m_spouseSlot++] = family;
    } else if (std::find(kept, kept + m_spouseSlot, family) == kept + m_spouseSlot &&
               std::find(m_spouseFamiliesNotKept.begin(), m_spouseFamiliesNotKept.end(), family) ==
                   m_spouseFamiliesNotKept.end()) {
        m_spouseFamiliesNotKept.push_back(family);
    }
}

void GedcomPass::AddChildFamily(std::int32_t family) {
    m_person->m_childFamily = family;
    if (std::find(m_childFamilies.begin(), m_childFamilies.end(), family) ==
        m_childFamilies.end()) {
        m_childFamilies.push_back(family);
    }
}

void GedcomPass::FinishPerson(GedcomImportSummary& summary) {
    if (!m_spouseFamiliesNotKept.empty()) {
        std::array<std::int32_t, CPerson::kSpouseFamilySlots> kept = m_person->m_spouseFamily;
        std::sort(kept.begin(), kept.end());
        const auto distinctKept = std::unique(kept.begin(), kept.end()) - kept.begin();
        summary.marriagesNotKept.push_back(
            {m_person->m_number, static_cast<int>(distinctKept),
             static_cast<int>(distinctKept + std::ssize(m_spouseFamiliesNotKept))});
    }
    if (m_childFamilies.size() > 1) {
        summary.severalParentFamilies.push_back(m_person->m_number);
    }
}

void GedcomPass::HandleRecordStart(const GedcomLine& line, PersonArray& persons,
                                   GedcomImportSummary& summary) {
    if (m_inIndividual) {
        FinishPerson(summary);
    }
    m_inHeader = line.tag == "HEAD";
    m_inIndividual =
        line.tag == "INDI" &&
        persons.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    m_birthOpen = false;
    m_deathOpen = false;
    m_christeningOpen = false;
    if (m_inIndividual) {
        m_person = &NewPerson(persons);
        if (m_events) {
            m_events->emplace_back();
        }
        m_spouseSlot = 0;
        m_spouseFamiliesNotKept.clear();
        m_childFamilies.clear();
    }
}

bool GedcomPass::HandleIndividualLine(const GedcomLine& line) {
    if (line.level == 1) {
        m_birthOpen = false;
        m_deathOpen = false;
        m_christeningOpen = false;
        const std::string_view tag = line.tag;
        if (m_events && (tag == "DEAT" || tag == "BURI" || tag == "CREM")) {
            m_events->back().died = true;  // dated or not
        }
        m_christeningOpen = tag == "CHR" || tag == "CHRA" || tag == "BAPM";
        if (tag == "NAME") {
            CutGedcomName(line.value, m_person->m_firstName, m_person->m_lastName);
        } else if (tag == "SEX") {
            if (!line.value.empty()) {
                m_person->m_gender.assign(1, line.value[0]);
            }
        } else if (tag == "BIRT") {
            m_birthOpen = true;
        } else if (tag == "DEAT") {
            m_deathOpen = true;
        } else if (tag == "FAMC" || tag == "FAMS") {
            // GEDCOM 7's pointer to nothing ("a first marriage, spouse unknown") names no
            // family either: read as one, every void line would join unrelated persons.
            if (line.value.empty() || line.value == "@VOID@") {
                return true;  // names no family
            }
            std::int32_t number = 0;
            if (!FamilyNumber(line.value, number)) {
                return false;
            }
            if (tag == "FAMC") {
                AddChildFamily(number);
            } else {
                AddSpouseFamily(number);
            }
        }
    } else if (line.level == 2 && line.tag == "DATE" && (m_birthOpen || m_deathOpen)) {
        if (m_events && m_birthOpen) {
            if (const std::optional<CalendarDate> latest = LatestDayOfGedcomDate(line.value)) {
                m_events->back().BornBy(*latest);
            }
        }
        std::string date = ParseGedcomDate(line.value);
        if (m_birthOpen) {
            m_person->m_birthDate = date;
        }
        if (m_deathOpen) {
            m_person->m_deathDate = std::move(date);
        }
    } else if (line.level == 2 && line.tag == "DATE" && m_christeningOpen && m_events) {
        if (const std::optional<CalendarDate> latest = LatestDayOfGedcomDate(line.value)) {
            m_events->back().BornBy(*latest);
        }
    }
    return true;
}

PassResult GedcomPass::Run(PersonArray& persons, GedcomImportSummary& summary) {
    std::string_view text;
    GedcomLine line;
    std::uint64_t lineCount = 0;
    while (m_lines.Next(text)) {
        if (m_progress && ++lineCount % kProgressEveryLines == 0 &&
            !m_progress(m_lines.Offset(), m_lines.Size())) {
            return PassResult::Cancelled;
        }
        if (!SplitGedcomLine(text, line)) {
            if (text.find_first_not_of(" \t") != std::string_view::npos) {
                ++summary.linesSkipped;
            }
            continue;
        }
        if (line.level == 0) {
            HandleRecordStart(line, persons, summary);
        } else if (m_inIndividual) {
            if (!HandleIndividualLine(line)) {
                return PassResult::NeedsRenumbering;
            }
        } else if (m_inHeader && line.level == 1 && line.tag == "CHAR") {
            m_declaredCharacterSet.assign(line.value);
        }
    }
    if (m_inIndividual) {
        FinishPerson(summary);
    }
    if (summary.characterSet.empty()) {
        summary.characterSet = m_declaredCharacterSet;
    }
    if (m_progress && !m_progress(m_lines.Size(), m_lines.Size())) {
        return PassResult::Cancelled;
    }
    return PassResult::Done;
}

void ConvertAnselTexts(PersonArray& persons) {
    for (CPerson& person : persons) {
        for (std::string* text : {&person.m_firstName, &person.m_lastName, &person.m_gender,
                                  &person.m_birthDate, &person.m_deathDate}) {
            *text = AnselToUtf8(*text);
        }
    }
}

// What the first bytes say of the encoding; `markBytes` is the length of a byte-order mark.
enum class TextEncoding { AsRead, Utf8, Utf16LE, Utf16BE };

TextEncoding DetectEncoding(std::string_view head, std::size_t& markBytes) {
    const auto startsWith = [&](std::string_view prefix) {
        return head.substr(0, prefix.size()) == prefix;
    };
    markBytes = 0;
    if (startsWith("\xEF\xBB\xBF")) {
        markBytes = 3;
        return TextEncoding::Utf8;
    }
    if (startsWith("\xFF\xFE")) {
        markBytes = 2;
        return TextEncoding::Utf16LE;
    }
    if (startsWith("\xFE\xFF")) {
        markBytes = 2;
        return TextEncoding::Utf16BE;
    }
    // UTF-16 without a mark still starts with "0 HEAD".
    if (head.size() >= 2 && head[0] == '0' && head[1] == '\0') {
        return TextEncoding::Utf16LE;
    }
    if (head.size() >= 2 && head[0] == '\0' && head[1] == '0') {
        return TextEncoding::Utf16BE;
    }
    return TextEncoding::AsRead;
}

const char* EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf16LE:
            return "UTF-16LE";
        case TextEncoding::Utf16BE:
            return "UTF-16BE";
        case TextEncoding::AsRead:
            break;
    }
    return "";
}

// Runs the passes over fresh line sources until one numbers the families; false when the
// import was cancelled or a source could not be made (`problem` set).
using LineSourceFactory = std::function<std::unique_ptr<GedcomLineSource>(FileProblem& problem)>;

bool RunPasses(const LineSourceFactory& makeLines, std::size_t expectedPersons,
               TextEncoding encoding, PersonArray& persons, GedcomImportSummary& summary,
               FileProblem& problem, const GedcomImportProgress& progress,
               LifeEventArray* lifeEvents) {
    summary = GedcomImportSummary{};
    summary.characterSet = EncodingName(encoding);
    summary.convertedToUtf8 =
        encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    PersonArray imported;
    imported.reserve(expectedPersons);
    LifeEventArray events;
    PassResult result = PassResult::NeedsRenumbering;
    for (const FamilyNumbering numbering :
         {FamilyNumbering::AsInFile, FamilyNumbering::ByFirstAppearance}) {
        imported.clear();
        events.clear();
        std::unique_ptr<GedcomLineSource> lines = makeLines(problem);
        if (!lines) {
            return false;
        }
        GedcomImportSummary passSummary = summary;
        GedcomPass pass(*lines, numbering, progress, lifeEvents ? &events : nullptr);
        result = pass.Run(imported, passSummary);
        if (const auto* file = dynamic_cast<const GedcomFileLines*>(lines.get());
            file && file->ReadProblem()) {
            problem = *file->ReadProblem();
            return false;
        }
        if (result != PassResult::NeedsRenumbering) {
            summary = passSummary;
            summary.familiesRenumbered = numbering == FamilyNumbering::ByFirstAppearance;
            break;
        }
    }
    if (result == PassResult::Cancelled) {
        problem = {FileProblem::Code::Cancelled, {}, FileKind::Unknown, {}};
        return false;
    }
    if (!summary.convertedToUtf8 && EqualsIgnoringCase(summary.characterSet, "ANSEL")) {
        ConvertAnselTexts(imported);
        summary.convertedToUtf8 = true;
    }
    summary.persons = static_cast<std::int64_t>(imported.size());
    persons = std::move(imported);
    if (lifeEvents) {
        *lifeEvents = std::move(events);
    }
    return true;
}

bool ImportText(std::string_view text, TextEncoding encoding, PersonArray& persons,
                GedcomImportSummary& summary, FileProblem& problem,
                const GedcomImportProgress& progress, LifeEventArray* lifeEvents) {
    std::string converted;
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        converted = Utf16ToUtf8(text, encoding == TextEncoding::Utf16BE);
        text = converted;
    }
    const auto makeLines = [&](FileProblem&) -> std::unique_ptr<GedcomLineSource> {
        return std::make_unique<GedcomLineSplitter>(text);
    };
    return RunPasses(makeLines, EstimateIndividuals(text), encoding, persons, summary, problem,
                     progress, lifeEvents);
}

}  // namespace

bool ImportGedcom(std::string_view text, PersonArray& persons, GedcomImportSummary& summary,
                  const GedcomImportProgress& progress, LifeEventArray* lifeEvents) {
    std::size_t markBytes = 0;
    const TextEncoding encoding = DetectEncoding(text, markBytes);
    FileProblem problem;
    return ImportText(text.substr(markBytes), encoding, persons, summary, problem, progress,
                      lifeEvents);
}

namespace {

bool ImportFile(const std::string& path, PersonArray& persons, GedcomImportSummary& summary,
                FileProblem& problem, const GedcomImportProgress& progress,
                LifeEventArray* lifeEvents) {
    auto first = std::make_unique<GedcomFileLines>();
    if (!first->Open(path, problem)) {
        return false;
    }
    std::size_t markBytes = 0;
    const TextEncoding encoding = DetectEncoding(first->Head(), markBytes);
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        // Rare enough to convert in memory as a whole.
        FileContents contents;
        if (auto read = ReadWholeFile(path, contents); !read) {
            problem = read.Error();
            return false;
        }
        return ImportText(contents.Bytes().substr(markBytes), encoding, persons, summary, problem,
                          progress, lifeEvents);
    }
    // Size the person array from the first block: how many bytes an individual takes there.
    const std::string_view head = first->Head();
    const std::size_t inHead = EstimateIndividuals(head);
    const std::uint64_t size = first->Size();
    std::size_t expected = inHead;
    if (!head.empty() && size > head.size()) {
        expected =
            static_cast<std::size_t>(static_cast<double>(size) / static_cast<double>(head.size()) *
                                     static_cast<double>(inHead) * 1.25) +
            16;
    }
    const auto makeLines = [&](FileProblem& openProblem) -> std::unique_ptr<GedcomLineSource> {
        std::unique_ptr<GedcomFileLines> lines = std::move(first);
        if (!lines) {
            lines = std::make_unique<GedcomFileLines>();
            if (!lines->Open(path, openProblem)) {
                return nullptr;
            }
        }
        lines->Skip(markBytes);
        return lines;
    };
    // Room for the persons the file's first lines promise, made once: growing the array
    // would move every person read so far. A file's size is only a claim (a sparse file of a
    // few megabytes can say 20 GB), so the room is bounded by what that size can hold and by
    // the machine's memory; untouched room costs no memory.
    return RunPasses(makeLines,
                     std::min<std::uint64_t>(
                         {expected, size / kSmallestPersonBytes + 1, MostPersonsToReserve()}),
                     encoding, persons, summary, problem, progress, lifeEvents);
}

}  // namespace

Outcome<void, FileProblem> ImportGedcomFile(const std::string& path, PersonArray& persons,
                                            GedcomImportSummary& summary,
                                            const GedcomImportProgress& progress,
                                            LifeEventArray* lifeEvents) {
    FileProblem problem;
    if (!ImportFile(path, persons, summary, problem, progress, lifeEvents)) {
        return problem;
    }
    return {};
}
