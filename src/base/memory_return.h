// Giving freed memory back to the system.
#pragma once

// Returns the free memory the allocator keeps to the system: after a large graph closes, the
// program's size goes back to what it was (glibc otherwise keeps the freed pages). True when
// some memory went back.
bool ReturnFreeMemory();
