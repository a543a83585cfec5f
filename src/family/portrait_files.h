// Where a family's portraits are read from: the files beside its GEDCOM file (as its media
// links name them), or the entries of its GEDZIP archive. Each read has a size limit, and
// nothing found is trusted to be a picture: that is for who decodes it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/outcome.h"
#include "family/gedzip_archive.h"
#include "family/media_path.h"

class PortraitFiles {
public:
    // The files of the family read from `familyFile` (a GEDCOM file, a GEDZIP archive, or a
    // document that knows no other: the links are then looked for beside it).
    explicit PortraitFiles(std::string familyFile);

    const std::string& FamilyFile() const { return m_familyFile; }
    // The bytes of the file the media link `link` names (as the family file wrote it), when
    // it is found and holds at most `most` bytes. Safe from several threads (one read at a
    // time).
    Outcome<std::string> Read(const std::string& link, std::uint64_t most) const;

private:
    std::string m_familyFile;
    bool m_archived = false;
    mutable std::mutex m_mutex;
    // Opened on the first read; an archive that cannot be opened says why on every read.
    mutable bool m_opened = false;
    mutable std::unique_ptr<GedzipArchive> m_archive;
    mutable std::string m_archiveProblem;
    mutable MediaFolder m_folder;
};
