// Whether the graphics stack can run the 3D graph: a version made of the steps it passes,
// and the windowing system. Below 0x600 the person list shows the prerequisite dialog.
//
// The versions, one per step of the probe (each needs the ones before it):
//   0      no OpenGL: no display could be opened, or no context made
//   0x100  a context of the driver's choosing, older than OpenGL 2.0
//   0x200  OpenGL 2.x
//   0x300  OpenGL 3.0 or 3.1
//   0x500  OpenGL 3.2 or later, but no 3.3 core context
//   0x600  an OpenGL 3.3 core context with every function the renderer uses
//   0x601  the renderer set up in it (its shaders compile and link)
//   0x700  a test frame drawn and read back as drawn: everything the 3D window needs
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "rm/gl/probe.h"

constexpr std::uint32_t kRequiredGraphicsVersion = 0x600;

// The platform: 0 not determined, 1 X11, 2 Wayland.
void ProbeDirectXVersion(std::uint32_t* version, std::uint32_t* platform);

// The version a report stands for; the failed step's message goes to `log` (and, in debug
// builds, to standard error).
std::uint32_t VersionFromReport(const rm::gl::GraphicsStackReport& report,
                                std::vector<std::string>* log = nullptr);
std::uint32_t PlatformFromName(const QString& platformName);
