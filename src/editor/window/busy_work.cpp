#include "editor/window/busy_work.h"

#include <QGuiApplication>
#include <QWidget>

namespace ferlo {

// The cursor is set first: the repaint's flush to the window system carries
// it along, as no event loop runs before the work.
BusyWork::BusyWork(QWidget& window) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    window.repaint();
}

BusyWork::~BusyWork() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace ferlo
