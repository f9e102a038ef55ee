#pragma once

class QWidget;

namespace ferlo {

// Shows, for the span of a scope, that the program is busy with work the
// user waits for (a large picture decoded): the window is repainted at once,
// so that a dialog just closed leaves no picture of itself over it, and the
// wait cursor shows until the scope ends.
class BusyWork {
public:
    explicit BusyWork(QWidget& window);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;
};

}  // namespace ferlo
