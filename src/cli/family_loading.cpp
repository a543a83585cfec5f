/*
 * Picks the reader by the file name alone: a path ending in .velk, in any letter case, is loaded
 * as a document, anything else is imported as GEDCOM.
 */
#include "cli/family_loading.h"

#include <string_view>

namespace {

// The suffix must be given in lower case: only `text` is folded, and only A to Z.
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
                GedcomImportSummary* summary) {
    std::string error;
    // Takes the summary when the caller wants none.
    GedcomImportSummary ignored;
    const bool ok = IsDocumentPath(path)
                        ? family.LoadFile(path, error)
                        : family.ImportGedcomFile(path, summary ? *summary : ignored, error);
    if (!ok) {
        err << "velkaro-cli: " << error << "\n";
    }
    return ok;
}
