#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace ferlo::testing {

// What the screen shows of `widget` (read back from the display). A test
// that reads the screen is named ...OnScreen: ctest runs it alone.
inline QImage screenOf(const QWidget& widget) {
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    const QPixmap grabbed =
        widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// The program's 3D view keeps the widgets beside its own window plain, drawn
// in the main window's; without the 3D view (a recording one) they would get
// windows of their own, painted apart.
inline void keepDrawingAreaOfTheWindow() { QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings); }

// A dialog just closed over the middle of `widget`: a magenta window is
// shown there until the screen shows it, then hidden. Nothing has repainted
// the window under it yet, as when a modal dialog returns.
inline bool closeDialogOver(const QWidget& widget) {
    QWidget dialog(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    dialog.setAutoFillBackground(true);
    dialog.setPalette(QPalette(QColor(Qt::magenta)));
    dialog.setGeometry(QRect(widget.mapToGlobal(widget.rect().center() - QPoint(150, 100)), QSize(300, 200)));
    dialog.show();
    const QPoint middle = widget.rect().center();
    const bool shown =
        QTest::qWaitFor([&] { return screenOf(widget).pixel(middle) == QColor(Qt::magenta).rgb(); }, 5000);
    dialog.hide();
    return shown;
}

// The pixels of `image` (read from the screen) that still show the magenta
// of the dialog closeDialogOver closed.
inline int closedDialogPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == QColor(Qt::magenta).rgb();
    }
    return count;
}

}  // namespace ferlo::testing
