/*
 * Tests the power-of-two image sizing and loading against FakeImageConverter. Each side rounds to
 * the power of two nearest on a log scale and is then capped at 4096. The aspect is taken from the
 * sides before the cap. A load can turn the image first. Missing, empty and oversize images raise
 * an ImageError whose reason names the size and the 100-megapixel limit, with the file name before
 * it in what().
 */
#include "base/power_of_two_image.h"

#include <gtest/gtest.h>

#include "support/fake_image_converter.h"

namespace ferlo {
namespace {

TEST(PowerOfTwoImage, NearestPowerOfTwoOnALogScale) {
    struct Case {
        std::int64_t size, expected;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{60, 64}, Case{90, 64}, Case{91, 128}, Case{100, 128},
                         Case{181, 128}, Case{182, 256}, Case{256, 256}, Case{300, 256}, Case{362, 256}, Case{363, 512},
                         Case{400, 512}, Case{640, 512}, Case{725, 1024}, Case{2147483647, std::int64_t{1} << 31}}) {
        // The break points are geometric means: between 64 and 128 it is about 90.5, so 90 gives
        // 64 and 91 gives 128; 181/182, 362/363 and 724/725 split the next pairs.
        EXPECT_EQ(nearestPowerOfTwo(c.size), c.expected) << c.size;
    }
}

// Turned, the 300 x 400 image is 400 x 300, which rounds to 512 x 256; unturned it gives 256 x
// 512. The converter holds the result of the last load.
TEST(PowerOfTwoImage, LoadsTurnsAndScales) {
    testing::FakeImageConverter converter;
    converter.addImage("a.bmp", 300, 400);
    const TextureSize turned = loadPowerOfTwoImage(converter, "a.bmp", true);
    EXPECT_EQ(turned.width, 512);
    EXPECT_EQ(turned.height, 256);
    EXPECT_EQ(converter.width(), 512);
    EXPECT_EQ(converter.height(), 256);
    const TextureSize asLoaded = loadPowerOfTwoImage(converter, "a.bmp", false);
    EXPECT_EQ(asLoaded.width, 256);
    EXPECT_EQ(asLoaded.height, 512);
}

// Each side goes to its nearest power of two first, then to at most 4096:
// 3000 lies nearer 4096 than 2048 on the log scale.
TEST(PowerOfTwoImage, TextureSidesArePowersOfTwoOfAtMost4096) {
    struct Case {
        std::int64_t width, height;
        std::int32_t textureWidth, textureHeight;
    };
    for (const Case c : {Case{4000, 3000, 4096, 4096}, Case{4096, 4096, 4096, 4096}, Case{3000, 1400, 4096, 1024},
                         Case{8192, 8192, 4096, 4096}, Case{2048, 2048, 2048, 2048}, Case{2896, 2897, 2048, 4096},
                         Case{1, 100'000'000, 1, 4096}}) {
        // 3000 x 1400 gives 4096 x 1024, because 3000 lies above 2896, the break between 2048 and
        // 4096, and 1400 lies below 1448. 1 x 100000000 rounds its height to 2^27 before the cap
        // brings it to 4096.
        const TextureSize size = textureSize(c.width, c.height);
        EXPECT_EQ(size.width, c.textureWidth) << c.width << " x " << c.height;
        EXPECT_EQ(size.height, c.textureHeight) << c.width << " x " << c.height;
    }
}

// The aspect the texture coordinates take is that of the power-of-two sides
// before the cap: common photos whose larger side passes 4096 keep theirs,
// and so the aspect of their copies at an eighth of the size.
TEST(PowerOfTwoImage, TheAspectIsThatOfThePowerOfTwoSidesBeforeTheCap) {
    struct Case {
        std::int64_t width, height;
        double aspect;
    };
    for (const Case c : {Case{6000, 4000, 0.5}, Case{750, 500, 0.5}, Case{4000, 6000, 2}, Case{8192, 2048, 0.25},
                         Case{1024, 256, 0.25}, Case{9000, 4500, 0.5}, Case{1125, 562, 0.5}, Case{12000, 3000, 0.25},
                         Case{1500, 375, 0.25}, Case{300, 400, 2}, Case{1, 100'000'000, 134217728}}) {
        // The aspect is the height's power of two over the width's: 6000 x 4000 gives 4096 / 8192
        // = 0.5, though the capped texture is 4096 x 4096.
        EXPECT_EQ(textureSize(c.width, c.height).aspect, c.aspect) << c.width << " x " << c.height;
    }
    // Loaded, the aspect is the turned image's.
    testing::FakeImageConverter converter;
    converter.addImage("photo.jpg", 6000, 4000);
    // Turned, the photo is 4000 x 6000, so the aspect becomes 2.
    const TextureSize turned = loadPowerOfTwoImage(converter, "photo.jpg", true);
    EXPECT_EQ(turned.width, 4096);
    EXPECT_EQ(turned.height, 4096);
    EXPECT_EQ(turned.aspect, 2);
    EXPECT_EQ(loadPowerOfTwoImage(converter, "photo.jpg", false).aspect, 0.5);
}

TEST(PowerOfTwoImage, UnusableImagesAreImageErrorsNamingTheSizeAndTheLimit) {
    testing::FakeImageConverter converter;
    converter.addImage("flat.bmp", 0, 10);
    converter.addImage("narrow.bmp", 10, 0);
    converter.addImage("huge.bmp", 10001, 10000);
    converter.addImage("long.bmp", 1, 100'000'001);
    struct Case {
        const char* file;
        const char* reason;
    };
    // 10001 x 10000 is 100010000 pixels, just past the limit of 100000000; a zero on either side
    // makes the image empty.
    for (const Case c : {Case{"missing.bmp", "no such image"}, Case{"flat.bmp", "the image is empty"},
                         Case{"narrow.bmp", "the image is empty"},
                         Case{"huge.bmp",
                              "the image is 10001 x 10000 pixels; an image may have at most 100000000 "
                              "pixels (100 megapixels)"},
                         Case{"long.bmp",
                              "the image is 1 x 100000001 pixels; an image may have at most 100000000 "
                              "pixels (100 megapixels)"}}) {
        try {
            loadPowerOfTwoImage(converter, c.file, false);
            ADD_FAILURE() << c.file << " loaded";
        } catch (const ImageError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(std::string(e.what()), std::string(c.file) + ": " + c.reason);
        }
    }
    // The largest images allowed still convert, to at most 4096 a side.
    converter.addImage("scan.bmp", 10000, 10000);
    const TextureSize scan = loadPowerOfTwoImage(converter, "scan.bmp", true);
    EXPECT_EQ(scan.width, 4096);
    EXPECT_EQ(converter.width(), 4096);
    converter.addImage("strip.bmp", 1, 100'000'000);
    // Turned, the strip is 100000000 x 1, so the width is capped at 4096 and the height stays 1.
    const TextureSize strip = loadPowerOfTwoImage(converter, "strip.bmp", true);
    EXPECT_EQ(strip.width, 4096);
    EXPECT_EQ(strip.height, 1);
}

}  // namespace
}  // namespace ferlo
