#pragma once

#include <QString>

class QWidget;

namespace ferlo {

class UserDialogs;

// Shows `text` as a warning once the mouse button pressed on `pressed` is
// released. A modal message box opened during the press would take the
// release from the control that had the press: a push button would stay
// down, the drawing area would never see its mouse-up. Nothing is shown
// when `pressed` goes first.
void warnAfterRelease(QWidget& pressed, UserDialogs& dialogs, const QString& text);

}  // namespace ferlo
