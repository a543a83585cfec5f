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
bool WithinMemory(const std::string& what, const std::string& path, std::string& error,
                  Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        error = "not enough memory to " + what + " \"" + path + "\"";
        return false;
    }
}

}  // namespace

bool FamilyData::LoadFile(const std::string& path, std::string& error) {
    return WithinMemory("open", path, error, [&] { return LoadFileInMemory(path, error); });
}

bool FamilyData::LoadFileInMemory(const std::string& path, std::string& error) {
    FileContents contents;
    if (!ReadWholeFile(path, contents, error)) {
        return false;
    }
    PersonArray loaded;
    if (!ReadVelk(contents.Bytes(), loaded, error)) {
        // What the file is comes first, what the reader met after.
        const std::string kind = FileKindOf(
            contents.Bytes().substr(0, std::min<std::size_t>(256, contents.Bytes().size())));
        error = kind.empty()
                    ? "\"" + path + "\" is not a readable Velkaro document: " + error
                    : "\"" + path + "\" is not a Velkaro document (" +
                          (kind == "empty" ? std::string("it is empty") : "it looks like " + kind) +
                          "): " + error;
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
                                  std::string& error, const GedcomImportProgress& progress) {
    return WithinMemory("import", path, error,
                        [&] { return ImportGedcomFileInMemory(path, summary, error, progress); });
}

bool FamilyData::ImportGedcomFileInMemory(const std::string& path, GedcomImportSummary& summary,
                                          std::string& error,
                                          const GedcomImportProgress& progress) {
    PersonArray imported;
    LifeEventArray events;
    if (!::ImportGedcomFile(path, imported, summary, error, progress, &events)) {
        return false;
    }
    // A file without a single person is the wrong file (a photo, a letter, a file of
    // families only): taking it would throw away the persons held now for nothing.
    if (imported.empty()) {
        const std::string kind = FileKindOfFile(path);
        if (kind == "a GEDCOM file") {
            error = "\"" + path + "\" holds no persons: the GEDCOM file has no individual records";
        } else if (kind.empty() || kind == "a text file") {
            error = "no individual records in \"" + path + "\": is it a GEDCOM file?";
        } else {
            // What the file is comes first.
            error = "\"" + path + "\" is not a GEDCOM file (" +
                    (kind == "empty" ? std::string("it is empty") : "it looks like " + kind) +
                    "): it holds no individual records";
        }
        return false;
    }
    DeleteContents();
    m_persons = std::move(imported);
    m_lifeEvents = std::move(events);
    return true;
}
