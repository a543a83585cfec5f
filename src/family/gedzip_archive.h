// A GEDZIP archive (GEDCOM 7's .gdz): a ZIP file with the GEDCOM file "gedcom.ged" at its root
// and the media files it links to beside it. The archive stays where it lies; its entries are
// read on demand, each within a size the caller gives, and nothing in it is trusted: a damaged
// or cut archive, an entry whose path climbs out of it, an encrypted entry and an entry that
// unpacks to more than it may (or to other bytes than it claims) are refused with a reason.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

struct zip;

class GedzipArchive {
public:
    // The GEDCOM file's name inside the archive.
    static constexpr const char* kGedcomEntry = "gedcom.ged";

    // Opens the archive at `path`, refusing it when it is no ZIP file, is damaged or cut
    // short, holds no "gedcom.ged", names an entry outside itself ("../", "/") or holds a
    // GEDCOM file larger than `mostGedcomBytes` or encrypted.
    static Outcome<std::unique_ptr<GedzipArchive>> Open(const std::string& path,
                                                        std::uint64_t mostGedcomBytes);
    ~GedzipArchive();
    GedzipArchive(const GedzipArchive&) = delete;
    GedzipArchive& operator=(const GedzipArchive&) = delete;

    const std::string& Path() const { return m_path; }
    // The entries' names, in the archive's order.
    const std::vector<std::string>& Entries() const { return m_names; }
    // The bytes of the GEDCOM file.
    Outcome<std::string> ReadGedcom() const;
    // The bytes of the entry `name`, when they are at most `most`.
    Outcome<std::string> ReadEntry(std::string_view name, std::uint64_t most) const;
    // The entry a FILE path of the GEDCOM file names: the same path, then the same ignoring
    // case, then an entry of the same file name in any folder (the only way for an absolute
    // path); none for a path that climbs out ("../photo.jpg") or that nothing matches.
    std::optional<std::string> FindMedia(std::string_view filePath) const;

private:
    GedzipArchive(zip* archive, std::string path, std::vector<std::string> names,
                  std::uint64_t mostGedcomBytes)
        : m_zip(archive),
          m_path(std::move(path)),
          m_names(std::move(names)),
          m_mostGedcomBytes(mostGedcomBytes) {}

    zip* m_zip = nullptr;
    std::string m_path;
    std::vector<std::string> m_names;
    std::uint64_t m_mostGedcomBytes = 0;
};

// Whether the bytes begin as a ZIP file does ("PK", 3, 4).
bool LooksLikeZip(std::string_view head);
// Whether a path inside an archive stays inside it: relative, and no ".." step.
bool StaysInside(std::string_view path);
