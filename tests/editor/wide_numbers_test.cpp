// How a parameter box shows a number wider than itself.

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/drawing/drawing_area.h"
#include "support/editor_window.h"
#include "support/panel_typing.h"
#include "support/snapshot.h"

namespace ferlo {
namespace {

// A box without the focus shows a number wider than itself from its start,
// its leading digits: once the user has left it, and when the tab is filled
// from the part. While the user types, the box follows the cursor.
TEST(ParameterBoxes, ANumberWiderThanItsBoxShowsItsStart) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    ASSERT_TRUE(editor.activate());
    main.setTab(ParameterTab::Wing);
    auto* chord = main.findChild<QLineEdit*>("LengthBText");
    ASSERT_NE(chord, nullptr);
    const QString wide = QStringLiteral("1400000000");
    ASSERT_GT(chord->fontMetrics().horizontalAdvance(wide), chord->contentsRect().width());

    testing::typeOver(chord, wide);
    EXPECT_EQ(chord->cursorPosition(), wide.size());
    main.controls().DrawArea->setFocus();
    ASSERT_FALSE(chord->hasFocus());
    EXPECT_EQ(main.plane().mainWing.wing(1).length1, 1400000000);
    EXPECT_TRUE(chord->text().startsWith("14")) << chord->text().toStdString();
    EXPECT_EQ(chord->cursorPosition(), 0);
    testing::saveOutputPng(chord->grab().toImage(), "wide_number_left");

    main.plane().mainWing.wing(1).length1 = 2500000000;
    main.follow(Effects::RefillWingTab);
    EXPECT_TRUE(chord->text().startsWith("25")) << chord->text().toStdString();
    EXPECT_EQ(chord->cursorPosition(), 0);
    testing::saveOutputPng(chord->grab().toImage(), "wide_number_filled");
}

}  // namespace
}  // namespace ferlo
