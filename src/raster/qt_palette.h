#pragma once

#include <QColor>
#include <QRgb>

#include "base/palette.h"

namespace ferlo {

// A palette colour as Qt's opaque pixel value, and as Qt's colour.
inline QRgb qtRgb(PaletteColor color) {
    const Rgb8 rgb = paletteRgb(color);
    return qRgb(rgb.red, rgb.green, rgb.blue);
}
inline QColor qtColor(PaletteColor color) { return QColor::fromRgb(qtRgb(color)); }

}  // namespace ferlo
