/*
 * Reads and writes the same byte layout, so each reading method has a writing one that must change
 * with it. The reader checks the bytes left before it moves its offset, and its first failure
 * makes all later reads return false, so a caller may test once after a series of reads. Both
 * sides number classes and objects with a counter of their own, and these must advance in step or
 * class references point to the wrong entry. The writer only sets a flag on failure, to be checked
 * before its bytes are used.
 */
#include "base/archive.h"

#include <limits>
#include <utility>

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
// The high bit marks a class reference; the lower 15 bits hold the class's index.
constexpr std::uint16_t kClassTag = 0x8000;
// Announces that the real tag follows in 32 bits, for indices too large for 15; there kBigClassTag
// plays the part of the high bit.
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
// Longer class names are not written by any program; a longer one marks a damaged file.
constexpr std::uint16_t kMaxClassNameLength = 64;

// Skips leading zeros but keeps at least four digits: 0x12 gives "0x0012" and 0x12345 gives
// "0x12345".
std::string Hex(std::uint32_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    bool started = false;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const unsigned digit = (value >> shift) & 0xF;
        if (digit != 0 || started || shift <= 12) {
            text += digits[digit];
            started = true;
        }
    }
    return text;
}

}  // namespace

std::string ArchiveError::Text() const {
    return "byte " + std::to_string(offset) + ": " + message;
}

// Always returns false, so that callers can record an error and leave in one statement. Later
// messages are dropped, since they tend to be consequences of the first.
bool ArchiveReader::Fail(std::size_t offset, std::string message) {
    if (!m_failed) {
        m_failed = true;
        m_error = ArchiveError{offset, std::move(message)};
    }
    return false;
}

// Checks without moving the offset. The Take methods do no check of their own, so each call to
// them needs this or an equal test first.
bool ArchiveReader::Need(std::size_t count, const char* what) {
    if (m_failed) {
        return false;
    }
    if (Remaining() >= count) {
        return true;
    }
    return Fail(m_offset, std::string("the file ends inside ") + what + " (" +
                              std::to_string(count) + " bytes needed, " +
                              std::to_string(Remaining()) + " left)");
}

std::uint16_t ArchiveReader::TakeUInt16() {
    // Read as unsigned, since a plain char of 0x80 or more could be negative and spoil the upper
    // bits. The bytes 34 12 give 0x1234 on any machine.
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_offset);
    m_offset += 2;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ArchiveReader::TakeUInt32() {
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_offset);
    m_offset += 4;
    // Widened before shifting: a byte of 0x80 or more shifted by 24 would not fit in an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool ArchiveReader::ReadUInt16(std::uint16_t& value, const char* what) {
    if (!Need(2, what)) {
        return false;
    }
    value = TakeUInt16();
    return true;
}

bool ArchiveReader::ReadUInt32(std::uint32_t& value, const char* what) {
    if (!Need(4, what)) {
        return false;
    }
    value = TakeUInt32();
    return true;
}

bool ArchiveReader::ReadInt32(std::int32_t& value, const char* what) {
    std::uint32_t bits = 0;
    if (!ReadUInt32(bits, what)) {
        return false;
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ArchiveReader::ReadCount(std::uint32_t& count, const char* what) {
    std::uint16_t shortCount = 0;
    if (!ReadUInt16(shortCount, what)) {
        return false;
    }
    if (shortCount != 0xFFFF) {
        count = shortCount;
        return true;
    }
    // 0xFFFF is an escape and not a count: FF FF 70 11 01 00 gives 0x00011170, which is 70000.
    return ReadUInt32(count, what);
}

bool ArchiveReader::ReadString(std::string& value, const char* what) {
    // Errors in a string point at its first length byte, wherever in the length they are noticed.
    const std::size_t start = m_offset;
    const auto truncated = [&] {
        return Fail(start, std::string("the file ends inside the length of ") + what);
    };
    if (m_failed) {
        return false;
    }
    if (Remaining() < 1) {
        return truncated();
    }
    // Through unsigned char, or a length of 128 and more would become a huge number where char is
    // signed.
    std::uint32_t length = static_cast<unsigned char>(m_bytes[m_offset++]);
    if (length == 0xFF) {
        if (Remaining() < 2) {
            return truncated();
        }
        const std::uint16_t shortLength = TakeUInt16();
        length = shortLength;
        if (shortLength == 0xFFFE) {
            // Marks a wide-character string, which 8-bit documents never hold.
            return Fail(start, std::string(what) +
                                   " is stored as a wide-character string, "
                                   "which this program does not read");
        }
        if (shortLength == 0xFFFF) {
            if (Remaining() < 4) {
                return truncated();
            }
            length = TakeUInt32();
        }
    }
    // Checked before assign, so a damaged length cannot ask for gigabytes of memory. On failure
    // value keeps its old content.
    if (length > Remaining()) {
        return Fail(start, "the length " + std::to_string(length) + " of " + what +
                               " is larger than the " + std::to_string(Remaining()) +
                               " bytes left");
    }
    value.assign(m_bytes.data() + m_offset, length);
    m_offset += length;
    return true;
}

// Numbers are given out as tags are read. A first object of class A makes the class 1 and the
// object 2; a second A has the tag 0x8001 and becomes object 3; a new class B is then 4 and its
// object 5.
bool ArchiveReader::ReadObjectClass(ArchiveClass& objectClass, const char* what) {
    const std::size_t start = m_offset;
    std::uint16_t tag = 0;
    if (!ReadUInt16(tag, what)) {
        return false;
    }
    if (tag == kNullTag) {
        return Fail(start, std::string("a null object where ") + what + " should be");
    }
    if (tag == kNewClassTag) {
        ArchiveClass newClass;
        std::uint16_t nameLength = 0;
        if (!ReadUInt16(newClass.schema, "a class's schema number") ||
            !ReadUInt16(nameLength, "the length of a class name")) {
            return false;
        }
        if (nameLength > kMaxClassNameLength) {
            // The name's length field stands four bytes after the start, behind the tag and the
            // schema number.
            return Fail(start + 4, "a class name of " + std::to_string(nameLength) +
                                       " bytes, which is not a class name of this program");
        }
        if (nameLength > Remaining()) {
            return Fail(m_offset, "the file ends inside a class name (" +
                                      std::to_string(nameLength) + " bytes needed, " +
                                      std::to_string(Remaining()) + " left)");
        }
        newClass.name.assign(m_bytes.data() + m_offset, nameLength);
        m_offset += nameLength;
        m_classes.push_back(newClass);
        // Parallel to m_classes: the same position in both vectors describes one class, so they
        // must grow together.
        m_classIndices.push_back(m_mapCount++);
        m_mapCount++;  // the object itself
        objectClass = std::move(newClass);
        return true;
    }
    std::uint32_t reference = 0;
    if (tag == kBigObjectTag) {
        if (!ReadUInt32(reference, what)) {
            return false;
        }
        if ((reference & kBigClassTag) == 0) {
            return Fail(start, "a reference back to object " + std::to_string(reference) +
                                   " where " + what + " should be stored in full");
        }
        reference &= ~kBigClassTag;
    } else if ((tag & kClassTag) != 0) {
        // 0x8001 becomes class index 1.
        reference = tag & ~kClassTag;
    } else {
        return Fail(start, "a reference back to object " + std::to_string(tag) + " where " + what +
                               " should be stored in full");
    }
    // Only class indices are listed, so a reference that carries an object's number is not found
    // and ends in the error below.
    for (std::size_t i = 0; i < m_classIndices.size(); ++i) {
        if (m_classIndices[i] == reference) {
            // The object behind a class reference takes a number as well, though its class does
            // not take another.
            m_mapCount++;
            objectClass = m_classes[i];
            return true;
        }
    }
    return Fail(start, "the unknown object tag " + Hex(tag) + " where " + what + " should be");
}

bool ArchiveReader::ExpectEnd(const char* after) {
    if (m_failed || Remaining() == 0) {
        // After an earlier failure this returns false without looking at the bytes left, and the
        // first error stays.
        return !m_failed;
    }
    return Fail(m_offset, std::to_string(Remaining()) + " bytes of unexpected data after " + after);
}

void ArchiveWriter::WriteUInt16(std::uint16_t value) {
    m_bytes += static_cast<char>(value & 0xFF);
    m_bytes += static_cast<char>(value >> 8);
}

void ArchiveWriter::WriteUInt32(std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
    m_bytes.append(bytes, 4);
}

void ArchiveWriter::WriteInt32(std::int32_t value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteCount(std::size_t count) {
    // Nothing is written in this case, so the stream lacks the count and must not be used.
    if (count > std::numeric_limits<std::uint32_t>::max()) {
        m_failed = true;
        return;
    }
    // 65534 still fits the short form; 65535 would read as the escape and so takes the long one.
    if (count < 0xFFFF) {
        WriteUInt16(static_cast<std::uint16_t>(count));
    } else {
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(count));
    }
}

void ArchiveWriter::WriteString(std::string_view value) {
    const std::size_t length = value.size();
    if (length < 0xFF) {
        m_bytes += static_cast<char>(length);
    } else if (length < 0xFFFE) {
        m_bytes += '\xFF';
        WriteUInt16(static_cast<std::uint16_t>(length));
    } else if (length <= std::numeric_limits<std::uint32_t>::max()) {
        m_bytes += '\xFF';
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(length));
    } else {
        m_failed = true;
        return;
    }
    m_bytes.append(value);
}

void ArchiveWriter::WriteObjectClass(const ArchiveClass& objectClass) {
    for (std::size_t i = 0; i < m_classNames.size(); ++i) {
        // Classes are told apart by name alone: the schema is written with the first object, and a
        // different one passed later has no effect.
        if (m_classNames[i] == objectClass.name) {
            const std::uint32_t index = m_classIndices[i];
            // Index 0x7FFF cannot use the short form, since with the high bit it would be 0xFFFF,
            // the tag of a new class.
            if (index < kBigObjectTag) {
                WriteUInt16(static_cast<std::uint16_t>(kClassTag | index));
            } else {
                WriteUInt16(kBigObjectTag);
                WriteUInt32(kBigClassTag | index);
            }
            m_mapCount++;
            return;
        }
    }
    WriteUInt16(kNewClassTag);
    WriteUInt16(objectClass.schema);
    WriteUInt16(static_cast<std::uint16_t>(objectClass.name.size()));
    m_bytes.append(objectClass.name);
    m_classNames.push_back(objectClass.name);
    // Counts as ReadObjectClass does: one number for the class, then one for its first object.
    m_classIndices.push_back(m_mapCount++);
    m_mapCount++;  // the object itself
}
