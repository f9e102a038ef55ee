#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/commands/preferences.h"
#include "editor/window/main_window.h"
#include "support/modal_dialog.h"

namespace ferlo::testing {

// A click on an option button's circle.
inline void choose(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Types `text` into the emptied scale box.
inline void typeScale(Preferences& prefs, const QString& text) {
    prefs.ScaleText->clear();
    QTest::keyClicks(prefs.ScaleText, text);
}

// Runs the toolbar's Prefs command; `inWindow` acts on the modal window
// and closes it.
template <typename Action>
void runPrefs(MainWindow& main, Action inWindow) {
    runModal<Preferences>([&main] { main.Bar_ButtonClick("Prefs"); },
                          [&main, &inWindow](Preferences& prefs) {
                              EXPECT_EQ(&prefs, &main.prefs());
                              inWindow(prefs);
                          });
}

}  // namespace ferlo::testing
