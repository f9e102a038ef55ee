#pragma once

#include <cstdint>
#include <string>

namespace ferlo {

// The most pixels an image file may claim, for a texture and a tracing
// picture alike: 100 megapixels, a 10 000 x 10 000 scan. Its header decides,
// before any pixel is decoded, so a hostile header costs nothing.
inline constexpr std::int64_t kMaxImagePixels = 100'000'000;

// Throws ImageError naming `file`, the size and the limit for an image with
// a side of 0 pixels or more pixels than kMaxImagePixels.
void checkImageSize(const std::string& file, std::int64_t width, std::int64_t height);

// The most memory a decode may take, counted as Qt's decoders count it: four
// bytes a pixel of the image they decode, whatever its depth (a 1-bit image
// is turned into colours to be scaled). 256 MB: a 64-megapixel image decoded
// whole, as a format that cannot decode at a smaller size (PNG, bitmap) must.
inline constexpr std::int64_t kMaxDecodeBytes = std::int64_t{256} << 20;

// What decoding `width` x `height` pixels takes, counted so.
constexpr std::int64_t decodeBytes(std::int64_t width, std::int64_t height) { return width * height * 4; }

// Throws ImageError naming `file`, the size, what its decode takes and the
// limit when decoding `width` x `height` pixels (each side checked by
// checkImageSize) takes more than kMaxDecodeBytes.
void checkDecodeCost(const std::string& file, std::int64_t width, std::int64_t height);

}  // namespace ferlo
