// The busy cursor over the program while work the user waits for goes on.
#pragma once

namespace framework {

// Shows the busy cursor while it lives, when `on` (work expected to take over a fifth of a
// second: a large family, a large graph).
class BusyCursor {
public:
    explicit BusyCursor(bool on = true);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_on;
};

}  // namespace framework
