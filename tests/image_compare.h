// Comparing rendered images with reviewed baseline PNGs.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

struct ImageCompareResult {
    bool ok = false;
    std::string message;
};

// Compares 0xAARRGGBB pixels (rows top to bottom) with the baseline PNG `name` in
// tests/baselines. A pixel differs when a colour channel is off by more than
// `channelTolerance`; the images match when at most `differingShare` of the pixels differ.
// The image is always written next to the test binary as `name` for a look; a missing
// baseline fails, unless VELKARO_UPDATE_BASELINES is set, which writes it.
ImageCompareResult CompareWithBaseline(const std::string& name, int width, int height,
                                       const std::vector<std::uint32_t>& pixels,
                                       int channelTolerance = 24, double differingShare = 0.002);

// The same test between two images of one size (an exported picture and the window's frame):
// alpha does not count.
ImageCompareResult CompareImages(const QImage& actual, const QImage& expected,
                                 int channelTolerance = 24, double differingShare = 0.002);
