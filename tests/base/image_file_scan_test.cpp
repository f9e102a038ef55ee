#include "base/image_file_scan.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/bitmap_file.h"
#include "support/gif_file.h"

namespace ferlo {
namespace {

// A JPEG's markers without real pixels: an application segment whose data
// holds bytes that look like markers, then `scans` scans whose data holds a
// stuffed zero and a restart marker, then the end.
std::string jpegWithScans(int scans) {
    std::string file = "\xFF\xD8";
    file += std::string("\xFF\xE0\x00\x06\xFF\xDA\xFF\xDA", 8);
    for (int i = 0; i < scans; ++i) {
        file += std::string("\xFF\xDA\x00\x04\x01\x00", 6);
        file += std::string("\x12\xFF\x00\xDA\xFF\xD3\x34", 7);
    }
    return file + "\xFF\xD9";
}

// The scan of `bytes` fed in pieces of `piece` bytes, as a file is read,
// until it wants no more.
ImageFileScan scanned(const std::string& bytes, std::size_t piece = 5) {
    ImageFileScan scan;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::string part = bytes.substr(at, piece);
        if (!scan.feed({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()})) break;
    }
    return scan;
}

std::string problemOf(const std::string& bytes, std::size_t piece = 5) {
    return scanned(bytes, piece).problem(bytes.size());
}

// The scans are counted by the markers' structure, not by byte patterns in
// segments or scan data; the count stops as soon as it passes the bound.
TEST(ImageFileScan, CountsJpegScansAndRefusesMoreThanAnyEncoderWrites) {
    for (const int scans : {1, 10, kMaxJpegScans}) {
        ImageFileScan scan;
        const std::string file = jpegWithScans(scans);
        EXPECT_FALSE(scan.feed({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}));
        EXPECT_EQ(scan.jpegScans(), scans);
        EXPECT_EQ(scan.problem(file.size()), "");
    }
    for (const int scans : {kMaxJpegScans + 1, 20000}) {
        EXPECT_EQ(problemOf(jpegWithScans(scans)),
                  "the JPEG file holds more than 300 scans, more than any "
                  "encoder writes (each scan is decoded over the whole image)");
        ImageFileScan scan;
        const std::string file = jpegWithScans(scans);
        scan.feed({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
        EXPECT_EQ(scan.jpegScans(), kMaxJpegScans + 1);  // no further
    }
}

std::string bytes(std::initializer_list<std::uint8_t> values) { return {values.begin(), values.end()}; }

// A bitmap header as the program's kept hostile files have it (58 bytes
// with 4 bytes of pixels), with `pixelBytes` bytes of pixels.
std::string bitmap(std::int32_t width, std::int32_t height, int depth, int compression, std::size_t pixelBytes) {
    return testing::bitmapFile(width, height, depth, compression, std::string(pixelBytes, '\x7f'));
}

// Run-length codes of 4 x 2 pixels without their end code: a run, the row's
// end, pixels as they are, the row's end.
std::string rowsWithoutEndCode() { return bitmap(4, 2, 8, 1, 0) + bytes({4, 1, 0, 0, 0, 4, 1, 2, 3, 4, 0, 0}); }

// Run-length codes of 4 x 3 pixels without their end code: the second row
// filled, then a move up past the top row.
std::string movePastTheTopRow() { return bitmap(4, 3, 8, 1, 0) + bytes({0, 0, 4, 1, 0, 2, 0, 2}); }

// A PNG file's chunks as the scan sees them: lengths and types, with data
// of no meaning and no check sums.
std::string pngWithChunks(const std::vector<std::pair<std::string, std::size_t>>& chunks) {
    std::string file("\x89PNG\r\n\x1A\n", 8);
    for (const auto& [type, length] : chunks) {
        for (const int shift : {24, 16, 8, 0}) file += static_cast<char>((length >> shift) & 0xFF);
        file += type + std::string(length, '\x49') + std::string(4, '\0');
    }
    return file;
}

// A file that ends before its end mark (a JPEG's end-of-image marker, a
// PNG's end chunk, a GIF's trailer, the end code of a bitmap's runs),
// wherever it is cut in its image (in a segment, in image data), is refused
// with its length; bytes after the mark are no concern. An animated GIF is
// walked over all its images, and cut inside its last one is cut short.
// Run-length codes need no end code once they have given every row, but
// codes that stop short of the last row, or in the pixels a code gives as
// they are, are cut short.
TEST(ImageFileScan, RefusesAFileCutShortBeforeItsEndMark) {
    struct Case {
        const char* format;
        std::string whole;
        std::vector<std::size_t> cuts;
    };
    const std::string jpeg = jpegWithScans(3);
    const std::string png = pngWithChunks({{"IHDR", 13}, {"IDAT", 70000}, {"IDAT", 100}, {"IEND", 0}});
    const std::string gif = testing::gifFile(64, 48, {testing::gifChecks(64, 48)});
    const std::string animation = testing::gifFile(64, 48, {testing::gifChecks(64, 48), testing::gifChecks(8, 8)});
    // Run-length coded bitmaps: runs, rows' ends, pixels as they are (padded
    // to a word), a move, the end.
    const std::string runs8 =
        bitmap(6, 3, 8, 1, 0) + bytes({6, 1, 0, 0, 0, 3, 1, 2, 3, 0, 2, 4, 0, 0, 0, 2, 1, 0, 5, 2, 0, 1});
    const std::string runs4 = bitmap(5, 1, 4, 2, 0) + bytes({0, 5, 0x12, 0x34, 0x50, 0, 0, 1});
    const std::string rows = rowsWithoutEndCode();
    const std::string moved = movePastTheTopRow();
    const Case cases[] = {
        {"JPEG", jpeg, {2, 7, 14, 25, jpeg.size() - 2, jpeg.size() - 1}},
        {"PNG", png, {8, 20, 33, 40000, png.size() - 12, png.size() - 1}},
        {"GIF", gif, {6, 10, 20, 30, gif.size() / 2, gif.size() - 2}},
        {"GIF", animation, {animation.size() * 3 / 4, animation.size() - 4, animation.size() - 2}},
        {"bitmap", runs8, {54, 55, 60, runs8.size() - 4, runs8.size() - 3}},
        {"bitmap", runs4, {54, 57, 59}},
        // The last row not begun, or cut in its pixels given as they are.
        {"bitmap", rows, {rows.size() - 8, rows.size() - 3}},
        {"bitmap", moved, {moved.size() - 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        for (const std::size_t length : c.cuts) {
            EXPECT_EQ(problemOf(c.whole.substr(0, length)),
                      std::string("the ") + c.format + " file ends after " + std::to_string(length) +
                          " bytes, before the end of its image: the file is cut short")
                << length;
        }
        EXPECT_EQ(problemOf(c.whole), "");
        EXPECT_EQ(problemOf(c.whole, 64 * 1024), "");
        EXPECT_EQ(problemOf(c.whole + "trailing bytes"), "");
    }
    // Too short to tell a PNG or GIF file from another kind: left to the decoder.
    EXPECT_EQ(problemOf(png.substr(0, 5)), "");
    EXPECT_EQ(problemOf(gif.substr(0, 4)), "");
}

// A file whose image is whole is taken without its end mark: a GIF that
// ends after its last image, and run-length codes that have given every
// row (a move may pass the last).
TEST(ImageFileScan, AFileWholeWithoutItsEndMarkIsTaken) {
    const std::string gif = testing::gifFile(64, 48, {testing::gifChecks(64, 48)});
    const std::string animation = testing::gifFile(64, 48, {testing::gifChecks(64, 48), testing::gifChecks(8, 8)});
    const std::string rows = rowsWithoutEndCode();
    const std::string fourBits = bitmap(5, 1, 4, 2, 0) + bytes({0, 5, 0x12, 0x34, 0x50, 0});
    for (const std::string& file : {gif.substr(0, gif.size() - 1), animation.substr(0, animation.size() - 1), rows,
                                    rows.substr(0, rows.size() - 2),  // the last row filled, not ended
                                    movePastTheTopRow(), fourBits}) {
        EXPECT_EQ(problemOf(file), "") << file.size();
    }
}

// The first bytes of a JPEG file outside its segments and scans: junk
// between segments, counted as a decoder counts it, or zeros that end a
// scan's image data (not a stuffed zero, nor other bytes there).
TEST(ImageFileScan, TellsTheFirstGapOfAJpegFile) {
    const std::string start = "\xFF\xD8";
    const std::string segment("\xFF\xE0\x00\x04\x12\x34", 6);
    const std::string scan("\xFF\xDA\x00\x04\x01\x00\x12\x34\xFF\x00", 10);
    const std::string end = "\xFF\xD9";
    const std::string zeros(3, '\0');
    struct Case {
        std::string file;
        std::optional<JpegGap> gap;
    };
    const Case cases[] = {
        {start + segment + scan + end, std::nullopt},
        {start + segment + "junk" + scan + end, JpegGap{0xDA, 4}},
        {start + segment + scan + zeros + end, JpegGap{0xD9, 3}},
        {start + segment + std::string("\x01\x02", 2) + scan + zeros + end, JpegGap{0xDA, 2}},
        {start + segment + scan + zeros + "\x56" + end, std::nullopt},
        {start + segment + scan + zeros + "\xFF\xD3\x56" + end, JpegGap{0xD3, 3}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, c.file.size()}) {
            EXPECT_EQ(scanned(c.file, piece).jpegFirstGap(), c.gap) << c.file.size() << " in pieces of " << piece;
        }
    }
}

// A GIF file is decoded on its logical screen, which may be far larger than
// its images; a side of 0 takes the first image's extent.
TEST(ImageFileScan, TellsTheScreenAGifFileIsDecodedOn) {
    struct Case {
        std::string file;
        std::optional<ImageSize> canvas;
    };
    const Case cases[] = {
        {testing::gifFile(5800, 5800, {testing::GifFrame{0, 0, 1, 1, {2}}}), ImageSize{5800, 5800}},
        {testing::gifFile(64, 48, {testing::gifChecks(64, 48), testing::gifChecks(8, 8)}), ImageSize{64, 48}},
        {testing::gifFile(0, 0, {testing::GifFrame{3, 4, 10, 2, std::vector<std::uint8_t>(20, 1)}}), ImageSize{13, 6}},
        {testing::gifFile(0, 48, {testing::gifChecks(10, 10), testing::GifFrame{50, 0, 5, 5, {}}}), ImageSize{10, 48}},
        {"GIF89a\x40\x00\x30\x00\x00\x00\x00;", std::nullopt},  // no image at all
        {jpegWithScans(1), std::nullopt},
    };
    for (const Case& c : cases) {
        ImageFileScan scan;
        scan.feed({reinterpret_cast<const std::uint8_t*>(c.file.data()), c.file.size()});
        EXPECT_EQ(scan.gifCanvas(), c.canvas) << c.file.size();
    }
}

TEST(ImageFileScan, RefusesABitmapShorterThanThePixelsItsHeaderClaims) {
    struct Case {
        std::string file;
        std::string problem;
    };
    const Case cases[] = {
        {bitmap(1, 262150, 24, 0, 4),
         "the bitmap file holds 58 bytes, but its header claims 1 x 262150 pixels, "
         "which need 1048653 bytes"},
        {bitmap(2896, 2896, 24, 0, 4),
         "the bitmap file holds 58 bytes, but its header claims 2896 x 2896 "
         "pixels, which need 25160502 bytes"},
        {bitmap(2, -3, 24, 0, 4),
         "the bitmap file holds 58 bytes, but its header claims 2 x 3 pixels, which "
         "need 76 bytes"},
        {bitmap(-2147483647 - 1, 2147483647, 32, 0, 4), ""},  // a width Qt refuses itself
        {bitmap(2147483647, 2147483647, 32, 0, 4),
         "the bitmap file holds 58 bytes, but its header claims 2147483647 x 2147483647 pixels, which need "
         "18446744056529682490 bytes"},
        {bitmap(2, 3, 24, 0, 8 + 8 + 6), ""},  // the last row without its padding
        {bitmap(2, 3, 24, 0, 24), ""},
        // Rows of fewer bits than whole bytes: the last row's partly used byte is needed too.
        {bitmap(9, 2, 1, 0, 4 + 1),
         "the bitmap file holds 59 bytes, but its header claims 9 x 2 pixels, which need 60 bytes"},
        {bitmap(9, 2, 1, 0, 4 + 2), ""},
        {bitmap(3, 2, 4, 0, 4 + 1),
         "the bitmap file holds 59 bytes, but its header claims 3 x 2 pixels, which need 60 bytes"},
        {bitmap(3, 2, 4, 0, 4 + 2), ""},
        // Run-length coded: its size is not known before decoding.
        {bitmap(3000, 3000, 8, 1, 0) + std::string("\x7f\x01\0\x01", 4), ""},
        {std::string("II*\0", 4), ""},  // another kind of file
    };
    for (const Case& c : cases) EXPECT_EQ(problemOf(c.file), c.problem);
}

}  // namespace
}  // namespace ferlo
