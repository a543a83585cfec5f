// A rendered picture against a reviewed reference: how many pixels differ beyond a tolerance,
// and a picture of where.
#pragma once

#include <QImage>

#include <string>

struct ImageDifference {
    bool matches = false;
    std::size_t differing = 0;
    double share = 0;  // of all pixels
    // What is wrong when it does not match: the sizes, or how many pixels differ.
    std::string message;
    // The differing pixels in red over a pale copy of the reference (same size only).
    QImage picture;
};

// A pixel differs when a colour channel is off by more than `channelTolerance`; the images
// match when at most `mostDiffering` of the pixels differ. Alpha does not count.
ImageDifference CompareWithReference(const QImage& actual, const QImage& reference,
                                     int channelTolerance = 24, double mostDiffering = 0.002);
