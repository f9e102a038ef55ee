/*
 * Turns image sizes into power-of-two texture sizes and loads an image through the converter at
 * that size. The size callback fixes the texture before decoding; the converter then turns and
 * scales the image.
 */
#include "base/power_of_two_image.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/image_size_limit.h"

namespace ferlo {

std::int64_t nearestPowerOfTwo(std::int64_t size) {
    if (size <= 1) return 1;
    // The log2 is rounded to the nearest integer: 300 has log2 8.23, which gives 8 and so 256; 400
    // has log2 8.64, which gives 9 and so 512.
    return std::int64_t{1} << std::lround(std::log2(static_cast<double>(size)));
}

TextureSize textureSize(std::int64_t width, std::int64_t height) {
    const std::int64_t w = nearestPowerOfTwo(width);
    const std::int64_t h = nearestPowerOfTwo(height);
    const auto capped = [](std::int64_t side) { return static_cast<std::int32_t>(std::min(side, kMaxTextureSide)); };
    return {capped(w), capped(h), static_cast<double>(h) / static_cast<double>(w)};
}

TextureSize loadPowerOfTwoImage(ImageConverter& converter, const std::string& file, bool turn) {
    try {
        TextureSize texture;
        // The decode size is the texture's, before the turn.
        converter.load(file, [&](ImageSize claimed) {
            checkImageSize(file, claimed.width, claimed.height);
            if (turn) {
                // Width and height swap before sizing, so the texture fits the turned image, while
                // the decode size handed back stays unturned.
                texture = textureSize(claimed.height, claimed.width);
                return ImageSize{texture.height, texture.width};
            }
            texture = textureSize(claimed.width, claimed.height);
            return ImageSize{texture.width, texture.height};
        });
        if (turn) converter.turnQuarter();
        converter.resize(texture.width, texture.height);
        return texture;
    } catch (const std::bad_alloc&) {
        throw ImageError(file, "not enough memory for the image");
    }
}

}  // namespace ferlo
