// The graphics probe's version for made-up graphics stacks, and for this machine's.
#include <gtest/gtest.h>

#include "shell/graphics_probe.h"

namespace {

// The steps default to not passed, so a case lists only how far its stack gets.
rm::gl::GraphicsStackReport Stack(bool display, int major = 0, int minor = 0, bool core33 = false,
                                  bool renderer = false, bool rendered = false) {
    rm::gl::GraphicsStackReport report;
    report.display = display;
    report.defaultMajor = major;
    report.defaultMinor = minor;
    report.core33 = core33;
    report.renderer = renderer;
    report.rendered = rendered;
    return report;
}

// Without a 3.3 core context the default context's version decides (3.1 gives 0x300, 3.2 gives
// 0x500). With one, the steps after it decide and the default version no longer matters, as the
// last case shows. The log names just the first step that failed, so it is empty when all pass.
TEST(GraphicsProbe, VersionsFollowTheStepsPassed) {
    using Report = rm::gl::GraphicsStackReport;
    const struct {
        const char* what;
        Report report;
        std::uint32_t version;
        std::vector<std::string> log;
    } cases[] = {
        {"no display", Stack(false), 0, {"Couldn't open an OpenGL display\r\n"}},
        {"a display, no context", Stack(true, 0, 0), 0, {"Couldn't create an OpenGL context\r\n"}},
        {"OpenGL 1.4 only",
         Stack(true, 1, 4),
         0x100,
         {"Couldn't create an OpenGL 3.3 core context\r\n"}},
        {"OpenGL 2.1",
         Stack(true, 2, 1),
         0x200,
         {"Couldn't create an OpenGL 3.3 core context\r\n"}},
        {"OpenGL 3.1",
         Stack(true, 3, 1),
         0x300,
         {"Couldn't create an OpenGL 3.3 core context\r\n"}},
        {"OpenGL 3.2, no 3.3 core",
         Stack(true, 3, 2),
         0x500,
         {"Couldn't create an OpenGL 3.3 core context\r\n"}},
        {"3.3 core, shaders fail",
         Stack(true, 4, 5, true),
         0x600,
         {"Couldn't set up the renderer\r\n"}},
        {"renderer, no frame",
         Stack(true, 4, 5, true, true),
         0x601,
         {"Couldn't render a test frame\r\n"}},
        {"everything", Stack(true, 4, 5, true, true, true), 0x700, {}},
        {"a 3.3 core context though the default one is older",
         Stack(true, 3, 0, true, true, true),
         0x700,
         {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        EXPECT_EQ(VersionFromReport(c.report, &log), c.version) << c.what;
        EXPECT_EQ(log, c.log) << c.what;
        // This pins the required version between two results of the table: 0x500 is too low and
        // 0x600 is enough, even though the renderer failed there. The call also leaves out the
        // log, which is optional.
        EXPECT_EQ(VersionFromReport(c.report) < kRequiredGraphicsVersion, c.version < 0x600)
            << c.what;
    }
    EXPECT_EQ(PlatformFromName("xcb"), 1u);
    EXPECT_EQ(PlatformFromName("wayland-egl"), 2u);
    EXPECT_EQ(PlatformFromName("offscreen"), 0u);
}

TEST(GraphicsProbeGLTest, ThisMachinesStackRunsTheGraph) {
    // Unlike the table above, this asks the real drivers, so the result depends on the machine; on
    // failure the report's own error text is printed.
    const rm::gl::GraphicsStackReport report = rm::gl::ProbeGraphicsStack();
    EXPECT_EQ(VersionFromReport(report), 0x700u) << report.error;
}

}  // namespace
