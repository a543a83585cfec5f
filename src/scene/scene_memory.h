// How much memory a 3D graph takes, and how much one may take on this machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "layout/graph_records.h"

// The memory a 3D scene of `cards` placed persons showing `labels` different labels and
// `lines` lines needs, cards, labels, line meshes and the device's copies together, an upper
// estimate.
std::uint64_t EstimatedSceneBytes(std::size_t cards, std::size_t lines, std::size_t labels);
// The same for a graph's records.
std::uint64_t EstimatedGraphBytes(std::span<const CGraphPerson> persons, std::size_t lines);

// The most a graph may take: 2 GB, or half the machine's memory where that is less; the
// environment's VELKARO_GRAPH_MEMORY_MB, a whole number of MB, sets another.
std::uint64_t SceneMemoryBudget();

// "7.1 GB": a size as people read it, in decimal units with one decimal.
std::string ReadableBytes(std::uint64_t bytes);

// Why a graph above the budget is not opened as it is: the persons it places, the memory it
// would need, the budget, and how to make it smaller.
std::string GraphTooLargeText(std::size_t cards, std::uint64_t needed, std::uint64_t budget);
