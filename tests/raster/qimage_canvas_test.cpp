#include "raster/qimage_canvas.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <QPainter>

#include <gtest/gtest.h>

#include "base/palette.h"
#include "raster/pixel_lines.h"
#include "raster/tile_grid.h"

namespace ferlo {
namespace {

const QRgb kWhiteRgb = QColor(Qt::white).rgb();

TEST(QImageCanvas, DrawsInPaletteColoursAndErasesInWhite) {
    QImageCanvas canvas(40, 30);
    EXPECT_EQ(canvas.width(), 40);
    EXPECT_EQ(canvas.image().pixel(10, 10), kWhiteRgb);
    canvas.setCurrentPoint(0, 10);
    canvas.lineTo(39, 10, kLightYellow);
    EXPECT_EQ(canvas.image().pixel(20, 10), QColor(255, 255, 0).rgb());
    canvas.line(0, 10, 39, 10, kWhite);
    EXPECT_EQ(canvas.image().pixel(20, 10), kWhiteRgb);
}

// Within one flush a segment erased after it was drawn is gone; erasing
// gives back the picture under the drawing, and keeps what crosses it.
TEST(QImageCanvas, ErasingGivesBackThePictureUnderTheDrawing) {
    QImageCanvas canvas(60, 40);
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    canvas.clear();
    canvas.paintPicture(picture, QRectF(0, 0, 60, 40));
    canvas.line(0, 20, 59, 20, kBlack);  // a part that stays
    canvas.line(30, 0, 30, 39, kBlack);
    canvas.flush();
    canvas.line(30, 0, 30, 39, kWhite);  // erased...
    canvas.line(30, 0, 30, 39, kBlack);  // ...and drawn again,
    canvas.line(10, 0, 10, 39, kBlack);  // while this one is drawn...
    canvas.line(10, 0, 10, 39, kWhite);  // ...and erased in the same flush
    const QImage& image = canvas.image();
    EXPECT_EQ(image.pixel(30, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 5), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0));
    canvas.line(30, 0, 30, 39, kWhite);
    EXPECT_EQ(canvas.image().pixel(30, 5), qRgb(200, 0, 0));
    EXPECT_EQ(canvas.image().pixel(30, 20), qRgb(0, 0, 0));  // the line across stays
}

// A picture fills its place, given in the canvas's units, in the image's
// pixels at every scale: at 200 % a place of 40 x 24 units covers 80 x 48
// pixels. The picture is two pixels side by side, red and green, so that
// each half of the place shows its own.
TEST(QImageCanvas, APictureFillsItsPlaceAtEveryScale) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 160, 0));
    const QRectF place(10, 8, 40, 24);
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        QImageCanvas canvas(60, 40, scale);
        canvas.paintPicture(picture, place);
        const QImage& image = canvas.image();
        const QRectF pixels(place.topLeft() * scale, place.size() * scale);
        // Pixels within one of the place's edges, or of the line between
        // the halves, may go either way.
        const QRectF inside = pixels.adjusted(1, 1, -1, -1);
        const QRectF outside = pixels.adjusted(-1, -1, 1, 1);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                const double fromMiddle = centre.x() - pixels.center().x();
                QRgb expected;
                if (!outside.contains(centre)) {
                    expected = kWhiteRgb;
                } else if (inside.contains(centre) && std::abs(fromMiddle) > 1) {
                    expected = fromMiddle < 0 ? qRgb(200, 0, 0) : qRgb(0, 160, 0);
                } else {
                    continue;
                }
                if (image.pixel(x, y) != expected && wrong++ == 0) ADD_FAILURE() << "first wrong at " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A canvas that notes what each flush says it changed.
class WatchedCanvas : public QImageCanvas {
public:
    using QImageCanvas::QImageCanvas;
    QRegion changedArea;

protected:
    void changed(const QRegion& area) override { changedArea |= area; }
};

struct Part {
    std::vector<std::pair<QLineF, PaletteColor>> lines;
};

void drawPart(Canvas& canvas, const Part& part) {
    const PartDrawing drawing(canvas, &part);
    for (const auto& [line, color] : part.lines) {
        canvas.line(line.x1(), line.y1(), line.x2(), line.y2(), kWhite);  // the previous drawing erased
        canvas.line(line.x1(), line.y1(), line.x2(), line.y2(), color);
    }
}

// A part of `count` lines in `color` whose ends lie anywhere from -10 to
// `reach` in both directions: long lines across the canvas and past its sides.
Part linesAnywhere(std::mt19937& random, double reach, int count, PaletteColor color) {
    std::uniform_real_distribution<double> place(-10, reach);
    Part part;
    for (int k = 0; k < count; ++k)
        part.lines.push_back({QLineF(place(random), place(random), place(random), place(random)), color});
    return part;
}

// Each part's latest drawing, in the order the parts first drew, painted
// from scratch with one painter over what lies under the drawing.
QImage fromScratch(const std::vector<Part>& parts, QSize size, const QImage* picture) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (picture) QPainter(&image).drawImage(QRectF(QPointF(0, 0), QSizeF(size)), *picture);
    const TileGrid grid(size);
    PixelLines pen(image, grid);
    for (const Part& part : parts) {
        for (const auto& [line, color] : part.lines) pen.draw(line, color);
    }
    return image;
}

// The scene's thresholds a comparison with a full redraw runs with: as the
// program has them, and at their smallest, where a damaged tile is pruned
// once its entries have doubled and the scene compacts once more lines are
// hidden than shown or its entries are more than twice the fresh ones. At
// the smallest the comparison goes on for `kPastCompaction` steps after the
// scene's first compaction.
struct Tidying {
    const char* name;
    SceneThresholds thresholds;
    bool compacts;
};
const Tidying kTidyings[] = {{"thresholds as in the program", {}, false}, {"smallest thresholds", {0, 0, 0}, true}};
constexpr int kPastCompaction = 300;

// Counts the steps of a comparison: `least` of them, and while the scene
// must compact, as many more as make `kPastCompaction` after its first
// compaction (which has to come within the first `least`).
class ComparisonSteps {
public:
    ComparisonSteps(int least, const Tidying& tidying, const QImageCanvas& canvas)
        : least_(least), tidying_(tidying), canvas_(canvas) {}
    ComparisonSteps(const ComparisonSteps&) = delete;
    ComparisonSteps& operator=(const ComparisonSteps&) = delete;
    ~ComparisonSteps() {
        if (tidying_.compacts) {
            EXPECT_GE(pastCompaction_, kPastCompaction) << "steps after the first compaction";
        }
    }

    // Whether another step follows; `step()` is then its number.
    bool next() {
        if (step_ >= 0 && canvas_.scene().compactions() > 0) ++pastCompaction_;
        ++step_;
        if (step_ < least_) return true;
        return tidying_.compacts && pastCompaction_ > 0 && pastCompaction_ < kPastCompaction;
    }
    int step() const { return step_; }

private:
    int least_;
    const Tidying& tidying_;
    const QImageCanvas& canvas_;
    int step_ = -1;
    int pastCompaction_ = 0;
};

// Parts drawn in one order and then drawn again one by one, each time with
// some lines recoloured, moved, added (some of them lines of other parts)
// or dropped (now and then all but one), a flush now and then: the image is
// always the one the parts' latest drawings give when painted from scratch
// in the parts' order, and every pixel that changes lies in the area the
// flush reported. With each of the `kTidyings`.
TEST(QImageCanvas, APartDrawnAgainTakesItsPlaceInTheDrawingOrder) {
    const QSize size(120, 90);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x * 2, y * 2, 128));
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(-20, 140);
    std::uniform_int_distribution<int> pick(0, 99);
    const PaletteColor colors[] = {kBlack, kLightBlue, kLightYellow, 4};
    const auto randomLine = [&] {
        return std::pair{QLineF(place(random), place(random), place(random), place(random)), colors[pick(random) % 4]};
    };
    for (const Tidying& tidying : kTidyings) {
        for (const QImage* under : std::initializer_list<const QImage*>{nullptr, &picture}) {
            SCOPED_TRACE(tidying.name);
            std::vector<Part> parts(6);
            for (Part& part : parts) {
                for (int k = pick(random) % 8 + 1; k > 0; --k) part.lines.push_back(randomLine());
            }
            WatchedCanvas canvas(size.width(), size.height(), 1, tidying.thresholds);
            if (under) canvas.paintPicture(*under, QRectF(QPointF(0, 0), QSizeF(size)));
            for (const Part& part : parts) drawPart(canvas, part);
            ASSERT_EQ(canvas.image(), fromScratch(parts, size, under));
            for (ComparisonSteps steps(300, tidying, canvas); steps.next();) {
                const int step = steps.step();
                Part& part = parts[static_cast<std::size_t>(pick(random)) % parts.size()];
                for (auto& line : part.lines) {
                    const int change = pick(random);
                    if (change < 15) line.second = colors[pick(random) % 4];
                    if (change >= 90) line.first = randomLine().first;
                }
                if (pick(random) < 20) part.lines.push_back(randomLine());
                if (pick(random) < 10) {  // a line another part draws too, maybe the other way round
                    const Part& other = parts[static_cast<std::size_t>(pick(random)) % parts.size()];
                    QLineF copy = other.lines.front().first;
                    if (pick(random) < 50) copy = QLineF(copy.p2(), copy.p1());
                    part.lines.push_back({copy, colors[pick(random) % 4]});
                }
                if (pick(random) < 20 && part.lines.size() > 1) part.lines.pop_back();
                if (pick(random) < 3) part.lines.resize(1);  // most of its lines dropped at once
                drawPart(canvas, part);
                if (pick(random) < 30) continue;  // several drawings before a flush
                const QImage before = canvas.image().copy();
                canvas.changedArea = QRegion();
                canvas.flush();
                const QImage expected = fromScratch(parts, size, under);
                ASSERT_EQ(canvas.image(), expected) << "step " << step;
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        if (before.pixel(x, y) != expected.pixel(x, y)) {
                            ASSERT_TRUE(canvas.changedArea.contains(QPoint(x, y)))
                                << "step " << step << ": " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// One part of a stack moved flush after flush, as a drag moves it, by a few
// pixels or a jump (its short lines from one tile to another), over and
// under parts that cross it, over white or a picture; now and then
// something else changes between two steps: another part, a new part on
// top (which damages nothing), a loose line, a part above dropping all its
// lines but one or drawn anew, in the step's flush or in one of its own.
// After each step the image is the one painted from scratch. With each of
// the `kTidyings`.
TEST(QImageCanvas, APartMovedFlushAfterFlushShowsWhatAFullRedrawWould) {
    const QSize size(150, 100);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x, y * 2, 90));
    }
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(-10, 160);
    std::uniform_int_distribution<int> pick(0, 99);
    const PaletteColor colors[] = {kBlack, kLightBlue, kLightYellow, 4};
    std::uniform_real_distribution<double> near(-4, 4);
    const auto randomPart = [&] {
        Part part;
        for (int k = 0; k < 12; ++k) {
            const QPointF from(place(random), place(random));
            // Every third line short, often within one tile.
            const QPointF to =
                k % 3 == 2 ? from + QPointF(near(random), near(random)) : QPointF(place(random), place(random));
            part.lines.push_back({QLineF(from, to), colors[k % 4]});
        }
        return part;
    };
    for (const Tidying& tidying : kTidyings) {
        for (const QImage* under : std::initializer_list<const QImage*>{nullptr, &picture}) {
            SCOPED_TRACE(tidying.name);
            std::vector<Part> parts;
            parts.reserve(256);  // a part is known by its address
            for (int k = 0; k < 5; ++k) parts.push_back(randomPart());
            WatchedCanvas canvas(size.width(), size.height(), 1, tidying.thresholds);
            if (under) canvas.paintPicture(*under, QRectF(QPointF(0, 0), QSizeF(size)));
            for (const Part& part : parts) drawPart(canvas, part);
            canvas.flush();
            // The loose lines take their place in the order when the first is drawn.
            Part loose;
            std::size_t looseAt = 0;
            for (ComparisonSteps steps(200, tidying, canvas); steps.next();) {
                const int step = steps.step();
                switch (pick(random) % 10) {
                case 0:  // a part below or above changes
                    parts[pick(random) % 2 == 0 ? 1 : 3].lines.front().first.translate(2, 1);
                    drawPart(canvas, parts[1]);
                    drawPart(canvas, parts[3]);
                    break;
                case 1:  // a part joins on top, up to a dozen parts
                    if (parts.size() == 12) break;
                    parts.push_back(randomPart());
                    drawPart(canvas, parts.back());
                    break;
                case 2:  // a loose line drawn, or erased
                    if (looseAt == 0) looseAt = parts.size();
                    if (loose.lines.empty()) {
                        loose.lines.push_back(randomPart().lines.front());
                        const auto& [line, color] = loose.lines.front();
                        canvas.line(line.x1(), line.y1(), line.x2(), line.y2(), color);
                    } else {
                        const QLineF line = loose.lines.front().first;
                        canvas.line(line.x1(), line.y1(), line.x2(), line.y2(), kWhite);
                        loose.lines.clear();
                    }
                    break;
                case 3: {  // a part above the dragged one keeps only its first line, or takes a new drawing
                    Part& above = parts[3 + static_cast<std::size_t>(pick(random)) % (parts.size() - 3)];
                    if (above.lines.size() > 1) {
                        above.lines.resize(1);
                    } else {
                        above = randomPart();
                    }
                    drawPart(canvas, above);
                    break;
                }
                default: break;
                }
                if (pick(random) % 2 == 0) canvas.flush();  // the change apart from a step
                Part& dragged = parts[2];
                // Small steps, and now and then a jump to another tile.
                const int reach = step % 7 == 3 ? 20 : 3;
                const QPointF by(pick(random) % (2 * reach + 1) - reach, pick(random) % (2 * reach + 1) - reach);
                for (auto& line : dragged.lines) line.first.translate(by);
                if (step % 17 == 5) dragged.lines.pop_back();
                if (step % 17 == 9) dragged.lines.push_back(randomPart().lines.front());
                drawPart(canvas, dragged);
                canvas.flush();
                std::vector<Part> shown = parts;
                if (looseAt != 0) shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(looseAt), loose);
                ASSERT_EQ(canvas.image(), fromScratch(shown, size, under)) << "step " << step;
            }
        }
    }
}

// A part drawn again as it stands changes no pixel, and the canvas repaints
// nothing.
TEST(QImageCanvas, APartDrawnAgainUnchangedRepaintsNothing) {
    WatchedCanvas canvas(80, 60);
    const Part below{{{QLineF(0, 30, 79, 30), kLightBlue}}};
    const Part above{{{QLineF(40, 0, 40, 59), kBlack}, {QLineF(0, 0, 79, 59), kLightYellow}}};
    drawPart(canvas, below);
    drawPart(canvas, above);
    canvas.flush();
    canvas.changedArea = QRegion();
    drawPart(canvas, below);
    drawPart(canvas, above);
    canvas.flush();
    EXPECT_TRUE(canvas.changedArea.isEmpty())
        << canvas.changedArea.boundingRect().x() << "," << canvas.changedArea.boundingRect().y();
}

// A part drawn small: a polyline of many segments, most of them within one
// pixel, in two colours, moved by fractions of a pixel flush after flush
// over a part that crosses it. The image is always the one painted from
// scratch with every segment, though a segment within the pixel that the
// part's segment before it lit alone, in the same colour, is not kept. With
// each of the `kTidyings`.
TEST(QImageCanvas, SegmentsWithinThePixelTheSegmentBeforeLitChangeNothing) {
    const QSize size(60, 40);
    std::mt19937 random(13);
    std::uniform_real_distribution<double> tiny(-0.2, 0.2);
    std::uniform_real_distribution<double> by(-1.5, 1.5);
    std::vector<Part> parts(2);
    parts[0].lines = {{QLineF(0, 20, 59, 21), kLightBlue}, {QLineF(30, 0, 31, 39), kLightBlue}};
    QPointF at(30, 20);
    for (int k = 0; k < 200; ++k) {
        const QPointF next = at + (k % 25 == 24 ? QPointF(2.3, 1.1) : QPointF(tiny(random), tiny(random)));
        parts[1].lines.push_back({QLineF(at, next), k % 50 < 30 ? kBlack : kLightYellow});
        at = next;
    }
    for (const Tidying& tidying : kTidyings) {
        SCOPED_TRACE(tidying.name);
        QImageCanvas canvas(size.width(), size.height(), 1, tidying.thresholds);
        for (ComparisonSteps steps(60, tidying, canvas); steps.next();) {
            const QPointF move(by(random), by(random));
            for (auto& line : parts[1].lines) line.first.translate(move);
            for (const Part& part : parts) drawPart(canvas, part);
            canvas.flush();
            ASSERT_EQ(canvas.image(), fromScratch(parts, size, nullptr)) << "step " << steps.step();
        }
    }
}

// A part that lies within one pixel (a part drawn very small), drawn again
// as it stands, keeps its pixel: the first segment of a drawing is kept,
// whatever pixel the part's drawing before ended in. One segment, and a
// closed outline of three.
TEST(QImageCanvas, APartWithinOnePixelDrawnAgainKeepsItsPixel) {
    const QPointF a(20.1, 10.2), b(20.3, 10.1), c(19.8, 9.9);
    const Part cases[] = {
        {{{QLineF(a, b), kBlack}}},
        {{{QLineF(a, b), kBlack}, {QLineF(b, c), kBlack}, {QLineF(c, a), kBlack}}},
    };
    const Part across{{{QLineF(0, 20, 39, 20), kLightBlue}}};
    for (const Part& small : cases) {
        SCOPED_TRACE(small.lines.size());
        QImageCanvas canvas(40, 30);
        const QImage expected = fromScratch({across, small}, QSize(40, 30), nullptr);
        ASSERT_NE(expected.pixel(20, 10), kWhiteRgb);
        for (int drawing = 0; drawing < 3; ++drawing) {
            drawPart(canvas, across);
            drawPart(canvas, small);
            canvas.flush();
            ASSERT_EQ(canvas.image(), expected) << "drawing " << drawing;
        }
    }
}

// The layers a drag keeps hold what lay under the drawing then: after a
// clear, or a picture painted under the drawing, a part dragged in the same
// place of the drawing order (the one part of a view, say) shows what a
// full redraw shows, not pieces of the picture before.
TEST(QImageCanvas, ADragAfterAClearOrANewPictureShowsNothingOfThePictureBefore) {
    const QSize size(64, 48);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    QImage red(size, QImage::Format_RGB32);
    red.fill(qRgb(200, 0, 0));
    QImage green(size, QImage::Format_RGB32);
    green.fill(qRgb(0, 160, 0));
    struct Case {
        const char* name;
        const QImage* before;  // under the drawing during the first drag
        bool clears;           // between the drags
        const QImage* after;   // painted under the drawing between the drags: all it lies on then
    };
    const Case cases[] = {
        {"cleared", &red, true, nullptr},
        {"a picture painted", nullptr, false, &green},
        {"cleared and another picture painted", &red, true, &green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImageCanvas canvas(size.width(), size.height());
        if (c.before) canvas.paintPicture(*c.before, whole);
        Part dragged{{{QLineF(10, 10, 50, 30), kBlack}, {QLineF(12, 40, 52, 8), kLightBlue}}};
        const auto dragStep = [&] {
            for (auto& line : dragged.lines) line.first.translate(1, 1);
            drawPart(canvas, dragged);
            canvas.flush();
        };
        for (int step = 0; step < 3; ++step) dragStep();
        if (c.clears) canvas.clear();
        if (c.after) canvas.paintPicture(*c.after, whole);
        drawPart(canvas, dragged);
        for (int step = 0; step < 3; ++step) {
            dragStep();
            ASSERT_EQ(canvas.image(), fromScratch({dragged}, size, c.after)) << "step " << step;
        }
    }
}

// A white loose line erases the loose lines with its two ends, whichever
// way round each was drawn; a loose line with other ends stays.
TEST(QImageCanvas, AWhiteLooseLineErasesTheOneWithItsEndsEitherWayRound) {
    const QLineF line(5, 5, 30, 20);
    const QLineF reversed(line.p2(), line.p1());
    const std::pair<QLineF, QLineF> cases[] = {{line, line}, {line, reversed}, {reversed, line}};
    for (const auto& [drawn, erased] : cases) {
        QImageCanvas canvas(40, 30);
        canvas.line(drawn.x1(), drawn.y1(), drawn.x2(), drawn.y2(), kBlack);
        canvas.line(5, 25, 35, 25, kLightBlue);
        canvas.flush();
        canvas.line(erased.x1(), erased.y1(), erased.x2(), erased.y2(), kWhite);
        EXPECT_EQ(canvas.image(), fromScratch({Part{{{QLineF(5, 25, 35, 25), kLightBlue}}}}, QSize(40, 30), nullptr))
            << "drawn from " << drawn.x1() << "," << drawn.y1() << ", erased from " << erased.x1() << ","
            << erased.y1();
    }
}

// A part's segments within the pixel that the part's segment before them
// lit alone, in the same colour, are not kept; a segment in another colour,
// or in another pixel, is.
TEST(DrawingScene, KeepsNoSegmentWithinThePixelTheOneBeforeLitAlone) {
    DrawingScene scene(QSize(40, 30));
    const int part = 0;
    scene.beginPart(&part);
    scene.draw(QLineF(2, 2, 12, 2), kBlack);               // kept: longer
    scene.draw(QLineF(12, 2, 12.2, 2.1), kBlack);          // kept: the one before lit more
    scene.draw(QLineF(12.2, 2.1, 12.1, 2.3), kBlack);      // not kept
    scene.draw(QLineF(12.1, 2.3, 11.8, 2.2), kBlack);      // not kept
    scene.draw(QLineF(11.8, 2.2, 11.9, 2.0), kLightBlue);  // kept: another colour
    scene.draw(QLineF(11.9, 2.0, 12.3, 1.8), kBlack);      // kept: another colour before
    scene.draw(QLineF(12.3, 1.8, 12.7, 1.7), kBlack);      // kept: into the next pixel
    scene.draw(QLineF(12.7, 1.7, 13.2, 1.9), kBlack);      // kept: the one before lit two
    scene.draw(QLineF(13.2, 1.9, 13.4, 2.2), kBlack);      // not kept
    scene.draw(QLineF(20.1, 5, 20.2, 5.1), kBlack);        // kept: another pixel
    scene.endPart(nullptr);
    int kept = 0;
    scene.forEachLine([&](const DrawingScene::Line&) { ++kept; });
    EXPECT_EQ(kept, 7);
}

// `part`'s drawing of itself: `draw()` draws its lines on the scene.
template <typename Draw>
void drawAsPart(DrawingScene& scene, const void* part, Draw draw) {
    const void* before = scene.beginPart(part);
    draw();
    scene.endPart(before);
}

// Looks up the lines near the damaged tiles, as a canvas's repair of them
// does, and settles the scene.
void repairAndSettle(DrawingScene& scene) {
    scene.forEachLineNear(scene.damagedTiles(), DrawingScene::kAllPlaces, [](const DrawingScene::Line&) {});
    scene.settle();
}

// A short part dragged flush after flush over long lines that each cross
// many tiles (a fuselage's outline on a large drawing area), each step's
// damaged tiles repaired from the lines near them. The drawing enters no
// line in the tiles until the first repair asks for them; from then on the
// steps together index fewer tile entries than that first repair did,
// however many entries each line holds.
TEST(DrawingScene, AStepIndexesWhatItMovesNotTheWholeDrawing) {
    DrawingScene scene(QSize(640, 400));
    std::mt19937 random(3);
    std::uniform_real_distribution<double> across(0, 640);
    const int still = 0;
    drawAsPart(scene, &still, [&] {
        for (int k = 0; k < 300; ++k) scene.draw(QLineF(across(random), 0, across(random), 399), kBlack);
    });
    scene.settle();
    EXPECT_EQ(scene.entriesMade(), 0u);
    const int dragged = 0;
    const auto step = [&](int k) {
        const QPointF at(300 + k % 7, 200 - k % 5);
        drawAsPart(scene, &dragged, [&] {
            for (int n = 0; n < 10; ++n)
                scene.draw(QLineF(at + QPointF(n * 3, 0), at + QPointF(n * 3 + 2, 9)), kLightBlue);
        });
        repairAndSettle(scene);
    };
    step(0);
    step(1);
    const std::uint64_t firstRepair = scene.entriesMade();
    EXPECT_GT(firstRepair, 0u);
    for (int k = 2; k < 100; ++k) step(k);
    EXPECT_LT(scene.entriesMade() - firstRepair, firstRepair);
}

// Short lines dragged to and fro across a tile's edge, as the outline of a
// part drawn small is at each drag step, keep their entries in the tiles on
// both sides: once both places have been repaired, the steps enter no line
// in any tile again.
TEST(DrawingScene, LinesDraggedToAndFroAcrossATileEdgeEnterTheirTilesOnce) {
    DrawingScene scene(QSize(640, 400));
    const int dragged = 0;
    const auto step = [&](int k) {
        const QPointF at(36 - (k % 2) * 4, 100);  // the pixels near the lines start in tile column 2, then in 1
        drawAsPart(scene, &dragged, [&] {
            for (int n = 0; n < 10; ++n) scene.draw(QLineF(at + QPointF(0, n * 5), at + QPointF(2, n * 5 + 3)), kBlack);
        });
        repairAndSettle(scene);
    };
    for (int k = 0; k < 3; ++k) step(k);
    const std::uint64_t entered = scene.entriesMade();
    EXPECT_GT(entered, 0u);
    for (int k = 3; k < 50; ++k) step(k);
    EXPECT_EQ(scene.entriesMade(), entered);
}

// The lines a look-up by tile entries finds near `tile`, among all parts.
std::vector<QLineF> linesNear(DrawingScene& scene, int tile) {
    std::vector<QLineF> found;
    scene.forEachLineNear({tile}, DrawingScene::kAllPlaces,
                          [&](const DrawingScene::Line& l) { found.push_back(l.line); });
    return found;
}

// A short line moved into each tile of a square of four in turn, the last
// move into the one tile its moves so far have not entered (its earlier
// tiles hold entries of it, which it keeps), is found near each tile it
// lies in, among long lines elsewhere (so that the look-ups go by the tiles'
// entries).
TEST(DrawingScene, AShortLineMovedAroundATileCornerIsFoundWhereItLies) {
    DrawingScene scene(QSize(640, 400));
    const int still = 0, moved = 0;
    drawAsPart(scene, &still, [&] {
        for (int k = 0; k < 40; ++k) scene.draw(QLineF(400 + 5 * k, 0, 400 + 5 * k, 399), kLightBlue);
    });
    const TileGrid& grid = scene.grid();
    const QPoint tiles[] = {{2, 2}, {3, 2}, {2, 3}, {3, 3}};
    for (const QPoint& tile : tiles) {
        const QPointF corner(tile.x() * TileGrid::kTile, tile.y() * TileGrid::kTile);
        const QLineF line(corner + QPointF(6, 6), corner + QPointF(9, 9));  // well inside the tile
        drawAsPart(scene, &moved, [&] { scene.draw(line, kBlack); });
        repairAndSettle(scene);
        EXPECT_EQ(linesNear(scene, grid.tileAt(tile.x() * TileGrid::kTile, tile.y() * TileGrid::kTile)),
                  std::vector<QLineF>{line})
            << "tile " << tile.x() << "," << tile.y();
    }
}

// Look-ups by tile entries mark the lines they meet; a compaction (here, a
// part that drew many lines drawing one) starts the marks again, so that
// the same look-ups after it find the same lines: a line in each of a row
// of tiles, each looked up before and after.
TEST(DrawingScene, LookUpsAfterACompactionFindWhatTheyFoundBefore) {
    DrawingScene scene(QSize(640, 400));
    const int lines = 0, many = 0;
    drawAsPart(scene, &lines, [&] {
        for (int k = 0; k < 40; ++k) scene.draw(QLineF(8 + 16 * k, 0, 8 + 16 * k, 399), kLightBlue);
    });
    const auto drawMany = [&](int count) {
        drawAsPart(scene, &many, [&] {
            for (int k = 0; k < count; ++k) scene.draw(QLineF(5, 300 + 0.01 * k, 30, 310), kBlack);
        });
    };
    drawMany(2000);
    scene.settle();
    const TileGrid& grid = scene.grid();
    std::vector<std::vector<QLineF>> before;
    for (int column = 0; column < 40; ++column) before.push_back(linesNear(scene, grid.tileAt(16 * column, 100)));
    ASSERT_EQ(before[5], std::vector<QLineF>{QLineF(88, 0, 88, 399)});
    drawMany(1);
    scene.settle();
    ASSERT_EQ(scene.compactions(), 1u);
    for (int column = 0; column < 40; ++column)
        EXPECT_EQ(linesNear(scene, grid.tileAt(16 * column, 100)), before[static_cast<std::size_t>(column)])
            << "column " << column;
}

// A long drag of a part drawn small, a polyline of many segments mostly
// within one pixel, moved by fractions of a pixel among long lines, each
// step repaired from the lines near its damaged tiles: a step keeps more
// or fewer of the segments and hides the rest, and the lines moved leave
// stale tile entries. What the scene holds, its lines and tile entries,
// stops growing: at its peak the second half of the drag holds no more
// than a quarter more than the first did (holding all, it would hold
// nearly twice as much).
TEST(DrawingScene, WhatALongDragLeavesBehindIsDropped) {
    DrawingScene scene(QSize(320, 240));
    std::mt19937 random(23);
    std::uniform_real_distribution<double> across(0, 320);
    std::uniform_real_distribution<double> tiny(-0.3, 0.3);
    std::uniform_real_distribution<double> by(-0.7, 0.7);
    const int still = 0;
    drawAsPart(scene, &still, [&] {
        for (int k = 0; k < 60; ++k) scene.draw(QLineF(across(random), 0, across(random), 239), kLightBlue);
    });
    std::vector<QPointF> outline{QPointF(160, 120)};
    for (int k = 0; k < 400; ++k) outline.push_back(outline.back() + QPointF(tiny(random), tiny(random)));
    const int dragged = 0;
    QPointF at(0, 0);
    constexpr int kSteps = 4000;
    std::size_t peaks[2] = {0, 0};
    for (int step = 0; step < kSteps; ++step) {
        at = QPointF(std::clamp(at.x() + by(random), -60.0, 60.0), std::clamp(at.y() + by(random), -60.0, 60.0));
        drawAsPart(scene, &dragged, [&] {
            for (std::size_t k = 1; k < outline.size(); ++k)
                scene.draw(QLineF(outline[k - 1] + at, outline[k] + at), k % 100 < 70 ? kBlack : kLightYellow);
        });
        repairAndSettle(scene);
        std::size_t& peak = peaks[step < kSteps / 2 ? 0 : 1];
        peak = std::max(peak, scene.linesHeld() + scene.tileEntries());
    }
    EXPECT_LE(peaks[1], peaks[0] + peaks[0] / 4);
}

// A part that grows to many lines and shrinks again now and then, so that
// the scene drops its hidden lines and indexes the rest anew, while a short
// part is dragged among long lines flush after flush (repaired from the
// lines the tiles near it hold): after each step the image is the one
// painted from scratch. With each of the `kTidyings`.
TEST(QImageCanvas, DroppingHiddenLinesKeepsThePicture) {
    const QSize size(200, 120);
    std::mt19937 random(17);
    Part dragged;
    for (int k = 0; k < 6; ++k) dragged.lines.push_back({QLineF(90 + k, 50, 93 + k, 54), kBlack});
    std::vector<Part> parts = {linesAnywhere(random, 210, 300, kLightBlue),
                               linesAnywhere(random, 210, 1500, kLightYellow), dragged,
                               linesAnywhere(random, 210, 40, 4)};
    for (const Tidying& tidying : kTidyings) {
        SCOPED_TRACE(tidying.name);
        QImageCanvas canvas(size.width(), size.height(), 1, tidying.thresholds);
        for (ComparisonSteps steps(40, tidying, canvas); steps.next();) {
            const int step = steps.step();
            if (step % 8 == 0) parts[1] = linesAnywhere(random, 210, step % 16 == 0 ? 1500 : 20, kLightYellow);
            // Down and up again, forty steps each way.
            const int down = (step / 40) % 2 == 0 ? 1 : -1;
            for (auto& line : parts[2].lines) line.first.translate(step % 3 - 1, step % 2 * down);
            for (const Part& part : parts) drawPart(canvas, part);
            canvas.flush();
            ASSERT_EQ(canvas.image(), fromScratch(parts, size, nullptr)) << "step " << step;
        }
    }
}

// A short part dragged to and fro across tiles' edges among many long
// lines, while a short part beside it moves now and then, so that the tiles
// near the dragged part are repaired from the lines their entries name, the
// dragged part's among them; a part of long lines shrinks and grows again
// now and then, so that the scene hides lines and compacts. After each
// flush the image is the one painted from scratch. With each of the
// `kTidyings`.
TEST(QImageCanvas, ShortLinesAmongManyLongOnesShowWhatAFullRedrawWould) {
    const QSize size(320, 240);
    std::mt19937 random(29);
    std::uniform_real_distribution<double> near(-4, 4);
    std::uniform_int_distribution<int> stepBy(-3, 3);
    const auto shortLines = [&](QPointF around, int count, PaletteColor color) {
        Part part;
        for (int k = 0; k < count; ++k) {
            const QPointF from = around + QPointF(near(random), near(random));
            part.lines.push_back({QLineF(from, from + QPointF(near(random), near(random))), color});
        }
        return part;
    };
    const QPointF home(160, 112);  // a tile's corner
    for (const Tidying& tidying : kTidyings) {
        SCOPED_TRACE(tidying.name);
        const Part growing = linesAnywhere(random, 330, 600, kLightYellow);
        std::vector<Part> parts = {linesAnywhere(random, 330, 400, kLightBlue), shortLines(home, 8, kBlack),
                                   shortLines(home, 3, 4), growing, linesAnywhere(random, 330, 100, kLightBlue)};
        Part& dragged = parts[1];
        QPoint at(0, 0);  // the dragged part's offset from home
        QImageCanvas canvas(size.width(), size.height(), 1, tidying.thresholds);
        for (const Part& part : parts) drawPart(canvas, part);
        for (ComparisonSteps steps(400, tidying, canvas); steps.next();) {
            const int step = steps.step();
            const QPoint by(std::clamp(at.x() + stepBy(random), -12, 12) - at.x(),
                            std::clamp(at.y() + stepBy(random), -12, 12) - at.y());
            at += by;
            for (auto& line : dragged.lines) line.first.translate(by);
            drawPart(canvas, dragged);
            canvas.flush();
            if (step % 5 == 0) {
                parts[2] = shortLines(home + at + QPointF(near(random), near(random)), 3, 4);
                drawPart(canvas, parts[2]);
            }
            if (step % 20 == 0) {
                parts[3] = step % 40 == 0 ? Part{{growing.lines.front()}} : growing;
                drawPart(canvas, parts[3]);
            }
            canvas.flush();
            ASSERT_EQ(canvas.image(), fromScratch(parts, size, nullptr)) << "step " << step;
        }
    }
}

// The tiles near a segment hold every pixel `PixelLines` lights along it,
// for segments of every slope, on and off the image.
TEST(TileGrid, TheTilesNearASegmentHoldWhatAPenDraws) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-50, 250);
    std::uniform_real_distribution<double> far(-1e7, 1e7);
    const QSize size(200, 150);
    const TileGrid grid(size);
    for (int k = 0; k < 400; ++k) {
        const QPointF from(place(random), place(random));
        const QLineF line = k % 10 == 9   ? QLineF(far(random), far(random), place(random), place(random))
                            : k % 10 >= 6 ? QLineF(from, from + QPointF(place(random), place(random)) / 40)  // short
                                          : QLineF(from, QPointF(place(random), place(random)));
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        PixelLines(drawn, grid).draw(line, kBlack);
        std::set<int> near;
        grid.forEachTileNear(line, [&](int tile) {
            ASSERT_GE(tile, 0);
            ASSERT_LT(tile, grid.count());
            near.insert(tile);
        });
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) == 0) continue;
                const int tile = (y / TileGrid::kTile) * ((size.width() + TileGrid::kTile - 1) / TileGrid::kTile) +
                                 x / TileGrid::kTile;
                EXPECT_TRUE(near.contains(tile)) << k << ": " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace ferlo
