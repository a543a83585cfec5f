/*
 * Tells what a file is by reading its first bytes and matching them. A path goes through FileHead,
 * which takes up to 256 bytes of a regular file, and on to FileKindOfHead or LooksLikeGedcom;
 * callers that hold the bytes already can start there. FileKindOfHead runs its tests from the most
 * specific to the loosest and the first match wins, so their order matters. No state is kept
 * between calls.
 */
#include "family/file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace {

// How many first bytes are looked at: room for a mark, blank lines and "0 HEAD" in UTF-16.
constexpr std::size_t kHeadBytes = 256;

// UTF-16 text as single bytes: every other byte of ASCII is a zero.
std::string Narrowed(std::string_view text, bool bigEndian) {
    std::string narrow;
    // Big-endian ASCII has its zero first, so the kept bytes start at offset 1, little-endian ones
    // at 0: "0\0 \0" gives "0 ". An odd last byte does no harm, as the index is checked on each
    // step.
    for (std::size_t i = bigEndian ? 1 : 0; i < text.size(); i += 2) {
        narrow += text[i];
    }
    return narrow;
}

// The first bytes of the regular file at `path`; none for anything that cannot be read (a
// named pipe is not waited on).
std::optional<std::string> FileHead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::array<char, kHeadBytes> head{};
    // Stays -1 when the file is not a regular one, which ends in nullopt below. An empty regular
    // file reads 0 bytes and gives an empty string instead, so the two cases remain apart.
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        do {
            got = ::read(fd, head.data(), head.size());
        } while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    if (got < 0) {
        return std::nullopt;
    }
    return std::string(head.data(), static_cast<std::size_t>(got));
}

}  // namespace

bool LooksLikeGedcom(std::string_view head) {
    std::string narrow;
    if (head.starts_with("\xEF\xBB\xBF")) {
        head.remove_prefix(3);
    } else if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        // `head` becomes a view of `narrow`, which is declared outside the branches so that it
        // lives as long as the view does.
        narrow = Narrowed(head.substr(2), head[0] == '\xFE');
        head = narrow;
    } else if (head.size() >= 2 && (head[0] == '\0' || head[1] == '\0')) {
        narrow = Narrowed(head, head[0] == '\0');  // UTF-16 without a mark
        head = narrow;
    }
    const std::size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || head[start] != '0') {
        return false;
    }
    head.remove_prefix(start + 1);
    const std::size_t tag = head.find_first_not_of(" \t");
    // At 0 no blank follows the level, as in "0HEAD" or "00 HEAD". For "\n0 HEAD\r\n" the level is
    // at 1, the rest is " HEAD\r\n" and the tag is found at 1.
    if (tag == 0 || tag == std::string_view::npos) {
        return false;
    }
    head.remove_prefix(tag);
    // The tag has to end after four letters: "0 HEADER" is refused, while a head that stops right
    // after "HEAD" passes.
    return head.starts_with("HEAD") &&
           (head.size() == 4 || head[4] == '\r' || head[4] == '\n' || head[4] == ' ');
}

FileKind FileKindOfHead(std::string_view head) {
    using namespace std::string_view_literals;
    if (head.empty()) {
        return FileKind::Empty;
    }
    // The TIFF marks hold a zero byte and need the sv suffix; as plain literals they would end at
    // it, leaving "MM" to match far too much. "\x7F" stands apart from "ELF" because the E would
    // be read as another hex digit.
    static constexpr struct {
        std::string_view magic;
        FileKind kind;
    } kKinds[] = {
        {"\x89PNG\r\n\x1a\n", FileKind::PngPicture},
        {"\xFF\xD8\xFF", FileKind::JpegPicture},
        {"GIF87a", FileKind::GifPicture},
        {"GIF89a", FileKind::GifPicture},
        {"BM", FileKind::BmpPicture},
        {"II*\0"sv, FileKind::TiffPicture},
        {"MM\0*"sv, FileKind::TiffPicture},
        {"%PDF-", FileKind::PdfDocument},
        {"PK\x03\x04", FileKind::ZipArchive},
        {"PK\x05\x06", FileKind::EmptyZipArchive},
        {"\x1F\x8B", FileKind::GzipFile},
        {"SQLite format 3", FileKind::SqliteDatabase},
        {"\x7F"
         "ELF",
         FileKind::Program},
    };
    for (const auto& [magic, kind] : kKinds) {
        if (head.starts_with(magic)) {
            return kind;
        }
    }
    // Bytes 4 to 7 hold the size in a RIFF file and differ from file to file, so this cannot be a
    // fixed prefix in the table.
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WEBP") {
        return FileKind::WebpPicture;
    }
    // Comes before the text test, which a GEDCOM file in an 8-bit encoding would pass too.
    if (LooksLikeGedcom(head)) {
        return FileKind::GedcomFile;
    }
    // A document begins with the number of its persons and the class of the first: "CPerson"
    // shows within its first bytes.
    if (head.substr(0, 32).find("CPerson") != std::string_view::npos) {
        return FileKind::Unknown;
    }
    // Text: no control bytes but line ends and tabs (UTF-8 and other 8-bit texts alike).
    const bool text = std::all_of(head.begin(), head.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the comparison,
        // turning UTF-8 text into Unknown.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 || byte == '\n' || byte == '\r' || byte == '\t';
    });
    return text ? FileKind::TextFile : FileKind::Unknown;
}

// The views point to string literals, so callers may keep them.
std::string_view FileKindText(FileKind kind) {
    switch (kind) {
        case FileKind::Unknown:
            return "";
        case FileKind::Empty:
            return "empty";
        case FileKind::PngPicture:
            return "a PNG picture";
        case FileKind::JpegPicture:
            return "a JPEG picture";
        case FileKind::GifPicture:
            return "a GIF picture";
        case FileKind::BmpPicture:
            return "a BMP picture";
        case FileKind::TiffPicture:
            return "a TIFF picture";
        case FileKind::WebpPicture:
            return "a WebP picture";
        case FileKind::PdfDocument:
            return "a PDF document";
        case FileKind::ZipArchive:
            return "a ZIP archive (GEDZIP archives are not read yet)";
        case FileKind::EmptyZipArchive:
            return "an empty ZIP archive";
        case FileKind::GzipFile:
            return "a gzip-packed file";
        case FileKind::SqliteDatabase:
            return "an SQLite database";
        case FileKind::Program:
            return "a program";
        case FileKind::GedcomFile:
            return "a GEDCOM file";
        case FileKind::TextFile:
            return "a text file";
    }
    return "";
}

std::string FileKindOf(std::string_view head) {
    return std::string(FileKindText(FileKindOfHead(head)));
}

FileKind FileKindOfFile(const std::string& path) {
    const std::optional<std::string> head = FileHead(path);
    // A file that cannot be read gives Unknown, one that reads as zero bytes gives Empty.
    return head ? FileKindOfHead(*head) : FileKind::Unknown;
}

bool IsGedcomFile(const std::string& path) {
    const std::optional<std::string> head = FileHead(path);
    return head && !head->empty() && LooksLikeGedcom(*head);
}
