/*
 * Draws on a QPrinter in the model's length unit. The constructor begins painting and scales
 * device pixels to millimetres or inches. Lines use a fixed quarter-millimetre pen, and ending the
 * document asks the callback whether it was lost after all.
 */
#include "editor/commands/printer_canvas.h"

#include <QPen>
#include <QPrinter>

#include "base/file_errors.h"
#include "raster/qt_palette.h"

namespace ferlo {

namespace {

// Lines a quarter of a millimetre wide, whatever the scale unit.
constexpr double kLineWidthMillimeters = 0.25;

// The scale unit per inch. At 600 dpi in millimetres, one unit is 600 / kMillimetersPerInch device
// pixels.
double unitsPerInch(LengthUnit unit) { return unit == LengthUnit::Inches ? 1.0 : kMillimetersPerInch; }

}  // namespace

PrinterCanvas::PrinterCanvas(QPrinter& printer, LengthUnit unit, std::function<QString()> lostWhy)
    : printer_(printer),
      lostWhy_(std::move(lostWhy)),
      devicePerUnit_(printer.resolution() / unitsPerInch(unit)),
      lineWidth_(kLineWidthMillimeters * unitsPerInch(unit) / kMillimetersPerInch) {
    if (!painter_.begin(&printer_)) throw WriteError("the printer could not begin the document");
    painter_.scale(devicePerUnit_, devicePerUnit_);
}

PrinterCanvas::~PrinterCanvas() {
    if (painter_.isActive()) painter_.end();
}

void PrinterCanvas::setCurrentPoint(double x, double y) { current_ = QPointF(x, y); }

void PrinterCanvas::lineTo(double x, double y, PaletteColor color) { line(current_.x(), current_.y(), x, y, color); }

void PrinterCanvas::line(double x1, double y1, double x2, double y2, PaletteColor color) {
    const QPointF to(x2, y2);
    // Once the document has ended the painter is inactive, so nothing is drawn, but the current
    // point still moves.
    if (painter_.isActive()) {
        painter_.setPen(QPen(qtColor(color), lineWidth_));
        painter_.drawLine(QPointF(x1, y1), to);
    }
    current_ = to;
}

double PrinterCanvas::width() const { return printer_.width() / devicePerUnit_; }

double PrinterCanvas::height() const { return printer_.height() / devicePerUnit_; }

void PrinterCanvas::newPage() {
    if (!printer_.newPage()) throw WriteError("the printer could not begin a new page");
}

void PrinterCanvas::endDocument() {
    // A second call does nothing, so `lostWhy_` is asked at most once.
    if (!painter_.isActive()) return;
    if (!painter_.end()) throw WriteError("the printer could not end the document");
    if (!lostWhy_) return;
    const QString lost = lostWhy_();
    if (!lost.isEmpty()) throw WriteError(lost.toStdString());
}

}  // namespace ferlo
