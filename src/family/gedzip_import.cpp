/*
 * Sends a family file down one of two ways by its first bytes: a ZIP file has its gedcom.ged
 * unpacked into one string for the text readers, and any other file goes by path to the plain
 * GEDCOM readers. The unpacked text is limited by kMostArchivedGedcomBytes, and the archive object
 * is gone before parsing starts. Its failures become FileProblems with the archive's path and
 * reason, so both ways report errors alike.
 */
#include "family/gedzip_import.h"

#include <sys/stat.h>

#include <cstdio>

#include "family/gedzip_archive.h"

namespace {

FileProblem ArchiveProblem(const std::string& path, const Failure& failure) {
    return {FileProblem::Code::CannotRead, path, FileKind::Unknown, failure.what};
}

Outcome<std::string, FileProblem> ArchivedGedcom(const std::string& path) {
    Outcome<std::unique_ptr<GedzipArchive>> archive =
        GedzipArchive::Open(path, kMostArchivedGedcomBytes);
    if (!archive) {
        return ArchiveProblem(path, archive.Error());
    }
    Outcome<std::string> text = archive.Value()->ReadGedcom();
    if (!text) {
        return ArchiveProblem(path, text.Error());
    }
    // The text must own its bytes, as the archive is destroyed on return; moving it avoids copying
    // up to 2 GiB.
    return std::move(text.Value());
}

}  // namespace

bool IsZipFile(const std::string& path) {
    // Only a file's bytes are looked at: opening a pipe or a device could wait for ever.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    char head[4] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    const std::size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    // A file shorter than four bytes gives a shorter view, so only bytes really read are compared.
    return LooksLikeZip(std::string_view(head, read));
}

bool IsGedzipFile(const std::string& path) {
    // False also for a damaged archive. The readers below therefore branch on IsZipFile, which
    // lets them report why an archive was refused.
    return IsZipFile(path) && GedzipArchive::Open(path, kMostArchivedGedcomBytes);
}

Outcome<void, FileProblem> ImportFamilyFile(FamilyData& family, const std::string& path,
                                            GedcomImportSummary& summary,
                                            const GedcomImportProgress& progress) {
    if (!IsZipFile(path)) {
        return family.ImportGedcomFile(path, summary, progress);
    }
    const Outcome<std::string, FileProblem> text = ArchivedGedcom(path);
    if (!text) {
        return text.Error();
    }
    return family.ImportGedcomText(text.Value(), path, summary, progress);
}

Outcome<FamilyFile, FileProblem> ReadFamilyFileFacts(const std::string& path,
                                                     FactsReading reading) {
    if (!IsZipFile(path)) {
        return ReadGedcomFactsFile(path, std::move(reading));
    }
    const Outcome<std::string, FileProblem> text = ArchivedGedcom(path);
    if (!text) {
        return text.Error();
    }
    // A reading told to stop fails as the file's reading does.
    bool stopped = false;
    reading = std::move(reading).Watched(stopped);
    FamilyFile file = ReadGedcomFactsText(text.Value(), std::move(reading));
    if (stopped) {
        return FileProblem{FileProblem::Code::Cancelled, path, FileKind::Unknown, {}};
    }
    return file;
}
