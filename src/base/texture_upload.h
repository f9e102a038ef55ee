#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ferlo {

// How texture coordinates outside 0..1 read the image: clamped to its edge
// (wing halves, fin) or repeating it (fuselage).
enum class TextureWrap { Clamp, Repeat };

// A part's decoded texture pixels: three bytes (red, green, blue) a pixel,
// row after row, row 0 first. They are shared and never change once decoded:
// a new image gets new pixels, so whoever keeps a texture made from them (the
// 3D view's texture objects) tells by their identity that the image is the
// same. Copies of a part share them.
using TexturePixels = std::shared_ptr<const std::vector<std::uint8_t>>;

// The pixels' bytes; none for no pixels.
const std::vector<std::uint8_t>& bytesOf(const TexturePixels& pixels);

// Receives a part's texture at each texture mapping. `rgb` holds three bytes
// (red, green, blue) a pixel, row after row, row 0 first. The 3D view takes
// the decoded pixels when it records its scene, so its decode hands them to
// no one here.
class TextureUpload {
public:
    virtual ~TextureUpload() = default;

    virtual void upload(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgb,
                        TextureWrap wrap) = 0;
};

// The texture scaled down (nearest pixel) to `newWidth` x `newHeight`, for a
// renderer that cannot hold it at full size. `rgb` holds width x height pixels.
std::vector<std::uint8_t> shrinkTexture(const std::vector<std::uint8_t>& rgb, std::int32_t width, std::int32_t height,
                                        std::int32_t newWidth, std::int32_t newHeight);

}  // namespace ferlo
