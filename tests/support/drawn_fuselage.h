#pragma once

#include <cstdint>
#include <vector>

#include "base/view_transform.h"
#include "fuselage/mesh_sections.h"
#include "support/view_testing.h"

namespace ferlo::testing {

// A fuselage drawn once in one of its 2D views on a recording canvas, whose
// recording then starts empty, and the mouse gestures on it as the editor
// makes them. `Steps` names the view's own operations, as static functions:
// `draw(fuselage, ctx)` its first drawing; `hit(fuselage, view, x, y)` the
// hit test of a mouse-down, with the modifiers in `view`;
// `startValues(fuselage, view)` the drag's start values; `move(fuselage,
// ctx, x, y)` a mouse move.
template <typename Steps>
struct DrawnFuselage {
    MeshSections fuselage;
    RecordedView screen;

    DrawnFuselage(const MeshSections& f, const ViewTransform& transform) : fuselage(f), screen(transform) {
        Steps::draw(fuselage, screen.context());
        screen.canvas.reset();
    }
    // The hit code at (x, y), with Ctrl held or not.
    std::int32_t hitAt(double x, double y, bool ctrl = false) {
        screen.view.ctrlkey = ctrl;
        return Steps::hit(fuselage, screen.view, x, y);
    }
    // Mouse-down: the point, the hit code into `paint`, the start values.
    std::int32_t press(std::int16_t x, std::int16_t y, bool shift = false, bool ctrl = false) {
        screen.view.shiftkey = shift;
        screen.pressAt(x, y);
        fuselage.paint = hitAt(x, y, ctrl);
        Steps::startValues(fuselage, screen.view);
        return fuselage.paint;
    }
    void moveTo(double x, double y) { Steps::move(fuselage, screen.context(), x, y); }
    const std::vector<RecordingCanvas::Segment>& segments() const { return screen.canvas.segments(); }
};

}  // namespace ferlo::testing
