#include "layout/family_loops.h"

namespace {

// Takes away, again and again, the persons with no link left coming in (no child left, or no
// parent left); those that stay are on a loop or beyond one in that direction. The links are
// given as lists: `first[p]` to `first[p + 1]` in `targets`.
std::vector<bool> LeftAfterPeeling(const std::vector<std::uint32_t>& first,
                                   const std::vector<std::uint32_t>& targets) {
    const std::size_t count = first.size() - 1;
    std::vector<std::uint32_t> incoming(count, 0);
    for (const std::uint32_t t : targets) {
        ++incoming[t];
    }
    std::vector<std::uint32_t> ready;
    for (std::uint32_t p = 0; p < count; ++p) {
        if (incoming[p] == 0) {
            ready.push_back(p);
        }
    }
    std::vector<bool> left(count, true);
    while (!ready.empty()) {
        const std::uint32_t p = ready.back();
        ready.pop_back();
        left[p] = false;
        for (std::uint32_t i = first[p]; i < first[p + 1]; ++i) {
            if (--incoming[targets[i]] == 0) {
                ready.push_back(targets[i]);
            }
        }
    }
    return left;
}

}  // namespace

std::vector<bool> FindPersonsOnLoops(const ParentPositions& parents) {
    const std::size_t count = parents.size();
    // Child-to-parent links, and the same links the other way, as flat lists.
    std::vector<std::uint32_t> upFirst(count + 1, 0);
    std::vector<std::uint32_t> downFirst(count + 1, 0);
    for (std::size_t p = 0; p < count; ++p) {
        for (const std::int32_t parent : parents[p]) {
            if (parent >= 0 && static_cast<std::size_t>(parent) < count) {
                ++upFirst[p + 1];
                ++downFirst[static_cast<std::size_t>(parent) + 1];
            }
        }
    }
    for (std::size_t p = 0; p < count; ++p) {
        upFirst[p + 1] += upFirst[p];
        downFirst[p + 1] += downFirst[p];
    }
    if (upFirst[count] == 0) {
        return {};
    }
    std::vector<std::uint32_t> up(upFirst[count]);
    std::vector<std::uint32_t> down(downFirst[count]);
    std::vector<std::uint32_t> downAt(downFirst.begin(), downFirst.end() - 1);
    for (std::size_t p = 0, at = 0; p < count; ++p) {
        for (const std::int32_t parent : parents[p]) {
            if (parent >= 0 && static_cast<std::size_t>(parent) < count) {
                up[at++] = static_cast<std::uint32_t>(parent);
                down[downAt[static_cast<std::size_t>(parent)]++] = static_cast<std::uint32_t>(p);
            }
        }
    }
    // On a loop: left both when peeling from the youngest and from the oldest.
    const std::vector<bool> ancestorsOfLoops = LeftAfterPeeling(upFirst, up);
    const std::vector<bool> descendantsOfLoops = LeftAfterPeeling(downFirst, down);
    std::vector<bool> onLoop(count, false);
    bool any = false;
    for (std::size_t p = 0; p < count; ++p) {
        onLoop[p] = ancestorsOfLoops[p] && descendantsOfLoops[p];
        any = any || onLoop[p];
    }
    return any ? onLoop : std::vector<bool>();
}
