// What the graphics stack offers the 3D window, step by step.
#pragma once

#include <string>

namespace rm::gl {

struct GraphicsStackReport {
    bool display = false;  // an EGL display was opened and initialised
    // The version of a context of the driver's own choosing (0.0: none could be made).
    int defaultMajor = 0;
    int defaultMinor = 0;
    bool core33 = false;    // an OpenGL 3.3 core context, with every function the renderer uses
    bool renderer = false;  // the renderer set up in it (shaders compiled and linked)
    bool rendered = false;  // a frame cleared to a colour read back as that colour
    std::string error;      // why the first step that failed did
};

// Tries each step in turn, stopping at the first that fails.
GraphicsStackReport ProbeGraphicsStack();

}  // namespace rm::gl
