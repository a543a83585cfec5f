// How the C library's heap behaves under a frame's driver work.
#pragma once

namespace rm::gl {

// Software rendering (Mesa's llvmpipe) allocates and frees scratch memory for every draw and
// every instance, from hundreds of kilobytes to megabytes a frame at the top of the heap.
// With glibc's defaults each frame hands that memory back to the system and faults it in
// again: frames without a large allocation to raise the limits ran at less than half speed.
// This keeps up to 64 MB of freed memory for reuse and takes blocks under 4 MB from the heap.
// Called once, before the first frame; later calls do nothing.
void KeepFreedMemoryForFrames();

}  // namespace rm::gl
