#include "family/gedcom_import.h"

#include <limits>
#include <string>
#include <unordered_map>

#include "family/gedcom_fields.h"
#include "family/gedcom_line.h"
#include "family/person.h"
#include "family/text_encoding.h"

namespace {

constexpr std::uint64_t kProgressEveryLines = 1u << 16;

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

CPerson NewPerson(std::size_t position) {
    CPerson person;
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
    GedcomPass(std::string_view text, FamilyNumbering numbering,
               const GedcomImportProgress& progress)
        : m_text(text), m_numbering(numbering), m_progress(progress) {}

    PassResult Run(std::vector<CPerson>& persons, GedcomImportSummary& summary);

private:
    // False when the reference asks for renumbering while numbering as in the file.
    bool FamilyNumber(std::string_view reference, std::int32_t& number);
    void HandleRecordStart(const GedcomLine& line, std::vector<CPerson>& persons);
    bool HandleIndividualLine(const GedcomLine& line);

    std::string_view m_text;
    FamilyNumbering m_numbering;
    const GedcomImportProgress& m_progress;

    std::unordered_map<std::string_view, std::int32_t> m_familyNumbers;
    CPerson m_person;
    bool m_inIndividual = false;
    bool m_inHeader = false;
    int m_spouseSlot = 0;
    bool m_birthOpen = false;
    bool m_deathOpen = false;
    std::string m_declaredCharacterSet;
};

bool GedcomPass::FamilyNumber(std::string_view reference, std::int32_t& number) {
    if (m_numbering == FamilyNumbering::AsInFile) {
        return ParseNumberedFamilyReference(reference, number);
    }
    const auto found = m_familyNumbers.find(reference);
    if (found != m_familyNumbers.end()) {
        number = found->second;
        return true;
    }
    if (m_familyNumbers.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        number = 0;  // no number left to hand out
        return true;
    }
    number = static_cast<std::int32_t>(m_familyNumbers.size() + 1);
    m_familyNumbers.emplace(reference, number);
    return true;
}

void GedcomPass::HandleRecordStart(const GedcomLine& line, std::vector<CPerson>& persons) {
    if (m_inIndividual) {
        persons.push_back(std::move(m_person));
    }
    m_inHeader = line.tag == "HEAD";
    m_inIndividual = line.tag == "INDI" &&
                     persons.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    m_birthOpen = false;
    m_deathOpen = false;
    if (m_inIndividual) {
        m_person = NewPerson(persons.size());
        m_spouseSlot = 0;
    }
}

bool GedcomPass::HandleIndividualLine(const GedcomLine& line) {
    if (line.level == 1) {
        m_birthOpen = false;
        m_deathOpen = false;
        const std::string_view tag = line.tag;
        if (tag == "NAME") {
            CutGedcomName(line.value, m_person.m_firstName, m_person.m_lastName);
        } else if (tag == "SEX") {
            if (!line.value.empty()) {
                m_person.m_gender.assign(1, line.value[0]);
            }
        } else if (tag == "BIRT") {
            m_birthOpen = true;
        } else if (tag == "DEAT") {
            m_deathOpen = true;
        } else if (tag == "FAMC" || tag == "FAMS") {
            if (line.value.empty()) {
                return true;  // names no family
            }
            std::int32_t number = 0;
            if (!FamilyNumber(line.value, number)) {
                return false;
            }
            if (tag == "FAMC") {
                m_person.m_childFamily = number;
            } else if (m_spouseSlot < CPerson::kSpouseFamilySlots) {
                m_person.m_spouseFamily[m_spouseSlot++] = number;
            }
        }
    } else if (line.level == 2 && line.tag == "DATE" && (m_birthOpen || m_deathOpen)) {
        std::string date = ParseGedcomDate(line.value);
        if (m_birthOpen) {
            m_person.m_birthDate = date;
        }
        if (m_deathOpen) {
            m_person.m_deathDate = std::move(date);
        }
    }
    return true;
}

PassResult GedcomPass::Run(std::vector<CPerson>& persons, GedcomImportSummary& summary) {
    GedcomLineSplitter lines(m_text);
    std::string_view text;
    GedcomLine line;
    std::uint64_t lineCount = 0;
    while (lines.Next(text)) {
        if (m_progress && ++lineCount % kProgressEveryLines == 0 &&
            !m_progress(lines.Offset(), m_text.size())) {
            return PassResult::Cancelled;
        }
        if (!SplitGedcomLine(text, line)) {
            if (text.find_first_not_of(" \t") != std::string_view::npos) {
                ++summary.linesSkipped;
            }
            continue;
        }
        if (line.level == 0) {
            HandleRecordStart(line, persons);
        } else if (m_inIndividual) {
            if (!HandleIndividualLine(line)) {
                return PassResult::NeedsRenumbering;
            }
        } else if (m_inHeader && line.level == 1 && line.tag == "CHAR") {
            m_declaredCharacterSet.assign(line.value);
        }
    }
    if (m_inIndividual) {
        persons.push_back(std::move(m_person));
    }
    if (summary.characterSet.empty()) {
        summary.characterSet = m_declaredCharacterSet;
    }
    if (m_progress && !m_progress(m_text.size(), m_text.size())) {
        return PassResult::Cancelled;
    }
    return PassResult::Done;
}

void ConvertAnselTexts(std::vector<CPerson>& persons) {
    for (CPerson& person : persons) {
        for (std::string* text : {&person.m_firstName, &person.m_lastName, &person.m_gender,
                                  &person.m_birthDate, &person.m_deathDate}) {
            *text = AnselToUtf8(*text);
        }
    }
}

}  // namespace

bool ImportGedcom(std::string_view text, std::vector<CPerson>& persons,
                  GedcomImportSummary& summary, const GedcomImportProgress& progress) {
    summary = GedcomImportSummary{};
    // Find the encoding: a byte-order mark, or UTF-16 text that starts "0 HEAD" without one.
    std::string converted;
    const auto startsWith = [&](std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; };
    if (startsWith("\xEF\xBB\xBF")) {
        summary.characterSet = "UTF-8";
        text.remove_prefix(3);
    } else if (startsWith("\xFF\xFE") || (text.size() >= 2 && text[0] == '0' && text[1] == '\0')) {
        summary.characterSet = "UTF-16LE";
        converted = Utf16ToUtf8(text.substr(startsWith("\xFF\xFE") ? 2 : 0), false);
    } else if (startsWith("\xFE\xFF") || (text.size() >= 2 && text[0] == '\0' && text[1] == '0')) {
        summary.characterSet = "UTF-16BE";
        converted = Utf16ToUtf8(text.substr(startsWith("\xFE\xFF") ? 2 : 0), true);
    }
    if (!summary.characterSet.empty() && summary.characterSet != "UTF-8") {
        text = converted;
        summary.convertedToUtf8 = true;
    }

    std::vector<CPerson> imported;
    PassResult result = PassResult::NeedsRenumbering;
    for (const FamilyNumbering numbering :
         {FamilyNumbering::AsInFile, FamilyNumbering::ByFirstAppearance}) {
        imported.clear();
        GedcomImportSummary passSummary = summary;
        GedcomPass pass(text, numbering, progress);
        result = pass.Run(imported, passSummary);
        if (result != PassResult::NeedsRenumbering) {
            summary = passSummary;
            summary.familiesRenumbered = numbering == FamilyNumbering::ByFirstAppearance;
            break;
        }
    }
    if (result == PassResult::Cancelled) {
        return false;
    }
    if (!summary.convertedToUtf8 && EqualsIgnoringCase(summary.characterSet, "ANSEL")) {
        ConvertAnselTexts(imported);
        summary.convertedToUtf8 = true;
    }
    summary.persons = static_cast<std::int64_t>(imported.size());
    persons = std::move(imported);
    return true;
}
