// The editor's window moved between screens of two scales: ctest runs these
// tests alone on a display of their own, a screen at scale 1 beside one at
// scale 2 (tests/two_scales_display.sh).
#include <string>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/drawing/canvas_widget.h"
#include "editor/drawing/tracing_pictures.h"
#include "fuselage/mesh_sections.h"
#include "support/drawing_area_editor.h"
#include "support/screen_grab.h"
#include "support/snapshot.h"

namespace ferlo {
namespace {

QScreen* screenOfScale(double scale) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == scale) return screen;
    }
    return nullptr;
}

bool showsItsCanvas(CanvasWidget& widget) {
    return testing::screenOf(widget) == widget.canvas().image().convertToFormat(QImage::Format_RGB32);
}

// The window moved to a screen of another scale, at the same size: the
// drawing area, its tracing picture and the section box are drawn again at
// once at the new scale, as a full redraw draws them, and the screen shows
// them. No pointer crosses them meanwhile.
TEST(TwoScalesOnScreen, TheViewsAreDrawnAgainAtOnceOnAScreenOfAnotherScale) {
    QScreen* const single = screenOfScale(1);
    QScreen* const twice = screenOfScale(2);
    ASSERT_TRUE(single != nullptr && twice != nullptr) << "a display with screens at scales 1 and 2 is needed";
    testing::DrawingAreaEditor e;
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string file = (e.window.config.path() / "plan.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    e.window.dialogs.files = {QString::fromStdString(file)};
    e.main.pictures().loadBitmap();
    e.plane.fuselages.current().sel_sec = 2;
    e.show(ViewKind::VTop, ParameterTab::Fuselage);
    e.main.follow(Effects::FitSectionBox | Effects::DrawSectionBox);
    CanvasWidget& box = *e.main.controls().DrawSectionArea;
    const auto sectionAlone = [&] {
        QImageCanvas expected(box.width(), box.height(), box.canvas().scale());
        e.plane.fuselages.current().drawSection(expected);
        return expected.image();
    };
    // The pointer rests at the far corner of the scale-1 screen, off the
    // drawing area and the section box on either screen (in the window's
    // corner while the window is on that screen).
    QCursor::setPos(single, single->geometry().bottomRight());

    for (QScreen* screen : {twice, single}) {
        const double scale = screen->devicePixelRatio();
        SCOPED_TRACE(scale);
        e.main.move(screen->geometry().topLeft());
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.area.devicePixelRatioF() == scale; }, 5000));
        // The canvas asked for before the window's paint is made anew at
        // the new scale, white: the paint draws it again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.area.canvas().image() == e.fullRedraw(); }, 5000));
        EXPECT_EQ(e.area.canvas().scale(), scale);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.canvas().image() == sectionAlone(); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsItsCanvas(e.area); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsItsCanvas(box); }, 5000));
        const std::string name = "two_scales_" + std::to_string(static_cast<int>(scale));
        testing::saveOutputPng(testing::screenOf(e.area), name + "_drawing_area");
        testing::saveOutputPng(testing::screenOf(box), name + "_section_box");
    }
}

}  // namespace
}  // namespace ferlo
