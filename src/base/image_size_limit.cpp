/*
 * Refuses an image before any pixel is decoded by throwing ImageError with the file's name and its
 * claimed size. checkImageSize bounds the pixel count, and checkDecodeCost bounds the bytes a
 * decode takes; the latter multiplies the sides, so it relies on them having passed
 * checkImageSize.
 */
#include "base/image_size_limit.h"

#include "base/image_converter.h"

namespace ferlo {

void checkImageSize(const std::string& file, std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1) throw ImageError(file, "the image is empty");
    // Divided, not multiplied, so that no claimed size overflows.
    if (width > kMaxImagePixels / height) {
        throw ImageError(file, "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                                   " pixels; an image may have at most " + std::to_string(kMaxImagePixels) +
                                   " pixels (100 megapixels)");
    }
}

void checkDecodeCost(const std::string& file, std::int64_t width, std::int64_t height) {
    const std::int64_t bytes = decodeBytes(width, height);
    if (bytes > kMaxDecodeBytes) {
        // Rounds up, so a decode just over the limit never reads as equal to it: 268435457 bytes
        // gives 257 MB against the limit's 256.
        const auto megabytes = [](std::int64_t b) { return std::to_string((b + (1 << 20) - 1) >> 20); };
        throw ImageError(file, "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                                   " pixels; decoding it takes " + megabytes(bytes) +
                                   " MB (4 bytes a pixel), more than the " + megabytes(kMaxDecodeBytes) +
                                   " MB an image may take");
    }
}

}  // namespace ferlo
