// Reader and writer of the persistent-object stream that document files use: little-endian
// integers, element counts, counted 8-bit strings and objects tagged with their class.
//
// The reader works on bytes already in memory and never trusts a length: every count and
// string length is checked against the bytes that are left before anything is allocated.
// Failures are values: the first one is kept with the byte offset where it happened, and
// every later read fails too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/large_block.h"

struct ArchiveError {
    std::size_t offset = 0;
    std::string message;

    // "byte 17: the file ends inside the first name"
    std::string Text() const;
};

// A class as the stream names it: its name and schema number.
struct ArchiveClass {
    std::string name;
    std::uint16_t schema = 0;
};

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_bytes.size() - m_offset; }
    bool Failed() const { return m_failed; }
    const ArchiveError& Error() const { return m_error; }

    // `what` names the item for the error message ("the first name").
    bool ReadUInt16(std::uint16_t& value, const char* what);
    bool ReadUInt32(std::uint32_t& value, const char* what);
    bool ReadInt32(std::int32_t& value, const char* what);
    // An element count: 16 bits, or 0xFFFF followed by 32 bits.
    bool ReadCount(std::uint32_t& count, const char* what);
    // A string: a one-byte length below 255, else 0xFF and a 16-bit length below 0xFFFF,
    // else 0xFF, 0xFFFF and a 32-bit length; then the bytes without terminator.
    bool ReadString(std::string& value, const char* what);
    // The tag in front of an object: a new class (0xFFFF, schema, name) or a reference to
    // a class met before. Gives the object's class. A null object or a reference back to an
    // object read before is an error, since each object of these files is stored once.
    bool ReadObjectClass(ArchiveClass& objectClass, const char* what);
    // Fails when bytes are left over.
    bool ExpectEnd(const char* after);

    // Records a failure at `offset` (the first one wins) and returns false.
    bool Fail(std::size_t offset, std::string message);

private:
    bool Need(std::size_t count, const char* what);
    std::uint16_t TakeUInt16();
    std::uint32_t TakeUInt32();

    std::string_view m_bytes;
    std::size_t m_offset = 0;
    bool m_failed = false;
    ArchiveError m_error;
    // Index 0 stands for the null object; classes and objects are numbered from 1 in the
    // order they first appear, sharing one counter. Only classes are kept.
    std::vector<ArchiveClass> m_classes;
    std::vector<std::uint32_t> m_classIndices;
    std::uint32_t m_mapCount = 1;
};

// A written stream; large ones live on huge pages (see LargeBlockAllocator).
using ArchiveBytes = std::basic_string<char, std::char_traits<char>, LargeBlockAllocator<char>>;

class ArchiveWriter {
public:
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt32(std::int32_t value);
    // Fails (see Failed) for counts or lengths that do not fit in 32 bits.
    void WriteCount(std::size_t count);
    void WriteString(std::string_view value);
    // Writes the tag of a new object of this class: the class itself the first time,
    // a reference to it after that.
    void WriteObjectClass(const ArchiveClass& objectClass);

    void Reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    bool Failed() const { return m_failed; }
    std::string_view Bytes() const { return m_bytes; }
    ArchiveBytes TakeBytes() { return std::move(m_bytes); }

private:
    ArchiveBytes m_bytes;
    bool m_failed = false;
    std::vector<std::string> m_classNames;
    std::vector<std::uint32_t> m_classIndices;
    std::uint32_t m_mapCount = 1;
};
