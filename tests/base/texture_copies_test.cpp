#include "base/texture_copies.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/fake_image_converter.h"
#include "support/temp_dir.h"
#include "support/watched_fifo.h"

namespace ferlo {
namespace {

namespace fs = std::filesystem;

TEST(TextureCopies, JpegCopyNames) {
    struct Case {
        const char* title;
        const char* expected;
    };
    for (const Case c : {Case{"wing.bmp", "wing.jpg"}, Case{"wing.jpeg", "wing.jjpg"}, Case{"wing.jpg", "wing.jpg"},
                         Case{"wing", "wjpg"}, Case{"ab", "ab.jpg"}, Case{"a.b", "a.jpg"},
                         Case{"../../evil.bmp", "evil.jpg"}, Case{"", "source.jpg"}}) {
        EXPECT_EQ(jpgCopyName(c.title, "/images/source.bmp"), c.expected) << c.title;
    }
}

// A copy is the image at its power-of-two size: the JPEG turned first when
// asked (300 x 100 gives 256 x 128), the bitmap never.
TEST(TextureCopies, CopiesArePowerOfTwoAndTheJpegIsTurnedWhenAsked) {
    testing::FakeImageConverter converter;
    converter.addImage("/images/wing.bmp", 100, 300);
    converter.addImage("/images/odd.bmp", 181, 182);

    EXPECT_EQ(testing::FakeImageConverter::firstLine(jpegCopyBytes(converter, "/images/wing.bmp", true)), "jpeg copy");
    jpegCopyBytes(converter, "/images/odd.bmp", false);
    EXPECT_EQ(testing::FakeImageConverter::firstLine(bitmapCopyBytes(converter, "/images/wing.bmp")), "bmp copy");
    ASSERT_EQ(converter.encodings.size(), 3u);
    EXPECT_EQ(converter.encodings[0].width, 256);
    EXPECT_EQ(converter.encodings[0].height, 128);
    EXPECT_EQ(converter.encodings[1].width, 128);
    EXPECT_EQ(converter.encodings[1].height, 256);
    EXPECT_EQ(converter.encodings[2].width, 128);
    EXPECT_EQ(converter.encodings[2].height, 256);

    EXPECT_THROW(bitmapCopyBytes(converter, "/images/missing.bmp"), ImageError);
    EXPECT_EQ(converter.encodings.size(), 3u);
}

// Only a regular file with exactly the bytes holds them: one byte more,
// less or other does not, nor a link to such a file, a folder or a FIFO
// (which is never opened, so nothing waits on it).
TEST(TextureCopies, AFileHoldsACopyOnlyWithExactlyItsBytes) {
    const testing::TempDir dir;
    const std::string copy = "BM copy bytes";
    dir.write("same.bmp", copy);
    dir.write("other.bmp", "BM copy byteZ");
    dir.write("longer.bmp", copy + "!");
    dir.write("shorter.bmp", copy.substr(0, copy.size() - 1));
    dir.write("empty.bmp", "");
    fs::create_symlink(dir.path() / "same.bmp", dir.path() / "link.bmp");
    fs::create_directory(dir.path() / "folder.bmp");
    const testing::WatchedFifo fifo(dir.path() / "fifo.bmp");
    struct Case {
        const char* name;
        bool holds;
    };
    for (const Case& c :
         {Case{"same.bmp", true}, Case{"other.bmp", false}, Case{"longer.bmp", false}, Case{"shorter.bmp", false},
          Case{"link.bmp", false}, Case{"folder.bmp", false}, Case{"fifo.bmp", false}, Case{"missing.bmp", false}}) {
        EXPECT_EQ(fileHoldsBytes(dir.path() / c.name, copy), c.holds) << c.name;
    }
    EXPECT_TRUE(fileHoldsBytes(dir.path() / "empty.bmp", ""));
    EXPECT_EQ(fifo.readersSeen(), 0);

    // Larger than one block read: a difference near the end counts.
    std::string large(200000, 'x');
    dir.write("large.bmp", large);
    EXPECT_TRUE(fileHoldsBytes(dir.path() / "large.bmp", large));
    large[large.size() - 2] = 'y';
    EXPECT_FALSE(fileHoldsBytes(dir.path() / "large.bmp", large));
}

}  // namespace
}  // namespace ferlo
