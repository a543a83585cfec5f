// A device that renders into memory: no window, no display server.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/outcome.h"
#include "rm/device.h"
#include "rm/gl/offscreen.h"
#include "rm/gl/renderer.h"

namespace rm::gl {

class OffscreenDevice : public Device {
public:
    // Why a device could not be made: the result code the device calls return, and what
    // failed.
    struct Refusal {
        Result code = kBadDevice;
        Failure failure;
        std::string Text() const { return failure.Text(); }
    };
    // Creates the context, the framebuffer and the renderer.
    static Outcome<std::unique_ptr<OffscreenDevice>, Refusal> Create(int width, int height);
    // Frees the framebuffer and the renderer's objects in this device's own context (with
    // another device's current, their names would free that one's).
    ~OffscreenDevice() override;

    int GetWidth() const override { return m_target->Width(); }
    int GetHeight() const override { return m_target->Height(); }
    Result Activate() override;
    Result Update() override;
    Renderer& GetRenderer() override { return *m_renderer; }
    std::string RendererName() const { return m_context.RendererName(); }

    // Waits until everything rendered so far is done.
    void Finish() { m_context.GetApi().Finish(); }
    // What was rendered, as 0xAARRGGBB words, rows top to bottom.
    std::vector<std::uint32_t> ReadPixels() { return m_target->ReadPixels(); }

private:
    OffscreenDevice() = default;

    // Declared first so that it goes last: the others need the context to free their objects.
    OffscreenContext m_context;
    std::unique_ptr<OffscreenTarget> m_target;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace rm::gl
