#pragma once

#include <functional>
#include <utility>

#include <QWidget>

#include "raster/qimage_canvas.h"

namespace ferlo {

// A picture box: a widget that shows the persistent image of its canvas,
// sized with the widget (a new size clears it). The canvas is drawn on in
// the widget's pixels and holds the screen's device pixels, copied to the
// screen one to one, so its lines are one device pixel wide and even at any
// scale of the screen. What is drawn on the canvas is flushed as soon as the
// event loop runs, unless a caller flushes it first, and each flush repaints
// the part of the widget it changed. When the scale of the screen changes
// (the window moved to another screen), the canvas is made anew at the new
// scale and its picture drawn again before it is shown.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // The canvas, as large as the widget at its device pixel ratio (also
    // before the widget is first shown, when Qt has not yet sent its resize
    // event).
    QImageCanvas& canvas();
    // What draws the widget's picture whole on its canvas, just made anew
    // (white) at another scale of the screen.
    void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class ScreenCanvas : public QImageCanvas {
    public:
        explicit ScreenCanvas(QWidget& widget) : QImageCanvas(1, 1), widget_(widget) {}

    protected:
        void changed(const QRegion& area) override;
        void drawingWaits() override;

    private:
        QWidget& widget_;
    };

    void fitCanvas();

    ScreenCanvas canvas_;
    std::function<void()> redraw_;
    bool rescaled_ = false;  // made anew at another scale, not drawn since
};

}  // namespace ferlo
