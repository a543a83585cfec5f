/*
 * Finds how far the graphics stack goes by climbing it: a default context, a 3.3 core context, a
 * whole device, then one frame drawn and read back. Each step that works sets its part of the
 * report; the first that fails leaves its reason in the report and ends the probe.
 */
#include "rm/gl/probe.h"

#include <cstdio>

#include "rm/gl/offscreen.h"
#include "rm/gl/offscreen_device.h"

namespace rm::gl {

GraphicsStackReport ProbeGraphicsStack() {
    GraphicsStackReport report;
    {
        // The block ends this context's life before the next one is made.
        OffscreenContext any;
        if (const Outcome<> made = any.CreateDefault(); !made) {
            report.error = made.Error().Text();
            // Whether the display itself opened: the error says which step failed.
            report.display = report.error.find("creating") != std::string::npos ||
                             report.error.find("eglMakeCurrent") != std::string::npos;
            return report;
        }
        report.display = true;
        // "4.5 (Compatibility Profile)" gives 4 and 5. Text that does not start with a number
        // leaves both at 0.
        std::sscanf(any.VersionString().c_str(), "%d.%d", &report.defaultMajor,
                    &report.defaultMinor);
    }
    {
        OffscreenContext core;
        if (const Outcome<> made = core.Create(); !made) {
            report.error = made.Error().Text();
            return report;
        }
        report.core33 = true;
    }
    auto made = OffscreenDevice::Create(8, 8);
    if (!made) {
        report.error = made.Error().Text();
        return report;
    }
    const std::unique_ptr<OffscreenDevice> device = std::move(made.Value());
    report.renderer = true;
    auto scene = Frame::CreateRoot();
    // The scene holds no meshes, so each pixel must come out in this green.
    scene->SetSceneBackground({0, 1, 0, 1});
    Frame* camera = scene->CreateChild();
    Viewport viewport(*device, *camera, 0, 0, 8, 8);
    if (Failed(viewport.Clear()) || Failed(viewport.Render(*scene))) {
        report.error = "rendering a test frame failed";
        return report;
    }
    const std::vector<std::uint32_t> pixels = device->ReadPixels();
    // The mask drops alpha, so 0xFF00FF00 compares as 0x00FF00. One pixel, the top left, stands
    // for the frame.
    report.rendered = !pixels.empty() && (pixels[0] & 0xFFFFFF) == 0x00FF00u;
    if (!report.rendered) {
        report.error = "a test frame did not read back as drawn";
    }
    return report;
}

}  // namespace rm::gl
