// Cutting GEDCOM text into lines and lines into their parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "family/file_problem.h"

// Hands out the lines of a text one by one. LF, CR LF and a lone CR each end a line; the
// line end is not part of the line. A line stays valid until the next call.
class GedcomLineSource {
public:
    virtual ~GedcomLineSource() = default;
    virtual bool Next(std::string_view& line) = 0;
    // Bytes consumed so far, and in all.
    virtual std::uint64_t Offset() const = 0;
    virtual std::uint64_t Size() const = 0;
};

// The lines of a text in memory.
class GedcomLineSplitter : public GedcomLineSource {
public:
    explicit GedcomLineSplitter(std::string_view text) : m_text(text) {}

    bool Next(std::string_view& line) override;
    std::uint64_t Offset() const override { return m_offset; }
    std::uint64_t Size() const override { return m_text.size(); }

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
};

// The lines of a file, read a block at a time, so that a large file never sits in memory
// whole.
class GedcomFileLines : public GedcomLineSource {
public:
    GedcomFileLines() = default;
    ~GedcomFileLines() override;
    GedcomFileLines(const GedcomFileLines&) = delete;
    GedcomFileLines& operator=(const GedcomFileLines&) = delete;

    // Opens a regular file and reads its first block. On failure `problem` says why.
    bool Open(const std::string& path, FileProblem& problem);
    // The start of the file as read so far (at least its first bytes, when it has them).
    std::string_view Head() const;
    // Skips bytes at the start of the file (a byte-order mark).
    void Skip(std::size_t bytes);

    bool Next(std::string_view& line) override;
    std::uint64_t Offset() const override { return m_consumed; }
    std::uint64_t Size() const override { return m_size; }
    // Set when reading failed after Open; the lines then end early.
    const std::optional<FileProblem>& ReadProblem() const { return m_readProblem; }

private:
    bool Fill();

    std::string m_path;
    std::optional<FileProblem> m_readProblem;
    int m_fd = -1;
    bool m_eof = false;
    std::uint64_t m_size = 0;
    std::uint64_t m_consumed = 0;
    std::string m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    // The next CR at or after m_begin in the buffer, m_end when there is none before it, or
    // kCrUnknown: most files have none, and one search of the block then serves every line.
    static constexpr std::size_t kCrUnknown = static_cast<std::size_t>(-1);
    std::size_t m_nextCr = kCrUnknown;
};

// level [@xref@] TAG [value]
struct GedcomLine {
    int level = 0;
    std::string_view xref;  // with its @ signs; empty when the line has none
    std::string_view tag;
    // Everything after the one blank that follows the tag, with trailing blanks and tabs
    // removed. Leading blanks belong to the value.
    std::string_view value;
};

// Splits a line at its blanks. White space before the level and repeated blanks between
// level, cross-reference and tag are tolerated. False for a line without a level (a decimal
// number that fits in an int) or without a tag.
bool SplitGedcomLine(std::string_view line, GedcomLine& out);
