/*
 * Predicts the scale Qt's JPEG reader decodes at, and picks a size to ask it for so that its
 * decode stays within a byte budget. jpegEighthsFor chooses the eighths, jpegEighthsSize turns
 * them into a decoded size, and jpegAskedSize tries fewer eighths until one fits.
 */
#include "base/jpeg_decode_size.h"

#include <algorithm>
#include <cmath>

#include "base/image_size_limit.h"

namespace ferlo {

ImageSize jpegEighthsSize(ImageSize whole, int eighths) {
    // Rounds up: 1001 pixels at 3 eighths is (3003 + 7) / 8 = 376.
    const auto side = [eighths](std::int64_t pixels) { return (pixels * eighths + 7) / 8; };
    return {side(whole.width), side(whole.height)};
}

int jpegEighthsFor(ImageSize whole, ImageSize asked) {
    // A side below 1 gives a whole decode, with no division by zero.
    if (whole.width < 1 || whole.height < 1 || asked.width < 1 || asked.height < 1) return 8;
    // The reader's own arithmetic, in doubles, so that a ratio that lands
    // just above a whole number rounds up here as it does there.
    const double factor = std::min(static_cast<double>(whole.width) / static_cast<double>(asked.width),
                                   static_cast<double>(whole.height) / static_cast<double>(asked.height));
    // 4000 x 3000 asked for 1000 x 1000: factor min(4, 3) = 3, ceil(8 / 3) = 3 eighths, a 1500 x
    // 1125 decode.
    return std::clamp(static_cast<int>(std::ceil(8 / factor)), 1, 8);
}

ImageSize jpegAskedSize(ImageSize whole, ImageSize wanted, std::int64_t maxBytes) {
    const auto fits = [maxBytes](ImageSize size) { return decodeBytes(size.width, size.height) <= maxBytes; };
    const int needed = jpegEighthsFor(whole, wanted);
    if (fits(jpegEighthsSize(whole, needed))) return wanted;
    for (int eighths = needed - 1; eighths >= 1; --eighths) {
        const ImageSize decoded = jpegEighthsSize(whole, eighths);
        if (!fits(decoded)) continue;
        // One pixel short of this decode makes the reader stop at these eighths; the check re-runs
        // its rounding, and if that still lands on more eighths, fewer are tried.
        const ImageSize asked{std::min(wanted.width, decoded.width - 1), std::min(wanted.height, decoded.height - 1)};
        if (asked.width >= 1 && asked.height >= 1 && jpegEighthsFor(whole, asked) <= eighths) return asked;
    }
    return wanted;
}

}  // namespace ferlo
