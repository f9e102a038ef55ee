/*
 * Turns Qt mouse events on the 3D view's widget into the box's three mouse handlers, with
 * positions converted from pixels to twips by the screen's logical DPI. The constructor installs
 * the object as an event filter and turns on mouse tracking, so moves arrive even with no button
 * held. The filter consumes every press, move and release and passes any other event on. Outside a
 * flight, a press starts camera drags, each move applies and renders the poses the drag yields,
 * and a release ends the drags. During a flight, presses go to the speed and moves go to steering
 * unless a joystick is in use.
 */
#include "editor/flight/render_mouse.h"

#include <QMouseEvent>

#include "editor/commands/failure_rule.h"
#include "editor/drawing/drawing_area.h"
#include "editor/window/render_view.h"
#include "editor/window/screen_measure.h"
#include "ui_core/camera_drag.h"
#include "ui_core/flight.h"

namespace ferlo {

namespace {

constexpr double kTwipsPerInch = 1440;

}  // namespace

RenderMouse::RenderMouse(const ScreenMeasure& screen, RenderView& view, FlightState& flight)
    : screen_(screen), view_(view), flight_(flight) {
    QWidget* widget = view_.widget();
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

// At 96 logical dots per inch, 48 pixels become 48 × 1440 / 96 = 720 twips, half an inch.
double RenderMouse::twips(double pixels) const { return pixels * kTwipsPerInch / screen_.logicalDpi(); }

bool RenderMouse::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double x = twips(mouse->position().x());
    const double y = twips(mouse->position().y());
    const int shift = DrawingArea::shiftValue(mouse->modifiers());
    switch (type) {
    case QEvent::MouseButtonPress: render_MouseDown(DrawingArea::buttonValue(mouse->button()), shift, x, y); break;
    // A move reports every held button through buttons(), while a press or release reports,
    // through button(), only the button that changed.
    case QEvent::MouseMove: Render_MouseMove(DrawingArea::buttonValue(mouse->buttons()), shift, x, y); break;
    default: Render_MouseUp(DrawingArea::buttonValue(mouse->button()), shift, x, y); break;
    }
    return true;
}

void RenderMouse::render_MouseDown(int button, int shift, double x, double y) {
    FlightState& flight = flight_;
    if (flight.flying) {
        clickFlightSpeed(flight, button);
        return;
    }
    startCameraDrags(view_.camera(), button, shift, x, y);
}

void RenderMouse::Render_MouseMove(int, int, double x, double y) {
    FlightState& flight = flight_;
    if (flight.flying) {
        if (flight.useJoystick) return;
        const QSize screen = screen_.screenSize();
        steerWithMouse(flight, x, y, twips(screen.width()), twips(screen.height()));
        return;
    }
    RenderView& view = view_;
    for (const CameraPose& pose : dragPoses(view.camera(), x, y)) {
        skipOnFailure([&] { view.setViewTransform(pose.panX, pose.panY, pose.zoom, pose.yaw, pose.pitch); });
        skipOnFailure([&] { view.renderScene(false); });
    }
}

// A zoom released outside its bounds is not committed: the picture goes
// back to the committed camera, so the next drag starts from what is shown.
void RenderMouse::Render_MouseUp(int, int, double x, double y) {
    RenderView& view = view_;
    const bool zoomRefused = endCameraDrags(view.camera(), x, y);
    // The drags are ended even during a flight; only the restore of the committed pose is skipped
    // then.
    if (!zoomRefused || flight_.flying) return;
    const CameraPose pose = committedPose(view.camera());
    skipOnFailure([&] { view.setViewTransform(pose.panX, pose.panY, pose.zoom, pose.yaw, pose.pitch); });
    skipOnFailure([&] { view.renderScene(false); });
}

}  // namespace ferlo
