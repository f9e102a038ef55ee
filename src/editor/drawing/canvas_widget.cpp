#include "editor/drawing/canvas_widget.h"

#include <utility>

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

namespace ferlo {

namespace {

// The pixels of the `scale` times larger grid that cover `rect`, or the
// reverse for a `scale` below 1.
QRect scaledOutward(const QRect& rect, double scale) {
    return QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale).toAlignedRect();
}

}  // namespace

// The image's pixels of `area`, as the widget's pixels that show them.
void CanvasWidget::ScreenCanvas::changed(const QRegion& area) {
    if (scale() == 1) return widget_.update(area);
    QRegion shown;
    for (const QRect& rect : area) shown += scaledOutward(rect, 1 / scale());
    widget_.update(shown);
}

void CanvasWidget::ScreenCanvas::drawingWaits() {
    QMetaObject::invokeMethod(
        &widget_, [this] { flush(); }, Qt::QueuedConnection);
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), canvas_(*this) { setAttribute(Qt::WA_OpaquePaintEvent); }

// The image is copied in device pixels: the painter's unit is the image's
// pixel, whatever the screen's scale. Qt paints the whole window when the
// scale changes: the picture is drawn again then, at the new scale.
void CanvasWidget::paintEvent(QPaintEvent* event) {
    fitCanvas();
    if (std::exchange(rescaled_, false) && redraw_) {
        redraw_();
        canvas_.flush();
    }
    QPainter painter(this);
    // The image is opaque: copied, not blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double scale = canvas_.scale();
    painter.scale(1 / scale, 1 / scale);
    const QImage& image = canvas_.image();
    for (const QRect& area : event->region()) {
        const QRect pixels = scaledOutward(area, scale) & image.rect();
        painter.drawImage(pixels.topLeft(), image, pixels);
    }
}

QImageCanvas& CanvasWidget::canvas() {
    fitCanvas();
    return canvas_;
}

// A new size is the caller's to draw on (the view is laid out and drawn
// anew); a new scale alone is the widget's to draw again at its next paint.
void CanvasWidget::fitCanvas() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    const double scale = devicePixelRatioF();
    const bool sameSize = canvas_.width() == size.width() && canvas_.height() == size.height();
    if (sameSize && canvas_.scale() == scale) return;
    rescaled_ = rescaled_ || sameSize;
    canvas_.resize(size.width(), size.height(), scale);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    fitCanvas();
    QWidget::resizeEvent(event);
}

}  // namespace ferlo
