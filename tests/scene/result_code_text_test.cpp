/*
 * Checks the lookup from 32-bit result codes to their texts, including the fallback text for codes
 * it does not know. One test compares chosen codes with exact texts and the other makes sure the
 * rm layer's failure codes do not end in the fallback.
 */
#include "scene/result_code_text.h"

#include <gtest/gtest.h>

#include "rm/result.h"

namespace {

TEST(ResultCodeText, KnownCodesAndTheDefault) {
    const struct {
        // Unsigned, because codes such as 0x80004005 do not fit a signed 32-bit value; the cast
        // comes at the call.
        std::uint32_t code;
        const char* text;
    } cases[] = {
        {0, "No error."},
        {0x8007000E, "DirectDraw does not have enough memory to perform the operation."},
        {0x88760000 | 380, "DirectDraw does not have enough memory to perform the operation."},
        {0x80004005, "Generic failure."},
        {0x88760000 | 787, "The file was not found."},
        {0x88760000 | 727, "D3DERR_TEXTURELOCKED"},
        {0x88760000 | 790, "D3DRMERR_BADVALUE"},
        {0x88760000 | 215, "Surface doesn't currently have a color key"},
        {0x88760000 | 435, "Unrecognized error value."},
        {0x88760000 | 726, "Unrecognized error value."},
        {1, "Unrecognized error value."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultCodeText(static_cast<std::int32_t>(c.code)), c.text) << std::hex << c.code;
    }
    // Adding or removing a text means changing this number too.
    EXPECT_EQ(ResultCodeTextCount(), 130);
}

TEST(ResultCodeText, TheRetainedModeLayersFailuresHaveTexts) {
    for (const rm::Result code : {rm::kFileNotFound, rm::kBadFile, rm::kBadValue, rm::kBadObject,
                                  rm::kBadDevice, rm::kObjectNotFound, rm::kGeneric,
                                  rm::kOutOfMemory, rm::kInvalidParams, rm::kNotFound, rm::kNo3D}) {
        EXPECT_NE(ResultCodeText(code), "Unrecognized error value.") << std::hex << code;
    }
}

}  // namespace
