// Smaller copies of an image for drawing it small without shimmer (mipmaps), made on the CPU:
// software renderers take seconds to make them for thousands of labels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rm {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
};

// Every level below the image itself, halving each side down to 1 x 1: each texel is the
// average of the (up to) four it covers. Texels of the transparent colour `key` (RGB) are
// left out of the averages so that see-through parts keep clean edges; four of them give
// the key again.
// `maxLevels` (when not negative) stops after that many levels.
std::vector<MipLevel> BuildMipLevels(const std::vector<std::uint32_t>& pixels, int width,
                                     int height, std::optional<std::uint32_t> key,
                                     int maxLevels = -1);

}  // namespace rm
