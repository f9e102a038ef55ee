// What a parameter box shows when its text sets nothing, on every kind of
// tab, and that the text it shows never rounds its part.

#include <cmath>
#include <functional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QTest>

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "editor/drawing/drawing_area.h"
#include "editor/panels/length_text.h"
#include "support/drawing_area_editor.h"
#include "support/editor_window.h"
#include "support/panel_typing.h"
#include "support/pointer_events.h"
#include "support/snapshot.h"

namespace ferlo {
namespace {

// The pixels of the box's frame that are clearly red.
int redPixels(QLineEdit* box) {
    const QImage image = box->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    }
    return red;
}

// Each keystroke sets what the text so far starts with; a text that sets
// nothing (beyond 1e12, not finite, no number, a count out of its range)
// leaves the part as it was before the text was typed, and the box says so
// with a red frame and a tooltip giving the reason. A text of which only
// the leading number is read sets that number and gets the same frame, its
// tooltip naming the value read. Enter, or leaving the box, shows again
// what the part holds, unmarked; a text applied whole stays as typed.
TEST(ParameterBoxes, ATextThatSetsNothingIsShownAsNotApplied) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    ASSERT_TRUE(editor.activate());
    Plane& plane = main.plane();
    struct Case {
        ParameterTab tab;
        const char* box;
        const char* typed;
        std::function<double()> field;
        double held;         // what the part holds after the typing
        const char* reason;  // in the tooltip; empty when the text was applied whole
        bool enter;          // Enter ends the typing; else the box loses the focus
        QString shown;       // what the box shows then
    };
    const double rootChord = plane.mainWing.wing(1).length1;
    const double stabPos = plane.stab.pos1;
    const double points = plane.fuselages.current().nb_cross;
    const Case cases[] = {
        {ParameterTab::Wing, "LengthBText", "1.5e12", [&] { return plane.mainWing.wing(1).length1; }, rootChord, "1e12",
         true, Formatter(rootChord, plane.units)},
        {ParameterTab::Wing, "LengthBText", "1e400", [&] { return plane.mainWing.wing(1).length1; }, rootChord, "1e12",
         false, Formatter(rootChord, plane.units)},
        {ParameterTab::Stab, "PosBStabText", "abc", [&] { return plane.stab.pos1; }, stabPos,
         "does not start with a number", true, Formatter(stabPos, plane.units)},
        {ParameterTab::Fuselage, "NbCrossFuselageText", "150",
         [&] { return double(plane.fuselages.current().nb_cross); }, points, "0 to 100", false,
         QString::number(points)},
        {ParameterTab::Electronics, "PosServoText", "12abc", [&] { return plane.equipment.current().pos; }, 12,
         "Applied as 12: only the number at the start is read, \"abc\" is left out.", true, "12"},
        {ParameterTab::Electronics, "WidthServoText", "1,5", [&] { return plane.equipment.current().width; }, 1,
         "Applied as 1: only the number at the start is read, \",5\" is left out. The decimal separator is a point.",
         false, "1"},
        {ParameterTab::Wing, "ThicknessBText", "1e12", [&] { return plane.mainWing.wing(1).thickness1; }, 1e12, "",
         true, "1e12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        main.setTab(c.tab);
        auto* box = main.findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        testing::typeOver(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field(), c.held);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        const std::string tip = box->toolTip().toStdString();
        if (*c.reason != '\0') {
            EXPECT_NE(tip.find(c.reason), std::string::npos) << tip;
            EXPECT_GT(redPixels(box), 2 * box->height()) << "no red frame";
        } else {
            EXPECT_EQ(tip, "");
            EXPECT_EQ(redPixels(box), 0);
        }
        if (c.enter) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            main.controls().DrawArea->setFocus();
            EXPECT_FALSE(box->hasFocus());
        }
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(c.field(), c.held);
        EXPECT_EQ(box->toolTip(), "");
        EXPECT_EQ(redPixels(box), 0);
    }

    // A keystroke that makes the text set something again takes the mark away.
    main.setTab(ParameterTab::Wing);
    auto* chord = main.findChild<QLineEdit*>("LengthBText");
    testing::typeOver(chord, "2e13");
    EXPECT_FALSE(chord->toolTip().isEmpty());
    testing::saveOutputPng(main.controls().Parameters->grab().toImage(), "parameter_box_not_applied");
    QTest::keyClick(chord, Qt::Key_Backspace);
    EXPECT_EQ(plane.mainWing.wing(1).length1, 20);
    EXPECT_EQ(chord->toolTip(), "");
    EXPECT_EQ(chord->text(), "2e1");
}

// While a text is refused, the part, and so the drawing area, is as it was
// before the text was typed, however much of the text's start was a number
// that a keystroke before had set.
TEST(ParameterBoxes, ARefusedTextLeavesThePartAndTheDrawingAsBefore) {
    testing::DrawingAreaEditor e;
    ASSERT_TRUE(e.ready);
    Plane& plane = e.plane;
    struct Case {
        ViewKind view;
        ParameterTab tab;
        const char* box;
        const char* typed;  // its start sets other values first
        std::function<double()> field;
    };
    const Case cases[] = {
        {ViewKind::VTop, ParameterTab::Wing, "LengthBText", "1e400", [&] { return plane.mainWing.wing(1).length1; }},
        {ViewKind::VTop, ParameterTab::Wing, "LengthEText", "99999999999999",
         [&] { return plane.mainWing.wing(1).length2; }},
        {ViewKind::Front, ParameterTab::Fuselage, "NbCrossFuselageText", "300",
         [&] { return double(plane.fuselages.current().nb_cross); }},
        {ViewKind::Side, ParameterTab::Fin, "SpanRudderText", "-5e12", [&] { return plane.fin.span; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        e.show(c.view, c.tab);
        auto* box = e.main.findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        const double before = c.field();
        const QString shown = box->text();
        const QImage drawn = e.area.canvas().image().copy();
        testing::typeOver(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field(), before);
        EXPECT_FALSE(box->toolTip().isEmpty());
        EXPECT_TRUE(e.area.canvas().image() == drawn) << "the drawing does not show the part as before";
        EXPECT_TRUE(e.area.canvas().image() == e.fullRedraw());
        testing::saveOutputPng(e.main.grab().toImage(), std::string("refused_text_") + c.box);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(c.field(), before);
        EXPECT_EQ(box->text(), shown);
    }
}

// The text a length box shows is rounded down to whole millimetres; it
// never rounds the part. A text typed and applied whole stays as typed
// after Enter, a second Enter and leaving the box, and the part keeps the
// very value typed. A box the user has not edited since it was filled, as
// a drag fills it, commits nothing on Enter.
TEST(ParameterBoxes, TheTextShownNeverRoundsThePart) {
    testing::DrawingAreaEditor e;
    ASSERT_TRUE(e.ready);
    ASSERT_TRUE(e.window.activate());
    e.show(ViewKind::VTop);
    SymWingSections& panel = e.plane.mainWing.wing(1);
    auto* chord = e.main.findChild<QLineEdit*>("LengthBText");
    ASSERT_NE(chord, nullptr);
    const auto enterAgain = [](QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Return);
    };
    for (const char* typed : {"12.5", "-0.00004", "5e-324"}) {
        SCOPED_TRACE(typed);
        const double value = parseNumber(typed).value();
        testing::typeOver(chord, QString::fromLatin1(typed));
        QTest::keyClick(chord, Qt::Key_Return);
        EXPECT_EQ(panel.length1, value);
        EXPECT_EQ(chord->text().toStdString(), typed);
        QTest::keyClick(chord, Qt::Key_Return);
        e.area.setFocus();
        EXPECT_EQ(chord->text().toStdString(), typed);
        enterAgain(chord);
        EXPECT_EQ(panel.length1, value);
        EXPECT_EQ(chord->text().toStdString(), typed);
    }

    // The tip dragged aft to a position the box shows rounded down.
    const QPoint tip =
        testing::screenAt(e.view, panel.shift + panel.span, panel.pos1 + panel.pos2 + panel.length2 / 2, true);
    e.hover(tip);
    ASSERT_TRUE(panel.selected);
    e.drag(tip, {0, 15});
    const double dragged = panel.pos2;
    ASSERT_NE(dragged, std::floor(dragged));
    auto* tipPos = e.main.findChild<QLineEdit*>("PosEText");
    ASSERT_EQ(tipPos->text().toStdString(), Formatter(dragged, e.plane.units).toStdString());
    e.main.state().savedProject = true;
    enterAgain(tipPos);
    EXPECT_EQ(panel.pos2, dragged);
    EXPECT_EQ(tipPos->text().toStdString(), Formatter(dragged, e.plane.units).toStdString());
    EXPECT_TRUE(e.main.state().savedProject);
    testing::saveOutputPng(e.main.controls().Parameters->grab().toImage(), "parameter_box_after_a_drag_and_enter");
}

}  // namespace
}  // namespace ferlo
