#pragma once

class QWidget;

namespace ferlo {

// Repaints `window` at once, with all its children and the native windows
// inside it (the 3D view's): a dialog just closed over it leaves no picture
// of itself, also when work follows before the event loop runs again.
void repaintNow(QWidget& window);

// Shows, for the span of a scope, that the program is busy with work the
// user waits for (a large picture decoded and painted): the window is
// repainted at once (`repaintNow`) and the wait cursor shows until the scope
// ends.
class BusyWork {
public:
    explicit BusyWork(QWidget& window);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;
};

}  // namespace ferlo
