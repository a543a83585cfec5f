/*
 * Turns a buffer of rendered pixels into an image, saves it for viewing, then either stores it as
 * the new baseline or compares it with the stored one. That comparison goes through the
 * image-to-image function, which also serves callers that already hold two images. The pixel test
 * itself is left to CompareWithReference.
 */
#include "image_compare.h"

#include <QImage>

#include <cstdlib>

#include "cli/image_reference.h"

// `pixels` must hold at least width * height values, as the copy indexes it unchecked.
ImageCompareResult CompareWithBaseline(const std::string& name, int width, int height,
                                       const std::vector<std::uint32_t>& pixels,
                                       int channelTolerance, double differingShare) {
    QImage actual(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(actual.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Rows are packed without gaps: at width 4, x 1 of row 2 reads index 2 * 4 + 1 = 9.
            row[x] = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)];
        }
    }
    // The image taken goes beside the test programs, wherever they are run from.
    const std::string actualPath = std::string(VELKARO_TEST_OUTPUT) + "/" + name;
    actual.save(QString::fromStdString(actualPath));
    const std::string baselinePath = std::string(VELKARO_BASELINES) + "/" + name;
    // Only a value asks for it: an empty VELKARO_UPDATE_BASELINES= must not pass every test.
    if (const char* update = std::getenv("VELKARO_UPDATE_BASELINES"); update && *update) {
        actual.save(QString::fromStdString(baselinePath));
        return {true, "baseline written: " + baselinePath};
    }
    QImage baseline(QString::fromStdString(baselinePath));
    // An image file that cannot be decoded is null too, so it fails here like a missing one.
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
    const ImageDifference difference =
        CompareWithReference(actualImage, expectedImage, channelTolerance, differingShare);
    return {difference.matches, difference.message};
}
