// Rendering without a window: an OpenGL 3.3 core context on Mesa's surfaceless EGL platform
// (needs no display server), and a framebuffer to render into and read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rm/gl/gl_api.h"

namespace rm::gl {

class OffscreenContext {
public:
    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Creates the context, makes it current and loads the functions.
    Outcome<> Create();
    // A context of whatever version the driver gives by default, current, without the
    // function table: only VersionString works on it. For probing what the driver offers.
    Outcome<> CreateDefault();
    // GL_VERSION of the current context ("4.5 (Compatibility Profile) Mesa 22.3.6").
    std::string VersionString() const;
    const Api& GetApi() const { return m_api; }
    // Makes this context the current one of the thread again.
    bool MakeCurrent();
    // The renderer as OpenGL names it ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string RendererName() const;

private:
    Outcome<> Open();

    void* m_display = nullptr;
    void* m_context = nullptr;
    Api m_api;
};

// A colour and depth framebuffer of a fixed size.
class OffscreenTarget {
public:
    explicit OffscreenTarget(const Api& api) : m_api(api) {}
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    Outcome<> Create(int width, int height);
    void Bind();
    // The image as 0xAARRGGBB words, rows top to bottom.
    std::vector<std::uint32_t> ReadPixels();
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    const Api& m_api;
    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace rm::gl
