#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include <QImage>
#include <QImageWriter>
#include <QString>

#include <gtest/gtest.h>

namespace ferlo::testing {

// The colour of pixel (x, y) of a large test photo: red across, green down,
// blue in the middle, smooth enough for JPEG to keep it closely.
inline QRgb largeJpegColour(int x, int y, int width, int height) {
    const int red = static_cast<int>(255LL * x / width);
    const int green = static_cast<int>(255LL * y / height);
    return qRgb(red, green, (red + green) / 2);
}

// Writes a colour JPEG photo of `width` x `height` pixels to `path` and
// returns the path.
inline std::string writeLargeJpeg(const std::filesystem::path& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb colour = largeJpegColour(x, y, width, height);
            row[3 * x] = static_cast<uchar>(qRed(colour));
            row[3 * x + 1] = static_cast<uchar>(qGreen(colour));
            row[3 * x + 2] = static_cast<uchar>(qBlue(colour));
        }
    }
    QImageWriter writer(QString::fromStdString(path.string()), "jpeg");
    writer.setQuality(90);
    EXPECT_TRUE(writer.write(image)) << path << ": " << writer.errorString().toStdString();
    return path.string();
}

// The colours of a two-tone photo's left and right halves (or top and
// bottom halves).
inline constexpr QRgb kLeftTone = qRgb(200, 100, 50);
inline constexpr QRgb kRightTone = qRgb(50, 100, 200);

// How a two-tone photo is split.
enum class ToneSplit { LeftRight, TopBottom };

// Writes a colour JPEG photo of `width` x `height` pixels to `path`, its
// left (or top) half kLeftTone and its right (or bottom) half kRightTone
// (split at a multiple of 8 pixels across, in the middle down), and returns
// the path. It is made from
// a 1-bit image, so that even 100 megapixels take little memory and time to
// write.
inline std::string writeTwoToneJpeg(const std::filesystem::path& path, int width, int height,
                                    ToneSplit split = ToneSplit::LeftRight) {
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({kLeftTone, kRightTone});
    const qsizetype left = split == ToneSplit::LeftRight ? width / 16 : 0;
    const int top = split == ToneSplit::TopBottom ? height / 2 : 0;
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        const qsizetype firstTone = y < top ? image.bytesPerLine() : left;
        std::fill(row, row + firstTone, uchar{0});
        std::fill(row + firstTone, row + image.bytesPerLine(), uchar{0xFF});
    }
    QImageWriter writer(QString::fromStdString(path.string()), "jpeg");
    EXPECT_TRUE(writer.write(image)) << path << ": " << writer.errorString().toStdString();
    return path.string();
}

}  // namespace ferlo::testing
