// Giving a closed window's memory back to the system.
#pragma once

namespace framework {

// Gives the allocator's free memory back to the system once the event loop is idle again:
// a window's memory is freed only after its widgets, contexts and frame are all destroyed,
// which happens after the destructor that asks for it. Several calls before then give one
// release.
void ReturnFreeMemoryWhenIdle();

}  // namespace framework
