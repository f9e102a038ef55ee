#include "raster/pixel_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "raster/qt_palette.h"

namespace ferlo {

PixelLines::PixelLines(QImage& image, const TileGrid& grid)
    : pixels_(reinterpret_cast<QRgb*>(image.bits())),
      stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      width_(image.width()),
      height_(image.height()),
      grid_(grid),
      color_(kBlack),
      pixel_(qtRgb(kBlack)) {}

PixelLines::PixelLines(QImage& image, const TileGrid& grid, const std::vector<std::uint8_t>& inTiles)
    : PixelLines(image, grid) {
    inTiles_ = inTiles.data();
}

template <bool kAcrossX, bool kInTiles>
void PixelLines::light(const Steps& s) const {
    const QRgb pixel = pixel_;
    for (int step = s.first; step <= s.last; ++step) {
        // The nearest pixel across, halves rounded up: the place is held
        // within [-1, minorSize + 1], so truncating it is flooring it where
        // it is not negative.
        const double place = std::clamp(s.minor1 + (step - s.major1) * s.slope, s.lowest, s.highest) + 0.5;
        if (place < 0) continue;
        const int across = static_cast<int>(place);
        if (across >= s.minorSize) continue;
        const int x = kAcrossX ? step : across;
        const int y = kAcrossX ? across : step;
        if constexpr (kInTiles) {
            if (!inTiles_[grid_.tileAt(x, y)]) continue;
        }
        pixels_[y * stride_ + x] = pixel;
    }
}

void PixelLines::draw(const QLineF& line, PaletteColor color) {
    const bool acrossX = std::abs(line.x2() - line.x1()) >= std::abs(line.y2() - line.y1());
    double major1 = acrossX ? line.x1() : line.y1();
    double major2 = acrossX ? line.x2() : line.y2();
    double minor1 = acrossX ? line.y1() : line.x1();
    double minor2 = acrossX ? line.y2() : line.x2();
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    // Ends that are not numbers, or so far apart that their distance is not.
    if (!std::isfinite(major2 - major1) || !std::isfinite(minor2 - minor1)) return;
    const double slope = major2 > major1 ? (minor2 - minor1) / (major2 - major1) : 0.0;
    const int majorSize = acrossX ? width_ : height_;
    const int minorSize = acrossX ? height_ : width_;
    const double first = std::max(std::floor(major1 + 0.5), 0.0);
    const double last = std::min(std::floor(major2 + 0.5), majorSize - 1.0);
    if (first > last) return;
    // Held within the line's ends, and within a pixel beyond the image:
    // a place beyond lights nothing either way.
    const double lowest = std::max(std::min(minor1, minor2), -1.0);
    const double highest = std::min(std::max(minor1, minor2), minorSize + 1.0);
    if (lowest > highest) return;  // wholly beside the image
    if (color != color_) {
        color_ = color;
        pixel_ = qtRgb(color);
    }
    const Steps steps{
        static_cast<int>(first), static_cast<int>(last), major1, minor1, slope, lowest, highest, minorSize};
    if (inTiles_ == nullptr) {
        acrossX ? light<true, false>(steps) : light<false, false>(steps);
    } else {
        acrossX ? light<true, true>(steps) : light<false, true>(steps);
    }
}

}  // namespace ferlo
