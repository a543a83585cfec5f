// Modal dialogs that tests can answer: `Show` runs the dialog's event loop, unless a test has
// installed a handler for that dialog class, which then gets the dialog instead.
#pragma once

#include <functional>
#include <utility>

namespace framework {

template <typename Dialog>
class ModalDialog {
public:
    using Handler = std::function<void(Dialog&)>;

    static void Show(Dialog& dialog) {
        if (Slot()) {
            Slot()(dialog);
        } else {
            dialog.exec();
        }
    }
    // An empty handler restores the real dialog.
    static void SetHandler(Handler handler) { Slot() = std::move(handler); }

private:
    static Handler& Slot() {
        static Handler handler;
        return handler;
    }
};

}  // namespace framework
