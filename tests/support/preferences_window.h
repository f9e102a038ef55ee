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

// Runs the toolbar's Prefs command, sets the window as `inWindow` does and
// clicks Close. A window that stays open (the change refused) is handed to
// `stayedOpen`, then cancelled. True when the window stayed open.
template <typename Action, typename StayedOpen>
bool applyPrefs(MainWindow& main, Action inWindow, StayedOpen stayedOpen) {
    bool stayed = false;
    runPrefs(main, [&](Preferences& prefs) {
        inWindow(prefs);
        QTest::mouseClick(prefs.CloseCommand, Qt::LeftButton);
        stayed = prefs.isVisible();
        if (!stayed) return;
        stayedOpen(prefs);
        QTest::mouseClick(prefs.CancelCommand, Qt::LeftButton);
    });
    return stayed;
}

template <typename Action>
bool applyPrefs(MainWindow& main, Action inWindow) {
    return applyPrefs(main, inWindow, [](Preferences&) {});
}

}  // namespace ferlo::testing
