/*
 * Keeps one OpenGL texture object per image, matched by the owner of its pixels, its size and its
 * wrapping. A recording runs in three steps. First, prepare uploads missing images and marks each
 * image that is drawn as used. Next, bind only binds marked objects while the list is recorded.
 * Last, finishRecording deletes unmarked objects and clears the marks for the next recording.
 */
#include "view3d/gl_texture_objects.h"

#include <algorithm>

#include <GL/gl.h>

namespace ferlo {

namespace {

bool holdsImage(std::int32_t width, std::int32_t height, const TexturePixels& rgb) {
    // Sizes are multiplied as size_t so a large image cannot overflow the product; a 2 x 2 image
    // needs 12 bytes.
    return rgb && width > 0 && height > 0 &&
           rgb->size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

// The pixels into the bound texture object, with its wrapping and filters.
void uploadBound(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgb, TextureWrap wrap) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const std::uint8_t* pixels = rgb.data();
    std::vector<std::uint8_t> shrunk;
    // Each side is cut down on its own: 8192 x 100 with a maximum of 4096 becomes 4096 x 100.
    if (maxSize > 0 && (width > maxSize || height > maxSize)) {
        const std::int32_t fitWidth = std::min<std::int32_t>(width, maxSize);
        const std::int32_t fitHeight = std::min<std::int32_t>(height, maxSize);
        shrunk = shrinkTexture(rgb, width, height, fitWidth, fitHeight);
        pixels = shrunk.data();
        width = fitWidth;
        height = fitHeight;
    }
    // Rows of three bytes a pixel are not 4-byte aligned when the texture
    // is 1 or 2 pixels wide: read them tightly packed.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);

    const auto wrapMode = static_cast<GLfloat>(wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

}  // namespace

GlTextureObjects::Object* GlTextureObjects::find(std::int32_t width, std::int32_t height, const TexturePixels& rgb,
                                                 TextureWrap wrap) {
    // The pixels' owner tells the image: the weak reference keeps it from
    // being reused while the object is held.
    const auto held = std::find_if(objects_.begin(), objects_.end(), [&](const Object& object) {
        // When neither owner orders before the other, both share one owner and so the same pixels.
        // The size and wrap must match too, since one image can be drawn with each wrap.
        return !object.image.owner_before(rgb) && !rgb.owner_before(object.image) && object.width == width &&
               object.height == height && object.wrap == wrap;
    });
    return held == objects_.end() ? nullptr : &*held;
}

void GlTextureObjects::prepare(std::int32_t width, std::int32_t height, const TexturePixels& rgb, TextureWrap wrap) {
    if (!holdsImage(width, height, rgb)) return;
    Object* object = find(width, height, rgb, wrap);
    if (object == nullptr) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        uploadBound(width, height, *rgb, wrap);
        // Counted only on upload, so a reused object leaves uploads unchanged.
        ++uploads_;
        object = &objects_.emplace_back(Object{rgb, width, height, wrap, name, false});
    }
    object->used = true;
}

bool GlTextureObjects::bind(std::int32_t width, std::int32_t height, const TexturePixels& rgb, TextureWrap wrap) {
    const Object* object = find(width, height, rgb, wrap);
    // An object left from an earlier recording but not prepared for this one is not bound.
    if (object == nullptr || !object->used) return false;
    glBindTexture(GL_TEXTURE_2D, object->name);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glEnable(GL_TEXTURE_2D);
    return true;
}

void GlTextureObjects::finishRecording() {
    std::vector<Object> kept;
    for (Object& object : objects_) {
        if (!object.used) {
            // Its part no longer draws this image, so the texture is deleted now; the kept objects
            // start the next recording unmarked.
            glDeleteTextures(1, &object.name);
            continue;
        }
        object.used = false;
        kept.push_back(std::move(object));
    }
    objects_ = std::move(kept);
}

// The upload count is kept.
void GlTextureObjects::forget() { objects_.clear(); }

}  // namespace ferlo
