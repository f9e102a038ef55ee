#include "view3d/conversion_progress_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

namespace ferlo {

ConversionProgressWindow::ConversionProgressWindow(std::chrono::milliseconds showAfter, QWidget* parent)
    : QWidget(parent, Qt::Tool), bar_(new QProgressBar(this)), showAfter_(showAfter) {
    setWindowTitle(QStringLiteral("Texture conversion"));
    bar_->setRange(0, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(bar_);
    setFixedWidth(300);
}

// The wait cursor shows from the start, also while the window stays hidden.
void ConversionProgressWindow::begin() {
    bar_->setValue(0);
    clock_.start();
    if (!waitCursor_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
}

// Repainted when the value changes or the window appears: the conversion
// reports each row, thousands for a large image, and a repaint waits for
// the window system.
void ConversionProgressWindow::setValue(int percent) {
    const bool changed = percent != bar_->value();
    bar_->setValue(percent);
    const bool appears = !isVisible() && clock_.isValid() && clock_.elapsed() >= showAfter_.count();
    if (appears) {
        // Over the middle of the widget it works for, where the user looks.
        if (const QWidget* owner = parentWidget()) {
            adjustSize();
            move(owner->mapToGlobal(owner->rect().center()) - rect().center());
        }
        show();
        waitUntilExposed();
    }
    if (isVisible() && (changed || appears)) repaint();
}

// Qt paints a window only once the window system has reported it exposed,
// and that report comes as an event, while the conversion may run with no
// event loop turning (inside a paint). Pending events are handled here until
// the report has come, the user's input and timers left waiting, for half a
// second at most; from then on every repaint reaches the screen at once.
void ConversionProgressWindow::waitUntilExposed() {
    constexpr auto kMostWait = std::chrono::milliseconds(500);
    const QDeadlineTimer deadline(kMostWait);
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(kWhileExposing);
        if (!windowHandle()->isExposed()) QThread::msleep(1);
    }
}

void ConversionProgressWindow::end() {
    hide();
    clock_.invalidate();
    if (waitCursor_) QGuiApplication::restoreOverrideCursor();
    waitCursor_ = false;
}

int ConversionProgressWindow::value() const { return bar_->value(); }

}  // namespace ferlo
