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

    // Each of these either succeeds or leaves the persons exactly as they were, with
    // `problem` (or `error`, in English) saying what went wrong.
    bool LoadFile(const std::string& path, FileProblem& problem);
    bool LoadFile(const std::string& path, std::string& error);
    bool SaveFile(const std::string& path, std::string& error) const;
    bool ImportGedcomFile(const std::string& path, GedcomImportSummary& summary,
                          FileProblem& problem, const GedcomImportProgress& progress = {});
    bool ImportGedcomFile(const std::string& path, GedcomImportSummary& summary, std::string& error,
                          const GedcomImportProgress& progress = {});

private:
    bool LoadFileInMemory(const std::string& path, FileProblem& problem);
    bool ImportGedcomFileInMemory(const std::string& path, GedcomImportSummary& summary,
                                  FileProblem& problem, const GedcomImportProgress& progress);
};
