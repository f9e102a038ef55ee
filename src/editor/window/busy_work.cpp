#include "editor/window/busy_work.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ferlo {

// A window's repaint paints its children only where they wait for a paint
// themselves: each is marked first. A native window inside it (the 3D
// view's) is painted apart from the widgets, when the window system exposes
// it: each is told now that it is exposed whole, so it shows its picture.
void repaintNow(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) child->update();
    window.repaint();
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    for (QWindow* inner : handle->findChildren<QWindow*>()) {
        if (!inner->isExposed()) continue;
        QExposeEvent exposure(QRect(QPoint(), inner->size()));
        QCoreApplication::sendEvent(inner, &exposure);
    }
}

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

BusyWork::BusyWork(QWidget& window) { repaintNow(window); }

}  // namespace ferlo
