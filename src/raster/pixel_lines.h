#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QPoint>

#include "base/palette.h"
#include "raster/tile_grid.h"

namespace ferlo {

// Paints one-pixel lines in opaque palette colours, without antialiasing,
// straight into a 32-bit image.
//
// The pixel (x, y) holds the points within half a pixel of (x, y). A line
// lights one pixel at each whole step along its longer axis, from the step
// of its first end to that of its last, both included: the pixel nearest to
// the line at that step (held within the line's ends, halves rounded up).
// A line drawn the other way round lights the same pixels, and every pixel
// lies within the pixels `TileGrid::forEachTileNear` bounds.
class PixelLines {
public:
    // Paints everywhere on `image`, which is as large as `grid`.
    PixelLines(QImage& image, const TileGrid& grid);
    // Paints only in the tiles of `grid` that `inTiles` (a flag per tile) marks.
    PixelLines(QImage& image, const TileGrid& grid, const std::vector<std::uint8_t>& inTiles);

    void draw(const QLineF& line, PaletteColor color);

    // The pixel a line lights when both its ends lie within that one pixel;
    // nothing for a longer line or ends that are not numbers. Inline: the
    // drawing scene asks it of every line a part draws.
    static std::optional<QPoint> onlyPixel(const QLineF& line);

private:
    // A line's steps along its longer axis and its place across at each.
    struct Steps {
        int first, last;
        double major1, minor1, slope;
        double lowest, highest;  // the place across is held within these
        int minorSize;
    };
    // Lights the pixel of each step: one loop for each axis and for painting
    // everywhere or in some tiles, as most of a redraw's time is spent here.
    template <bool kAcrossX, bool kInTiles>
    void light(const Steps& steps) const;

    QRgb* pixels_;
    qsizetype stride_;  // pixels per row
    int width_;
    int height_;
    const TileGrid& grid_;
    const std::uint8_t* inTiles_ = nullptr;  // null: every tile
    PaletteColor color_;                     // the colour of the last line, as `pixel_`
    QRgb pixel_;
};

inline std::optional<QPoint> PixelLines::onlyPixel(const QLineF& line) {
    // Most lines are longer: they are told apart before any rounding.
    if (!(std::abs(line.dx()) < 1 && std::abs(line.dy()) < 1)) return std::nullopt;
    const double x = std::floor(line.x1() + 0.5);
    const double y = std::floor(line.y1() + 0.5);
    // Beyond a whole number's range a pixel is off any image anyway.
    constexpr double kFar = 1e9;
    if (!(std::abs(x) < kFar && std::abs(y) < kFar)) return std::nullopt;
    if (std::floor(line.x2() + 0.5) != x || std::floor(line.y2() + 0.5) != y) return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace ferlo
