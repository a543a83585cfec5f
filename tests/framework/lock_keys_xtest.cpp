// The status bar's lock-key panes follow the X server's keyboard (run under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>

#include "framework/frames.h"
#include "framework/lock_keys.h"

// After Qt's headers: X11's macros (None, Bool, Status) would clash with them.
#include <X11/XKBlib.h>

namespace {

// Returns null when Qt runs on a platform plugin other than X11, so the test can stop at its own
// message instead of using a missing display.
Display* X11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Only the bits in mask are touched: with on false they are given the value 0, which unlocks them
// and leaves other modifiers alone. XSync waits until the server has handled the request, so a
// query made right after sees the new state.
void LockModifiers(Display* display, unsigned mask, bool on) {
    XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(display, False);
}

TEST(LockKeysXTest, PanesFollowCapsLockAndNumLock) {
    Display* display = X11Display();
    ASSERT_NE(display, nullptr) << "needs an X display";
    // Caps Lock has the fixed bit LockMask, but the bit for Num Lock depends on the keymap and has
    // to be asked for.
    const unsigned numMask = XkbKeysymToModifiers(display, 0xFF7F /* Num_Lock */);
    LockModifiers(display, LockMask | numMask, false);

    framework::MainFrame frame;
    auto* caps = frame.findChild<QLabel*>("indicatorCAP");
    auto* num = frame.findChild<QLabel*>("indicatorNUM");
    auto* scroll = frame.findChild<QLabel*>("indicatorSCRL");
    ASSERT_TRUE(caps && num && scroll);
    frame.UpdateLockIndicators();
    EXPECT_FALSE(caps->isEnabled());
    EXPECT_FALSE(num->isEnabled());

    LockModifiers(display, LockMask, true);
    EXPECT_EQ(framework::QueryLockKeys(), (framework::LockKeys{true, false, false}));
    frame.UpdateLockIndicators();
    EXPECT_TRUE(caps->isEnabled());
    EXPECT_FALSE(num->isEnabled());
    EXPECT_FALSE(scroll->isEnabled());

    // Both locks change before the next update, so each pane must follow its own key.
    LockModifiers(display, numMask, true);
    LockModifiers(display, LockMask, false);
    frame.UpdateLockIndicators();
    EXPECT_FALSE(caps->isEnabled());
    EXPECT_TRUE(num->isEnabled());
    // Locks belong to the server and would outlast this process.
    LockModifiers(display, numMask, false);
}

}  // namespace

// The widgets and qGuiApp need a live application object, so it is made before the tests run.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
