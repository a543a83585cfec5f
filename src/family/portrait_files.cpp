/*
 * Reads the bytes that a media link names, from beside the family file or from inside it when it
 * is an archive. The constructor settles once which of the two applies. Read decodes the link,
 * takes the lock and then goes either through MediaFolder to ReadLimited or to the GedzipArchive,
 * which it opens when first needed and keeps. The lock is held for the whole read, because const
 * calls change the members behind it.
 */
#include "family/portrait_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "family/gedzip_import.h"
#include "family/text_encoding.h"

namespace {

// "/a/b.ged" gives "/a", "/b.ged" gives "/", and a bare "b.ged" gives ".".
std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : file.substr(0, slash);
}

// The regular file at `path`, when it holds at most `most` bytes.
Outcome<std::string> ReadLimited(const std::string& path, std::uint64_t most) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait here forever, before its
    // type can be looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Fail(std::strerror(errno), path);
    }
    struct stat info {};
    std::string bytes;
    std::string problem;
    // Asking the open descriptor and not the path makes sure that the file checked is the one
    // read.
    if (::fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) > most) {
        problem = "the file is larger than a picture may be";
    } else {
        // One byte more than it claims is asked for, so that a file growing meanwhile shows.
        bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t filled = 0;
        for (;;) {
            // A 10-byte file gets an 11-byte buffer: one read may bring 10 bytes, and the next
            // brings 0 and ends the loop. A full buffer ends it too, so no read is asked for 0
            // bytes.
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                problem = std::strerror(errno);
            } else if (got > 0 && (filled += static_cast<std::size_t>(got)) < bytes.size()) {
                continue;
            }
            break;
        }
        // The size passed this limit before reading, so only a file that has grown since is caught
        // here.
        if (problem.empty() && filled > most) {
            problem = "the file is larger than a picture may be";
        }
        bytes.resize(filled);
    }
    ::close(fd);
    if (!problem.empty()) {
        return Fail(problem, path);
    }
    return bytes;
}

}  // namespace

// The later initialisers must use m_familyFile, not the parameter, which has been moved from by
// then. This relies on m_familyFile being declared first in the class.
PortraitFiles::PortraitFiles(std::string familyFile)
    : m_familyFile(std::move(familyFile)),
      m_archived(IsZipFile(m_familyFile)),
      m_folder(FolderOf(m_familyFile)) {}

Outcome<std::string> PortraitFiles::Read(const std::string& link, std::uint64_t most) const {
    const std::string written = DecodeForDisplay(link);
    const std::lock_guard lock(m_mutex);
    if (!m_archived) {
        const std::optional<std::string> file = m_folder.Find(written);
        if (!file) {
            return Fail("the file is not found", written);
        }
        return ReadLimited(*file, most);
    }
    if (!m_opened) {
        // Set before the attempt, so that a failed opening is not tried again on the next read.
        m_opened = true;
        Outcome<std::unique_ptr<GedzipArchive>> archive =
            GedzipArchive::Open(m_familyFile, kMostArchivedGedcomBytes);
        if (archive) {
            m_archive = std::move(archive.Value());
        } else {
            m_archiveProblem = archive.Error().Text();
        }
    }
    if (!m_archive) {
        return Fail(m_archiveProblem, written);
    }
    const std::optional<std::string> entry = m_archive->FindMedia(written);
    if (!entry) {
        return Fail("the archive holds no such file", m_familyFile + ": " + written);
    }
    return m_archive->ReadEntry(*entry, most);
}
