#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/texture_context.h"
#include "base/texture_title.h"

namespace ferlo {

// What differs between the parts' texture mappings.
struct TextureSteps {
    bool quarterTurn = false;               // the panel half turns its image
    TextureWrap wrap = TextureWrap::Clamp;  // the fuselage repeats its image
    std::function<void()> afterLoad;        // the part's texture coordinates, once the size is known
};

// The texture of a textured part (a panel half, the fin, a fuselage): the
// image assigned to it and, once it is loaded, its size and pixels.
class PartTexture {
public:
    // The image's full path; empty for none.
    const std::string& filename() const { return path_; }
    // Its title, the name the project file stores.
    std::string title() const { return textureTitle(path_); }
    // Assigns the image at `path` (empty for none): it is loaded at the next
    // texture mapping, and a failure of it is reported again.
    void assign(const std::string& path) {
        path_ = path;
        loaded = false;
        reportedFailure_.clear();
    }

    // The steps of a texture mapping that need no OpenGL. Without an image,
    // or with the image loaded already, nothing happens. Otherwise it loads
    // the image, brings each side to the nearest power of two, copies its
    // pixels into new pixels of the part (the earlier ones are left to
    // whoever still shares them), marks it loaded and runs `afterLoad`. A
    // failure throws ImageError and leaves the texture as it was (`loaded`
    // stays false, so the next call tries again); the progress window is
    // hidden on every way out.
    void load(const TextureSteps& steps, ImageConverter& converter, ConversionProgress& progress);
    // The image decoded and handed to the context's upload: without an image
    // nothing at all; otherwise `load`, then the upload of the pixels at every
    // call. Failures as `load`'s.
    void map(const TextureSteps& steps, TextureContext& context);
    // `map` for a part the 3D view draws: a failing image is reported to the
    // context's notifier under `message` (the first line the user sees) with
    // the file and the reason, once until it loads or another image is
    // assigned; the texture is left as it was.
    void mapReporting(const TextureSteps& steps, TextureContext& context, const char* message);

    // The pixel bytes: pixel (x, y) at (y * xtex + x) * 3, red, green, blue;
    // none until loaded.
    const std::vector<std::uint8_t>& bytes() const { return bytesOf(pixels); }

    bool loaded = false;    // the image has been read into `pixels`
    std::int32_t xtex = 0;  // power-of-two size of the loaded image; 0 before
    std::int32_t ytex = 0;
    // Height over width of the image's power-of-two size before the cap on
    // xtex and ytex: the measure of the part's texture coordinates.
    double aspect = 0.0;
    TexturePixels pixels;  // shared: the image the 3D scene hands over

private:
    std::string path_;
    std::string reportedFailure_;  // the image whose failure was reported last
};

}  // namespace ferlo
