#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/commands/preferences.h"
#include "editor/window/main_window.h"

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

// Runs the toolbar's Prefs command; `inWindow` acts on the modal window.
template <typename Action>
void runPrefs(MainWindow& main, Action inWindow) {
    QTimer::singleShot(0, &main, [&main, inWindow] {
        Preferences& prefs = main.prefs();
        if (!prefs.isVisible()) ADD_FAILURE() << "the preferences window is not shown";
        inWindow(prefs);
    });
    main.Bar_ButtonClick("Prefs");
}

}  // namespace ferlo::testing
