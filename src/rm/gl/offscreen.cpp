/*
 * Opens an OpenGL context with no window behind it and gives it a framebuffer to draw into and
 * read back. Both ways of making a context go through Open for an initialised display, then create
 * the context and make it current with no surface; Create also fills the function table through
 * which the target makes its GL calls. Those calls act on whichever context is current, so the
 * target's own context must be current while it is created, bound, read or destroyed. Failures
 * come back as an Outcome whose text names the step.
 */
#include "rm/gl/offscreen.h"
#include "base/outcome.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstdio>

namespace rm::gl {

namespace {

// Has the shape of the callback that m_api.Load takes. The second argument goes unused, so Create
// passes null for it.
void* ResolveEgl(const char* name, void*) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

// eglGetError gives the error of this thread's last EGL call and resets it, so this must run
// straight after the failing call. The code has at most 8 hex digits, which with "0x" and the
// terminator makes 11 characters of the 16.
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

OffscreenContext::~OffscreenContext() {
    if (m_display) {
        // EGL puts off destroying a context while it is current, so it is released first. This
        // releases whatever context the thread has current, even another object's.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context) {
            eglDestroyContext(m_display, m_context);
        }
        // The surfaceless display is one for the whole process and stays initialised until
        // the process ends: terminating it unloads Mesa's driver, whose own memory is then
        // reported lost by leak checkers, and the next context would load the driver again.
    }
}

Outcome<> OffscreenContext::Open() {
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        return Fail(
            "EGL cannot open a display without a window system (no eglGetPlatformDisplayEXT)");
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        return Fail(EglError("opening the surfaceless EGL display"));
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        return Fail(EglError("eglInitialize"));
    }
    // Stored only once initialised, so that the destructor and MakeCurrent see either null or a
    // usable display.
    m_display = display;
    // The API is a setting of the thread and starts as OpenGL ES; without this eglCreateContext
    // would be asked for an ES context.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        return Fail(EglError("eglBindAPI(OpenGL)"));
    }
    return {};
}

Outcome<> OffscreenContext::CreateDefault() {
    if (Outcome<> opened = Open(); !opened) {
        return opened;
    }
    // With no attribute list the driver picks version and profile. No config is needed either,
    // since no surface will have to match one.
    EGLContext context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
        return Fail(EglError("creating an OpenGL context"));
    }
    // Kept before it is made current, so that the destructor frees it if the next step fails.
    m_context = context;
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        return Fail(EglError("eglMakeCurrent"));
    }
    return {};
}

std::string OffscreenContext::VersionString() const {
    using GetString = const GLubyte* (*)(GLenum);
    // After CreateDefault the function table is still empty, so glGetString is looked up here.
    // Without the function or a current context the result is an empty string.
    const auto getString = reinterpret_cast<GetString>(eglGetProcAddress("glGetString"));
    const GLubyte* version = getString ? getString(GL_VERSION) : nullptr;
    return version ? reinterpret_cast<const char*>(version) : "";
}

Outcome<> OffscreenContext::Create() {
    if (Outcome<> opened = Open(); !opened) {
        return opened;
    }
    EGLDisplay display = m_display;
    // Names and values in pairs, ended by EGL_NONE.
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        return Fail(EglError("creating an OpenGL 3.3 core context"));
    }
    m_context = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        return Fail(EglError("eglMakeCurrent"));
    }
    // Loaded last, with the context already current. If loading fails, so does Create, though the
    // context exists and is freed by the destructor.
    return m_api.Load(ResolveEgl, nullptr);
}

bool OffscreenContext::MakeCurrent() {
    // False rather than an EGL call when Open or the context's creation did not succeed.
    return m_display && m_context &&
           eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context) == EGL_TRUE;
}

std::string OffscreenContext::RendererName() const {
    const auto* name = m_api.GetString ? m_api.GetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

OffscreenTarget::~OffscreenTarget() {
    // The framebuffer's name is the first thing Create makes, so 0 means there is nothing to free.
    if (m_framebuffer) {
        m_api.DeleteFramebuffers(1, &m_framebuffer);
        m_api.DeleteRenderbuffers(1, &m_color);
        m_api.DeleteRenderbuffers(1, &m_depth);
    }
}

Outcome<> OffscreenTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return Fail("an image needs a width and a height");
    }
    m_width = width;
    m_height = height;
    m_api.GenFramebuffers(1, &m_framebuffer);
    // Create leaves this framebuffer bound, so drawing can follow without Bind.
    m_api.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_api.GenRenderbuffers(1, &m_color);
    m_api.BindRenderbuffer(GL_RENDERBUFFER, m_color);
    m_api.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    m_api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    m_api.GenRenderbuffers(1, &m_depth);
    m_api.BindRenderbuffer(GL_RENDERBUFFER, m_depth);
    m_api.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    m_api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    // A size beyond the driver's limit is caught here too: the renderbuffer then gets no storage,
    // which makes the framebuffer incomplete.
    if (m_api.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return Fail("the offscreen framebuffer is incomplete");
    }
    return {};
}

void OffscreenTarget::Bind() {
    m_api.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

std::vector<std::uint32_t> OffscreenTarget::ReadPixels() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(m_width) *
                                      static_cast<std::size_t>(m_height));
    Bind();
    // At four bytes a pixel a row is always a multiple of 4, so this alignment adds no padding and
    // the rows fill the vector exactly.
    m_api.PixelStorei(GL_PACK_ALIGNMENT, 4);
    // The bytes come as blue, green, red, alpha; as a little-endian word, opaque green (00 FF 00
    // FF) reads 0xFF00FF00. The call waits for earlier drawing to finish.
    m_api.ReadPixels(0, 0, m_width, m_height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    const auto rowLength = static_cast<std::size_t>(m_width);
    // Rows are swapped in pairs from the outside in. With 5 rows, 0 and 4 then 1 and 3 change
    // places and row 2 stays.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * rowLength),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowLength),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowLength));
    }
    return pixels;
}

}  // namespace rm::gl
