#include "base/memory_return.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(ReturnFreeMemory, GivesFreedBlocksBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in its own allocator";
#else
    // Many small blocks come from the heap, not from mappings of their own, and the one kept
    // after them stops the heap from shrinking by itself when they are freed.
    std::vector<std::unique_ptr<char[]> > blocks;
    for (int i = 0; i < 2000; ++i) {
        blocks.push_back(std::make_unique<char[]>(32 * 1024));
        blocks.back()[0] = 1;
    }
    const auto kept = std::make_unique<char[]>(64);
    blocks.clear();
    EXPECT_TRUE(ReturnFreeMemory());
#endif
}
