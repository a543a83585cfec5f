// Whether the desktop blends see-through windows with what lies beneath them (a compositing
// window manager). Without one, see-through pixels of a window show black.
#pragma once

namespace agent {

bool DesktopComposites();

}  // namespace agent
