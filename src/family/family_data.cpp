#include "family/family_data.h"

#include <new>

#include "family/file_io.h"
#include "family/file_kind.h"
#include "family/velk_file.h"

void FamilyData::DeleteContents() {
    m_persons.clear();
    m_persons.shrink_to_fit();
    m_lifeEvents.clear();
    m_lifeEvents.shrink_to_fit();
}

namespace {

// Runs `read`; an allocation that fails on the way is reported, not thrown on: the persons
// held stay as they were.
template <typename Read>
bool WithinMemory(FileProblem::Code outOfMemory, const std::string& path, FileProblem& problem,
                  Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        problem = {outOfMemory, path, FileKind::Unknown, {}};
        return false;
    }
}

// The same with the problem in English.
template <typename Run>
bool InEnglish(std::string& error, Run&& run) {
    FileProblem problem;
    if (!run(problem)) {
        error = problem.Text();
        return false;
    }
    return true;
}

}  // namespace

bool FamilyData::LoadFile(const std::string& path, FileProblem& problem) {
    return WithinMemory(FileProblem::Code::OutOfMemoryOpening, path, problem,
                        [&] { return LoadFileInMemory(path, problem); });
}

bool FamilyData::LoadFile(const std::string& path, std::string& error) {
    return InEnglish(error, [&](FileProblem& problem) { return LoadFile(path, problem); });
}

bool FamilyData::LoadFileInMemory(const std::string& path, FileProblem& problem) {
    FileContents contents;
    if (!ReadWholeFile(path, contents, problem)) {
        return false;
    }
    PersonArray loaded;
    std::string error;
    if (!ReadVelk(contents.Bytes(), loaded, error)) {
        // What the file is comes first, what the reader met after.
        const FileKind kind = FileKindOfHead(
            contents.Bytes().substr(0, std::min<std::size_t>(256, contents.Bytes().size())));
        problem = {kind == FileKind::Unknown ? FileProblem::Code::DamagedDocument
                                             : FileProblem::Code::NotADocument,
                   path, kind, error};
        return false;
    }
    DeleteContents();
    m_persons = std::move(loaded);
    return true;
}

bool FamilyData::SaveFile(const std::string& path, std::string& error) const {
    ArchiveBytes bytes;
    if (!WriteVelk(m_persons, bytes, error)) {
        error = "cannot save \"" + path + "\": " + error;
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}

bool FamilyData::ImportGedcomFile(const std::string& path, GedcomImportSummary& summary,
                                  FileProblem& problem, const GedcomImportProgress& progress) {
    return WithinMemory(FileProblem::Code::OutOfMemoryImporting, path, problem,
                        [&] { return ImportGedcomFileInMemory(path, summary, problem, progress); });
}

bool FamilyData::ImportGedcomFile(const std::string& path, GedcomImportSummary& summary,
                                  std::string& error, const GedcomImportProgress& progress) {
    return InEnglish(error, [&](FileProblem& problem) {
        return ImportGedcomFile(path, summary, problem, progress);
    });
}

bool FamilyData::ImportGedcomFileInMemory(const std::string& path, GedcomImportSummary& summary,
                                          FileProblem& problem,
                                          const GedcomImportProgress& progress) {
    PersonArray imported;
    LifeEventArray events;
    if (!::ImportGedcomFile(path, imported, summary, problem, progress, &events)) {
        return false;
    }
    // A file without a single person is the wrong file (a photo, a letter, a file of
    // families only): taking it would throw away the persons held now for nothing.
    if (imported.empty()) {
        const FileKind kind = FileKindOfFile(path);
        const FileProblem::Code code =
            kind == FileKind::GedcomFile ? FileProblem::Code::NoPersons
            : kind == FileKind::Unknown || kind == FileKind::TextFile
                ? FileProblem::Code::NoIndividualRecords
                : FileProblem::Code::NotAGedcomFile;  // what the file is comes first
        problem = {code, path, kind, {}};
        return false;
    }
    DeleteContents();
    m_persons = std::move(imported);
    m_lifeEvents = std::move(events);
    return true;
}
