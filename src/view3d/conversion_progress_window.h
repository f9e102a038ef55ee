#pragma once

#include <chrono>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>

#include "base/conversion_progress.h"

class QProgressBar;

namespace ferlo {

// The small window that shows how far a texture image has been read. It
// stays hidden unless a conversion is still running `showAfter` after it
// began, so quick conversions never flash a window; the wait cursor shows
// during every conversion. It repaints itself once a value without running
// the event loop (the conversion may run inside a paint); only when it
// appears does it handle the events that tell it is on the screen.
class ConversionProgressWindow : public QWidget, public ConversionProgress {
public:
    static constexpr std::chrono::milliseconds kShowAfter{300};
    // The events the window handles while it waits to be exposed: neither
    // the user's input nor timers.
    static constexpr QEventLoop::ProcessEventsFlags kWhileExposing =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;

    explicit ConversionProgressWindow(std::chrono::milliseconds showAfter = kShowAfter, QWidget* parent = nullptr);

    void begin() override;
    void setValue(int percent) override;
    void end() override;

    int value() const;

private:
    void waitUntilExposed();

    QProgressBar* bar_;
    QElapsedTimer clock_;
    std::chrono::milliseconds showAfter_;
    bool waitCursor_ = false;  // this window set the wait cursor
};

}  // namespace ferlo
