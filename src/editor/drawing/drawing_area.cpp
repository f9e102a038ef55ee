/*
 * Turns the widget's Qt mouse, key and focus events into calls on one `Events` handler, with
 * buttons and modifiers packed into bit sets and positions given as pixel doubles. Key presses are
 * recorded in `keysDown_`, so `keyUp` only hears the non-repeat release of a key pressed here;
 * losing the focus empties that record. The current pointer value is cached, so setting the same
 * value again does nothing.
 */
#include "editor/drawing/drawing_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui_core/input_bits.h"

namespace ferlo {

DrawingArea::DrawingArea(QWidget* parent) : CanvasWidget(parent) {
    // Tracking makes moves with no button held reach `mouseMove`, so hovering is reported.
    setMouseTracking(true);
    // StrongFocus lets a click or Tab give the area the focus its key events need.
    setFocusPolicy(Qt::StrongFocus);
}

void DrawingArea::setMousePointer(int value) {
    if (value == pointer_) return;
    pointer_ = value;
    switch (value) {
    case kPointerCross: setCursor(Qt::CrossCursor); break;
    case kPointerSizeAll: setCursor(Qt::SizeAllCursor); break;
    case kPointerSizeNS: setCursor(Qt::SizeVerCursor); break;
    case kPointerSizeWE: setCursor(Qt::SizeHorCursor); break;
    // The custom shape is whatever `setMouseIcon` stored last; `setMouseIcon` reapplies it if this
    // value is already current.
    case kPointerCustom: setCursor(mouseIcon_); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void DrawingArea::setMouseIcon(const QCursor& icon) {
    mouseIcon_ = icon;
    if (pointer_ == kPointerCustom) setCursor(mouseIcon_);
}

int DrawingArea::buttonValue(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? kLeftButton : 0) | (buttons & Qt::RightButton ? kRightButton : 0) |
           (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

int DrawingArea::shiftValue(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? kShiftKey : 0) | (modifiers & Qt::ControlModifier ? kCtrlKey : 0) |
           (modifiers & Qt::AltModifier ? kAltKey : 0);
}

// A press reports every button held, the new one included; a release the
// button released; a move the buttons held.
void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (events_ == nullptr) return;
    const QPointF p = event->position();
    events_->mouseDown(buttonValue(event->buttons()), shiftValue(event->modifiers()), p.x(), p.y());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    if (events_ == nullptr) return;
    const QPointF p = event->position();
    events_->mouseMove(buttonValue(event->buttons()), shiftValue(event->modifiers()), p.x(), p.y());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    if (events_ == nullptr) return;
    const QPointF p = event->position();
    // A release uses `button()`, the one button released, because `buttons()` no longer holds it.
    events_->mouseUp(buttonValue(event->button()), shiftValue(event->modifiers()), p.x(), p.y());
}

int DrawingArea::keyShiftValue(int key, Qt::KeyboardModifiers modifiers) {
    const int own = key == Qt::Key_Shift     ? kShiftKey
                    : key == Qt::Key_Control ? kCtrlKey
                    : key == Qt::Key_Alt     ? kAltKey
                                             : 0;
    // Example: Shift pressed while Ctrl is held gives kCtrlKey | kShiftKey.
    return shiftValue(modifiers) | own;
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    // Recorded even without a handler, so a later release still matches.
    keysDown_.insert(event->key());
    if (events_ != nullptr) events_->keyDown(event->key(), keyShiftValue(event->key(), event->modifiers()));
}

void DrawingArea::keyReleaseEvent(QKeyEvent* event) {
    // `remove` is false for a key whose press this area never saw.
    if (event->isAutoRepeat() || !keysDown_.remove(event->key()) || events_ == nullptr) return;
    events_->keyUp(event->key(), keyShiftValue(event->key(), event->modifiers()));
}

// Whatever takes the focus, a popup menu too, receives the releases of the
// keys held now, so the area forgets them.
void DrawingArea::focusOutEvent(QFocusEvent* event) {
    keysDown_.clear();
    if (events_ != nullptr) events_->focusLost();
    CanvasWidget::focusOutEvent(event);
}

}  // namespace ferlo
