#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace ferlo::testing {

// Whether the program shows the wait cursor over all its windows.
inline bool waitCursorShows() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

}  // namespace ferlo::testing
