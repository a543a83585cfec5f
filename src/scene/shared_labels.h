// Cards that show the same label share it: a person placed many times over (pedigree
// collapse, a royal family's bloodline over hundreds of generations) costs one label, not one
// a place.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "layout/graph_records.h"

// What a card's label shows: its three lines, the sex it is coloured by, and whether it is the
// starting person's (the card at the origin, framed in white). Cards with equal keys look the
// same.
std::string LabelKey(const CGraphPerson& person);

// How many different labels the graph's cards show.
std::size_t DistinctLabelCount(std::span<const CGraphPerson> persons);
