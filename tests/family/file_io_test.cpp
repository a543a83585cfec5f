/*
 * Runs the atomic save and the whole-file read against real files, each test in a temporary folder
 * of its own. The save tests check two things together: the target holds its complete old or
 * complete new contents, and no temporary stays behind, which FilesIn shows by counting the
 * folder. Failures come from the system itself: a lowered file size limit, a missing folder, a
 * lock held on a second descriptor, a signal raised in a forked child. Succeeded turns each
 * outcome into a bool and puts the message in a string, which the tests compare.
 */
#include "family/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "outcome_testing.h"
#include "test_files.h"

namespace {

// Counts the direct entries of any kind, hidden ones and links included, without going into
// subfolders. A folder that cannot be opened throws, which fails the test.
std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// Limits the size of files this process may write, for one scope.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit drops, because its default action would kill the test
    // program. With the signal ignored, a write past the limit fails with EFBIG, which the save
    // can report.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limits keeps the hard limit as it was, so the destructor may raise
        // the soft one again without privileges.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse, so the signal is still ignored for as long as the low limit is
    // in force. Both settings belong to the whole process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(AtomicWrite, ReplacesTheFileAndLeavesNothingBehind) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.velk");
    WriteFileForTest(path, "old");
    // 0640 is neither the 0600 that mkstemp gives nor the common default of 0644, so a replacement
    // that does not take over the old mode shows up below.
    chmod(path.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(Succeeded(WriteFileAtomically(path, "new contents"), error)) << error;
    EXPECT_EQ(ReadFileForTest(path), "new contents");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "an existing file keeps its permissions";
}

TEST(AtomicWrite, FailedWriteKeepsTheOldFile) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.velk");
    WriteFileForTest(path, "the old family");
    std::string error;
    {
        // A 1000-byte write first comes back short at 100 bytes, and only the next one fails, so
        // the save has to go on after a short write to learn the reason. The scope ends before the
        // checks that read the files.
        FileSizeLimit limit(100);  // the disk "fills up" after 100 bytes
        EXPECT_FALSE(Succeeded(WriteFileAtomically(path, std::string(1000, 'x')), error));
    }
    // rfind with position 0 is a test for a prefix; the message may go on after it.
    EXPECT_EQ(error.rfind("cannot save \"" + path + "\": cannot write: File too large", 0), 0u)
        << error;
    EXPECT_EQ(ReadFileForTest(path), "the old family");
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "the temporary file must be removed";
}

TEST(AtomicWrite, MissingFolderIsReported) {
    TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(Succeeded(WriteFileAtomically(folder.File("no/such/family.velk"), "x"), error));
    EXPECT_NE(error.find("cannot create a file in"), std::string::npos) << error;
}

TEST(AtomicWrite, SavingThroughALinkReplacesItsTarget) {
    TemporaryFolder folder;
    WriteFileForTest(folder.File("real.velk"), "old");
    std::filesystem::create_symlink(folder.File("real.velk"), folder.File("link.velk"));
    std::string error;
    ASSERT_TRUE(Succeeded(WriteFileAtomically(folder.File("link.velk"), "new"), error)) << error;
    // Renaming a temporary onto the link's own path would put a plain file in the link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.velk")));
    EXPECT_EQ(ReadFileForTest(folder.File("real.velk")), "new");
    // A link to a file not made yet is followed as well: the file is made, the link stays.
    std::filesystem::create_symlink("later.velk", folder.File("dangling.velk"));
    // The link's text is relative, so it has to be resolved from the link's folder, not from the
    // working directory.
    ASSERT_TRUE(Succeeded(WriteFileAtomically(folder.File("dangling.velk"), "first"), error))
        << error;
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("dangling.velk")));
    EXPECT_EQ(ReadFileForTest(folder.File("later.velk")), "first");
}

// A name near the 255-byte limit saves: the temporary's name is the one shortened.
TEST(AtomicWrite, NamesNearTheLengthLimitSave) {
    TemporaryFolder folder;
    // 250 + 5 gives exactly 255 bytes. A suffix such as ".saving-abc123" would add 14 more, and
    // the system would refuse the name.
    const std::string path = folder.File(std::string(250, 'n') + ".velk");
    std::string error;
    ASSERT_TRUE(Succeeded(WriteFileAtomically(path, "family"), error)) << error;
    EXPECT_EQ(ReadFileForTest(path), "family");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

// A save killed with SIGKILL leaves its temporary; the next save of the same file removes it,
// but not a temporary another save still holds, nor files that only look alike.
TEST(AtomicWrite, TemporariesOfKilledSavesAreRemovedByTheNextSave) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.velk");
    // Each name misses one condition for removal: the first is locked, the second has no
    // ".saving-" part, the third ends in seven characters instead of six, and the last belongs to
    // another target.
    const std::vector<std::string> kept = {"family.velk.saving-held01", "family.velk.backup",
                                           "family.velk.saving-toolong",
                                           "other.velk.saving-abc123"};
    for (const std::string& name : kept) {
        WriteFileForTest(folder.File(name), "x");
    }
    WriteFileForTest(folder.File("family.velk.saving-abc123"), "killed save");
    // A flock lock belongs to the open file, not to the process, so it also holds against a
    // descriptor the save opens in this same process. It must stay open until the save returns,
    // since closing it releases the lock.
    const int held = ::open(folder.File("family.velk.saving-held01").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::string error;
    ASSERT_TRUE(Succeeded(WriteFileAtomically(path, "family"), error)) << error;
    ::close(held);
    EXPECT_FALSE(std::filesystem::exists(folder.File("family.velk.saving-abc123")));
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
    }
}

// SIGTERM in the middle of a save ends the program as before, without leaving the temporary,
// and the old file is whole.
TEST(AtomicWrite, TerminatedSaveRemovesItsTemporary) {
    TemporaryFolder folder;
    const std::string path = folder.File("family.velk");
    WriteFileForTest(path, "the old family");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The handlers and the hook are set in the child only, so the test program keeps its own.
        // Should the signal not end the child, _exit reports a normal end, which fails the check
        // below, and skips the destructors, so the child does not delete the folder the parent
        // still examines.
        RemoveTemporaryFilesOnSignals();
        SetBeforeReplaceHookForTest([] { ::raise(SIGTERM); });
        std::string error;
        Succeeded(WriteFileAtomically(path, std::string(1 << 20, 'n')), error);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by the signal itself is required. A handler that cleans up and then calls exit would
    // fail here.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(ReadFileForTest(path), "the old family");
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "the temporary must be removed";
}

TEST(ReadWholeFile, ReportsFoldersAndMissingFiles) {
    TemporaryFolder folder;
    FileContents bytes;
    std::string error;
    // Opening a folder for reading succeeds on POSIX systems, so a failed open alone would not
    // catch this case.
    EXPECT_FALSE(Succeeded(ReadWholeFile(folder.Path(), bytes), error));
    EXPECT_EQ(error, "cannot read \"" + folder.Path() + "\": it is a folder");
    EXPECT_FALSE(Succeeded(ReadWholeFile(folder.File("none.ged"), bytes), error));
    EXPECT_EQ(error, "cannot open \"" + folder.File("none.ged") + "\": No such file or directory");
    // A named pipe with no writer is refused at once, not waited on for ever.
    ASSERT_EQ(::mkfifo(folder.File("pipe.ged").c_str(), 0600), 0);
    EXPECT_FALSE(Succeeded(ReadWholeFile(folder.File("pipe.ged"), bytes), error));
    EXPECT_EQ(error, "cannot read \"" + folder.File("pipe.ged") + "\": it is not a regular file");
}

TEST(ReadWholeFile, ReadsEmptyAndLargeFiles) {
    TemporaryFolder folder;
    const std::string large(3 << 20, 'x');  // beyond the size that gets a block of its own
    WriteFileForTest(folder.File("large"), large);
    WriteFileForTest(folder.File("empty"), "");
    FileContents contents;
    std::string error;
    ASSERT_TRUE(Succeeded(ReadWholeFile(folder.File("large"), contents), error)) << error;
    EXPECT_EQ(contents.Bytes(), large);
    // The same object is used again, so nothing of the 3 MiB read before may remain.
    ASSERT_TRUE(Succeeded(ReadWholeFile(folder.File("empty"), contents), error)) << error;
    EXPECT_EQ(contents.Bytes(), "");
}

}  // namespace
