/*
 * Turns a rendered pixel buffer into an image, saves it, and compares it with a stored PNG or, in
 * update mode, makes it the new PNG. The file-based comparison hands over to the image-based one,
 * which can also be called directly with two images. Failures come back as a result with a message
 * instead of being raised here, so the calling test decides what to do with them.
 */
#include "image_compare.h"

#include <QImage>

#include <cstdlib>

// The buffer must hold at least width times height values; its size is not checked.
ImageCompareResult CompareWithBaseline(const std::string& name, int width, int height,
                                       const std::vector<std::uint32_t>& pixels,
                                       int channelTolerance, double differingShare) {
    QImage actual(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(actual.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // ARGB32 keeps each pixel as one 0xAARRGGBB value, so the numbers are copied
            // unchanged. With width 4, the pixel at x 1, y 2 is element 9. The product is taken in
            // size_t so that it cannot overflow int.
            row[x] = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)];
        }
    }
    // The image taken goes beside the test programs, wherever they are run from.
    const std::string actualPath = std::string(VELKARO_TEST_OUTPUT) + "/" + name;
    // Saved before anything can fail, so there is a picture to look at even when the baseline is
    // missing.
    actual.save(QString::fromStdString(actualPath));
    const std::string baselinePath = std::string(VELKARO_BASELINES) + "/" + name;
    // Being set is enough, whatever the value. This run then compares nothing and reports success.
    if (std::getenv("VELKARO_UPDATE_BASELINES")) {
        actual.save(QString::fromStdString(baselinePath));
        return {true, "baseline written: " + baselinePath};
    }
    QImage baseline(QString::fromStdString(baselinePath));
    // True for a file that cannot be read as an image as well as for a missing one.
    if (baseline.isNull()) {
        return {false, "no baseline " + baselinePath + " (look at " + actualPath +
                           ", then set VELKARO_UPDATE_BASELINES=1 to take it)"};
    }
    ImageCompareResult result = CompareImages(actual, baseline, channelTolerance, differingShare);
    if (!result.ok) {
        result.message += " against " + baselinePath;
    }
    return result;
}

ImageCompareResult CompareImages(const QImage& actualImage, const QImage& expectedImage,
                                 int channelTolerance, double differingShare) {
    // Both images need the same layout before their rows can be read as 32-bit values.
    const QImage actual = actualImage.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = expectedImage.convertToFormat(QImage::Format_ARGB32);
    const int width = actual.width();
    const int height = actual.height();
    if (expected.width() != width || expected.height() != height) {
        return {false, "the expected image is " + std::to_string(expected.width()) + " x " +
                           std::to_string(expected.height()) + ", the image " +
                           std::to_string(width) + " x " + std::to_string(height)};
    }
    std::size_t differing = 0;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(actual.constScanLine(y));
        const auto* b = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Shifts 0, 8 and 16 pick blue, green and red; alpha, at 24, is not reached.
            for (int shift = 0; shift <= 16; shift += 8) {
                // The casts to int allow a negative difference. With a tolerance of 24, 100
                // against 124 still matches and 100 against 125 does not.
                const int d = static_cast<int>((a[x] >> shift) & 0xFF) -
                              static_cast<int>((b[x] >> shift) & 0xFF);
                if (d > channelTolerance || d < -channelTolerance) {
                    ++differing;
                    // Counts a pixel once, however many of its channels are off.
                    break;
                }
            }
        }
    }
    // In a 100 x 50 image, 10 differing pixels give a share of 0.002, which the default limit
    // still accepts; 11 give 0.0022 and fail.
    const double share = static_cast<double>(differing) / (static_cast<double>(width) * height);
    if (share > differingShare) {
        return {false,
                std::to_string(differing) + " pixels differ (share " + std::to_string(share) + ")"};
    }
    return {true, ""};
}
