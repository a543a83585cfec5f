#include "family/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/large_block.h"

namespace {

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SystemError(int code) {
    return std::strerror(code);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names after following its symbolic links, dangling ones included (the file
// they point to is the one to make); the path itself when it is no link.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::vector<char> target(4097);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length <= 0) {
            return path;
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    return path;
}

// Where a file is written before it replaces `path`: beside it, its name followed by
// ".saving-" and six random characters, the name shortened where the whole would pass the
// 255-byte limit. The writer holds a lock on the file while it exists, so a temporary nobody
// holds is one whose save was killed.
constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kRandomLength = 6;

std::string TemporaryPrefix(const std::string& path) {
    constexpr std::size_t kNameMax = 255;
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string prefix = path;
    if (prefix.size() - nameStart + kTemporaryMark.size() + kRandomLength > kNameMax) {
        prefix.resize(nameStart + kNameMax - kTemporaryMark.size() - kRandomLength);
    }
    return prefix + std::string(kTemporaryMark);
}

// Removes the temporaries that earlier saves of `path` left when they were killed: those of
// its own name that no running save holds locked.
void RemoveStaleTemporaries(const std::string& path) {
    const std::string prefix = TemporaryPrefix(path);
    const std::string folder = FolderOf(path);
    const std::string namePrefix = prefix.substr(prefix.rfind('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != namePrefix.size() + kRandomLength || !name.starts_with(namePrefix)) {
            continue;
        }
        const std::string candidate = folder + "/" + std::string(name);
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(candidate.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// The temporary being written now, for the signal handler to remove. Only the thread that
// saves writes it, and only while `g_temporaryActive` is false.
char g_temporaryPath[4096];
std::atomic<bool> g_temporaryActive{false};
void (*g_beforeReplace)() = nullptr;

class ActiveTemporary {
public:
    explicit ActiveTemporary(const std::string& path) {
        if (path.size() < sizeof g_temporaryPath) {
            std::memcpy(g_temporaryPath, path.c_str(), path.size() + 1);
            g_temporaryActive.store(true);
        }
    }
    ~ActiveTemporary() { g_temporaryActive.store(false); }
    ActiveTemporary(const ActiveTemporary&) = delete;
    ActiveTemporary& operator=(const ActiveTemporary&) = delete;
};

extern "C" void RemoveTemporaryAndDie(int signal) {
    if (g_temporaryActive.load()) {
        ::unlink(g_temporaryPath);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileContents::~FileContents() {
    FreeLargeBlock(m_data, m_capacity);
}

Outcome<void, FileProblem> ReadWholeFile(const std::string& path, FileContents& contents) {
    // Non-blocking, so that opening a named pipe returns at once and is refused below
    // instead of waiting for a writer that never comes (reads of files never block).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return FileProblem{FileProblem::Code::CannotOpen, path, FileKind::Unknown,
                           SystemError(errno)};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const FileProblem problem{FileProblem::Code::CannotRead, path, FileKind::Unknown,
                                  SystemError(errno)};
        ::close(fd);
        return problem;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileProblem{
            S_ISDIR(info.st_mode) ? FileProblem::Code::IsFolder : FileProblem::Code::NotRegularFile,
            path,
            FileKind::Unknown,
            {}};
    }
    // One byte more than the size, so that a file that grew since fstat is noticed.
    std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
    char* data = static_cast<char*>(AllocateLargeBlock(capacity));
    std::size_t filled = 0;
    for (;;) {
        if (filled == capacity) {
            const std::size_t larger = capacity * 2;
            char* grown = static_cast<char*>(AllocateLargeBlock(larger));
            std::memcpy(grown, data, filled);
            FreeLargeBlock(data, capacity);
            data = grown;
            capacity = larger;
        }
        const ssize_t got = ::read(fd, data + filled, capacity - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const FileProblem problem{FileProblem::Code::CannotRead, path, FileKind::Unknown,
                                      SystemError(errno)};
            ::close(fd);
            FreeLargeBlock(data, capacity);
            return problem;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    FreeLargeBlock(contents.m_data, contents.m_capacity);
    contents.m_data = data;
    contents.m_size = filled;
    contents.m_capacity = capacity;
    return {};
}

Outcome<> WriteFileAtomically(const std::string& requestedPath, std::string_view bytes) {
    // Saving through a symbolic link replaces the file it points to, not the link.
    const std::string path = FollowLinks(requestedPath);
    const std::string folder = FolderOf(path);
    RemoveStaleTemporaries(path);
    const std::string pattern = TemporaryPrefix(path) + std::string(kRandomLength, 'X');
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return Fail("cannot save " + Quoted(requestedPath) + ": cannot create a file in " +
                    Quoted(folder) + ": " + SystemError(errno));
    }
    const std::string temporary(name.data());
    ActiveTemporary active(temporary);
    ::flock(fd, LOCK_EX);
    const auto fail = [&](const std::string& what, int code) -> Outcome<> {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Fail("cannot save " + Quoted(requestedPath) + ": " + what + ": " +
                    SystemError(code));
    };

    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        return fail("cannot set the file's permissions", errno);
    }
    if (!WriteAll(fd, bytes)) {
        return fail("cannot write", errno);
    }
    if (::fsync(fd) != 0) {
        return fail("cannot flush to the disk", errno);
    }
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return Fail("cannot save " + Quoted(requestedPath) +
                    ": cannot write: " + SystemError(code));
    }
    if (g_beforeReplace != nullptr) {
        g_beforeReplace();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return Fail("cannot save " + Quoted(requestedPath) +
                    ": cannot replace the file: " + SystemError(code));
    }
    // Make the rename itself survive a power failure.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

void RemoveTemporaryFilesOnSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        // A signal the caller ignores (nohup) or handles stays as it is.
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndDie;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

void SetBeforeReplaceHookForTest(void (*hook)()) {
    g_beforeReplace = hook;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}
