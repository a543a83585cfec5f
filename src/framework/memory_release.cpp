/*
 * A static flag and a zero-delay timer defer the release; without an application object it happens
 * at once.
 */
#include "framework/memory_release.h"

#include <QCoreApplication>
#include <QTimer>

#include "base/memory_return.h"

namespace framework {

void ReturnFreeMemoryWhenIdle() {
    static bool pending = false;
    if (pending) {
        return;
    }
    if (!QCoreApplication::instance()) {
        ReturnFreeMemory();
        return;
    }
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // Cleared so that later calls can schedule another release.
        pending = false;
        ReturnFreeMemory();
    });
}

}  // namespace framework
