/*
 * Splits requests by size between malloc and anonymous mmap and frees them by the same test, so
 * the caller must pass FreeLargeBlock the byte count it allocated with.
 */
#include "base/large_block.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr std::size_t kLargeBlock = std::size_t{2} << 20;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    if (bytes < kLargeBlock) {
        // malloc(0) may return null, which would read as a failure here, so one byte is requested.
        if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) {
            return block;
        }
        throw std::bad_alloc();
    }
    void* block =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // Only advice: without transparent huge pages the block works the same.
    ::madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) {
    if (!block) {
        return;
    }
    if (bytes < kLargeBlock) {
        std::free(block);
    } else {
        ::munmap(block, bytes);
    }
}
