// The drawing area on a scaled screen: ctest runs these tests again with Qt
// scaling the program by 1.25, 1.5 and 2 (QT_SCALE_FACTOR), as a user's
// display setting does, each time alone on the display, as they read it. Lines are one device pixel wide and even at
// every scale; the mouse keeps the widget's own pixels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "base/palette.h"
#include "editor/drawing/drawing_area.h"
#include "raster/qt_palette.h"
#include "support/drawing_area_editor.h"
#include "support/snapshot.h"

namespace ferlo {
namespace {

// The lit pixels of `colour` in each column (`rows` false) or each row
// (true) of `image` from `first` to `last`.
std::vector<int> litCounts(const QImage& image, PaletteColor colour, bool rows, int first, int last) {
    const QRgb rgb = qtRgb(colour);
    std::vector<int> counts;
    for (int at = first; at <= last; ++at) {
        int lit = 0;
        const int length = rows ? image.width() : image.height();
        for (int along = 0; along < length; ++along) {
            lit += (rows ? image.pixel(along, at) : image.pixel(at, along)) == rgb;
        }
        counts.push_back(lit);
    }
    return counts;
}

// Lines across the drawing area, each in a colour of its own, at whole and
// fractional places and at several slopes: on the screen each lights one
// device pixel in each column it spans (a flat line) or each row (a steep
// one), and the screen shows the canvas pixel for pixel.
TEST(DevicePixelsOnScreen, LinesAreOneDevicePixelWide) {
    DrawingArea area;
    area.resize(400, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const double scale = area.devicePixelRatioF();
    const QSize devicePixels(static_cast<int>(std::ceil(400 * scale)), static_cast<int>(std::ceil(300 * scale)));
    QImageCanvas& canvas = area.canvas();
    EXPECT_EQ(canvas.width(), 400);
    EXPECT_EQ(canvas.image().size(), devicePixels);
    struct Line {
        double x1, y1, x2, y2;
        PaletteColor colour;
        bool steep;
    };
    // Apart, so that none crosses another.
    const std::vector<Line> lines{
        {20, 10, 380, 10, 1, false},   {20, 21.5, 380, 21.5, 2, false}, {20, 33.3, 380, 40, 3, false},
        {20, 50, 380, 158, 4, false},  {30, 170, 30, 290, 5, true},     {41.5, 170, 41.5, 290, 6, true},
        {60, 170, 180, 290, 12, true}, {200, 170, 230, 290, 10, true},
    };
    for (const Line& l : lines) canvas.line(l.x1, l.y1, l.x2, l.y2, l.colour);
    canvas.flush();
    // The screen once it shows the last line drawn.
    const auto showsLastLine = [&](QImage& screen) {
        screen = area.screen()->grabWindow(area.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const std::vector<int> rows = litCounts(screen, lines.back().colour, true, 0, screen.height() - 1);
        return std::ranges::any_of(rows, [](int lit) { return lit > 0; });
    };
    QImage shown;
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsLastLine(shown); }, 5000));
    testing::saveOutputPng(shown, "device_pixels_lines_" + testing::scalePercent(scale));
    EXPECT_EQ(shown.size(), devicePixels);
    EXPECT_EQ(shown, canvas.image().convertToFormat(QImage::Format_RGB32));

    for (const Line& l : lines) {
        SCOPED_TRACE(l.colour);
        // Away from the ends, where a line may stop in the middle of a pixel.
        const double from = (l.steep ? std::min(l.y1, l.y2) : std::min(l.x1, l.x2)) * scale + 2;
        const double to = (l.steep ? std::max(l.y1, l.y2) : std::max(l.x1, l.x2)) * scale - 2;
        const std::vector<int> counts =
            litCounts(shown, l.colour, l.steep, static_cast<int>(from), static_cast<int>(to));
        EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), static_cast<long>(counts.size()));
    }
}

// The pixels of `image` lit (not white) that lie in a square of 2 x 2 pixels
// of one colour, a share of all lit pixels: lines one pixel wide form such a
// square only where two meet or run side by side.
double shareInSquares(const QImage& image) {
    const QRgb white = QColor(Qt::white).rgb();
    long lit = 0;
    long inSquares = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == white) continue;
            ++lit;
            inSquares += image.pixel(x + 1, y) == p && image.pixel(x, y + 1) == p && image.pixel(x + 1, y + 1) == p;
        }
    }
    return lit == 0 ? 1 : static_cast<double>(inSquares) / lit;
}

// Each view of the default aircraft in the editor: the drawing area shows its
// canvas at the screen's device pixels, its lines as thin as at scale 1, and
// a hover finds the part under the pointer in the widget's own pixels, as a
// full redraw hovered there paints it.
TEST(DevicePixelsOnScreen, TheViewsAreDrawnInDevicePixels) {
    testing::DrawingAreaEditor e;
    const double scale = e.area.devicePixelRatioF();
    for (const ViewKind kind : {ViewKind::VTop, ViewKind::Front, ViewKind::Side, ViewKind::HTop}) {
        e.show(kind);
        const QImage shown = e.area.canvas().image().convertToFormat(QImage::Format_RGB32);
        const std::string name =
            "device_pixels_view_" + std::to_string(static_cast<int>(kind)) + "_" + testing::scalePercent(scale);
        EXPECT_EQ(shown.size(), QSize(static_cast<int>(std::ceil(e.area.width() * scale)),
                                      static_cast<int>(std::ceil(e.area.height() * scale))));
        const QImage grabbed = e.area.grab().toImage().convertToFormat(QImage::Format_RGB32);
        testing::saveOutputPng(grabbed, name);
        EXPECT_EQ(grabbed, shown);
        EXPECT_LT(shareInSquares(grabbed), 0.05) << name;
        const QPoint middle = e.area.rect().center();
        e.hover(middle);
        EXPECT_EQ(e.area.canvas().image(), e.fullRedraw(middle)) << name;
    }
}

}  // namespace
}  // namespace ferlo
