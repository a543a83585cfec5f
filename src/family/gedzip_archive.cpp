/*
 * Opens a ZIP archive through libzip, refuses it as a whole if an entry name is unfit, and unpacks
 * single entries into memory. Open checks the file, then the entries, and hands the libzip handle
 * and the gathered names to the object, whose destructor discards the handle. FindMedia unpacks
 * nothing: it matches a path against those names, and the name it returns can go to ReadEntry.
 * ReadEntry looks the entry up afresh and applies its own size limit before allocating.
 */
#include "family/gedzip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>

#include "family/ascii_case.h"

namespace {

// The path with backslashes read as slashes, as archives made on Windows write them.
std::string Slashed(std::string_view path) {
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

// Splits at slashes only, so a path with backslashes must go through Slashed first. A path ending
// in a slash gives an empty name. The result points into the argument.
std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string OpenProblem(int code) {
    switch (code) {
        case ZIP_ER_NOZIP:
            return "not a GEDZIP archive (no ZIP file)";
        case ZIP_ER_INCONS:
        case ZIP_ER_EOF:
        case ZIP_ER_READ:
        case ZIP_ER_CRC:
            return "the archive is damaged or cut short";
        case ZIP_ER_NOENT:
            return "there is no such file";
        case ZIP_ER_OPEN:
            return "the archive cannot be opened";
        case ZIP_ER_MEMORY:
            return "not enough memory to open the archive";
        default:
            break;
    }
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text of zip_error_strerror belongs to the error object, so it is copied before
    // zip_error_fini releases it.
    std::string text = std::string("the archive cannot be read: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

// Tests for the signature of a local file header, so a ZIP archive without entries, which starts
// with its end record, gives false.
bool LooksLikeZip(std::string_view head) {
    return head.starts_with(std::string_view("PK\x03\x04", 4));
}

namespace {

// Whether a path has a ".." step.
bool Climbs(std::string_view slashed) {
    std::size_t at = 0;
    // Steps are compared whole: "a/../b" is cut into "a" and "..", which matches, while "a..b" is
    // one step and passes.
    while (at <= slashed.size()) {
        const std::size_t end = std::min(slashed.find('/', at), slashed.size());
        if (slashed.substr(at, end - at) == "..") {
            return true;
        }
        at = end + 1;
    }
    return false;
}

bool Absolute(std::string_view slashed) {
    // "/photo.jpg", "C:photo.jpg", "C:/photo.jpg"
    return slashed.starts_with('/') || (slashed.size() > 1 && slashed[1] == ':');
}

}  // namespace

// Backslashes are turned first, so "photos\..\..\x" is seen to climb. Any ".." step is refused,
// even in "photos/../a.jpg", which would end up inside.
bool StaysInside(std::string_view path) {
    const std::string slashed = Slashed(path);
    return !slashed.empty() && !Absolute(slashed) && !Climbs(slashed);
}

Outcome<std::unique_ptr<GedzipArchive>> GedzipArchive::Open(const std::string& path,
                                                            std::uint64_t mostGedcomBytes) {
    // A pipe or a device would be waited on for ever.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return Fail(OpenProblem(ZIP_ER_NOENT), path);
    }
    if (!S_ISREG(status.st_mode)) {
        return Fail(OpenProblem(ZIP_ER_NOZIP), path);
    }
    int code = 0;
    // ZIP_CHECKCONS has libzip make stricter consistency checks while opening and fail where they
    // do not hold.
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        // A file that begins as a ZIP file but has no end is one cut short.
        char head[4] = {};
        std::size_t read = 0;
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            read = std::fread(head, 1, sizeof head, file);
            std::fclose(file);
        }
        // The ZIP directory stands at the end of the file, so without it libzip reports
        // ZIP_ER_NOZIP even when the start is right. A file shorter than four bytes cannot match
        // here.
        if (code == ZIP_ER_NOZIP && LooksLikeZip(std::string_view(head, read))) {
            code = ZIP_ER_INCONS;
        }
        return Fail(OpenProblem(code), path);
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<std::string> names;
    bool gedcom = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME)) {
            zip_discard(archive);
            return Fail("the archive is damaged or cut short", path);
        }
        const std::string name = stat.name;
        // One such name refuses the whole archive. From zip_open onwards, each failing return has
        // to discard the handle itself, as no object owns it yet.
        if (!StaysInside(name)) {
            zip_discard(archive);
            return Fail("an entry of the archive lies outside it: \"" + name + "\"", path);
        }
        if (name == kGedcomEntry) {
            gedcom = true;
            if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                stat.encryption_method != ZIP_EM_NONE) {
                zip_discard(archive);
                return Fail("the archive's gedcom.ged is encrypted", path);
            }
            // An unknown size is refused like one too large; a size of exactly mostGedcomBytes
            // passes.
            if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > mostGedcomBytes) {
                zip_discard(archive);
                return Fail("the archive's gedcom.ged is larger than a family may be", path);
            }
        }
        names.push_back(name);
    }
    if (!gedcom) {
        zip_discard(archive);
        return Fail("the archive holds no gedcom.ged", path);
    }
    return std::unique_ptr<GedzipArchive>(
        new GedzipArchive(archive, path, std::move(names), mostGedcomBytes));
}

GedzipArchive::~GedzipArchive() {
    zip_discard(m_zip);  // read only: nothing to write back
}

Outcome<std::string> GedzipArchive::ReadGedcom() const {
    return ReadEntry(kGedcomEntry, m_mostGedcomBytes);
}

Outcome<std::string> GedzipArchive::ReadEntry(std::string_view name, std::uint64_t most) const {
    // libzip wants a null-terminated name, which a string_view does not promise.
    const std::string entry(name);
    const std::string where = m_path + ": " + entry;
    const zip_int64_t index = zip_name_locate(m_zip, entry.c_str(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        return Fail("the archive holds no such file", where);
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return Fail("the file is encrypted", where);
    }
    // This comes before the buffer is made, so `most` also bounds the memory taken for the entry.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > most) {
        return Fail("the file unpacks to more than it may", where);
    }
    zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        return Fail("the file cannot be unpacked", where);
    }
    // One byte more than it claims is read, so that an entry that holds more shows it.
    std::string bytes(static_cast<std::size_t>(stat.size) + 1, '\0');
    std::size_t filled = 0;
    zip_int64_t got = 0;
    // zip_fread may return fewer bytes than asked for, hence the loop. It ends on a full buffer,
    // on 0 at the end of the entry or on a negative error, which `got` keeps for the test below.
    while (filled < bytes.size() &&
           (got = zip_fread(file, bytes.data() + filled, bytes.size() - filled)) > 0) {
        filled += static_cast<std::size_t>(got);
    }
    zip_fclose(file);
    if (got < 0) {
        return Fail("the file is damaged", where);
    }
    // With a claimed size of 10 the buffer has 11 bytes: an entry of 12 fills 11 and one of 7
    // fills 7, and both are refused.
    if (filled != stat.size) {
        return Fail("the file holds other than it claims", where);
    }
    bytes.resize(filled);
    return bytes;
}

// Tries the exact path, then the path with case ignored, then the file name alone. Within each
// pass the first entry in archive order wins.
std::optional<std::string> GedzipArchive::FindMedia(std::string_view filePath) const {
    std::string path = Slashed(filePath);
    while (path.starts_with("./")) {
        path.erase(0, 2);
    }
    if (path.empty() || Climbs(path)) {
        return std::nullopt;
    }
    // A path of the machine the file was made on ("C:/Photos/ada.jpg") is found by its
    // file name alone.
    if (!Absolute(path)) {
        // The exact pass runs over all names first, so that of two entries differing only in case
        // the one written in the path is found.
        for (const std::string& name : m_names) {
            if (name == path) {
                return name;
            }
        }
        const std::string lowered = AsciiLowered(path);
        for (const std::string& name : m_names) {
            if (AsciiLowered(name) == lowered) {
                return name;
            }
        }
    }
    // Relative paths that matched nothing get here too: "media/ada.jpg" finds "photos/ada.jpg".
    const std::string fileName = AsciiLowered(FileName(path));
    for (const std::string& name : m_names) {
        // Folder entries end in a slash and have an empty file name; without this test a path such
        // as "media/" would match the first folder.
        if (!name.ends_with('/') && AsciiLowered(FileName(name)) == fileName) {
            return name;
        }
    }
    return std::nullopt;
}
