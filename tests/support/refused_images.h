#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>

#include "support/bitmap_file.h"
#include "support/gif_file.h"
#include "support/temp_dir.h"

namespace ferlo::testing {

// Image files the reader refuses with a reason of its own, each with that
// reason.
struct RefusedImage {
    std::string file;
    std::string reason;
};

// `image` encoded as `format`; `progressive` for a progressive JPEG.
inline QByteArray encodedImage(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// A 256 x 256 image of many colours, encoded as `format`.
inline QByteArray encodedPattern(const char* format, bool progressive = false) {
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) image.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    }
    return encodedImage(image, format, progressive);
}

inline std::string cutShortReason(const char* format, qsizetype length) {
    return std::string("the ") + format + " file ends after " + std::to_string(length) +
           " bytes, before the end of its image: the file is cut short";
}

// A JPEG cut short (a decoder would fill the rest in grey).
inline RefusedImage cutShortJpeg(const TempDir& dir) {
    const QByteArray half = encodedPattern("jpeg").left(7000);
    return {dir.write("cut short.jpg", half.toStdString()), cutShortReason("JPEG", half.size())};
}

// A 12 KB 1-bit PNG of 10000 x 10000 pixels (PNG is decoded whole, at four
// bytes a pixel as Qt counts).
inline RefusedImage monoScanPng(const TempDir& dir) {
    QImage image(10000, 10000, QImage::Format_Mono);
    image.fill(0);
    const std::string file = (dir.path() / "scan.png").string();
    EXPECT_TRUE(image.save(QString::fromStdString(file), "PNG"));
    EXPECT_LT(std::filesystem::file_size(file), 100'000u);
    return {file,
            "the image is 10000 x 10000 pixels; decoding it takes 382 MB (4 bytes a pixel), more than the 256 MB "
            "an image may take"};
}

// The check sum a PNG chunk of `typeAndData` carries.
inline quint32 pngCheckSum(const QByteArray& typeAndData) {
    quint32 sum = 0xFFFFFFFF;
    for (const char byte : typeAndData) {
        sum ^= static_cast<uchar>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (0xEDB88320 & (0 - (sum & 1)));
    }
    return ~sum;
}

// A JPEG whose image data holds a stretch of it twice: the decoder has
// decoded every block before the data ends, the lower part of the image
// from data out of place, and warns only of extraneous bytes before the
// end-of-image marker.
inline QByteArray jpegWithDataRepeated() {
    const QByteArray jpeg = encodedPattern("jpeg");
    qsizetype from = jpeg.size() / 3;
    constexpr qsizetype kStretch = 400;
    while (static_cast<uchar>(jpeg[from - 1]) == 0xFF || static_cast<uchar>(jpeg[from + kStretch - 1]) == 0xFF) ++from;
    return QByteArray(jpeg).insert(from + kStretch, jpeg.mid(from, kStretch));
}

// Damaged files of every format the decoder would take in part, shown with
// grey or black where the damage is, or refuse in Qt's vague words; and a
// GIF whose screen, not its one image, is too large.
inline std::vector<RefusedImage> damagedImages(const TempDir& dir) {
    const QByteArray jpeg = encodedPattern("jpeg");
    const QByteArray wholePng = encodedPattern("png");
    const QByteArray png = wholePng.left(5000);
    // A bit of the first image data chunk's data changed, its check sum not;
    // and the same with the check sum made anew, so that only the
    // compressed data tells the damage.
    const qsizetype data = wholePng.indexOf("IDAT");
    QByteArray badSum = wholePng;
    badSum[data + 100] = static_cast<char>(badSum[data + 100] ^ 0x10);
    const qsizetype length = qFromBigEndian<quint32>(wholePng.constData() + data - 4);
    QByteArray badData = badSum;
    qToBigEndian(pngCheckSum(badData.mid(data, 4 + length)), badData.data() + data + 4 + length);
    // The last of its image data chunks left out, the end chunk kept.
    const QByteArray noLastData =
        wholePng.left(wholePng.lastIndexOf("IDAT") - 4) + wholePng.mid(wholePng.lastIndexOf("IEND") - 4);
    const std::string gif = gifFile(64, 48, {gifChecks(64, 48)});
    const std::string halfGif = gif.substr(0, gif.size() / 2);
    // A progressive JPEG with a run of set bits in its image data: no
    // Huffman code is all ones.
    QByteArray progressive = encodedPattern("jpeg", true);
    qsizetype middle = progressive.size() / 2;
    while (static_cast<uchar>(progressive[middle - 1]) == 0xFF) ++middle;
    progressive.replace(middle, 16, QByteArray("\xFF\x00", 2).repeated(8));
    // A run-length coded bitmap of 64 x 64 pixels, a run of red a row, cut in half.
    std::string runs;
    for (int row = 0; row < 64; ++row) runs += std::string("\x40\x01\0\0", 4);
    const std::string bitmap = bitmapFile(64, 64, 8, 1, runs + std::string("\0\x01", 2), {0x000000, 0xFF0000});
    const std::string halfBitmap = bitmap.substr(0, bitmap.size() / 2);
    const std::string closed = "the JPEG file's image data ends before the end of its image: the file is cut short";
    return {
        cutShortJpeg(dir),
        {dir.write("cut short.png", png.toStdString()), cutShortReason("PNG", png.size())},
        {dir.write("cut short.gif", halfGif), cutShortReason("GIF", static_cast<qsizetype>(halfGif.size()))},
        {dir.write("cut short.bmp", halfBitmap), cutShortReason("bitmap", static_cast<qsizetype>(halfBitmap.size()))},
        {dir.write("closed early.jpg", (jpeg.left(jpeg.size() / 2) + "\xFF\xD9").toStdString()), closed},
        {dir.write("damaged.jpg", progressive.toStdString()),
         "the JPEG file's image data is damaged: part of the image cannot be decoded"},
        {dir.write("data out of place.jpg", jpegWithDataRepeated().toStdString()),
         "the JPEG file's image data is damaged: part of the image cannot be decoded"},
        {dir.write("bad sum.png", badSum.toStdString()),
         "the PNG file is damaged: the bytes of its \"IDAT\" chunk do not match the chunk's check sum"},
        {dir.write("bad data.png", badData.toStdString()),
         "the PNG file's image data is damaged: part of the image cannot be decoded"},
        {dir.write("data left out.png", noLastData.toStdString()),
         "the PNG file's image data ends before the end of its image: the file is cut short"},
        {dir.write("wide screen.gif", gifFile(60000, 60000, {GifFrame{0, 0, 1, 1, {2}}})),
         "the image is 60000 x 60000 pixels; an image may have at most 100000000 pixels (100 megapixels)"},
    };
}

// Every refused file above.
inline std::vector<RefusedImage> refusedImages(const TempDir& dir) {
    std::vector<RefusedImage> images = damagedImages(dir);
    images.push_back(monoScanPng(dir));
    return images;
}

}  // namespace ferlo::testing
