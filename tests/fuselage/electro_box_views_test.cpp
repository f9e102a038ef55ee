// The equipment box in the Side and HTop views: its rectangle, hit tests,
// hover and drag steps, and DXF output.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuselage/electro_box.h"
#include "support/dxf_capture.h"
#include "support/view_testing.h"

namespace ferlo {
namespace {

using testing::colorsOf;
using testing::DxfCapture;
using testing::polylinePoints;
using testing::RecordedView;

// The operations of a box in one view.
struct BoxView {
    // Label streamed after a failed expectation, so a failure shows which view's table was in use.
    const char* name;
    // Draws the box with a mode such as kDrawPlain or kDrawHighlighted. Each call first erases the
    // rectangle drawn last, then draws the new one.
    void (ElectroBox::*draw)(const ViewContext&, std::int32_t);
    // Takes a point in screen pixels and answers with the hit code. The tables below expect 0
    // where the handle edge is hit and 1 anywhere else.
    std::int32_t (ElectroBox::*testPosition)(double, double) const;
    // Takes the start value (initval) for a drag from the view state. The tests show it does
    // nothing unless paint marks the handle as grabbed.
    void (ElectroBox::*initMouseVal)(const ViewState&);
    // Mouse-move step. A grabbed box is dragged, counting from the mouse-down point. An idle box
    // is redrawn as a hover highlight or in black.
    void (ElectroBox::*selects)(const ViewContext&, double, double);
    // Writes the box's outline to the DXF file. The int16 argument is the list number used in the
    // layer name.
    void (ElectroBox::*saveDXF)(DxfFile&, std::int16_t) const;
};

// Binds the Side view's members, so one test body can run against either view.
const BoxView kSide{"Side",
                    &ElectroBox::drawSide,
                    &ElectroBox::testPositionSide,
                    &ElectroBox::initMouseValSide,
                    &ElectroBox::selectsSide,
                    &ElectroBox::saveDXF_side};
// The same operations for the HTop view, where the second screen axis is the lateral shift rather
// than the elevation.
const BoxView kHTop{"HTop",
                    &ElectroBox::drawHTop,
                    &ElectroBox::testPositionHTop,
                    &ElectroBox::initMouseValHTop,
                    &ElectroBox::selectsHTop,
                    &ElectroBox::saveDXF_htop};

// Every test draws at zoom 2 with the model origin at (10, 300). The default
// box then stands from x 410 to 470; in the Side view from y 200 (bottom,
// the handle) up to y 150; in the HTop view from y 275 down to y 305 (the
// handle).
constexpr double kZoom = 2;
// Screen x is kXoff plus kZoom times the model x. The default pos 200 and length 30 give 10 +
// 2·200 = 410 and 10 + 2·230 = 470.
constexpr double kXoff = 10;
// Screen y is kYoff minus kZoom times the model coordinate. In Side, elevation 50 gives 300 − 100
// = 200 and the top at 75 gives 150. In HTop, shift 5 ± half the width 7.5 gives 275 and 305.
constexpr double kYoff = 300;

// A box drawn once in a view on a recording canvas, whose recording then
// starts empty; mouse gestures on it as the editor makes them.
struct DrawnBox {
    // Refers to one of the namespace-level tables kSide or kHTop, which outlive every DrawnBox.
    const BoxView& ops;
    // Holds its own copy of the box passed in, so a case can change it without touching the
    // caller's box.
    ElectroBox box;
    // Declared after ops and box, so all three are set up before the constructor body draws.
    RecordedView screen{kZoom, kXoff, kYoff};

    // Draws once so the box has a remembered rectangle. An undrawn box cannot be hit, as a later
    // test shows.
    explicit DrawnBox(const BoxView& view, const ElectroBox& b = ElectroBox()) : ops(view), box(b) {
        draw(ElectroBox::kDrawPlain);
        // Clearing the recording here keeps that first erase-and-draw out of the segment lists the
        // tests compare.
        screen.canvas.reset();
    }
    // Draws with the context built from the current view state, including any zoom a test changed
    // after the press.
    void draw(std::int32_t which) { (box.*ops.draw)(screen.context(), which); }
    // Answers against the rectangle the box drew last, not against its model values.
    std::int32_t hitAt(double x, double y) const { return (box.*ops.testPosition)(x, y); }
    // Mouse-down: the point, the hit code into `paint`, the start value.
    std::int32_t press(std::int16_t x, std::int16_t y, bool shift = false) {
        // The shift key picks the drag direction. With it, the drag goes up and down (elevation in
        // Side, lateral shift in HTop). Without it, the drag goes along x (pos).
        screen.view.shiftkey = shift;
        // Records the mouse-down point. initMouseVal and every later moveTo measure the pointer's
        // displacement from it.
        screen.pressAt(x, y);
        // The hit code goes into paint before initMouseVal runs, because both it and selects
        // branch on paint.
        box.paint = hitAt(x, y);
        (box.*ops.initMouseVal)(screen.view);
        return box.paint;
    }
    // Each call is one mouse-move event, given in screen pixels.
    void moveTo(double x, double y) { (box.*ops.selects)(screen.context(), x, y); }
};

TEST(ElectroBoxViews, RectangleCornersInEachViewAndOrientation) {
    struct Case {
        const BoxView& view;
        std::int32_t orientation;
        std::vector<Point2D> corners;  // P1 to P4, then P1 again
    };
    // Orientation 1 swaps width and height on screen. The Side rectangle becomes 2·15 = 30 pixels
    // high (200 to 170). The HTop rectangle becomes 2·25 = 50 across (265 to 315).
    const Case cases[] = {
        {kSide, 0, {{410, 200}, {470, 200}, {470, 150}, {410, 150}, {410, 200}}},
        {kSide, 1, {{410, 200}, {470, 200}, {470, 170}, {410, 170}, {410, 200}}},  // 15 high
        {kHTop, 0, {{410, 275}, {470, 275}, {470, 305}, {410, 305}, {410, 275}}},  // 15 across
        {kHTop, 1, {{410, 265}, {470, 265}, {470, 315}, {410, 315}, {410, 265}}},  // 25 across
    };
    for (const Case& c : cases) {
        // A fresh box and canvas per case, so the rectangle erased first is the never-drawn one at
        // the origin.
        ElectroBox b;
        b.orientation = c.orientation;
        RecordedView screen(kZoom, kXoff, kYoff);
        (b.*c.view.draw)(screen.context(), ElectroBox::kDrawPlain);
        const auto& s = screen.canvas.segments();
        // One draw call yields eight segments: four to erase the old rectangle and four to draw
        // the new one.
        ASSERT_EQ(s.size(), 8u) << c.view.name;
        // The rectangle drawn last (none yet: all points (0, 0)) erased in
        // white, then the new one in black.
        EXPECT_EQ(colorsOf(s),
                  (std::vector<PaletteColor>{kWhite, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack}))
            << c.view.name;
        // The drawn outline starts at the front corner on the handle edge and closes back on it.
        EXPECT_EQ(polylinePoints({s.begin() + 4, s.end()}), c.corners) << c.view.name << " " << c.orientation;
        // The erased outline is five points, all (0, 0), since nothing had been drawn before.
        EXPECT_EQ(polylinePoints({s.begin(), s.begin() + 4}), std::vector<Point2D>(5)) << c.view.name;
    }
}

TEST(ElectroBoxViews, OnlyTheHandleEdgeAnswersTheHitTest) {
    struct Case {
        const BoxView& view;
        double x, y;
        std::int32_t code;
        const char* what;
    };
    // A hit needs x strictly between the two ends and y within less than 3 pixels of the handle
    // edge, on either side. Side: 202 and 197.1 are 2 and 2.9 away from 200 and hit; 203 is 3 away
    // and misses. HTop: the handle is the edge at 305, so 275 misses.
    const Case cases[] = {
        {kSide, 440, 200, 0, "on the bottom edge"},
        {kSide, 440, 202, 0, "2 pixels below it"},
        {kSide, 440, 197.1, 0, "2.9 pixels above it"},
        {kSide, 440, 203, 1, "3 pixels below it"},
        {kSide, 410, 200, 1, "on the front corner: x must lie strictly inside"},
        {kSide, 470, 200, 1, "on the rear corner"},
        {kSide, 469.9, 201, 0, "just inside the rear corner"},
        {kSide, 440, 150, 1, "on the top edge"},
        {kSide, 440, 175, 1, "inside the rectangle"},
        {kSide, 410, 175, 1, "on the front edge"},
        {kHTop, 440, 305, 0, "on the lower edge on the screen"},
        {kHTop, 440, 307.9, 0, "2.9 pixels below it"},
        {kHTop, 440, 308, 1, "3 pixels below it"},
        {kHTop, 440, 275, 1, "on the upper edge"},
        {kHTop, 400, 305, 1, "ahead of the box"},
    };
    for (const Case& c : cases) {
        // A new drawn box per case, since the hit test reads the rectangle left by the last draw.
        const DrawnBox drawn(c.view);
        EXPECT_EQ(drawn.hitAt(c.x, c.y), c.code) << c.view.name << ": " << c.what;
    }
}

TEST(ElectroBoxViews, ABoxNotYetDrawnInAViewCannotBeHitThere) {
    for (const BoxView* view : {&kSide, &kHTop}) {
        ElectroBox b;
        // Before any draw the remembered corners are all (0, 0). Both ends of x are then 0, and no
        // x can lie strictly between them, so even the origin misses.
        for (const Point2D p : {Point2D{0, 0}, Point2D{0, 1}, Point2D{-1, 0}, Point2D{440, 200}}) {
            EXPECT_EQ((b.*view->testPosition)(p.x, p.y), ElectroBox::kHitNothing) << view->name;
        }
    }
}

TEST(ElectroBoxViews, DragsMoveTheBoxAlongOrWithShiftUpAndDown) {
    struct Case {
        const BoxView& view;
        std::int16_t x, y;
        bool shift;
        double dx, dy;  // pointer displacement in pixels
        // Expected model values after the drag. shift_ carries an underscore only to differ from
        // the shift key flag above.
        double pos, elevation, shift_;
    };
    // At zoom 2, pixels halve into model units, and screen y grows downward. Side, no shift: dx 20
    // moves pos by 10 (200 to 210). Side, shift: dy −10 raises elevation by 5 (to 55), and dy 30
    // lowers it by 15 (to 35). HTop, shift: dy −10 raises shift by 5 (to 10). HTop, no shift: dx
    // −30 moves pos by −15 (to 185).
    const Case cases[] = {
        {kSide, 440, 200, false, 20, -10, 210, 50, 5},  // along x only
        {kSide, 440, 200, true, 20, -10, 200, 55, 5},   // up only
        {kSide, 440, 200, true, -4, 30, 200, 35, 5},    // down
        {kHTop, 440, 305, true, 0, -10, 200, 50, 10},   // to the larger lateral coordinate
        {kHTop, 440, 305, false, -30, 8, 185, 50, 5},   // forward
    };
    for (const Case& c : cases) {
        DrawnBox drawn(c.view);
        // The drag only moves a box whose handle was hit at mouse-down.
        ASSERT_EQ(drawn.press(c.x, c.y, c.shift), ElectroBox::kHitHandle) << c.view.name;
        drawn.moveTo(c.x + c.dx / 2, c.y + c.dy / 2);  // each move counts from the mouse-down point
        // If moves added up from the previous step, the half move and then the full move would
        // give 1.5 times the displacement. The expected values equal one full displacement from
        // initval.
        drawn.moveTo(c.x + c.dx, c.y + c.dy);
        EXPECT_EQ(drawn.box.pos, c.pos) << c.view.name;
        EXPECT_EQ(drawn.box.elevation, c.elevation) << c.view.name;
        EXPECT_EQ(drawn.box.shift, c.shift_) << c.view.name;
        // A box being dragged is redrawn highlighted and keeps the selected flag.
        EXPECT_TRUE(drawn.box.selected) << c.view.name;
        // Dragging changes position values only, never the size.
        EXPECT_EQ(drawn.box.length, 30);
    }
}

TEST(ElectroBoxViews, ADragStepErasesTheOldRectangleAndDrawsTheNewOneHighlighted) {
    DrawnBox drawn(kSide);
    drawn.press(440, 200);
    // 20 pixels at zoom 2 is 10 units, so pos goes to 210 and the new front corner to 10 + 2·210 =
    // 430.
    drawn.moveTo(460, 200);  // 10 units aft
    const auto& s = drawn.screen.canvas.segments();
    ASSERT_EQ(s.size(), 8u);
    const PaletteColor lit = drawn.screen.colors.colorSelected;
    EXPECT_EQ(colorsOf(s), (std::vector<PaletteColor>{kWhite, kWhite, kWhite, kWhite, lit, lit, lit, lit}));
    EXPECT_EQ(polylinePoints({s.begin(), s.begin() + 4}).front(), (Point2D{410, 200}));
    EXPECT_EQ(polylinePoints({s.begin() + 4, s.end()}).front(), (Point2D{430, 200}));
    // The hit test follows the rectangle drawn last.
    EXPECT_EQ(drawn.hitAt(485, 200), ElectroBox::kHitHandle);
    // x 420 was inside the old span but lies ahead of the new one.
    EXPECT_EQ(drawn.hitAt(420, 200), ElectroBox::kHitNothing);
}

TEST(ElectroBoxViews, OnlyAGrabbedBoxTakesAStartValueOrFollowsTheMouse) {
    for (const BoxView* view : {&kSide, &kHTop}) {
        DrawnBox drawn(*view);
        drawn.box.initval = 77;
        // (100, 100) is far from the rectangle, so paint gets the miss code and initMouseVal must
        // leave initval alone.
        EXPECT_EQ(drawn.press(100, 100), ElectroBox::kHitNothing);
        EXPECT_EQ(drawn.box.initval, 77) << view->name;

        // A paint value other than grabbed or idle neither moves nor draws.
        drawn.box.paint = 2;
        // (440, 200) is on the handle, so only the paint value keeps this from acting as a drag or
        // a hover.
        drawn.moveTo(440, 200);
        EXPECT_EQ(drawn.box.pos, 200) << view->name;
        // The constructor cleared the recording and a press draws nothing, so an empty list means
        // selects drew nothing.
        EXPECT_TRUE(drawn.screen.canvas.segments().empty()) << view->name;
    }
}

TEST(ElectroBoxViews, HoverHighlightsTheBoxWhoseHandleIsUnderThePointer) {
    const PaletteColor lit = ViewColors{}.colorSelected;
    struct Case {
        const BoxView& view;
        double x, y;
        bool selected;
    };
    const Case cases[] = {
        {kSide, 440, 201, true}, {kSide, 440, 150, false}, {kHTop, 440, 304, true}, {kHTop, 440, 200, false}};
    for (const Case& c : cases) {
        DrawnBox drawn(c.view);
        // Starting from the opposite flag proves that hover both sets and clears selected.
        drawn.box.selected = !c.selected;
        drawn.moveTo(c.x, c.y);
        // Hover always erases and redraws. Only the colour of the new outline depends on the hit.
        const PaletteColor color = c.selected ? lit : kBlack;
        EXPECT_EQ(colorsOf(drawn.screen.canvas.segments()),
                  (std::vector<PaletteColor>{kWhite, kWhite, kWhite, kWhite, color, color, color, color}))
            << c.view.name << " " << c.y;
        EXPECT_EQ(drawn.box.selected, c.selected) << c.view.name << " " << c.y;
        // Hover never moves the box.
        EXPECT_EQ(drawn.box.pos, 200);
    }
}

TEST(ElectroBoxViews, DrawingSetsButNeverClearsTheHighlightFlag) {
    DrawnBox drawn(kHTop);
    // kDrawHighlighted sets selected as a side effect of drawing.
    drawn.draw(ElectroBox::kDrawHighlighted);
    EXPECT_TRUE(drawn.box.selected);
    // A plain redraw leaves the flag set. Only hover or the list's clearing query turns it off.
    drawn.draw(ElectroBox::kDrawPlain);
    EXPECT_TRUE(drawn.box.selected);
}

TEST(ElectroBoxViews, DragsWithoutAUsableZoomOrBeyondTheDoublesChangeNothing) {
    // The displacement is divided by zoom. Zero and NaN give a non-finite or undefined quotient.
    // The subnormal 1e-320 turns 29970 pixels into an overflow to infinity. Each must leave pos at
    // 200.
    for (double zoom : {0.0, std::numeric_limits<double>::quiet_NaN(), 1e-320}) {
        DrawnBox drawn(kSide);
        drawn.press(440, 200);
        // The zoom changes after the press, so the start value was taken while the zoom was still
        // usable.
        drawn.screen.view.zoom = zoom;
        drawn.moveTo(30000, -30000);
        EXPECT_EQ(drawn.box.pos, 200) << zoom;
    }
    DrawnBox drawn(kSide);
    drawn.box.pos = std::numeric_limits<double>::max();
    drawn.box.initval = std::numeric_limits<double>::max();
    // paint is set directly, with no hit test, so the drag runs even though the rectangle is
    // elsewhere.
    drawn.box.paint = ElectroBox::kHitHandle;
    drawn.screen.pressAt(0, 0);
    drawn.moveTo(30000, 0);  // max + 15000 stays max; the outline on the screen is not finite
    EXPECT_EQ(drawn.box.pos, std::numeric_limits<double>::max());
    // Nothing is drawn, not even the erase of the old outline, when the new one cannot be placed
    // on the screen.
    EXPECT_TRUE(drawn.screen.canvas.segments().empty());
}

// DXF coordinates are model units, not pixels. Side: x from pos to pos + length, y from elevation
// to elevation + height (50 to 75). HTop: y is shift ± half the width, 5 ± 7.5. Layers are named
// by kind and list number.
TEST(ElectroBoxViews, DxfOfOneBoxInEachView) {
    ElectroBox servo;
    DxfCapture side;
    servo.saveDXF_side(side.file, 1);
    EXPECT_EQ(side.text(),
              testing::dxfPolylineEntities(
                  "Servo_1",
                  {{" 200 ", " 50 "}, {" 230 ", " 50 "}, {" 230 ", " 75 "}, {" 200 ", " 75 "}, {" 200 ", " 50 "}}));
    // The pen is left at the first corner of the outline written.
    EXPECT_EQ(side.pen, (Point3D{200, 50, 0}));

    ElectroBox receiver;
    // Only the kind changes here, so the layer name changes while the default size stays.
    receiver.box = BoxKind::Receiver;
    DxfCapture htop;
    receiver.saveDXF_htop(htop.file, 3);
    EXPECT_EQ(
        htop.text(),
        testing::dxfPolylineEntities(
            "Receiver_3",
            {{" 200 ", " 12.5 "}, {" 230 ", " 12.5 "}, {" 230 ", "-2.5 "}, {" 200 ", "-2.5 "}, {" 200 ", " 12.5 "}}));

    // A turned accumulator: 15 high in the Side view, 25 across in HTop.
    ElectroBox accu;
    accu.box = BoxKind::Accumulator;
    accu.orientation = 1;
    DxfCapture turned;
    accu.saveDXF_side(turned.file, 2);
    accu.saveDXF_htop(turned.file, 2);
    const std::vector<testing::DxfLine> lines = testing::readDxfLines(turned.text());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].layer, "Accumulator_2");
    // The turned box is 15 high in Side, so its top lies at 50 + 15 = 65.
    EXPECT_EQ(lines[1].y2, 65);
    // Across in HTop the turned box is 25, so its edges lie at 5 + 12.5 = 17.5 and 5 − 12.5 =
    // −7.5.
    EXPECT_EQ(lines[4].y1, 17.5);
    EXPECT_EQ(lines[5].y2, -7.5);
}

TEST(ElectroBoxViews, ABoxOfAnotherKindIsOnALayerNamedByItsNumberAlone) {
    // Values outside the three named kinds, on both sides of them.
    for (std::int32_t kind : {3, -1}) {
        ElectroBox b;
        b.box = static_cast<BoxKind>(kind);
        DxfCapture dxf;
        b.saveDXF_side(dxf.file, 4);
        const auto lines = testing::readDxfLines(dxf.text());
        ASSERT_EQ(lines.size(), 4u);
        // With no kind name, the layer is the list number passed in, here 4.
        for (const auto& line : lines) EXPECT_EQ(line.layer, "4") << kind;
    }
}

TEST(ElectroBoxViews, TheDxfOutputLeavesTheScreenRectangle) {
    DrawnBox drawn(kSide);
    DxfCapture dxf;
    // Writing the DXF must not touch the remembered screen rectangle.
    drawn.box.saveDXF_side(dxf.file, 1);
    EXPECT_EQ(drawn.hitAt(440, 200), ElectroBox::kHitHandle);
    drawn.draw(ElectroBox::kDrawPlain);  // erases what was on the screen
    const auto& s = drawn.screen.canvas.segments();
    ASSERT_EQ(s.size(), 8u);
    // The next draw erases the rectangle from before the DXF output, still at 410.
    EXPECT_EQ(polylinePoints({s.begin(), s.begin() + 4}).front(), (Point2D{410, 200}));
}

}  // namespace
}  // namespace ferlo
