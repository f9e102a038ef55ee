#include "editor/window/busy_work.h"

#include <QGuiApplication>
#include <QWidget>

namespace ferlo {

// A window's repaint leaves out the children that have windows of their own
// but for their parts waiting to be painted.
void repaintNow(QWidget& window) {
    window.repaint();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->internalWinId() != 0 && child->isVisible()) child->repaint();
    }
}

// The cursor is set first: the repaint's flush to the window system carries
// it along, as no event loop runs before the work.
BusyWork::BusyWork(QWidget& window) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    repaintNow(window);
}

BusyWork::~BusyWork() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace ferlo
