#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/texture_upload.h"

namespace ferlo {

// The parts' textures as OpenGL 1.1 texture objects of one context. The
// scene's display list only binds them: an image is uploaded once, before the
// first recording that draws it, and kept while the parts hand over the same
// pixels; a recording that no longer draws an image (its part went, or its
// part has a new image) deletes its object. Each object holds its pixels
// with nearest filtering and no mipmaps; a side above the renderer's
// maximum texture size is scaled down to it.
class GlTextureObjects {
public:
    // Before a recording, outside any display list, for each image the
    // scene draws: the object that holds `rgb` (`width` x `height` pixels)
    // repeated or clamped as `wrap` says, made and uploaded when there is
    // none. Pixels fewer than the size needs are passed over.
    void prepare(std::int32_t width, std::int32_t height, const TexturePixels& rgb, TextureWrap wrap);
    // While the list is recorded: binds the prepared object of the image, in
    // decal mode, and enables texturing. False, and nothing done, for an
    // image that was not prepared.
    bool bind(std::int32_t width, std::int32_t height, const TexturePixels& rgb, TextureWrap wrap);
    // After the recording: the objects it did not prepare deleted.
    void finishRecording();
    // The objects are gone with their context: they are forgotten, no call
    // made.
    void forget();

    // How many objects are held, and how many images were uploaded so far.
    std::size_t size() const { return objects_.size(); }
    int uploads() const { return uploads_; }

private:
    struct Object {
        std::weak_ptr<const std::vector<std::uint8_t>> image;  // the pixels it was made from
        std::int32_t width;
        std::int32_t height;
        TextureWrap wrap;
        unsigned int name;
        bool used;  // prepared for the recording under way
    };

    // The object holding the image, or none.
    Object* find(std::int32_t width, std::int32_t height, const TexturePixels& rgb, TextureWrap wrap);

    std::vector<Object> objects_;
    int uploads_ = 0;
};

}  // namespace ferlo
