/*
 * Makes ever smaller copies of an image by averaging blocks of 2 x 2 texels, each level from the
 * one before and not from the full image. A 5 x 3 image gives 2 x 1 and then 1 x 1; a 1 x 1 image
 * gives none.
 */
#include "rm/mip_levels.h"

#include <algorithm>

namespace rm {

std::vector<MipLevel> BuildMipLevels(const std::vector<std::uint32_t>& pixels, int width,
                                     int height, std::optional<std::uint32_t> key, int maxLevels) {
    std::vector<MipLevel> levels;
    const std::vector<std::uint32_t>* source = &pixels;
    int w = width;
    int h = height;
    while ((w > 1 || h > 1) && (maxLevels < 0 || static_cast<int>(levels.size()) < maxLevels)) {
        MipLevel level;
        level.width = std::max(1, w / 2);
        level.height = std::max(1, h / 2);
        level.pixels.resize(static_cast<std::size_t>(level.width) *
                            static_cast<std::size_t>(level.height));
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                unsigned sum[4] = {0, 0, 0, 0};
                unsigned count = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // The clamp matters once a side is down to 1: its single row or column is
                        // then read twice, which leaves the average unchanged.
                        const int sx = std::min(w - 1, x * 2 + dx);
                        const int sy = std::min(h - 1, y * 2 + dy);
                        const std::uint32_t texel =
                            (*source)[static_cast<std::size_t>(sy * w + sx)];
                        if (key && (texel & 0xFFFFFF) == (*key & 0xFFFFFF)) {
                            continue;
                        }
                        for (int c = 0; c < 4; ++c) {
                            sum[c] += (texel >> (c * 8)) & 0xFF;
                        }
                        ++count;
                    }
                }
                std::uint32_t result = 0;
                if (count == 0) {
                    // Only possible with a key, as otherwise all four texels count. Writing the
                    // key's RGB again lets the next level skip this texel too.
                    result = 0xFF000000u | (*key & 0xFFFFFF);
                } else {
                    for (int c = 0; c < 4; ++c) {
                        // Adding half the count rounds to nearest: 10, 10 and 12 sum to 32, and
                        // (32 + 1) / 3 gives 11. The result never exceeds 255, so no channel
                        // spills into the next.
                        result |= ((sum[c] + count / 2) / count) << (c * 8);
                    }
                }
                level.pixels[static_cast<std::size_t>(y * level.width + x)] = result;
            }
        }
        levels.push_back(std::move(level));
        // Taken anew after each push_back, which may move the levels and leave an older pointer
        // dangling.
        source = &levels.back().pixels;
        w = levels.back().width;
        h = levels.back().height;
    }
    return levels;
}

}  // namespace rm
