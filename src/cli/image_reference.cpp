/*
 * Compares two pictures pixel by pixel and draws where they differ. Pictures of different sizes
 * are refused at once, with a message and no drawing. Otherwise one pass counts the differing
 * pixels and paints the drawing, and the share of them decides the match.
 */
#include "cli/image_reference.h"

ImageDifference CompareWithReference(const QImage& actualImage, const QImage& referenceImage,
                                     int channelTolerance, double mostDiffering) {
    ImageDifference difference;
    // Both are brought to one 32-bit format, 0xAARRGGBB, so the loops can read whole pixels and
    // shift out the channels.
    const QImage actual = actualImage.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = referenceImage.convertToFormat(QImage::Format_ARGB32);
    const int width = actual.width();
    const int height = actual.height();
    if (expected.width() != width || expected.height() != height) {
        difference.message = "the reference is " + std::to_string(expected.width()) + " x " +
                             std::to_string(expected.height()) + ", the picture " +
                             std::to_string(width) + " x " + std::to_string(height);
        return difference;
    }
    difference.picture = QImage(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(actual.constScanLine(y));
        const auto* b = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
        auto* shown = reinterpret_cast<std::uint32_t*>(difference.picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            bool differs = false;
            // The shifts 0, 8 and 16 pick blue, green and red; stopping before 24 leaves alpha
            // out.
            for (int shift = 0; shift <= 16 && !differs; shift += 8) {
                // The casts make the difference signed: 10 against 20 gives -10 instead of
                // wrapping round to a huge number.
                const int d = static_cast<int>((a[x] >> shift) & 0xFF) -
                              static_cast<int>((b[x] >> shift) & 0xFF);
                differs = d > channelTolerance || d < -channelTolerance;
            }
            if (differs) {
                ++difference.differing;
                shown[x] = 0xFFFF0000u;
            } else {
                // The reference at a quarter of its contrast, so the red stands out.
                const std::uint32_t grey =
                    (((b[x] >> 16) & 0xFF) + ((b[x] >> 8) & 0xFF) + (b[x] & 0xFF)) / 12 + 160;
                // Dividing the sum of three channels by 12 gives a quarter of their mean. Black
                // becomes 160 and white 765 / 12 + 160 = 223, so the grey fits one byte and cannot
                // spill into the next channel.
                shown[x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
            }
        }
    }
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    // Empty pictures get share 0 instead of a division by zero.
    difference.share = pixels > 0 ? static_cast<double>(difference.differing) / pixels : 0;
    difference.matches = difference.share <= mostDiffering;
    if (!difference.matches) {
        difference.message = std::to_string(difference.differing) + " pixels differ (share " +
                             std::to_string(difference.share) + ", at most " +
                             std::to_string(mostDiffering) + ")";
    }
    return difference;
}
