#include "scene/scene_memory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// Measured as the peak resident size of `velkaro-cli render` of bloodline graphs of 25,000 to
// 1,000,000 placed persons (each with about one line): about 128 MB to start, then 7.2 KiB a
// card with its line, kept a little above both so the estimate errs on the safe side.
constexpr std::uint64_t kBaseBytes = 140ull << 20;
constexpr std::uint64_t kBytesPerCard = 6700;
constexpr std::uint64_t kBytesPerLine = 800;

std::string WithThousands(std::size_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}

}  // namespace

std::uint64_t EstimatedSceneBytes(std::size_t cards, std::size_t lines) {
    return kBaseBytes + kBytesPerCard * cards + kBytesPerLine * lines;
}

std::uint64_t SceneMemoryBudget() {
    constexpr std::uint64_t kBudget = 2000000000;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return kBudget;
    }
    return std::min(kBudget, static_cast<std::uint64_t>(pages) * pageSize / 2);
}

std::string ReadableBytes(std::uint64_t bytes) {
    char text[32];
    if (bytes >= 1000ull * 1000 * 1000) {
        std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
    } else {
        std::snprintf(text, sizeof text, "%.0f MB", static_cast<double>(bytes) / 1e6);
    }
    return text;
}

std::string GraphTooLargeText(std::size_t cards, std::uint64_t needed, std::uint64_t budget) {
    return "the graph places " + WithThousands(cards) + " persons and would need about " +
           ReadableBytes(needed) + " of memory, more than the " + ReadableBytes(budget) +
           " a graph may take: fewer generations above or below make it smaller";
}
