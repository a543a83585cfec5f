// The core-profile header must come before Qt's GL headers.
// clang-format off
#include "rm/gl/gl_api.h"
#include "rm/gl/renderer.h"
#include "rm/gl/widget_device.h"

#include "rm/faults.h"
// clang-format on

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace rm::gl {

namespace {

void* ResolveQt(const char* name, void* context) {
    return reinterpret_cast<void*>(static_cast<QOpenGLContext*>(context)->getProcAddress(name));
}

QSurfaceFormat WindowFormat() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    return format;
}

// Makes the context that was current when it was made current again when it goes.
class CurrentContextKeeper {
public:
    CurrentContextKeeper()
        : m_context(QOpenGLContext::currentContext()),
          m_surface(m_context ? m_context->surface() : nullptr) {}
    ~CurrentContextKeeper() {
        if (m_context && m_surface) {
            m_context->makeCurrent(m_surface);
        }
    }
    CurrentContextKeeper(const CurrentContextKeeper&) = delete;
    CurrentContextKeeper& operator=(const CurrentContextKeeper&) = delete;

private:
    QOpenGLContext* m_context;
    QSurface* m_surface;
};

// The renderer's name from a context of the windows' kind, or why none can be made.
Outcome<std::string> ProbeWindowRenderer() {
    const CurrentContextKeeper keeper;
    QOffscreenSurface surface;
    surface.setFormat(WindowFormat());
    surface.create();
    QOpenGLContext probe;
    probe.setFormat(WindowFormat());
    if (!probe.create()) {
        return Fail("the window system cannot make an OpenGL context");
    }
    const QSurfaceFormat made = probe.format();
    if (made.version() < qMakePair(3, 3) || made.profile() != QSurfaceFormat::CoreProfile) {
        return Fail("the window system's OpenGL is " + std::to_string(made.majorVersion()) + "." +
                    std::to_string(made.minorVersion()) + ", not 3.3 core");
    }
    if (!surface.isValid() || !probe.makeCurrent(&surface)) {
        return Fail("an OpenGL context of the window system cannot be made current");
    }
    const auto getString =
        reinterpret_cast<PFNGLGETSTRINGPROC>(probe.getProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
    probe.doneCurrent();
    if (renderer.empty()) {
        return Fail("the OpenGL context of the window system names no renderer");
    }
    return renderer;
}

}  // namespace

WidgetDevice::WidgetDevice(QWidget* parent)
    : QOpenGLWidget(parent), m_api(std::make_unique<Api>()) {
    setFormat(WindowFormat());
    // What was rendered stays until the next frame replaces it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

WidgetDevice::~WidgetDevice() {
    // The base class destroys the context after this object's members are gone.
    disconnect(m_contextGoes);
    if (context()) {
        makeCurrent();
        ReleaseContextObjects();
        doneCurrent();
    }
}

void WidgetDevice::initializeGL() {
    ReleaseContextObjects();
    m_newContext = true;
    QOpenGLContext* current = context();
    disconnect(m_contextGoes);
    m_contextGoes = connect(current, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        ReleaseContextObjects();
        doneCurrent();
    });
    if (const Outcome<> loaded = m_api->Load(ResolveQt, current); !loaded) {
        m_lastError = loaded.Error().Text();
        return;
    }
    auto renderer = std::make_unique<Renderer>(*m_api);
    if (const Outcome<> ready = renderer->Initialize(); !ready) {
        m_lastError = ready.Error().Text();
        return;
    }
    m_renderer = std::move(renderer);
}

void WidgetDevice::ReleaseContextObjects() {
    m_renderer.reset();
}

bool WidgetDevice::IsReady() const {
    return context() && context()->isValid() && m_renderer;
}

Result WidgetDevice::Activate() {
    // The context exists once the widget has been shown (or grabbed) at least once.
    if (!context() || !context()->isValid()) {
        m_lastError = "the window has no OpenGL context yet";
        return kBadDevice;
    }
    makeCurrent();
    if (!m_renderer) {
        return kBadDevice;
    }
    m_api->BindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    return kOk;
}

Result WidgetDevice::Update() {
    RM_RETURN_IF_FAULT("Device::Update");
    update();
    return kOk;
}

std::string WidgetDevice::RendererName() const {
    const auto* name = m_api->GetString ? m_api->GetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

Result EnumerateWindowDevices(std::vector<DeviceInfo>& devices, std::string& error) {
    devices.clear();
    RM_RETURN_IF_FAULT("Root::EnumerateDevices");
    // The renderer stays the same while the program runs: one probe serves every window.
    static std::string renderer;
    if (renderer.empty()) {
        const Outcome<std::string> probed = ProbeWindowRenderer();
        if (!probed) {
            error = probed.Error().Text();
            return kNo3D;
        }
        renderer = probed.Value();
    }
    DeviceInfo info;
    info.name = renderer;
    info.identifier = "window";
    info.hardware = !IsSoftwareRenderer(renderer);
    info.colorModel = ColorModel::Rgb;
    info.renderDepths = {16, 24, 32};
    devices.push_back(info);
    return kOk;
}

void PrepareWindowForDevices(QWidget* window) {
    // Where the window system has no OpenGL the window stays an ordinary one: it must show
    // all the same (its 3D windows then say why they cannot draw).
    std::vector<DeviceInfo> devices;
    std::string error;
    if (Failed(EnumerateWindowDevices(devices, error))) {
        return;
    }
    // An OpenGL widget that is never shown makes no context; its being there is what
    // gives the window an OpenGL surface when the window is made.
    auto* placeholder = new QOpenGLWidget(window);
    placeholder->setObjectName("windowDevicePlaceholder");
    placeholder->setAttribute(Qt::WA_DontShowOnScreen);
    placeholder->hide();
}

}  // namespace rm::gl
