// The family a document holds: its persons, in import order. The document owns them.
#pragma once

#include <string>
#include <vector>

#include "family/gedcom_import.h"
#include "family/person.h"

class FamilyData {
public:
    virtual ~FamilyData() = default;

    PersonArray m_persons;
    // What the imported file told of each life beyond the two dates (who may be living rests
    // on it); empty for a family opened from a document file, which does not hold it.
    LifeEventArray m_lifeEvents;

    // Forgets every person.
    virtual void DeleteContents();

    // Each of these either succeeds or leaves the persons exactly as they were and says what
    // went wrong.
    Outcome<void, FileProblem> LoadFile(const std::string& path);
    Outcome<> SaveFile(const std::string& path) const;
    Outcome<void, FileProblem> ImportGedcomFile(const std::string& path,
                                                GedcomImportSummary& summary,
                                                const GedcomImportProgress& progress = {});

private:
    Outcome<void, FileProblem> LoadFileInMemory(const std::string& path);
    Outcome<void, FileProblem> ImportGedcomFileInMemory(const std::string& path,
                                                        GedcomImportSummary& summary,
                                                        const GedcomImportProgress& progress);
};
