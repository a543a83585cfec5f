/*
 * Pushes Qt's wait cursor on construction and pops that same push on destruction, so instances
 * nest.
 */
#include "framework/busy_cursor.h"

#include <QApplication>

namespace framework {

BusyCursor::BusyCursor(bool on) : m_on(on) {
    if (m_on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

BusyCursor::~BusyCursor() {
    if (m_on) {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace framework
