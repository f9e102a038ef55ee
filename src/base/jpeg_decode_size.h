#pragma once

#include <cstdint>

#include "base/image_converter.h"

namespace ferlo {

// How Qt's JPEG reader decodes an image at a smaller size: libjpeg decodes
// it at 1 to 8 eighths of its size, each side rounded up, and Qt scales that
// to the size it was asked for. It takes the fewest eighths that give at
// least the asked size on both sides, so an image much wider than its asked
// size but no taller is decoded whole.

// The size of `whole` decoded at `eighths` eighths.
ImageSize jpegEighthsSize(ImageSize whole, int eighths);

// The eighths Qt's reader decodes `whole` at when asked for `asked`,
// computed as the reader computes them.
int jpegEighthsFor(ImageSize whole, ImageSize asked);

// The size Qt's reader decodes `whole` at when asked for `asked`.
inline ImageSize jpegDecodedSize(ImageSize whole, ImageSize asked) {
    return jpegEighthsSize(whole, jpegEighthsFor(whole, asked));
}

// The size to ask Qt's reader for, of `whole`, when `wanted` is wanted and
// the decode may take at most `maxBytes` (as decodeBytes counts,
// image_size_limit.h): `wanted` when its decode fits. Else the most eighths
// whose decode fits are taken: each side is `wanted`'s, but at most one
// pixel less than that decode's, so that the reader takes those eighths and
// no more, and the image comes smaller than wanted there. `wanted` when no
// eighth fits.
ImageSize jpegAskedSize(ImageSize whole, ImageSize wanted, std::int64_t maxBytes);

}  // namespace ferlo
