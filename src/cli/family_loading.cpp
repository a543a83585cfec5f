/*
 * Loads a family from a path, choosing the reader by the file's ending, and adds what its facts
 * tell. For an imported file the facts come from a second reading of that file, and failing to
 * read them fails the load. For a document they come from a facts file beside it, and trouble
 * there only costs a message.
 */
#include "cli/family_loading.h"

#include <sys/stat.h>

#include <string_view>

#include "family/facts_store.h"
#include "family/file_io.h"
#include "family/gedcom_facts.h"
#include "family/gedzip_import.h"

namespace {

// Only `text` is lowered, and only its ASCII letters, so `suffix` must be given in lower case:
// "A.VELK" matches ".velk", but nothing with capitals matches ".VELK".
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
                GedcomImportSummary* summary, FamilyRecordLinks links, FamilyFile* factsKept) {
    GedcomImportSummary ignored;
    // The import needs a summary even when the caller wants none, as the reading of the facts
    // depends on it.
    GedcomImportSummary& told = summary ? *summary : ignored;
    const bool document = IsDocumentPath(path);
    const Outcome<void, FileProblem> read =
        document ? family.LoadFile(path) : ImportFamilyFile(family, path, told);
    if (!read) {
        err << "velkaro-cli: " << read.Error().Text() << "\n";
        return false;
    }
    if (links == FamilyRecordLinks::Skip) {
        return true;
    }
    if (!document) {
        Outcome<FamilyFile, FileProblem> facts = ReadFamilyFileFacts(path, FactsReading::Of(told));
        if (!facts) {
            err << "velkaro-cli: " << facts.Error().Text() << "\n";
            return false;
        }
        ApplyFamilyRecordLinks(family.m_persons, facts.Value());
        family.LearnFromFacts(ParentTiesOf(facts.Value()),
                              LifeEventsOfFacts(facts.Value(), family.m_persons.size()),
                              PortraitLinksOf(facts.Value()));
        family.m_portraitsFrom = AbsolutePath(path);
        // The facts are moved out, so this must stay after the last use of them above.
        if (factsKept) {
            *factsKept = std::move(facts.Value());
        }
        return true;
    }
    // A document's facts file, when it has one: the persons serve alone when it does not
    // belong to the document (and the windows say so as well).
    family.m_portraitsFrom = AbsolutePath(path);
    struct stat status {};
    // Testing for the file first keeps a document without facts from causing a message; any
    // failure of stat counts as no facts file.
    if (::stat(FactsPathOf(path).c_str(), &status) != 0) {
        return true;
    }
    const Outcome<std::unique_ptr<FactsStore>> store = OpenFactsOf(path);
    const Outcome<> learnt = store ? LearnFactsOf(*store.Value(), family) : store.Error();
    if (!learnt) {
        err << "velkaro-cli: the persons alone: " << learnt.Error().Text() << "\n";
    }
    return true;
}
