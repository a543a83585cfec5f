/*
 * Checks the conversions between byte encodings: the UTF-8 test, the decoding of stored text for
 * display, and the conversion of ANSEL and UTF-16 to UTF-8. Inputs and results are written as
 * bytes, so the tests do not depend on how an editor shows them.
 */
#include "family/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ValidityFollowsTheStandard) {
    // The broken sequences would decode to a number if the limits were not checked: C0 AF to 2F, a
    // plain slash, ED A0 80 to D800, and F4 90 80 80 to 110000.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"J\xC3\xB8rgen", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC3", false},              // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"J\xF8rgen", false},         // Windows-1252
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(DecodeForDisplay, KeepsUtf8AndReadsOtherBytesAsWindows1252) {
    EXPECT_EQ(DecodeForDisplay("J\xC3\xB8rgen"), "J\xC3\xB8rgen");
    EXPECT_EQ(DecodeForDisplay("J\xF8rgen"), "J\xC3\xB8rgen");
    // Windows-1252 gives 80 and 9C a character but leaves 81 undefined. That byte becomes the
    // control character U+0081, so it is not lost.
    EXPECT_EQ(DecodeForDisplay("\x80 \x9C \x81"), "\xE2\x82\xAC \xC5\x93 \xC2\x81");
}

TEST(Ansel, SpacingCharactersAndMarksAfterTheirLetter) {
    const struct {
        std::string ansel;
        std::string utf8;
    } cases[] = {
        {"Smith", "Smith"},
        {"\xE2"
         "e",
         "e\xCC\x81"},  // acute before e -> e, U+0301
        {"M\xE8"
         "uller",
         "Mu\xCC\x88ller"},  // umlaut
        {"\xF0\xE2"
         "c",
         "c\xCC\xA7\xCC\x81"},  // two marks keep their order
        {"\xA1"
         "od\xE2z",
         "\xC5\x81odz\xCC\x81"},                   // L with stroke
        {"\xCF", "\xC3\x9F"},                      // sharp s (GEDCOM addition)
        {"\xA5", "\xC3\x86"},                      // AE
        {"x\xE2", "x\xCC\x81"},                    // a mark with no letter is kept
        {"\x80\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // undefined bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnselToUtf8(c.ansel), c.utf8) << c.ansel;
    }
}

TEST(Utf16, PairsSurrogatesAndReplacesBrokenUnits) {
    using namespace std::string_literals;
    EXPECT_EQ(Utf16ToUtf8("A\0\xF8\0"s, false), "A\xC3\xB8");
    EXPECT_EQ(Utf16ToUtf8("\0A\0\xF8"s, true), "A\xC3\xB8");
    // The units are D83D and DE00, which combine to 10000 + (3D << 10) + 200 = 1F600, all in hex.
    EXPECT_EQ(Utf16ToUtf8("\x3D\xD8\x00\xDE"s, false), "\xF0\x9F\x98\x80");
    // A high surrogate without its partner is replaced by U+FFFD, and the A after it must not be
    // swallowed as the missing half.
    EXPECT_EQ(Utf16ToUtf8("\x3D\xD8"
                          "A\0"s,
                          false),
              "\xEF\xBF\xBD"
              "A");
    EXPECT_EQ(Utf16ToUtf8("A\0B"s, false), "A\xEF\xBF\xBD");
}

}  // namespace
