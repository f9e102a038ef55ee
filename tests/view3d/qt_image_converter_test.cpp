#include "view3d/qt_image_converter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTransform>

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "base/image_file_scan.h"
#include "base/power_of_two_image.h"
#include "base/texture_copies.h"
#include "editor/drawing/picture_file.h"
#include "editor/drawing/tracing_pictures.h"
#include "support/bitmap_file.h"
#include "support/default_aircraft.h"
#include "support/dirty_allocations.h"
#include "support/gif_file.h"
#include "support/interlaced_png.h"
#include "support/jpeg_scan_flood.h"
#include "support/large_jpeg.h"
#include "support/recording_texture_upload.h"
#include "support/refused_images.h"
#include "support/run_length_bitmaps.h"
#include "support/temp_dir.h"
#include "support/watched_fifo.h"
#include "view3d/conversion_progress_window.h"

namespace ferlo {
namespace {

// Every pixel its own colour, for files that keep pixels exactly (BMP).
QRgb distinctColour(int x, int y) { return qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256); }
// Smooth colours over images up to 400 pixels, which JPEG keeps closely.
QRgb smoothColour(int x, int y) { return qRgb(x * 255 / 400, y * 255 / 400, 128); }

template <typename Colour>
QImage imageOf(int width, int height, Colour colour) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, colour(x, y));
    }
    return image;
}

template <typename Colour>
std::string writeImage(const testing::TempDir& dir, const std::string& name, const char* format, int width, int height,
                       Colour colour) {
    const std::string path = (dir.path() / name).string();
    EXPECT_TRUE(imageOf(width, height, colour).save(QString::fromStdString(path), format, 95)) << path;
    return path;
}

// A bitmap file of 58 bytes: a header claiming `width` x `height` pixels of
// 24 bits (or 8, run-length coded), then 4 bytes of pixels (or the runs'
// end code).
std::string bitmapHeader(std::uint32_t width, std::uint32_t height, bool runLength = false) {
    return testing::bitmapFile(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), runLength ? 8 : 24,
                               runLength ? 1 : 0, runLength ? std::string("\0\x01\0\0", 4) : std::string(4, '\x7f'));
}

// The real services of the 3D view, with a recording upload.
struct Services {
    QtImageConverter converter;
    ConversionProgressWindow progress;
    RecordingTextureUpload upload;
    TextureErrorLog notifier;
    TextureContext context{converter, progress, upload, notifier};
};

WingSection loadedHalf(const std::string& file, TextureContext& context) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.create();
    panel.setTexture(file);
    panel.Left.textureMap(context);
    return panel.Left;
}

VertWingSection loadedFin(const std::string& file, TextureContext& context) {
    VertWingSection fin = testing::defaultFin();
    fin.setTexture(file);
    fin.textureMap(context);
    return fin;
}

QRgb textureRgb(const std::vector<std::uint8_t>& bytes, int xtex, int x, int y) {
    const auto at = static_cast<std::size_t>((y * xtex + x) * 3);
    return qRgb(bytes.at(at), bytes.at(at + 1), bytes.at(at + 2));
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(QtImageConverter, RealFilesGetPowerOfTwoSizes) {
    const testing::TempDir dir;
    Services services;
    for (const char* format : {"BMP", "JPEG"}) {
        const std::string name = std::string("tall.") + format;
        const std::string tall = writeImage(dir, name, format, 300, 400, smoothColour);
        const WingSection half = loadedHalf(tall, services.context);
        EXPECT_EQ(half.texture.xtex, 512) << format;
        EXPECT_EQ(half.texture.ytex, 256) << format;
        const VertWingSection fin = loadedFin(tall, services.context);
        EXPECT_EQ(fin.texture.xtex, 256) << format;
        EXPECT_EQ(fin.texture.ytex, 512) << format;
        EXPECT_EQ(fin.texture.bytes().size(), 256u * 512u * 3u) << format;

        const std::string wide = writeImage(dir, std::string("wide.") + format, format, 256, 128, smoothColour);
        const VertWingSection kept = loadedFin(wide, services.context);
        EXPECT_EQ(kept.texture.xtex, 256) << format;
        EXPECT_EQ(kept.texture.ytex, 128) << format;
    }
    EXPECT_TRUE(services.notifier.takePending().empty());
    EXPECT_FALSE(services.progress.isVisible());
}

TEST(QtImageConverter, BitmapPixelsArriveExactlyAndTheHalfTurnsClockwise) {
    const testing::TempDir dir;
    Services services;
    const std::string file = writeImage(dir, "pattern.bmp", "BMP", 256, 128, distinctColour);

    const VertWingSection fin = loadedFin(file, services.context);
    const WingSection half = loadedHalf(file, services.context);
    ASSERT_EQ(half.texture.xtex, 128);
    ASSERT_EQ(half.texture.ytex, 256);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(textureRgb(fin.texture.bytes(), 256, x, y), distinctColour(x, y)) << x << ", " << y;
            // Turned clockwise: the source's bottom-left corner becomes the top-left.
            ASSERT_EQ(textureRgb(half.texture.bytes(), 128, 127 - y, x), distinctColour(x, y)) << x << ", " << y;
        }
    }
}

// Rows are copied in bands, a turned image in tiles read across its rows:
// bands of any height at any row, on sizes that are no multiple of a tile
// (a turned band row spans several tiles from 65 pixels on, a band several
// tiles from 129 rows on), one pixel wide or high, give Qt's own turn of
// the image, and black outside it (rows above and below, pixels beyond the
// right edge). A band row as wide as the image ends at its last pixel: the
// next row's first pixel is left as it was written.
TEST(QtImageConverter, RowsInBandsAreTheImageAsTurnedByQt) {
    const testing::TempDir dir;
    QtImageConverter converter;
    for (const QSize size : {QSize(37, 21), QSize(3, 40), QSize(16, 16), QSize(1, 70), QSize(70, 1), QSize(131, 300)}) {
        const std::string file = writeImage(dir, "odd.bmp", "BMP", size.width(), size.height(), distinctColour);
        for (const bool turn : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                         (turn ? ", turned" : ""));
            const QImage image(QString::fromStdString(file));
            const QImage expected = turn ? image.transformed(QTransform().rotate(90)) : image;
            converter.load(file);
            if (turn) converter.turnQuarter();
            ASSERT_EQ(converter.width(), expected.width());
            ASSERT_EQ(converter.height(), expected.height());
            for (const int width : {expected.width(), expected.width() + 2}) {
                for (const int rows : {1, 7, 16, 128, 200}) {
                    for (int first = -rows; first <= expected.height(); first += rows) {
                        std::vector<std::uint8_t> rgb(std::size_t{3} * width * rows, 0xAB);
                        converter.copyRows(first, rows, rgb);
                        for (int y = first; y < first + rows; ++y) {
                            for (int x = 0; x < width; ++x) {
                                const bool inside = x < expected.width() && y >= 0 && y < expected.height();
                                const QRgb colour = inside ? expected.pixel(x, y) : qRgb(0, 0, 0);
                                const std::size_t at = std::size_t{3} * ((y - first) * width + x);
                                ASSERT_EQ(qRgb(rgb[at], rgb[at + 1], rgb[at + 2]), colour)
                                    << x << ", " << y << " in a band of " << rows << " from " << first;
                                ASSERT_EQ(converter.pixel(x, y), (PixelRGB{static_cast<std::uint8_t>(qRed(colour)),
                                                                           static_cast<std::uint8_t>(qGreen(colour)),
                                                                           static_cast<std::uint8_t>(qBlue(colour))}))
                                    << x << ", " << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(QtImageConverter, JpegPixelsArriveClose) {
    const testing::TempDir dir;
    Services services;
    const std::string file = writeImage(dir, "smooth.jpg", "JPEG", 256, 128, smoothColour);
    const VertWingSection fin = loadedFin(file, services.context);
    int worst = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            worst = std::max(worst, channelDistance(textureRgb(fin.texture.bytes(), 256, x, y), smoothColour(x, y)));
        }
    }
    EXPECT_LE(worst, 12);
}

TEST(QtImageConverter, CopiesAreTwentyFourBitBitmapsAndJpegs) {
    const testing::TempDir sources;
    const testing::TempDir project;
    QtImageConverter converter;

    // A JPEG source keeps its title in the project: a bitmap named ".jpg".
    const std::string photo = writeImage(sources, "photo.jpg", "JPEG", 300, 400, smoothColour);
    const std::string copy = project.write("photo.jpg", bitmapCopyBytes(converter, photo));
    const std::string header = testing::TempDir::read(copy).substr(0, 30);
    ASSERT_EQ(header.size(), 30u);
    EXPECT_EQ(header.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8, 24);
    converter.load(copy);  // recognised by its content
    EXPECT_EQ(converter.width(), 256);
    EXPECT_EQ(converter.height(), 512);

    // The JPEG copy of a bitmap for the world file, turned like the wing half's texture.
    const std::string bitmap = writeImage(sources, "wing.bmp", "BMP", 300, 400, smoothColour);
    const std::string jpeg = project.write("wing.jpg", jpegCopyBytes(converter, bitmap, true));
    EXPECT_EQ(testing::TempDir::read(jpeg).substr(0, 3), "\xFF\xD8\xFF");
    QImageReader reader(QString::fromStdString(jpeg));
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage world = reader.read();
    ASSERT_EQ(world.size(), QSize(512, 256));

    Services services;
    const WingSection half = loadedHalf(bitmap, services.context);
    int worst = 0;
    for (int y = 0; y < 256; y += 5) {
        for (int x = 0; x < 512; x += 5) {
            worst = std::max(worst, channelDistance(world.pixel(x, y), textureRgb(half.texture.bytes(), 512, x, y)));
        }
    }
    EXPECT_LE(worst, 12);
}

TEST(QtImageConverter, UnusableFilesAreImageErrors) {
    const testing::TempDir dir;
    QtImageConverter converter;
    const std::string files[] = {(dir.path() / "missing.bmp").string(), dir.write("empty.bmp", ""),
                                 dir.write("text.jpg", "not an image"),
                                 dir.write("huge.bmp", bitmapHeader(100000, 100000))};
    for (const std::string& file : files) {
        EXPECT_THROW(converter.load(file), ImageError) << file;
        EXPECT_EQ(converter.width(), 0) << file;
    }
    // Nothing loaded, nothing to encode.
    EXPECT_THROW(converter.encodeBitmap(), ImageError);

    Services services;
    SymWingSections panel = testing::defaultWingPanel();
    panel.create();
    panel.setTexture(files[2]);
    panel.Left.textureMap(services.context);
    panel.Right.textureMap(services.context);
    EXPECT_EQ(services.notifier.takePending().size(), 1u);
    EXPECT_FALSE(panel.Left.texture.loaded);
    EXPECT_FALSE(services.progress.isVisible());
}

// Photos and scans of every ordinary size become textures of their
// power-of-two size, at most 4096 a side; the panel half turns its image
// first. The large ones are decoded straight at that size.
TEST(QtImageConverter, LargeJpegsBecomeTexturesOfAtMost4096ASide) {
    const testing::TempDir dir;
    Services services;
    struct Case {
        int width, height;
        int finWidth, finHeight;
    };
    for (const Case c : {Case{4000, 3000, 4096, 4096}, Case{4096, 4096, 4096, 4096}, Case{3000, 1400, 4096, 1024},
                         Case{8192, 8192, 4096, 4096}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string file = testing::writeLargeJpeg(dir.path() / "photo.jpg", c.width, c.height);
        const VertWingSection fin = loadedFin(file, services.context);
        EXPECT_EQ(fin.texture.xtex, c.finWidth);
        EXPECT_EQ(fin.texture.ytex, c.finHeight);
        ASSERT_EQ(fin.texture.bytes().size(), std::size_t{3} * c.finWidth * c.finHeight);
        // The image's colours arrive where they belong.
        const int x = c.finWidth * 3 / 4, y = c.finHeight / 4;
        EXPECT_LE(channelDistance(textureRgb(fin.texture.bytes(), c.finWidth, x, y),
                                  testing::largeJpegColour(x * c.width / c.finWidth, y * c.height / c.finHeight,
                                                           c.width, c.height)),
                  16);
        const WingSection half = loadedHalf(file, services.context);
        EXPECT_EQ(half.texture.xtex, c.finHeight);
        EXPECT_EQ(half.texture.ytex, c.finWidth);
    }
    EXPECT_TRUE(services.notifier.takePending().empty());
}

// Images of up to 2048 x 2048 pixels give the texture bytes and copies they
// always gave: decoded whole, turned, then scaled by Qt's smooth scaler.
TEST(QtImageConverter, ImagesUpTo2048ASideGiveTheBytesTheyAlwaysGave) {
    const testing::TempDir dir;
    Services services;
    for (const QSize size : {QSize(2048, 2048), QSize(1500, 900), QSize(300, 400)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        const std::string file = testing::writeLargeJpeg(dir.path() / "photo.jpg", size.width(), size.height());
        QImageReader reader(QString::fromStdString(file));
        QImage expected = reader.read().convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(90));
        const TextureSize texture = textureSize(expected.width(), expected.height());
        expected = expected.scaled(texture.width, texture.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB888);
        const WingSection half = loadedHalf(file, services.context);
        ASSERT_EQ(half.texture.xtex, texture.width);
        ASSERT_EQ(half.texture.ytex, texture.height);
        for (int y = 0; y < texture.height; ++y) {
            const auto* row = expected.constScanLine(y);
            ASSERT_TRUE(std::equal(row, row + std::size_t{3} * texture.width,
                                   half.texture.bytes().begin() + std::size_t{3} * texture.width * y))
                << "row " << y;
        }
    }
}

// Hostile headers are refused from the header and the file's length, before
// any pixel is decoded or scaled, with the reason: the kept inputs that once
// crashed Qt's scaler (1 x 262150 pixels in 58 bytes) or cost seconds, and a
// compressed bitmap claiming more than 100 megapixels. So is a damaged file
// of any format, as a texture and as a tracing picture, where the decoder
// would show grey or black in place of what is missing, or refuse it in its
// own vague words.
TEST(QtImageConverter, HostileHeadersAndDamagedFilesAreRefusedWithTheReason) {
    const testing::TempDir dir;
    Services services;
    std::vector<testing::RefusedImage> cases = {
        {FERLO_FUZZ_DIR "/kept/image/bmp_1x262150.bmp",
         "the bitmap file holds 58 bytes, but its header claims 1 x 262150 pixels, which need 1048653 bytes"},
        {FERLO_FUZZ_DIR "/kept/image/bmp_2896x2896.bmp",
         "the bitmap file holds 58 bytes, but its header claims 2896 x 2896 pixels, which need 25160502 bytes"},
        {dir.write("claim.bmp", bitmapHeader(12000, 12000, true)),
         "the image is 12000 x 12000 pixels; an image may have at most 100000000 pixels (100 megapixels)"},
    };
    for (testing::RefusedImage& damaged : testing::damagedImages(dir)) cases.push_back(std::move(damaged));
    for (const testing::RefusedImage& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            services.converter.load(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const ImageError& e) {
            EXPECT_EQ(e.reason(), c.reason);
        }
        EXPECT_EQ(services.converter.width(), 0);
        EXPECT_EQ(readPicture(QString::fromStdString(c.file)).error.toStdString(), c.reason);

        const WingSection half = loadedHalf(c.file, services.context);
        EXPECT_FALSE(half.texture.loaded);
        EXPECT_EQ(services.notifier.takePending(),
                  (std::vector<TextureFailure>{{kWingSectionTextureError, c.file, c.reason}}));
        EXPECT_THROW(bitmapCopyBytes(services.converter, c.file), ImageError);
    }
}

// Damage only the JPEG reader's warnings tell of is seen with those warnings
// switched off by the logging rules, which hold again once the file is read.
TEST(QtImageConverter, JpegDamageIsSeenWhateverTheLoggingRules) {
    const testing::TempDir dir;
    QLoggingCategory::setFilterRules("qt.gui.imageio.jpeg.warning=false");
    const QLoggingCategory jpegLog("qt.gui.imageio.jpeg");
    int seen = 0;
    for (const testing::RefusedImage& c : testing::damagedImages(dir)) {
        if (c.reason.find("JPEG file's image data") == std::string::npos) continue;
        SCOPED_TRACE(c.file);
        ++seen;
        EXPECT_EQ(readPicture(QString::fromStdString(c.file)).error.toStdString(), c.reason);
        EXPECT_FALSE(jpegLog.isWarningEnabled());
    }
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(jpegLog.isWarningEnabled());
}

// A progressive JPEG of more scans than any encoder writes is refused before
// it is decoded, as a texture and as a tracing picture: the work is bounded
// by the scans counted. One scan below the bound still loads.
TEST(QtImageConverter, AJpegScanFloodIsRefusedBeforeDecoding) {
    const testing::TempDir dir;
    QtImageConverter converter;
    const QByteArray plain = testing::jpegScanFlood(64, 48, 0);
    ASSERT_FALSE(plain.isEmpty());
    ImageFileScan plainScan;
    plainScan.feed({reinterpret_cast<const std::uint8_t*>(plain.constData()), static_cast<std::size_t>(plain.size())});
    const int written = plainScan.jpegScans();
    ASSERT_GT(written, 1);  // progressive

    const std::string within =
        dir.write("within.jpg", testing::jpegScanFlood(64, 48, kMaxJpegScans - written).toStdString());
    converter.load(within);
    EXPECT_EQ(converter.width(), 64);
    const std::string flood = dir.write("flood.jpg", testing::jpegScanFlood(64, 48, 2000).toStdString());
    try {
        converter.load(flood);
        ADD_FAILURE() << "loaded";
    } catch (const ImageError& e) {
        EXPECT_NE(e.reason().find("more than 300 scans"), std::string::npos) << e.what();
    }
    EXPECT_EQ(converter.width(), 0);
    const PictureRead picture = readPicture(QString::fromStdString(flood));
    EXPECT_TRUE(picture.image.isNull());
    EXPECT_NE(picture.error.indexOf("more than 300 scans"), -1);
}

// Qt's allocation check is one value for the whole program: a read may raise
// it for itself, and leaves it as it found it, so a texture read first does
// not cap a large tracing picture read after it.
TEST(QtImageConverter, ATextureReadLeavesNoCapOnALargePictureReadAfterIt) {
    const testing::TempDir dir;
    const int limit = QImageReader::allocationLimit();
    QtImageConverter converter;
    const std::string photo = testing::writeLargeJpeg(dir.path() / "photo.jpg", 3000, 1400);
    loadPowerOfTwoImage(converter, photo, true);
    EXPECT_EQ(converter.width(), 1024);
    EXPECT_EQ(QImageReader::allocationLimit(), limit);

    const std::string scan = testing::writeLargeJpeg(dir.path() / "scan.jpg", 7000, 7000);
    const PictureRead picture = readPicture(QString::fromStdString(scan));
    EXPECT_EQ(picture.error, "");
    EXPECT_EQ(picture.image.size(), QSize(7000, 7000));
    EXPECT_EQ(picture.natural, QSize(7000, 7000));
    EXPECT_EQ(QImageReader::allocationLimit(), limit);
}

// Photos far wider than tall, within every bound, become wing textures:
// Qt's JPEG reader decodes them whole, or nearly (at the eighths that give
// the texture's height), and the read allows that decode; a 100-megapixel
// panorama, whose decode at those eighths would take more than 256 MB, is
// decoded at the most eighths that fit. Those of up to 64 megapixels load
// as tracing pictures too. Qt's own limit is left as it was.
TEST(QtImageConverter, WidePhotosWithinTheBoundsLoadAsTexturesAndAsPictures) {
    const testing::TempDir dir;
    Services services;
    const int limit = QImageReader::allocationLimit();
    struct Case {
        int width, height;
        std::string pictureError;
    };
    const Case cases[] = {
        {12000, 3000, ""},
        {9000, 4500, ""},
        {8000, 6000, ""},
        {20000, 5000,
         "the image is 20000 x 5000 pixels; decoding it takes 382 MB (4 bytes a pixel), more than the 256 MB an "
         "image may take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string file = testing::writeTwoToneJpeg(dir.path() / "panorama.jpg", c.width, c.height);
        const WingSection half = loadedHalf(file, services.context);
        EXPECT_TRUE(services.notifier.takePending().empty());
        ASSERT_TRUE(half.texture.loaded);
        ASSERT_EQ(half.texture.xtex, 4096);
        ASSERT_EQ(half.texture.ytex, 4096);
        // Turned clockwise: the photo's left half is the texture's top half.
        EXPECT_LE(channelDistance(textureRgb(half.texture.bytes(), 4096, 2048, 1000), testing::kLeftTone), 8);
        EXPECT_LE(channelDistance(textureRgb(half.texture.bytes(), 4096, 2048, 3100), testing::kRightTone), 8);
        EXPECT_EQ(QImageReader::allocationLimit(), limit);

        const PictureRead picture = readPicture(QString::fromStdString(file));
        EXPECT_EQ(picture.error.toStdString(), c.pictureError);
        EXPECT_EQ(picture.image.size(), c.pictureError.empty() ? QSize(c.width, c.height) : QSize(0, 0));
        EXPECT_EQ(QImageReader::allocationLimit(), limit);
    }
}

// A GIF file's images are drawn on its logical screen, which is what Qt's
// reader decodes: a 41-byte file of a 5800 x 5800 screen (134 MB decoded,
// above Qt's own default limit) loads at that size, its one pixel in the
// corner, as a tracing picture and as a texture.
TEST(QtImageConverter, AGifLoadsAtTheSizeOfItsScreen) {
    const testing::TempDir dir;
    const std::string file =
        dir.write("corner.gif", testing::gifFile(5800, 5800, {testing::GifFrame{0, 0, 1, 1, {2}}}));
    const PictureRead picture = readPicture(QString::fromStdString(file));
    EXPECT_EQ(picture.error, "");
    ASSERT_EQ(picture.image.size(), QSize(5800, 5800));
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image.pixel(1, 0), qRgb(0, 0, 0));

    Services services;
    const VertWingSection fin = loadedFin(file, services.context);
    EXPECT_TRUE(services.notifier.takePending().empty());
    EXPECT_EQ(fin.texture.xtex, 4096);
    EXPECT_EQ(fin.texture.ytex, 4096);
}

// Pixels a bitmap's run-length codes leave to the reader (a row ended early,
// a move, the pixels ended early) are colour 0 in every read, as a texture,
// its bitmap copy and a tracing picture alike, whatever the memory held
// before; a colour the table lacks is black and never read from past the
// table's end.
TEST(QtImageConverter, PixelsRunLengthCodesSkipAreColourZero) {
    const testing::TempDir dir;
    const testing::DirtyAllocations dirty;
    QtImageConverter converter;
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top down" : "bottom up");
        const std::string skipping = dir.write("skipping.bmp", testing::skippingRunsBitmap(topDown));
        std::vector<std::string> copies;
        for (int read = 0; read < 3; ++read) {
            SCOPED_TRACE(read);
            const PictureRead picture = readPicture(QString::fromStdString(skipping));
            ASSERT_EQ(picture.image.size(), QSize(8, 4));
            converter.load(skipping);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int index = testing::skippingRunsIndex(x, topDown ? 3 - y : y);
                    const QRgb colour = testing::kRunColours[index] | 0xFF000000u;
                    EXPECT_EQ(picture.image.pixel(x, y), colour) << x << ", " << y;
                    const PixelRGB pixel = converter.pixel(x, y);
                    EXPECT_EQ(qRgb(pixel.red, pixel.green, pixel.blue), colour) << x << ", " << y;
                }
            }
            copies.push_back(converter.encodeBitmap());
        }
        EXPECT_EQ(copies[1], copies[0]);
        EXPECT_EQ(copies[2], copies[0]);
    }

    const QImage beyond =
        readPicture(QString::fromStdString(dir.write("beyond.bmp", testing::colourBeyondTableBitmap()))).image;
    ASSERT_EQ(beyond.size(), QSize(8, 2));
    EXPECT_GE(beyond.colorCount(), 16);  // every colour a 4-bit pixel names
    EXPECT_EQ(beyond.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(beyond.pixel(3, 1), qRgb(255, 255, 255));
}

// Whole files of every format load as they are, whatever their layout: a
// progressive JPEG, an interlaced PNG, an animated GIF (its first image) and
// a GIF whose screen takes its size from its image, and a bitmap. So do
// files whose only fault is at their end, where no pixel is: a GIF without
// its trailer, run-length codes that fill every row without their end code,
// a JPEG with zeros padding its image data before the end-of-image marker
// (some cameras write them; the decoder warns of extraneous bytes), and one
// with junk between its segments.
TEST(QtImageConverter, FilesOfEveryLayoutLoad) {
    const testing::TempDir dir;
    const auto gifColour = [](int x, int y) { return testing::kGifColours[(x / 8 + y / 8) % 4] | 0xFF000000u; };
    struct Case {
        std::string file;
        QSize size;
        std::function<QRgb(int, int)> colour;
        int tolerance;
    };
    const auto pattern = [](int x, int y) { return qRgb(x, y, (x * y) % 256); };
    const QImage smooth = imageOf(300, 200, smoothColour);
    const QByteArray progressive = testing::encodedImage(smooth, "jpeg", true);
    const QByteArray baseline = testing::encodedImage(smooth, "jpeg");
    const QByteArray padded = QByteArray(baseline).insert(baseline.size() - 2, QByteArray(4, '\0'));
    const QByteArray junk = QByteArray(baseline).insert(baseline.indexOf("\xFF\xC0"), "junk");
    const std::string gif = testing::gifFile(64, 48, {testing::gifChecks(64, 48)});
    // 8 x 2 pixels: a row of colour 1 under a row of colour 2, no end code.
    const std::string rows =
        testing::bitmapFile(8, 2, 8, 1, std::string("\x08\x01\x00\x00\x08\x02", 6), {0x000000, 0xFF0000, 0x0000FF});
    const auto rowColour = [](int, int y) { return y == 0 ? qRgb(0, 0, 255) : qRgb(255, 0, 0); };
    const Case cases[] = {
        {dir.write("progressive.jpg", progressive.toStdString()), {300, 200}, smoothColour, 12},
        {dir.write("padded.jpg", padded.toStdString()), {300, 200}, smoothColour, 12},
        {dir.write("junk.jpg", junk.toStdString()), {300, 200}, smoothColour, 12},
        {dir.write("no trailer.gif", gif.substr(0, gif.size() - 1)), {64, 48}, gifColour, 0},
        {dir.write("no end code.bmp", rows), {8, 2}, rowColour, 0},
        {dir.write("interlaced.png", testing::interlacedPng(37, 21, pattern).toStdString()), {37, 21}, pattern, 0},
        {dir.write("animated.gif", testing::gifFile(64, 48, {testing::gifChecks(64, 48), testing::gifChecks(8, 8)})),
         {64, 48},
         gifColour,
         0},
        {dir.write("no screen.gif", testing::gifFile(0, 0, {testing::gifChecks(20, 12)})), {20, 12}, gifColour, 0},
        {writeImage(dir, "pattern.bmp", "BMP", 40, 30, distinctColour), {40, 30}, distinctColour, 0},
    };
    QtImageConverter converter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        converter.load(c.file);
        ASSERT_EQ(QSize(converter.width(), converter.height()), c.size);
        const PictureRead picture = readPicture(QString::fromStdString(c.file));
        EXPECT_EQ(picture.error, "");
        ASSERT_EQ(picture.image.size(), c.size);
        int worst = 0;
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                const PixelRGB pixel = converter.pixel(x, y);
                worst = std::max({worst, channelDistance(qRgb(pixel.red, pixel.green, pixel.blue), c.colour(x, y)),
                                  channelDistance(picture.image.pixel(x, y), c.colour(x, y))});
            }
        }
        EXPECT_LE(worst, c.tolerance);
    }
}

// An image file the user points at that is no regular file is refused with
// the reason, and a FIFO is never opened, so nothing waits for its writer:
// as a texture and as a tracing picture alike.
TEST(QtImageConverter, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const testing::TempDir dir;
    const testing::WatchedFifo fifo(dir.path() / "fifo.bmp");
    std::filesystem::create_directory(dir.path() / "folder.bmp");
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    for (const Case& c : {Case{fifo.path(), "it is not a regular file (a pipe, a device or a socket)"},
                          Case{dir.path() / "folder.bmp", std::system_category().message(EISDIR)}}) {
        QtImageConverter converter;
        try {
            converter.load(c.path.string());
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ImageError& e) {
            EXPECT_EQ(std::string(e.what()), c.path.string() + ": the file cannot be opened: " + c.reason);
        }
        EXPECT_EQ(readPicture(QString::fromStdString(c.path.string())).error.toStdString(),
                  "the file cannot be opened: " + c.reason);
    }
    EXPECT_EQ(fifo.readersSeen(), 0);
    // A regular file loads as ever, as both.
    const std::string image = writeImage(dir, "a.bmp", "BMP", 32, 16, distinctColour);
    EXPECT_EQ(readPicture(QString::fromStdString(image)).image.size(), QSize(32, 16));
}

}  // namespace
}  // namespace ferlo
