#include "family/gedcom_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool GedcomLineSplitter::Next(std::string_view& line) {
    if (m_offset >= m_text.size()) {
        return false;
    }
    const char* start = m_text.data() + m_offset;
    const std::size_t left = m_text.size() - m_offset;
    // Most lines end in LF; look for that first and only then for a CR before it.
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', left));
    const std::size_t searchLength = lf ? static_cast<std::size_t>(lf - start) : left;
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', searchLength));
    if (cr) {
        line = std::string_view(start, static_cast<std::size_t>(cr - start));
        m_offset += line.size() + 1;
        if (m_offset < m_text.size() && m_text[m_offset] == '\n') {
            ++m_offset;
        }
    } else if (lf) {
        line = std::string_view(start, searchLength);
        m_offset += searchLength + 1;
    } else {
        line = std::string_view(start, left);
        m_offset = m_text.size();
    }
    return true;
}

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Lines are read whole up to this length; longer ones come in pieces of it.
constexpr std::size_t kLongestLine = std::size_t{16} << 20;

}  // namespace

GedcomFileLines::~GedcomFileLines() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool GedcomFileLines::Open(const std::string& path, FileProblem& problem) {
    m_path = path;
    const auto failed = [&](FileProblem::Code code, std::string detail) {
        problem = {code, path, FileKind::Unknown, std::move(detail)};
        return false;
    };
    // Non-blocking, so that opening a named pipe returns at once and is refused below
    // instead of waiting for a writer that never comes (reads of files never block).
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        return failed(FileProblem::Code::CannotOpen, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        return failed(FileProblem::Code::CannotRead, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(
            S_ISDIR(info.st_mode) ? FileProblem::Code::IsFolder : FileProblem::Code::NotRegularFile,
            {});
    }
    m_size = static_cast<std::uint64_t>(info.st_size);
    m_buffer.resize(kBlockSize);
    if (!Fill()) {
        return failed(FileProblem::Code::CannotRead, std::strerror(errno));
    }
    return true;
}

std::string_view GedcomFileLines::Head() const {
    return std::string_view(m_buffer.data() + m_begin, m_end - m_begin);
}

void GedcomFileLines::Skip(std::size_t bytes) {
    bytes = std::min(bytes, m_end - m_begin);
    m_begin += bytes;
    m_consumed += bytes;
}

// Moves what is left to the front of the buffer and reads more behind it; grows the buffer
// when a single line fills it, up to the longest line. False on a read error.
bool GedcomFileLines::Fill() {
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    m_nextCr = kCrUnknown;
    if (m_end == m_buffer.size() && m_buffer.size() < kLongestLine) {
        m_buffer.resize(std::min(m_buffer.size() * 2, kLongestLine));
    }
    while (m_end < m_buffer.size()) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            m_eof = true;
            break;
        }
        m_end += static_cast<std::size_t>(got);
    }
    return true;
}

bool GedcomFileLines::Next(std::string_view& line) {
    for (;;) {
        const char* start = m_buffer.data() + m_begin;
        const std::size_t left = m_end - m_begin;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', left));
        const std::size_t searchLength = lf ? static_cast<std::size_t>(lf - start) : left;
        if (m_nextCr == kCrUnknown || m_nextCr < m_begin) {
            const auto* next = static_cast<const char*>(std::memchr(start, '\r', left));
            m_nextCr = next ? static_cast<std::size_t>(next - m_buffer.data()) : m_end;
        }
        const char* cr = m_nextCr < m_begin + searchLength ? m_buffer.data() + m_nextCr : nullptr;
        // A CR at the very end of the block may be the first half of CR LF: read on first.
        const bool crAtEnd = cr && !lf && static_cast<std::size_t>(cr - start) + 1 == left;
        // A line longer than the largest buffer (no family file has one; a file of zeros is
        // one line) is cut into pieces of that size, so that memory stays bounded.
        const bool bufferFull =
            m_begin == 0 && m_end == m_buffer.size() && m_buffer.size() >= kLongestLine;
        if ((cr && !crAtEnd) || lf || (m_eof && left > 0) || (crAtEnd && m_eof) ||
            (bufferFull && !m_eof)) {
            std::size_t length = left;
            std::size_t skip = left;
            if (cr) {
                length = static_cast<std::size_t>(cr - start);
                skip = length + 1;
                if (skip < left && start[skip] == '\n') {
                    ++skip;
                }
            } else if (lf) {
                length = searchLength;
                skip = length + 1;
            }
            line = std::string_view(start, length);
            m_begin += skip;
            m_consumed += skip;
            return true;
        }
        if (m_eof) {
            return false;
        }
        if (!Fill()) {
            m_readProblem = FileProblem{FileProblem::Code::CannotRead, m_path, FileKind::Unknown,
                                        std::strerror(errno)};
            m_eof = true;
        }
    }
}

bool SplitGedcomLine(std::string_view line, GedcomLine& out) {
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && IsBlank(line[i])) {
        ++i;
    }
    if (i == n || line[i] < '0' || line[i] > '9') {
        return false;
    }
    long long level = 0;
    while (i < n && line[i] >= '0' && line[i] <= '9') {
        level = level * 10 + (line[i] - '0');
        if (level > std::numeric_limits<int>::max()) {
            return false;
        }
        ++i;
    }
    if (i < n && !IsBlank(line[i])) {
        return false;  // "1A NAME" has no level
    }
    while (i < n && line[i] == ' ') {
        ++i;
    }
    std::string_view xref;
    if (i < n && line[i] == '@') {
        const std::size_t start = i;
        while (i < n && line[i] != ' ') {
            ++i;
        }
        xref = line.substr(start, i - start);
        while (i < n && line[i] == ' ') {
            ++i;
        }
    }
    const std::size_t tagStart = i;
    while (i < n && !IsBlank(line[i])) {
        ++i;
    }
    if (i == tagStart) {
        return false;
    }
    out.level = static_cast<int>(level);
    out.xref = xref;
    out.tag = line.substr(tagStart, i - tagStart);
    std::string_view value;
    if (i < n) {
        value = line.substr(i + 1);  // the one delimiter after the tag
    }
    while (!value.empty() && IsBlank(value.back())) {
        value.remove_suffix(1);
    }
    out.value = value;
    return true;
}
