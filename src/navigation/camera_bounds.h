// What the camera's motions and preset views are bounded by and placed from: the graph's
// extent and its home values, in scene units.
#pragma once

// Scene units per layout unit on each axis.
struct SceneScale {
    float x = 1;
    float y = 1;
    float z = 1;
};

// The persons' extent (always including the origin) and the values the preset views are
// placed from, all in scene units.
struct SceneExtent {
    float minX = 0, minY = 0, minZ = 0;
    float maxX = 0, maxY = 0, maxZ = 0;
    // Widens the extent by an unscaled layout position.
    void Include(float x, float y, float z);
    // Layout units to scene units.
    void Scale(const SceneScale& scale);
};

struct HomeValues {
    float homeX = 0, homeY = 0, homeZ = 0;
    // Middle of the x and y extent; not set for the half-turned type.
    float centerX = 0, centerY = 0;
    bool hasCenter = false;
};
