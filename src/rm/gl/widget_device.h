// A device that renders into a window: a QOpenGLWidget.
#pragma once

#include <QOpenGLWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rm/device.h"

namespace rm::gl {

// Qt's GL headers and the core-profile header do not mix in one file: the widget's header
// names neither the function table nor the renderer.
struct Api;
class Renderer;

// Rendering happens when the viewport renders (outside paintGL), into the widget's own
// framebuffer; Update asks Qt to show it. The GL context of a widget can be replaced (for
// instance when an MDI child changes parent): the renderer and everything on the GPU go with
// the old context and are made again in the new one.
class WidgetDevice : public QOpenGLWidget, public Device {
public:
    explicit WidgetDevice(QWidget* parent = nullptr);
    ~WidgetDevice() override;

    // In pixels of the screen (a high-density screen has several per widget unit).
    int GetWidth() const override { return qRound(width() * devicePixelRatioF()); }
    int GetHeight() const override { return qRound(height() * devicePixelRatioF()); }
    Result Activate() override;
    Result Update() override;
    Renderer& GetRenderer() override { return *m_renderer; }

    // Whether the window has been shown and its context made: until then there is nothing
    // to render into.
    bool IsReady() const;
    // True once after each new context (the first included): what was drawn before is gone.
    bool TakeNewContext() { return std::exchange(m_newContext, false); }
    // Why the last Activate failed, for messages.
    const std::string& LastError() const { return m_lastError; }
    // The renderer as the context's OpenGL names it; empty before the first Activate.
    std::string RendererName() const;

protected:
    void initializeGL() override;
    void paintGL() override {}

private:
    void ReleaseContextObjects();

    QMetaObject::Connection m_contextGoes;
    std::unique_ptr<Api> m_api;
    std::unique_ptr<Renderer> m_renderer;
    std::string m_lastError;
    bool m_newContext = false;
};

// Makes `window` (a top-level window not shown yet) ready to hold window devices, when the
// window system has OpenGL. A window that gets its first OpenGL child later is made again by
// the window system, losing its place and its maximised state.
void PrepareWindowForDevices(QWidget* window);

// The devices windows can render with: one, the renderer of the OpenGL 3.3 core context Qt
// makes for windows, found once per run with a context of its own. Whatever context was
// current before the call is current again after it. A failure leaves `devices` empty and
// says why in `error`.
Result EnumerateWindowDevices(std::vector<DeviceInfo>& devices, std::string& error);

}  // namespace rm::gl
