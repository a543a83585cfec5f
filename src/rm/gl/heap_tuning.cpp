#include "rm/gl/heap_tuning.h"

#include <cstdlib>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rm::gl {

void KeepFreedMemoryForFrames() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        // Once one limit is set, glibc no longer moves either of them by itself.
        // A refusal leaves glibc's defaults: slower frames, nothing worse.
        static_cast<void>(mallopt(M_TRIM_THRESHOLD, 64 << 20));
        static_cast<void>(mallopt(M_MMAP_THRESHOLD, 4 << 20));
    });
#endif
}

}  // namespace rm::gl
