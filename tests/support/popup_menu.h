#pragma once

#include <vector>

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ferlo::testing {

// A popup menu opened by a right click, as the user meets it.
struct PopupMenu {
    QWidget& owner;  // the widget the right click goes to
    QMenu& menu;

    // Right-clicks the owner at `at`; true once the menu shows.
    bool open(QPoint at) {
        QTest::mouseClick(&owner, Qt::RightButton, {}, at);
        return QTest::qWaitFor([&] { return menu.isVisible(); }, 2000);
    }
    // Opens the menu at `at` and gives the enabled state of each of `items`
    // as shown; the menu is closed again.
    std::vector<bool> enabledAt(QPoint at, const std::vector<QAction*>& items) {
        std::vector<bool> enabled;
        if (!open(at)) return enabled;
        for (const QAction* item : items) enabled.push_back(item->isEnabled());
        menu.close();
        return enabled;
    }
    // Opens the menu at `at` and clicks `item` in it; false when the menu
    // did not show or the item was greyed (the menu is then closed).
    bool choose(QPoint at, QAction* item) {
        if (!open(at)) return false;
        const bool enabled = item->isEnabled();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        if (menu.isVisible()) menu.close();
        return enabled;
    }
    // Opens the menu at `at` and makes `item` its active one with Down, as
    // the user does before Return. The keys go to the owner's window and
    // from there to the open menu. False when the item could not be reached
    // (the menu is then closed).
    bool reachByKeys(QPoint at, QAction* item) {
        if (!open(at)) return false;
        QWindow* window = owner.window()->windowHandle();
        for (qsizetype i = 0; i < menu.actions().size() && menu.activeAction() != item; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        if (menu.activeAction() == item) return true;
        menu.close();
        return false;
    }
    // Return on the open menu's active item, to the owner's window as the
    // window system sends it: the press to the menu, the release, once the
    // menu has closed, to the window's focus. False when the menu stayed open.
    bool pressReturn() {
        QWindow* window = owner.window()->windowHandle();
        QTest::keyPress(window, Qt::Key_Return);
        const bool closed = !menu.isVisible();
        QTest::keyRelease(window, Qt::Key_Return);
        return closed;
    }
    // Opens the menu at `at` and chooses `item` with the keyboard: Down until
    // it is the active item, then Return.
    bool chooseByKeys(QPoint at, QAction* item) { return reachByKeys(at, item) && pressReturn(); }
};

}  // namespace ferlo::testing
