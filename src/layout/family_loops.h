// Loops in a family file: persons who are their own ancestors (a child of their own
// marriage, or a longer circle). Such data is corrupt, and a walk up or down the generations
// would never end on it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Each person's two parents as positions in the person array, -1 for none.
using ParentPositions = std::vector<std::array<std::int32_t, 2>>;

// Marks, by position, every person on a loop of the child-to-parent links (and possibly a
// few between two loops). Empty when there is no loop, as in nearly every file.
std::vector<bool> FindPersonsOnLoops(const ParentPositions& parents);
