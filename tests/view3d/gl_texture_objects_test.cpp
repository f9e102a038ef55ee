#include "view3d/gl_texture_objects.h"

#include <memory>
#include <vector>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <gtest/gtest.h>

namespace ferlo {
namespace {

TexturePixels pixels(std::vector<std::uint8_t> rgb) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(rgb));
}

// 2 x 2 pixels: rows of 6 bytes, not 4-byte aligned.
const std::vector<std::uint8_t> kRgb{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};

// An OpenGL context of the kind the 3D view uses, current on a hidden
// surface, and the texture objects of a scene recorded into display lists
// as the view records them.
class GlTextureObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        context_.setFormat(format);
        ASSERT_TRUE(context_.create());
        surface_.setFormat(context_.format());
        surface_.create();
        ASSERT_TRUE(context_.makeCurrent(&surface_));
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override {
        for (const GLuint list : lists_) glDeleteLists(list, 1);
        context_.doneCurrent();
    }

    // The images given (2 x 2 pixels) prepared, then a list that binds each
    // in turn recorded and run, as the view records its scene; the texture
    // object bound last.
    GLuint record(const std::vector<std::pair<TexturePixels, TextureWrap>>& images) {
        for (const auto& [rgb, wrap] : images) textures_.prepare(2, 2, rgb, wrap);
        const GLuint list = glGenLists(1);
        lists_.push_back(list);
        glDisable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
        glNewList(list, GL_COMPILE_AND_EXECUTE);
        for (const auto& [rgb, wrap] : images) EXPECT_TRUE(textures_.bind(2, 2, rgb, wrap));
        glEndList();
        textures_.finishRecording();
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        return static_cast<GLuint>(bound);
    }

    static std::vector<std::uint8_t> boundImage() {
        std::vector<std::uint8_t> back(kRgb.size() + 2, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, back.data());
        back.resize(kRgb.size());
        return back;
    }

    static GLint texParameter(GLenum name) {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }

    QOpenGLContext context_;
    QOffscreenSurface surface_;
    GlTextureObjects textures_;
    std::vector<GLuint> lists_;
};

TEST_F(GlTextureObjectsTest, AnImageIsUploadedOnceAndTheListBindsIt) {
    const TexturePixels image = pixels(kRgb);
    textures_.prepare(2, 2, image, TextureWrap::Clamp);
    EXPECT_EQ(textures_.uploads(), 1);
    const GLuint list = glGenLists(1);
    lists_.push_back(list);
    glNewList(list, GL_COMPILE);
    ASSERT_TRUE(textures_.bind(2, 2, image, TextureWrap::Clamp));
    glEndList();
    textures_.finishRecording();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));  // the list enables it when called

    glBindTexture(GL_TEXTURE_2D, 0);
    glCallList(list);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(boundImage(), kRgb);
    EXPECT_EQ(texParameter(GL_TEXTURE_WRAP_S), GL_CLAMP);
    EXPECT_EQ(texParameter(GL_TEXTURE_WRAP_T), GL_CLAMP);
    EXPECT_EQ(texParameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(texParameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_DECAL);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);  // left as it was

    // Recorded again with the same pixels: the same object, nothing sent.
    GLint first = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &first);
    EXPECT_EQ(record({{image, TextureWrap::Clamp}}), static_cast<GLuint>(first));
    EXPECT_EQ(textures_.uploads(), 1);
    EXPECT_EQ(textures_.size(), 1u);
    EXPECT_EQ(boundImage(), kRgb);
}

TEST_F(GlTextureObjectsTest, TheSamePixelsRepeatedAndClampedAreTwoObjects) {
    const TexturePixels image = pixels(kRgb);
    const GLuint repeated = record({{image, TextureWrap::Clamp}, {image, TextureWrap::Repeat}});
    EXPECT_EQ(textures_.size(), 2u);
    EXPECT_EQ(texParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(texParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
    EXPECT_EQ(record({{image, TextureWrap::Repeat}}), repeated);
    EXPECT_EQ(texParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(textures_.size(), 1u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A part's new image is new pixels: a new object holds them and the
// earlier one goes, also when the new pixels are the same bytes or take the
// memory the earlier ones had; an image no recording binds goes too.
TEST_F(GlTextureObjectsTest, NewPixelsGetANewObjectAndTheUnboundOnesAreDeleted) {
    const GLuint first = record({{pixels(kRgb), TextureWrap::Clamp}});
    TexturePixels same = pixels(kRgb);
    const GLuint second = record({{same, TextureWrap::Clamp}});
    EXPECT_NE(second, first);
    EXPECT_FALSE(glIsTexture(first));
    EXPECT_EQ(textures_.uploads(), 2);

    // The part lets its pixels go before its new ones are made.
    same.reset();
    std::vector<std::uint8_t> other = kRgb;
    other[0] = 7;
    const TexturePixels changed = pixels(other);
    const GLuint third = record({{changed, TextureWrap::Clamp}});
    EXPECT_EQ(textures_.uploads(), 3);
    EXPECT_EQ(boundImage(), other);
    EXPECT_FALSE(glIsTexture(second));

    record({});
    EXPECT_EQ(textures_.size(), 0u);
    EXPECT_FALSE(glIsTexture(third));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Pixels fewer than the size needs are not sent, and an image not prepared
// for the recording under way is not bound (the part is drawn without it).
TEST_F(GlTextureObjectsTest, TooFewPixelsAndUnpreparedImagesAreNotBound) {
    const TexturePixels earlier = pixels(kRgb);
    record({{earlier, TextureWrap::Clamp}});
    const TexturePixels fresh = pixels(kRgb);
    struct Case {
        TexturePixels rgb;
        bool prepared;
        bool bound;
    };
    const Case cases[] = {{nullptr, true, false},
                          {pixels(std::vector<std::uint8_t>(11)), true, false},
                          {earlier, false, false},
                          {fresh, false, false},
                          {fresh, true, true}};
    for (const Case& c : cases) {
        if (c.prepared) textures_.prepare(2, 2, c.rgb, TextureWrap::Clamp);
        const GLuint list = glGenLists(1);
        lists_.push_back(list);
        glDisable(GL_TEXTURE_2D);
        glNewList(list, GL_COMPILE_AND_EXECUTE);
        EXPECT_EQ(textures_.bind(2, 2, c.rgb, TextureWrap::Clamp), c.bound);
        glEndList();
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, c.bound);
    }
    textures_.finishRecording();
    EXPECT_EQ(textures_.uploads(), 2);
    EXPECT_EQ(textures_.size(), 1u);  // the earlier image's object went
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace ferlo
