// Whole-file reading and crash-safe writing.
#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"
#include "family/file_problem.h"

// The bytes of a whole file, in memory of their own.
class FileContents {
public:
    FileContents() = default;
    ~FileContents();
    FileContents(const FileContents&) = delete;
    FileContents& operator=(const FileContents&) = delete;

    std::string_view Bytes() const { return {m_data, m_size}; }

private:
    friend Outcome<void, FileProblem> ReadWholeFile(const std::string&, FileContents&);
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Reads the whole regular file at `path` into `contents`; on failure, which file and why.
Outcome<void, FileProblem> ReadWholeFile(const std::string& path, FileContents& contents);

// Replaces the file at `path` with `bytes` so that a failure at any point leaves the old file
// as it was: writes a temporary file in the same folder, flushes it to the disk, then renames
// it over the old one. A new file gets the permissions the user's umask gives; an existing
// file keeps its own. Temporaries that killed saves of the same file left are removed first.
Outcome<> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The path from the root: a relative one joined to the working folder (as it stands, when
// that is unknown).
std::string AbsolutePath(const std::string& path);

// Makes SIGTERM, SIGINT and SIGHUP remove the temporary of a save in progress before they end
// the program as they otherwise would. Signals the program ignores or handles stay as they are.
void RemoveTemporaryFilesOnSignals();

// Calls `hook` (null: nothing) after a save has written its temporary and before it replaces
// the file: tests use it to interrupt a save there.
void SetBeforeReplaceHookForTest(void (*hook)());
