#pragma once

class QWidget;

namespace ferlo {

// Repaints `window` at once, with all its children and the native windows
// inside it (the 3D view's): a dialog just closed over it leaves no picture
// of itself, also when work follows before the event loop runs again.
void repaintNow(QWidget& window);

// The wait cursor, for the span of a scope: work the user waits for where
// the window is not to be repainted first (a picture decoded while a view is
// drawn). Qt sends the cursor to the window system at once.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Shows, for the span of a scope, that the program is busy with work the
// user waits for after a dialog (a large picture decoded and painted): the
// wait cursor shows until the scope ends, and the window is repainted at
// once (`repaintNow`).
class BusyWork {
public:
    explicit BusyWork(QWidget& window);

private:
    WaitCursor cursor_;  // set before the repaint
};

}  // namespace ferlo
