#include "agent/desktop_compositing.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>

#include <string>
#endif

namespace agent {

bool DesktopComposites() {
    if (!qGuiApp) {
        return false;
    }
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        // A compositing manager owns the selection _NET_WM_CM_S<screen>.
        Display* display = x11->display();
        if (!display) {
            return false;
        }
        const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
        const Atom selection = XInternAtom(display, name.c_str(), False);
        return selection != None && XGetSelectionOwner(display, selection) != None;
    }
#endif
    // Wayland always composites; other platforms (offscreen) draw no desktop.
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace agent
