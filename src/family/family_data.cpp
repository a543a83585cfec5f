/*
 * Fills and saves a family's persons, swapping new contents in only once they are complete.
 * Loading and both imports read into local arrays first, and only a successful read reaches
 * DeleteContents and the moves after it, so a failure on the way leaves the held persons alone.
 * Life events run parallel to the persons by index, while ties and portrait links arrive
 * separately through LearnFromFacts. That call has to follow a load or import, since either one
 * empties what it supplied.
 */
#include "family/family_data.h"

#include <new>

#include "family/file_io.h"
#include "family/file_kind.h"
#include "family/velk_file.h"

// Everything tied to the old persons goes with them, since ties and lives kept from before would
// be read against the wrong people. A clear alone keeps a vector's capacity, so shrink_to_fit asks
// for the memory back before the next family moves in.
void FamilyData::DeleteContents() {
    m_persons.clear();
    m_persons.shrink_to_fit();
    m_lifeEvents.clear();
    m_lifeEvents.shrink_to_fit();
    m_parentTies.clear();
    m_parentTies.shrink_to_fit();
    m_portraitLinks.clear();
    m_portraitLinks.shrink_to_fit();
    m_portraitsFrom.clear();
}

// Ties and portraits replace the held ones outright, even when the lives are then ignored for a
// count that differs from the persons'.
void FamilyData::LearnFromFacts(ParentTies ties, const LifeEventArray& lives,
                                PortraitLinks portraits) {
    m_parentTies = std::move(ties);
    m_portraitLinks = std::move(portraits);
    if (lives.size() != m_persons.size()) {
        return;
    }
    // After a document load there are no life events yet, so blank ones are made to give the merge
    // an entry for each index.
    if (m_lifeEvents.size() != m_persons.size()) {
        m_lifeEvents.assign(m_persons.size(), LifeEvents{});
    }
    for (std::size_t i = 0; i < lives.size(); ++i) {
        // A death is only ever added: if the import found one and the facts did not, it stays.
        m_lifeEvents[i].died = m_lifeEvents[i].died || lives[i].died;
        if (const std::optional<CalendarDate> born = lives[i].BornBy()) {
            m_lifeEvents[i].BornBy(*born);
        }
    }
}

namespace {

// Runs `read`; an allocation that fails on the way is reported, not thrown on: the persons
// held stay as they were.
template <typename Read>
Outcome<void, FileProblem> WithinMemory(FileProblem::Code outOfMemory, const std::string& path,
                                        Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return FileProblem{outOfMemory, path, FileKind::Unknown, {}};
    }
}

}  // namespace

Outcome<void, FileProblem> FamilyData::LoadFile(const std::string& path) {
    return WithinMemory(FileProblem::Code::OutOfMemoryOpening, path,
                        [&] { return LoadFileInMemory(path); });
}

Outcome<void, FileProblem> FamilyData::LoadFileInMemory(const std::string& path) {
    FileContents contents;
    if (auto read = ReadWholeFile(path, contents); !read) {
        return read;
    }
    Outcome<PersonArray> loaded = ReadVelk(contents.Bytes());
    if (!loaded) {
        // What the file is comes first, what the reader met after.
        const FileKind kind = FileKindOfHead(
            contents.Bytes().substr(0, std::min<std::size_t>(256, contents.Bytes().size())));
        // Either code carries the reader's own message along, so the detail survives whichever way
        // the head is judged.
        return FileProblem{kind == FileKind::Unknown ? FileProblem::Code::DamagedDocument
                                                     : FileProblem::Code::NotADocument,
                           path, kind, loaded.Error().Text()};
    }
    // Only now, with the new persons fully read, may the old ones go. Life events stay empty until
    // LearnFromFacts supplies them.
    DeleteContents();
    m_persons = std::move(loaded.Value());
    return {};
}

// Only the persons are written; lives, ties and portrait links are not part of these bytes. They
// are built in full before the path is touched, so a failure there never reaches the file.
Outcome<> FamilyData::SaveFile(const std::string& path) const {
    Outcome<ArchiveBytes> bytes = WriteVelk(m_persons);
    if (!bytes) {
        return Fail("cannot save \"" + path + "\": " + bytes.Error().Text());
    }
    return WriteFileAtomically(path, bytes.Value());
}

Outcome<void, FileProblem> FamilyData::ImportGedcomFile(const std::string& path,
                                                        GedcomImportSummary& summary,
                                                        const GedcomImportProgress& progress) {
    return WithinMemory(FileProblem::Code::OutOfMemoryImporting, path,
                        [&] { return ImportGedcomFileInMemory(path, summary, progress); });
}

Outcome<void, FileProblem> FamilyData::ImportGedcomFileInMemory(
    const std::string& path, GedcomImportSummary& summary, const GedcomImportProgress& progress) {
    PersonArray imported;
    LifeEventArray events;
    // The leading :: picks the free function; without it the name would find the member of the
    // same name.
    if (auto import = ::ImportGedcomFile(path, imported, summary, progress, &events); !import) {
        return import;
    }
    // TakeImported looks at the kind only when nobody was imported, so the file is examined again
    // just in that case.
    const FileKind kind = imported.empty() ? FileKindOfFile(path) : FileKind::GedcomFile;
    return TakeImported(std::move(imported), std::move(events), path, kind);
}

Outcome<void, FileProblem> FamilyData::ImportGedcomText(std::string_view text,
                                                        const std::string& path,
                                                        GedcomImportSummary& summary,
                                                        const GedcomImportProgress& progress) {
    return WithinMemory(FileProblem::Code::OutOfMemoryImporting, path, [&] {
        PersonArray imported;
        LifeEventArray events;
        if (!ImportGedcom(text, imported, summary, progress, &events)) {
            return Outcome<void, FileProblem>(
                FileProblem{FileProblem::Code::Cancelled, path, FileKind::Unknown, {}});
        }
        // At most the first 256 bytes are judged; a text of 40 bytes is passed whole.
        const FileKind kind =
            FileKindOfHead(text.substr(0, std::min<std::size_t>(256, text.size())));
        return TakeImported(std::move(imported), std::move(events), path, kind);
    });
}

Outcome<void, FileProblem> FamilyData::TakeImported(PersonArray imported, LifeEventArray events,
                                                    const std::string& path, FileKind kind) {
    // A file without a single person is the wrong file (a photo, a letter, a file of
    // families only): taking it would throw away the persons held now for nothing.
    if (imported.empty()) {
        const FileProblem::Code code =
            kind == FileKind::GedcomFile ? FileProblem::Code::NoPersons
            : kind == FileKind::Unknown || kind == FileKind::TextFile
                ? FileProblem::Code::NoIndividualRecords
                : FileProblem::Code::NotAGedcomFile;  // what the file is comes first
        return FileProblem{code, path, kind, {}};
    }
    DeleteContents();
    m_persons = std::move(imported);
    m_lifeEvents = std::move(events);
    return {};
}
