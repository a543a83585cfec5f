/*
 * Pins the exact bytes ArchiveWriter produces and checks that ArchiveReader takes them back. The
 * writing tests compare the output with literal bytes first and then read it again, so a mistake
 * made alike on both sides still shows. The error tests feed handmade bytes to a reader and
 * compare the whole message, including the byte offset. Object classes need their records read in
 * the order they were written, because later tags refer back by index to earlier ones.
 */
#include "base/archive.h"

#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    std::size_t length;
    // The expected bytes before the text. Those holding a zero byte are built with an explicit
    // length, because a plain literal would end at the first zero.
    std::string prefix;
};

class StringPrefix : public testing::TestWithParam<PrefixCase> {};

// The total size is compared as well as the prefix, so a longer length form than needed fails even
// if its first bytes look right. Nothing may be left after reading back.
TEST_P(StringPrefix, WritesTheShortestFormAndReadsItBack) {
    const PrefixCase& c = GetParam();
    const std::string text(c.length, 'x');
    ArchiveWriter writer;
    writer.WriteString(text);
    const std::string bytes(writer.Bytes());
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix);

    ArchiveReader reader(bytes);
    std::string back;
    ASSERT_TRUE(reader.ReadString(back, "a text")) << reader.Error().Text();
    EXPECT_EQ(back, text);
    EXPECT_EQ(reader.Remaining(), 0u);
}

// The lengths sit on both sides of each change of form. Up to 254 takes one byte; 255 takes FF and
// two bytes, low byte first. 65534 would fit in two bytes, but FF FE FF is the mark of a
// wide-character string, so it already takes FF FF FF and four bytes. 70000 is 0x11170, stored as
// 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(
    Lengths, StringPrefix,
    testing::Values(PrefixCase{0, std::string("\x00", 1)}, PrefixCase{254, "\xFE"},
                    PrefixCase{255, std::string("\xFF\xFF\x00", 3)},
                    PrefixCase{65533, "\xFF\xFD\xFF"},
                    PrefixCase{65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
                    PrefixCase{70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)}),
    [](const testing::TestParamInfo<PrefixCase>& info) {
        return "Length" + std::to_string(info.param.length);
    });

// A count has no one-byte form. 65535 itself must be escaped, since FF FF announces the four-byte
// form: 1000000 is 0xF4240, so 40 42 0F 00 follows.
TEST(ArchiveCount, UsesSixteenBitsBelow65535AndEscapesTheRest) {
    const struct {
        std::size_t count;
        std::string bytes;
    } cases[] = {
        {0, std::string("\x00\x00", 2)},
        {65534, "\xFE\xFF"},
        {65535, std::string("\xFF\xFF\xFF\xFF\x00\x00", 6)},
        {1000000, std::string("\xFF\xFF\x40\x42\x0F\x00", 6)},
    };
    for (const auto& c : cases) {
        ArchiveWriter writer;
        writer.WriteCount(c.count);
        EXPECT_EQ(writer.Bytes(), c.bytes) << c.count;
        ArchiveReader reader(writer.Bytes());
        std::uint32_t back = 0;
        ASSERT_TRUE(reader.ReadCount(back, "a count"));
        EXPECT_EQ(back, c.count);
    }
}

// Drops the value so that the function fits the table's pointer column; ReadName does the same for
// strings.
bool ReadNumber(ArchiveReader& reader) {
    std::int32_t value = 0;
    return reader.ReadInt32(value, "the number");
}

bool ReadName(ArchiveReader& reader) {
    std::string value;
    return reader.ReadString(value, "the name");
}

// The offset is where the failing item starts, while the count of bytes left is taken after its
// length: 05 and "abc" give byte 0 and 3 left. The literal is split there because a, b and c would
// otherwise be read as more hex digits of the escape.
TEST(ArchiveReaderErrors, SayWhatAndWhere) {
    const struct {
        bool (*read)(ArchiveReader&);
        std::string bytes;
        std::string error;
    } cases[] = {
        {ReadNumber, std::string("\x01\x02", 2),
         "byte 0: the file ends inside the number (4 bytes needed, 2 left)"},
        {ReadName,
         std::string("\x05"
                     "abc",
                     4),
         "byte 0: the length 5 of the name is larger than the 3 bytes left"},
        {ReadName, std::string("\xFF\xFF\xFF\x01", 4),
         "byte 0: the file ends inside the length of the name"},
        {ReadName,
         std::string("\xFF\xFE\xFF\x01"
                     "a",
                     5),
         "byte 0: the name is stored as a wide-character string, which this program does not "
         "read"},
    };
    for (const auto& c : cases) {
        ArchiveReader reader(c.bytes);
        EXPECT_FALSE(c.read(reader)) << c.error;
        EXPECT_EQ(reader.Error().Text(), c.error);
    }
}

// Callers may go on reading after a failure and still report its true cause.
TEST(ArchiveReaderErrors, FirstFailureIsKept) {
    ArchiveReader reader(std::string("\x01", 1));
    std::int32_t value = 0;
    EXPECT_FALSE(reader.ReadInt32(value, "the first"));
    EXPECT_FALSE(reader.ReadInt32(value, "the second"));
    EXPECT_NE(reader.Error().message.find("the first"), std::string::npos);
}

// The first write gives FF FF, the schema, a two-byte name length and the name; the next two give
// just 0x8001, the class index 1 with the top bit set. That makes 13 + 2 + 2 = 17 bytes.
TEST(ArchiveObjects, NewClassThenReferencesToIt) {
    const ArchiveClass person{"CPerson", 0};
    ArchiveWriter writer;
    writer.WriteObjectClass(person);
    writer.WriteObjectClass(person);
    writer.WriteObjectClass(person);
    EXPECT_EQ(writer.Bytes(), std::string("\xFF\xFF\x00\x00\x07\x00"
                                          "CPerson"
                                          "\x01\x80\x01\x80",
                                          17));

    ArchiveReader reader(writer.Bytes());
    for (int i = 0; i < 3; ++i) {
        ArchiveClass read;
        ASSERT_TRUE(reader.ReadObjectClass(read, "a person")) << reader.Error().Text();
        EXPECT_EQ(read.name, "CPerson");
        EXPECT_EQ(read.schema, 0);
    }
}

TEST(ArchiveObjects, ClassIndicesCountObjectsToo) {
    // A second class gets the next free index after the first class and its objects:
    // class A = 1, its object = 2, class B = 3, its object = 4.
    ArchiveWriter writer;
    writer.WriteObjectClass({"A", 0});
    writer.WriteObjectClass({"B", 1});
    writer.WriteObjectClass({"B", 1});
    // The third object refers to class 3, hence 0x8003, low byte first.
    EXPECT_EQ(writer.Bytes().substr(writer.Bytes().size() - 2), "\x03\x80");

    ArchiveReader reader(writer.Bytes());
    ArchiveClass read;
    ASSERT_TRUE(reader.ReadObjectClass(read, "x"));
    ASSERT_TRUE(reader.ReadObjectClass(read, "x"));
    ASSERT_TRUE(reader.ReadObjectClass(read, "x"));
    EXPECT_EQ(read.name, "B");
    EXPECT_EQ(read.schema, 1);
}

// A tag without the top bit names an object, not a class; FF 7F moves the number into the four
// bytes after it. The length 65 is refused at its own offset, 4, before any name is read.
TEST(ArchiveObjects, RejectsTagsThatNameNoNewObject) {
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {std::string("\x00\x00", 2), "byte 0: a null object where a person should be"},
        {"\x05\x80", "byte 0: the unknown object tag 0x8005 where a person should be"},
        {std::string("\x02\x00", 2),
         "byte 0: a reference back to object 2 where a person should be stored in full"},
        {std::string("\xFF\x7F\x02\x00\x00\x00", 6),
         "byte 0: a reference back to object 2 where a person should be stored in full"},
        {std::string("\xFF\xFF\x00\x00\x41\x00", 6),
         "byte 4: a class name of 65 bytes, which is not a class name of this program"},
        {std::string("\xFF\xFF\x00\x00\x07\x00"
                     "CPer",
                     10),
         "byte 6: the file ends inside a class name (7 bytes needed, 4 left)"},
    };
    for (const auto& c : cases) {
        ArchiveReader reader(c.bytes);
        ArchiveClass read;
        EXPECT_FALSE(reader.ReadObjectClass(read, "a person"));
        EXPECT_EQ(reader.Error().Text(), c.error);
    }
}

}  // namespace
