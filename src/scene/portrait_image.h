// A portrait as a card shows it: a photo's bytes decoded within fixed limits and cut to a
// small square, centred across and on the upper third (where faces are in a portrait).
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "base/outcome.h"

// The most bytes a photo's file may hold, and the most pixels it may have: a photo from a
// camera of 50 million pixels is read (JPEG decodes at a fraction of its size), a picture
// that claims more (a 20,000 x 20,000 PNG, a TIFF bomb) is refused before it is decoded.
constexpr std::uint64_t kMostPortraitFileBytes = 40u << 20;
constexpr std::int64_t kMostPortraitPixels = 50'000'000;
// Pictures other than JPEG are decoded whole: at most this many pixels (64 MB at 4 bytes).
constexpr std::int64_t kMostWholeDecodePixels = 16'000'000;

// The picture in `bytes` (JPEG, PNG, GIF, BMP, WebP or TIFF, told by its content, never by
// its name) as a `side` x `side` image, or why it cannot be shown ("not a picture", "too
// large: 20000 x 20000 pixels", "damaged").
Outcome<QImage> DecodePortrait(const std::string& bytes, int side);
// The same picture whole, its proportions kept, at most `most` in size (the Person panel's).
Outcome<QImage> DecodePicture(const std::string& bytes, QSize most);
