#pragma once

#include <string>

#include <QMessageBox>
#include <QString>

#include "editor/commands/qt_user_dialogs.h"
#include "support/modal_dialog.h"
#include "support/snapshot.h"

namespace ferlo::testing {

// Shows `text` in the program's real warning box and saves the box as
// <build>/output/<name>.png, for a reviewer to read the message as the user
// meets it.
inline void saveWarningPng(const QString& text, const std::string& name) {
    QtUserDialogs dialogs;
    runModal<QMessageBox>([&] { dialogs.warning(text); },
                          [&](QMessageBox& box) {
                              saveOutputPng(box.grab().toImage(), name);
                              box.accept();
                          });
}

}  // namespace ferlo::testing
