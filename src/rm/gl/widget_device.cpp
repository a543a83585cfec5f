// The core-profile header must come before Qt's GL headers.
// clang-format off
#include "rm/gl/gl_api.h"
#include "rm/gl/renderer.h"
#include "rm/gl/widget_device.h"

#include "rm/faults.h"
// clang-format on

#include <QOpenGLContext>

namespace rm::gl {

namespace {

void* ResolveQt(const char* name, void* context) {
    return reinterpret_cast<void*>(static_cast<QOpenGLContext*>(context)->getProcAddress(name));
}

}  // namespace

WidgetDevice::WidgetDevice(QWidget* parent)
    : QOpenGLWidget(parent), m_api(std::make_unique<Api>()) {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    setFormat(format);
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
    QOpenGLContext* current = context();
    disconnect(m_contextGoes);
    m_contextGoes = connect(current, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        ReleaseContextObjects();
        doneCurrent();
    });
    if (!m_api->Load(ResolveQt, current, m_lastError)) {
        return;
    }
    auto renderer = std::make_unique<Renderer>(*m_api);
    if (renderer->Initialize(m_lastError)) {
        m_renderer = std::move(renderer);
    }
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

}  // namespace rm::gl
