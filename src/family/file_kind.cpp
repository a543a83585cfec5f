/*
 * Recognises GEDCOM by content. IsGedcomFile reads one short block and hands it to
 * LooksLikeGedcom, which reduces UTF-16 to single bytes so that one set of checks serves each
 * encoding.
 */
#include "family/file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// How many first bytes are looked at: room for a mark, blank lines and "0 HEAD" in UTF-16.
constexpr std::size_t kHeadBytes = 256;

// UTF-16 text as single bytes: every other byte of ASCII is a zero.
std::string Narrowed(std::string_view text, bool bigEndian) {
    std::string narrow;
    for (std::size_t i = bigEndian ? 1 : 0; i < text.size(); i += 2) {
        narrow += text[i];
    }
    return narrow;
}

}  // namespace

bool LooksLikeGedcom(std::string_view head) {
    // Outlives the branches below because head may view it until the return.
    std::string narrow;
    if (head.starts_with("\xEF\xBB\xBF")) {
        head.remove_prefix(3);
    } else if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        narrow = Narrowed(head.substr(2), head[0] == '\xFE');
        head = narrow;
    } else if (head.size() >= 2 && (head[0] == '\0' || head[1] == '\0')) {
        // The zero's side gives the byte order: "0" is 00 30 in big-endian, 30 00 in
        // little-endian.
        narrow = Narrowed(head, head[0] == '\0');  // UTF-16 without a mark
        head = narrow;
    }
    const std::size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || head[start] != '0') {
        return false;
    }
    head.remove_prefix(start + 1);
    const std::size_t tag = head.find_first_not_of(" \t");
    // A tag at 0 means no blank followed the level digit, so "0HEAD" and "01 HEAD" are refused.
    if (tag == 0 || tag == std::string_view::npos) {
        return false;
    }
    head.remove_prefix(tag);
    // The tag must end here, or "HEADER" would pass; size 4 is text that stops right after it.
    return head.starts_with("HEAD") &&
           (head.size() == 4 || head[4] == '\r' || head[4] == '\n' || head[4] == ' ');
}

bool IsGedcomFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    std::array<char, kHeadBytes> head{};
    // Stays -1 when fstat fails or the file is not regular, so the return gives false, as it does
    // for an empty file.
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        do {
            got = ::read(fd, head.data(), head.size());
        } while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    return got > 0 && LooksLikeGedcom(std::string_view(head.data(), static_cast<std::size_t>(got)));
}
