#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include <benchmark/benchmark.h>

#include "document/mouse_protocol.h"
#include "document/plane_operations.h"
#include "document/zoom_to_fit.h"
#include "raster/qimage_canvas.h"
#include "support/large_aircraft.h"

// One drag step in the drawing area: a section of the current fuselage
// dragged in the Side view, its outline drawn again into the drawing area's
// image (only what the step changes painted anew), without the 3D render. The baseline in the same run is the dragged
// part alone: the same fuselage's own drag step on an image that holds nothing else, painted with one painter. Both on
// the default aircraft and on the large one (large_aircraft.h).
//
// DragSession/compact:<0|1>/scale:<percent>: a long drag session on the
// large aircraft in the VTop view, the tip of wing panel 1 swept to and fro
// over 64 places, each step to the next pixel, on a screen at 100 % or
// 125 %. The outer panels it carries shrink to the tip; at 125 % a step
// moves them by a fraction of a device pixel, so the segments a step keeps
// within one pixel come and go, and the lines a step no longer needs are
// hidden. On a scene that compacts as the program's does (1) or never (0);
// the counters tell what the scene holds at the end and at most: its lines
// (hidden ones included) and tile entries.

namespace {

using namespace ferlo;

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// A drawing area of an aircraft, a part of its view grabbed at (x, y).
struct AreaDrag {
    Plane plane;
    ViewState view;
    QImageCanvas canvas;
    MouseProtocol mouse{plane, view, canvas};
    double x = 0, y = 0;

    explicit AreaDrag(double scale = 1, SceneThresholds thresholds = {}) : canvas(kWidth, kHeight, scale, thresholds) {}

    // The view drawn whole and the pointer pressed at (x, y).
    void grab(ViewKind kind, double atX, double atY) {
        mouse.mode = kind;
        x = atX;
        y = atY;
        canvas.clear();
        mouse.drawView();
        canvas.flush();
        mouse.mouseDown(x, y);
    }
};

// The Side view of an aircraft, section `section` of the current fuselage
// grabbed by its top point.
struct SideDrag : AreaDrag {
    SideDrag(bool large, int section) {
        if (large) {
            testing::makeLargeAircraft(plane);
        } else {
            newPlane(plane);
        }
        bool focus = false;
        fitSide(plane, kWidth, kHeight, false, focus, view);
        MeshSections& f = plane.fuselages.current();
        f.sel_sec = static_cast<std::int16_t>(section);
        grab(ViewKind::Side, view.xoff + f.posGet() * view.zoom,
             view.yoff - (f.elevationGet() + f.heightGet()) * view.zoom);
    }
};

void dragSteps(benchmark::State& state, bool large) {
    SideDrag area(large, large ? 100 : 2);
    if (!area.mouse.dragSpan()) state.SkipWithError("nothing grabbed");
    int step = 0;
    for (auto _ : state) {
        area.mouse.mouseMove(area.x, area.y - 1 - (++step % 2));
        area.canvas.flush();
    }
}

// The dragged fuselage alone, on an image of its own.
void partAlone(benchmark::State& state, bool large) {
    SideDrag area(large, large ? 100 : 2);
    QImageCanvas alone(kWidth, kHeight);
    const ViewContext ctx{alone, area.view, area.plane.viewColors};
    MeshSections& f = area.plane.fuselages.current();
    f.drawSide(ctx);
    alone.flush();
    int step = 0;
    for (auto _ : state) {
        f.selectsSide(ctx, area.x, area.y - 1 - (++step % 2));
        alone.flush();
    }
}

// The VTop view of the large aircraft on a screen at `scale`, the tip
// chord of wing panel 1 grabbed.
struct VTopDrag : AreaDrag {
    VTopDrag(double scale, SceneThresholds thresholds) : AreaDrag(scale, thresholds) {
        testing::makeLargeAircraft(plane);
        fitVTop(plane, kWidth, kHeight, view);
        const SymWingSections& w = plane.mainWing.wing(1);
        grab(ViewKind::VTop, view.xoff + (w.shift + w.span) * view.zoom,
             view.yoff + (w.pos1 + w.pos2 + w.length2 / 2) * view.zoom);
    }
};

void BM_DragSession(benchmark::State& state) {
    SceneThresholds thresholds;
    if (state.range(0) == 0) thresholds.hiddenSlack = thresholds.entrySlack = std::numeric_limits<std::size_t>::max();
    VTopDrag area(static_cast<double>(state.range(1)) / 100, thresholds);
    if (!area.mouse.dragSpan()) state.SkipWithError("nothing grabbed");
    const DrawingScene& scene = area.canvas.scene();
    std::size_t mostLines = 0, mostEntries = 0;
    int step = 0;
    for (auto _ : state) {
        const int place = ++step % 126;
        area.mouse.mouseMove(area.x, area.y + 1 + (place < 63 ? place : 126 - place));
        area.canvas.flush();
        mostLines = std::max(mostLines, scene.linesHeld());
        mostEntries = std::max(mostEntries, scene.tileEntries());
    }
    state.counters["lines_held"] = static_cast<double>(scene.linesHeld());
    state.counters["most_lines_held"] = static_cast<double>(mostLines);
    state.counters["tile_entries"] = static_cast<double>(scene.tileEntries());
    state.counters["most_tile_entries"] = static_cast<double>(mostEntries);
    state.counters["compactions"] = static_cast<double>(scene.compactions());
}

void BM_DragStepDefault(benchmark::State& state) { dragSteps(state, false); }
void BM_PartAloneDefault(benchmark::State& state) { partAlone(state, false); }
void BM_DragStepLarge(benchmark::State& state) { dragSteps(state, true); }
void BM_PartAloneLarge(benchmark::State& state) { partAlone(state, true); }

BENCHMARK(BM_DragStepDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartAloneDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartAloneLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragSession)
    ->ArgNames({"compact", "scale"})
    ->ArgsProduct({{0, 1}, {100, 125}})
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
