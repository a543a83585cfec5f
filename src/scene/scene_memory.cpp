#include "scene/scene_memory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/number_text.h"
#include "scene/shared_labels.h"

namespace {

// Measured as the peak resident size of `velkaro-cli render` of bloodline graphs: about
// 140 MB to start (the program, the device, the full labels near the camera), then 1.7 KB a
// card with its line (its frame and the line's, their instance data on both sides, the
// graph's records) and up to 6 KB for each label the cards show (its texels and smaller copies
// on both sides), kept a little above the measures so the estimate errs on the safe side.
constexpr std::uint64_t kBaseBytes = 140ull << 20;
constexpr std::uint64_t kBytesPerCard = 1300;
constexpr std::uint64_t kBytesPerLine = 400;
constexpr std::uint64_t kBytesPerLabel = 6000;
// Sets another budget, in MB (machines that should keep more memory free, or tests).
constexpr const char* kBudgetVariable = "VELKARO_GRAPH_MEMORY_MB";

}  // namespace

std::uint64_t EstimatedSceneBytes(std::size_t cards, std::size_t lines, std::size_t labels) {
    return kBaseBytes + kBytesPerCard * cards + kBytesPerLine * lines + kBytesPerLabel * labels;
}

std::uint64_t EstimatedGraphBytes(std::span<const CGraphPerson> persons, std::size_t lines) {
    return EstimatedSceneBytes(persons.size(), lines, DistinctLabelCount(persons));
}

std::uint64_t SceneMemoryBudget() {
    if (const char* set = std::getenv(kBudgetVariable); set && *set) {
        char* end = nullptr;
        const unsigned long long megabytes = std::strtoull(set, &end, 10);
        if (*end == '\0' && megabytes > 0 && megabytes < (1ull << 40)) {
            return megabytes * 1000000ull;
        }
    }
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
