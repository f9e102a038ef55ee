#include "editor/window/busy_work.h"

#include <QGuiApplication>
#include <QWidget>

namespace ferlo {

// A window's repaint paints its children only where they wait for a paint
// themselves: each is marked first.
void repaintNow(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) child->update();
    window.repaint();
}

// The cursor is set first: the repaint's flush to the window system carries
// it along, as no event loop runs before the work.
BusyWork::BusyWork(QWidget& window) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    repaintNow(window);
}

BusyWork::~BusyWork() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace ferlo
