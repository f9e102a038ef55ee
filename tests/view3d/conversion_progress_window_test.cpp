#include "view3d/conversion_progress_window.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "support/screen_grab.h"
#include "support/wait_cursor.h"

namespace ferlo {
namespace {

TEST(ConversionProgressWindow, AppearsOnlyForLongConversionsAndHidesAtTheEnd) {
    ConversionProgressWindow slow(std::chrono::milliseconds(0));
    slow.begin();
    EXPECT_FALSE(slow.isVisible());
    slow.setValue(40);
    EXPECT_TRUE(slow.isVisible());
    EXPECT_EQ(slow.value(), 40);
    slow.end();
    EXPECT_FALSE(slow.isVisible());
    // Outside a conversion the window stays hidden.
    slow.setValue(50);
    EXPECT_FALSE(slow.isVisible());

    ConversionProgressWindow quick(std::chrono::hours(1));
    quick.begin();
    for (int percent = 0; percent < 100; percent += 10) quick.setValue(percent);
    EXPECT_FALSE(quick.isVisible());
    EXPECT_EQ(quick.value(), 90);
    quick.end();
    EXPECT_FALSE(quick.isVisible());
}

// Every conversion shows the wait cursor, however quick (the window hidden),
// and takes it away at its end.
TEST(ConversionProgressWindow, ShowsTheWaitCursorDuringAConversion) {
    ASSERT_FALSE(testing::waitCursorShows());
    ConversionProgressWindow quick(std::chrono::hours(1));
    for (int conversion = 0; conversion < 2; ++conversion) {
        quick.begin();
        quick.setValue(50);
        EXPECT_TRUE(testing::waitCursorShows());
        quick.end();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    quick.end();  // an end without a conversion takes no one else's cursor
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    quick.end();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::restoreOverrideCursor();
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// A conversion reports every row of its image; the window repaints once a
// value, not once a row.
TEST(ConversionProgressWindow, RepaintsOnceAValue) {
    ConversionProgressWindow window(std::chrono::milliseconds(0));
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.begin();
    window.setValue(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::sync();  // the window system's exposures are painted before the count starts
    const int shown = counter.paints;
    for (int row = 0; row < 4096; ++row) window.setValue(row * 100 / 4096);
    // The bar repaints itself with each new value too.
    EXPECT_LE(counter.paints - shown, 2 * 99);
    EXPECT_GE(counter.paints - shown, 99);
    window.end();
}

// A conversion runs with no event loop turning (inside the 3D view's paint):
// the window is on the screen over the middle of the widget it works for,
// with its bar from its first value on, and follows each new value.
TEST(ConversionProgressWindowOnScreen, ShowsItsBarWithoutTheEventLoop) {
    QWidget owner;
    owner.setGeometry(100, 80, 640, 480);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    auto* window = new ConversionProgressWindow(std::chrono::milliseconds(0), &owner);
    window->begin();
    window->setValue(0);
    EXPECT_LE((window->geometry().center() - owner.geometry().center()).manhattanLength(), 2);
    for (int percent : {40, 80}) {
        window->setValue(percent);
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(testing::screenOf(*window), drawn) << percent << " %";
    }
    window->end();
}

}  // namespace
}  // namespace ferlo
