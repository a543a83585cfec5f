/*
 * Asks the X server through Xkb which lock indicators are lit; a build without the Xkb header
 * always reports nothing.
 */
#include "framework/lock_keys.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define VELKARO_HAS_XKB 1
#endif

namespace framework {

#ifdef VELKARO_HAS_XKB

namespace {

// Whether the named indicator is lit; indicators are looked up by name because servers
// number them differently.
bool IndicatorLit(Display* display, const char* name) {
    // True means look up only: a name the server has not interned gives None, which counts as
    // unlit.
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) {
        return false;
    }
    return on == True;
}

}  // namespace

std::optional<LockKeys> QueryLockKeys() {
    // Null without a QGuiApplication or when Qt runs on another platform such as Wayland, even
    // with Xkb compiled in.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return std::nullopt;
    }
    return LockKeys{IndicatorLit(display, "Caps Lock"), IndicatorLit(display, "Num Lock"),
                    IndicatorLit(display, "Scroll Lock")};
}

#else

std::optional<LockKeys> QueryLockKeys() {
    return std::nullopt;
}

#endif

}  // namespace framework
