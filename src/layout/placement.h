// A place in a graph and the work that goes with it, as the layouts hand it on; and the
// helpers that make one.
#pragma once

#include <cstdint>

// A place in the graph and the work that goes with it; copied into the work queues.
struct Placement {
    std::int32_t family = 0;
    std::int32_t family2 = -1;
    // The person to place; negative (or any number that is no position in the person array)
    // places "Unknown Person".
    std::int32_t person = -1;
    float x = 0;
    float y = 0;
    float z = 0;
    float xSide = 1.0f;  // the direction a row grows in when this spec reserves room in it
    float zSide = 1.0f;  // the direction new z planes are handed out in
    // The persons on loops of the family file along the line of generations that led here
    // (a chain in GraphLayout's line table; -1 for none).
    std::int32_t line = -1;
    // An ancestor item's child line: the line (its index in the graph's lines) that runs up
    // from the eldest child to this place; -1 for none.
    std::int32_t leadLine = -1;
};

// The line kind of a placement that draws no line.
constexpr char kNoLine = ' ';

inline Placement PlacementAt(float x, float y, float z) {
    Placement spec;
    spec.x = x;
    spec.y = y;
    spec.z = z;
    return spec;
}

inline Placement PersonPlacementAt(std::int32_t person, float x, float y, float z) {
    Placement spec = PlacementAt(x, y, z);
    spec.person = person;
    return spec;
}
