// The fuselage in the VTop view: its plan outline and the mirror of a pair,
// colours and erasing, the front section line's hit test, hover and drags,
// printout and DXF output.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuselage/mesh_sections.h"
#include "support/drawn_fuselage.h"
#include "support/dxf_capture.h"
#include "support/view_testing.h"

namespace ferlo {
namespace {

using Segment = RecordingCanvas::Segment;
using testing::colorsOf;
using testing::DxfCapture;
using testing::expectSegments;
using testing::RecordedView;

// Every test draws at zoom 2 with the model origin at (400, 30) the default
// fuselage, by default with `shift` 30 (a pair). Its outline, from the right
// end of the front section down the right side and back up the left side, is
// then on the screen R1 (480, 30), R2 (560, 430), R3 (470, 1630), L3 (450,
// 1630), L2 (360, 430), L1 (440, 30); the front section line runs from x 440
// to 480 at y 30. The mirror lies about the column x 400.
constexpr ViewTransform kView{2, 400, 30};

// From the default sections: shift 30 at zoom 2 puts the centre at 400 + 60 = 460. Half-width 10
// becomes 20 pixels, so section 1 spans 440..480 at y 30. Section 2 (half 50, pos 200) reaches 560
// at y 430, and section 3 (half 5, pos 800) 470 at y 1630.
const std::vector<Point2D> kOutline{{480, 30}, {560, 430}, {470, 1630}, {450, 1630}, {360, 430}, {440, 30}};

// A nonzero shift gives a pair drawn with its mirror; shift 0 gives one outline on the centre
// column.
MeshSections pairFuselage(double shift = 30) {
    MeshSections fuselage;
    fuselage.shift = shift;
    return fuselage;
}

// Each point moved by (dx, dy).
std::vector<Point2D> moved(std::vector<Point2D> points, double dx, double dy) {
    for (Point2D& p : points) p = {p.x + dx, p.y + dy};
    return points;
}

std::vector<Point2D> mirrored(std::vector<Point2D> points) {
    // Reflects about the origin's column: x becomes 800 - x, so 480 maps to 320.
    for (Point2D& p : points) p.x = 2 * kView.xoff - p.x;
    return points;
}

// The closed polygons through each point list, in `color`.
std::vector<Segment> closedSegments(std::initializer_list<std::vector<Point2D>> polygons, PaletteColor color) {
    std::vector<Segment> segments;
    for (const auto& points : polygons) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point2D& from = points[k];
            // The modulo joins the last point back to the first, closing each polygon.
            const Point2D& to = points[(k + 1) % points.size()];
            segments.push_back({from.x, from.y, to.x, to.y, color});
        }
    }
    return segments;
}

std::vector<Segment> joined(std::vector<Segment> first, const std::vector<Segment>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The view's points are computed before the first drawing.
struct VTopSteps {
    // computeVTopPoints stores the screen outline that drawVTop, testPositionVTop and the drag
    // read, so it runs before the first drawing.
    static void draw(MeshSections& f, const ViewContext& ctx) {
        f.computeVTopPoints(ctx.view);
        f.drawVTop(ctx, MeshSections::kVTopPlain);
    }
    static std::int32_t hit(MeshSections& f, const ViewState&, double x, double y) { return f.testPositionVTop(x, y); }
    static void startValues(MeshSections& f, const ViewState& view) { f.initMouseValVTop(view); }
    static void move(MeshSections& f, const ViewContext& ctx, double x, double y) { f.selectsVTop(ctx, x, y); }
};

// The pair drawn in the VTop view.
struct DrawnFuselage : testing::DrawnFuselage<VTopSteps> {
    explicit DrawnFuselage(const MeshSections& f = pairFuselage()) : testing::DrawnFuselage<VTopSteps>(f, kView) {}
    // Redraws in the given mode from the points already stored, without computing them again.
    void draw(std::int32_t which) { fuselage.drawVTop(screen.context(), which); }
};

// A pair gives 6 outline segments and 6 mirror segments. Shift 0 moves the single outline 2 * 30 =
// 60 pixels left onto the centre. Each mode colours all 12 segments alike, and mode 3 falls back
// to black.
TEST(FuselageVTop, OutlineAndTheMirrorOfAPairInTheColourOfWhich) {
    DrawnFuselage pair;
    pair.draw(MeshSections::kVTopPlain);
    expectSegments(pair.segments(), closedSegments({kOutline, mirrored(kOutline)}, kBlack), "a pair");

    DrawnFuselage single(pairFuselage(0));
    single.draw(MeshSections::kVTopPlain);
    expectSegments(single.segments(), closedSegments({moved(kOutline, -60, 0)}, kBlack), "one fuselage");

    const struct {
        std::int32_t which;
        PaletteColor color;
    } cases[] = {{MeshSections::kVTopHighlighted, kLightYellow},
                 {MeshSections::kVTopPlain, kBlack},
                 {MeshSections::kDrawInactive, kLightBlue},
                 {MeshSections::kVTopErase, kWhite},
                 {3, kBlack}};
    for (const auto& c : cases) {
        pair.screen.canvas.reset();
        pair.draw(c.which);
        EXPECT_EQ(colorsOf(pair.segments()), std::vector<PaletteColor>(12, c.color)) << c.which;
    }
}

// A hit needs the point strictly less than 3 pixels above or below the front line and strictly
// between its ends, 440 and 480. Anything else, the mirror's line included, returns 4, and testing
// leaves sel_sec alone. Width 0 shrinks the line to column 460, leaving no point between its ends.
TEST(FuselageVTop, OnlyTheFrontSectionLineAnswers) {
    const struct {
        double x, y;
        std::int32_t code;
        const char* what;
    } cases[] = {
        {460, 30, 0, "on the front section line"},
        {441, 32.9, 0, "2.9 pixels below it, near its left end"},
        {479, 27.1, 0, "2.9 pixels above it, near its right end"},
        {460, 33, 4, "exactly 3 pixels below it"},
        {460, 27, 4, "exactly 3 pixels above it"},
        {440, 30, 4, "at its left end"},
        {480, 30, 4, "at its right end"},
        {340, 30, 4, "on the mirror's front section line"},
        {520, 230, 4, "on the right side"},
        {460, 1630, 4, "on the rear section line"},
    };
    DrawnFuselage drawn;
    drawn.fuselage.sel_sec = 2;
    for (const auto& c : cases) EXPECT_EQ(drawn.fuselage.testPositionVTop(c.x, c.y), c.code) << c.what;
    EXPECT_EQ(drawn.fuselage.sel_sec, 2);

    MeshSections narrowFront = pairFuselage();
    narrowFront.widthSet(0);  // section 1 is selected
    DrawnFuselage narrow(narrowFront);
    EXPECT_EQ(narrow.fuselage.testPositionVTop(460, 30), 4);
}

// At zoom 2 a drag changes shift by dx / 2 and ignores dy. With Shift held, it instead changes
// pos_offset by dy / 2 and leaves shift. Sections never move: position 200 and width 100 stay.
TEST(FuselageVTop, DragsMoveTheWholeFuselage) {
    const struct {
        const char* what;
        bool shift;
        double dx, dy;
        double shiftAfter, posOffsetAfter;
    } cases[] = {
        {"10 pixels right at zoom 2: sideways by 5", false, 10, 20, 35, 0},
        {"with Shift, 20 pixels down: aft by 10", true, 10, 20, 30, 10},
        {"left and up", false, -90, -7, -15, 0},
        {"with Shift, up: forward", true, 3, -7, 30, -3.5},
    };
    for (const auto& c : cases) {
        DrawnFuselage drawn;
        ASSERT_EQ(drawn.press(460, 30, c.shift), MeshSections::kHitVTopFrontLine) << c.what;
        drawn.moveTo(460 + c.dx, 30 + c.dy);
        EXPECT_EQ(drawn.fuselage.shift, c.shiftAfter) << c.what;
        EXPECT_EQ(drawn.fuselage.pos_offset, c.posOffsetAfter) << c.what;
        drawn.fuselage.sel_sec = 2;  // the sections stay
        EXPECT_EQ(drawn.fuselage.posGet(), 200) << c.what;
        EXPECT_EQ(drawn.fuselage.widthGet(), 100) << c.what;
    }
}

// Each step erases the outline at its old points in white, then draws the new one in black. Shift
// 35 moves the outline 10 pixels right and the mirror 10 pixels left.
TEST(FuselageVTop, DragStepErasesWhatWasDrawnAndDrawsTheMovedOutline) {
    DrawnFuselage pair;
    ASSERT_EQ(pair.press(460, 30), MeshSections::kHitVTopFrontLine);
    pair.moveTo(470, 50);  // shift 35: the outline 10 pixels right, the mirror 10 left
    const std::vector<Point2D> after = moved(kOutline, 10, 0);
    expectSegments(pair.segments(),
                   joined(closedSegments({kOutline, mirrored(kOutline)}, kWhite),
                          closedSegments({after, mirrored(after)}, kBlack)),
                   "a pair moved sideways");
    EXPECT_EQ(pair.fuselage.testPositionVTop(485, 30), MeshSections::kHitVTopFrontLine);  // the new points are stored

    // A fuselage that becomes a pair: nothing was drawn as its mirror, so
    // nothing is erased there.
    DrawnFuselage single(pairFuselage(0));
    // The single outline sits 60 pixels left of kOutline. A 10-pixel drag gives shift 5 and a pair
    // 10 pixels either side of the centre.
    const std::vector<Point2D> centred = moved(kOutline, -60, 0);
    ASSERT_EQ(single.press(400, 30), MeshSections::kHitVTopFrontLine);
    single.moveTo(410, 30);
    const std::vector<Point2D> apart = moved(centred, 10, 0);
    expectSegments(single.segments(),
                   joined(closedSegments({centred}, kWhite), closedSegments({apart, mirrored(apart)}, kBlack)),
                   "one fuselage becomes a pair");

    // A pair brought to the centre: its mirror is erased too.
    DrawnFuselage centring;
    ASSERT_EQ(centring.press(460, 30), MeshSections::kHitVTopFrontLine);
    // A -60 pixel drag takes shift from 30 to 0, so both old outlines are erased and one centred
    // outline is drawn.
    centring.moveTo(400, 30);
    EXPECT_EQ(centring.fuselage.shift, 0);
    expectSegments(centring.segments(),
                   joined(closedSegments({kOutline, mirrored(kOutline)}, kWhite), closedSegments({centred}, kBlack)),
                   "a pair brought to the centre");
}

// With zoom 0 the drag neither moves nor draws. A paint code set by a grab in another view is
// ignored the same way.
TEST(FuselageVTop, DragWithoutZoomOrWithoutGrabChangesNothing) {
    DrawnFuselage frozen;
    ASSERT_EQ(frozen.press(460, 30), MeshSections::kHitVTopFrontLine);
    frozen.screen.view.zoom = 0;
    frozen.moveTo(470, 50);
    EXPECT_EQ(frozen.fuselage.shift, 30);
    EXPECT_TRUE(frozen.segments().empty());

    DrawnFuselage otherCode;
    otherCode.fuselage.paint = MeshSections::kHitSideTopPoint;  // grabbed in another view
    otherCode.moveTo(470, 50);
    EXPECT_EQ(otherCode.fuselage.shift, 30);
    EXPECT_TRUE(otherCode.segments().empty());
}

// Moving without a grab is a hover. Over the front line it records the hit in selected_part, sets
// selected and draws outline and mirror in light yellow. Elsewhere it resets to kIdlePaint and
// draws them in black.
TEST(FuselageVTop, HoverLightsTheWholeOutlineAndItsMirror) {
    DrawnFuselage drawn;
    drawn.moveTo(460, 31);
    EXPECT_EQ(drawn.fuselage.selected_part, MeshSections::kHitVTopFrontLine);
    EXPECT_TRUE(drawn.fuselage.selected);
    expectSegments(drawn.segments(), closedSegments({kOutline, mirrored(kOutline)}, kLightYellow), "over the front");

    drawn.screen.canvas.reset();
    drawn.moveTo(340, 30);
    EXPECT_EQ(drawn.fuselage.selected_part, MeshSections::kIdlePaint);
    EXPECT_FALSE(drawn.fuselage.selected);
    expectSegments(drawn.segments(), closedSegments({kOutline, mirrored(kOutline)}, kBlack), "away");
}

// computeVTopPoints with nb_cross 0 keeps the earlier points, as the hit after restoring 8 shows.
// With nb_cross 0 in use, drawing, hit testing, start values, dragging and hover all do nothing.
// printVTop and saveDXF_vtop still give 12 segments and 12 lines.
TEST(FuselageVTop, WithoutOutlinePointsOnlyPrintAndDxfWork) {
    DrawnFuselage drawn;
    drawn.fuselage.nb_cross = 0;
    drawn.fuselage.computeVTopPoints({1, 0, 0});
    drawn.fuselage.nb_cross = 8;
    EXPECT_EQ(drawn.fuselage.testPositionVTop(460, 30), 0);  // the points were kept
    drawn.fuselage.nb_cross = 0;
    drawn.draw(MeshSections::kVTopPlain);
    EXPECT_TRUE(drawn.segments().empty());
    EXPECT_EQ(drawn.fuselage.testPositionVTop(460, 30), 4);
    drawn.fuselage.paint = MeshSections::kHitVTopFrontLine;
    drawn.fuselage.initval = -1;
    drawn.fuselage.initMouseValVTop(drawn.screen.view);
    EXPECT_EQ(drawn.fuselage.initval, -1);
    drawn.moveTo(470, 50);
    EXPECT_EQ(drawn.fuselage.shift, 30);
    drawn.fuselage.paint = MeshSections::kIdlePaint;
    drawn.moveTo(460, 30);
    EXPECT_FALSE(drawn.fuselage.selected);
    EXPECT_TRUE(drawn.segments().empty());

    RecordingCanvas printer;
    drawn.fuselage.printVTop(printer, {1, 0, 0});
    EXPECT_EQ(printer.segments().size(), 12u);
    DxfCapture dxf;
    drawn.fuselage.saveDXF_vtop(dxf.file, 1);
    EXPECT_EQ(testing::readDxfLines(dxf.text()).size(), 12u);
}

// At zoom 1 with origin (100, 10), shift 30 puts the centre at 130. Section 1 spans 120..140,
// section 2 reaches 180 at y 210, and section 3 135 at y 810; the mirror's centre is 70. Printing
// must not replace the stored screen points, so the hit at 460 still answers.
TEST(FuselageVTop, PrintoutFromTheFrontSectionLineLeavesTheScreenOutline) {
    DrawnFuselage drawn;
    RecordingCanvas printer;
    drawn.fuselage.printVTop(printer, {1, 100, 10});
    // From the left end of section 1 across the front, down the right side
    // and back up the left; then the mirror, the same outline at lateral -30.
    const std::vector<Point2D> outline{{120, 10}, {140, 10}, {180, 210}, {135, 810}, {125, 810}, {80, 210}};
    const std::vector<Point2D> mirror{{60, 10}, {80, 10}, {120, 210}, {75, 810}, {65, 810}, {20, 210}};
    expectSegments(printer.segments(), closedSegments({outline, mirror}, kBlack), "printout");
    EXPECT_EQ(drawn.fuselage.testPositionVTop(460, 30), MeshSections::kHitVTopFrontLine);
}

// DXF uses model units: x is the lateral offset plus shift, and y is the negated position, so
// section 2 gives (50, -200). Each polyline repeats its first point, 7 points for 6 corners, and
// is named after the number passed. Shift 2.5 writes the outline at +2.5, then the mirror at -2.5.
TEST(FuselageVTop, DxfOfTheDefaultFuselageAndOfAPair) {
    DxfCapture single;
    MeshSections().saveDXF_vtop(single.file, 1);
    EXPECT_EQ(single.text(), testing::dxfPolylineEntities("Fuselage_1", {{"-10 ", " 0 "},
                                                                         {" 10 ", " 0 "},
                                                                         {" 50 ", "-200 "},
                                                                         {" 5 ", "-800 "},
                                                                         {"-5 ", "-800 "},
                                                                         {"-50 ", "-200 "},
                                                                         {"-10 ", " 0 "}}));

    DxfCapture pair;
    pairFuselage(2.5).saveDXF_vtop(pair.file, 3);
    const std::string expected = testing::dxfPolylineEntities("Fuselage_3", {{"-7.5 ", " 0 "},
                                                                             {" 12.5 ", " 0 "},
                                                                             {" 52.5 ", "-200 "},
                                                                             {" 7.5 ", "-800 "},
                                                                             {"-2.5 ", "-800 "},
                                                                             {"-47.5 ", "-200 "},
                                                                             {"-7.5 ", " 0 "}}) +
                                 testing::dxfPolylineEntities("Fuselage_3", {{"-12.5 ", " 0 "},
                                                                             {" 7.5 ", " 0 "},
                                                                             {" 47.5 ", "-200 "},
                                                                             {" 2.5 ", "-800 "},
                                                                             {"-7.5 ", "-800 "},
                                                                             {"-52.5 ", "-200 "},
                                                                             {"-12.5 ", " 0 "}});
    EXPECT_EQ(pair.text(), expected);
}

}  // namespace
}  // namespace ferlo
