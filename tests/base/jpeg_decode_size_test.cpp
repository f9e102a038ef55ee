#include "base/jpeg_decode_size.h"

#include <string>

#include <gtest/gtest.h>

#include "base/image_size_limit.h"
#include "base/power_of_two_image.h"

namespace ferlo {
namespace {

std::string text(ImageSize size) { return std::to_string(size.width) + " x " + std::to_string(size.height); }

// The reader decodes at the fewest eighths that give at least the asked size
// on both sides: a photo far wider than its texture but no taller is decoded
// whole. Sides are rounded up.
TEST(JpegDecodeSize, TheReaderTakesTheFewestEighthsThatGiveTheAskedSize) {
    struct Case {
        ImageSize whole, asked;
        int eighths;
        ImageSize decoded;
    };
    const Case cases[] = {
        {{12000, 3000}, {4096, 4096}, 8, {12000, 3000}}, {{9000, 4500}, {4096, 4096}, 8, {9000, 4500}},
        {{8000, 6000}, {4096, 4096}, 6, {6000, 4500}},   {{10000, 10000}, {4096, 4096}, 4, {5000, 5000}},
        {{4096, 4096}, {2048, 2048}, 4, {2048, 2048}},   {{4001, 3001}, {1000, 1000}, 3, {1501, 1126}},
        {{100, 100}, {200, 200}, 8, {100, 100}},         {{64000, 100}, {8, 8}, 1, {8000, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.whole) + " asked " + text(c.asked));
        EXPECT_EQ(jpegEighthsFor(c.whole, c.asked), c.eighths);
        EXPECT_EQ(jpegDecodedSize(c.whole, c.asked), c.decoded);
    }
}

// Where the eighths that give the wanted size would decode more than the
// bound allows, the reader is asked for a size it takes the most eighths
// that fit for; a decode that fits is asked for as wanted.
TEST(JpegDecodeSize, ADecodeAboveTheBoundTakesTheMostEighthsThatFit) {
    struct Case {
        ImageSize whole, wanted, asked, decoded;
    };
    const Case cases[] = {
        {{20000, 5000}, {4096, 4096}, {4096, 3749}, {15000, 3750}},
        {{16384, 4200}, {4096, 4096}, {4096, 3674}, {14336, 3675}},
        {{5000, 20000}, {4096, 4096}, {3749, 4096}, {3750, 15000}},
        {{12000, 3000}, {4096, 4096}, {4096, 4096}, {12000, 3000}},
        {{10000, 10000}, {4096, 4096}, {4096, 4096}, {5000, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.whole));
        const ImageSize asked = jpegAskedSize(c.whole, c.wanted, kMaxDecodeBytes);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(jpegDecodedSize(c.whole, asked), c.decoded);
    }
}

// Every JPEG of at most 100 megapixels decodes within the bound at its
// texture size, as large as the bound allows: the wanted size where that
// fits, else at least the eighths below.
TEST(JpegDecodeSize, EveryImageWithinThePixelBoundDecodesWithinTheBoundAtItsTextureSize) {
    int fallbacks = 0;
    for (std::int64_t width = 2048; width <= 65500; width += 37) {
        for (const std::int64_t height : {std::int64_t{1}, std::int64_t{700}, std::int64_t{3000}, std::int64_t{4100},
                                          kMaxImagePixels / width / 2, kMaxImagePixels / width}) {
            const ImageSize whole{width, height};
            const TextureSize texture = textureSize(width, height);
            const ImageSize wanted{texture.width, texture.height};
            const ImageSize asked = jpegAskedSize(whole, wanted, kMaxDecodeBytes);
            const ImageSize decoded = jpegDecodedSize(whole, asked);
            ASSERT_LE(decodeBytes(decoded.width, decoded.height), kMaxDecodeBytes) << text(whole);
            const int needed = jpegEighthsFor(whole, wanted);
            if (asked == wanted) continue;
            ++fallbacks;
            const ImageSize neededSize = jpegEighthsSize(whole, needed);
            ASSERT_GT(decodeBytes(neededSize.width, neededSize.height), kMaxDecodeBytes) << text(whole);
            const ImageSize larger = jpegEighthsSize(whole, jpegEighthsFor(whole, asked) + 1);
            ASSERT_GT(decodeBytes(larger.width, larger.height), kMaxDecodeBytes) << text(whole);
        }
    }
    EXPECT_GT(fallbacks, 100);
}

}  // namespace
}  // namespace ferlo
