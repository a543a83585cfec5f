// The state of the keyboard's lock keys, for the status bar's CAP, NUM and SCRL panes.
#pragma once

#include <optional>

namespace framework {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const LockKeys&) const = default;
};

// The lock keys as the display server knows them; nothing where it cannot tell (Qt has no
// portable query: on X11 the keyboard extension answers, other platforms report nothing).
std::optional<LockKeys> QueryLockKeys();

}  // namespace framework
