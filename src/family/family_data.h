// The family a document holds: its persons, in import order. The document owns them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "family/family_ties.h"
#include "family/gedcom_import.h"
#include "family/person.h"
#include "family/portrait_links.h"

class FamilyData {
public:
    virtual ~FamilyData() = default;

    PersonArray m_persons;
    // What the imported file told of each life beyond the two dates (who may be living rests
    // on it); empty for a family opened from a document file, which does not hold it.
    LifeEventArray m_lifeEvents;
    // How each person belongs to each family they are a child of, once the file's facts are
    // known (the relationships read it); empty before, and the record's child family counts.
    ParentTies m_parentTies;
    // Each person's portrait link, once the file's facts are known.
    PortraitLinks m_portraitLinks;
    // The family file those links were written beside (a GEDCOM file or a GEDZIP archive,
    // which holds the photos): a saved document's facts remember it; empty when not known.
    std::string m_portraitsFrom;

    // Forgets every person.
    virtual void DeleteContents();
    // Takes what the file's facts tell beyond the records: the parent ties, the lives (joined
    // with what the import read; one entry a person, else ignored) and the portraits.
    void LearnFromFacts(ParentTies ties, const LifeEventArray& lives, PortraitLinks portraits = {});

    // Each of these either succeeds or leaves the persons exactly as they were and says what
    // went wrong.
    Outcome<void, FileProblem> LoadFile(const std::string& path);
    Outcome<> SaveFile(const std::string& path) const;
    Outcome<void, FileProblem> ImportGedcomFile(const std::string& path,
                                                GedcomImportSummary& summary,
                                                const GedcomImportProgress& progress = {});
    // The same for a GEDCOM file's text read from elsewhere (an archive); `path` names it in
    // what goes wrong.
    Outcome<void, FileProblem> ImportGedcomText(std::string_view text, const std::string& path,
                                                GedcomImportSummary& summary,
                                                const GedcomImportProgress& progress = {});

private:
    Outcome<void, FileProblem> LoadFileInMemory(const std::string& path);
    Outcome<void, FileProblem> ImportGedcomFileInMemory(const std::string& path,
                                                        GedcomImportSummary& summary,
                                                        const GedcomImportProgress& progress);
    // Takes what an import read, unless it holds nobody (`kind`: what the file is).
    Outcome<void, FileProblem> TakeImported(PersonArray imported, LifeEventArray events,
                                            const std::string& path, FileKind kind);
};
