#include "cli/family_loading.h"

#include <string_view>

#include "family/gedcom_facts.h"

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    text = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsDocumentPath(const std::string& path) {
    return EndsWithIgnoringCase(path, ".velk");
}

bool LoadFamily(const std::string& path, FamilyData& family, std::ostream& err,
                GedcomImportSummary* summary, FamilyRecordLinks links) {
    GedcomImportSummary ignored;
    GedcomImportSummary& told = summary ? *summary : ignored;
    const bool document = IsDocumentPath(path);
    const Outcome<void, FileProblem> read =
        document ? family.LoadFile(path) : family.ImportGedcomFile(path, told);
    if (!read) {
        err << "velkaro-cli: " << read.Error().Text() << "\n";
        return false;
    }
    if (!document && links == FamilyRecordLinks::Fill) {
        const Outcome<FamilyFile, FileProblem> facts =
            ReadGedcomFactsFile(path, FactsReading::Of(told));
        if (!facts) {
            err << "velkaro-cli: " << facts.Error().Text() << "\n";
            return false;
        }
        ApplyFamilyRecordLinks(family.m_persons, facts.Value());
    }
    return true;
}
