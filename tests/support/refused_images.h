#pragma once

#include <filesystem>
#include <string>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ferlo::testing {

// Image files the reader refuses with a reason of its own, each with that
// reason: a JPEG cut short (a decoder would fill the rest in grey) and a
// 12 KB 1-bit PNG of 10000 x 10000 pixels (PNG is decoded whole, at four
// bytes a pixel as Qt counts).
struct RefusedImage {
    std::string file;
    std::string reason;
};

inline RefusedImage cutShortJpeg(const TempDir& dir) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "jpeg").write(image));
    const std::string half = bytes.left(bytes.size() / 2).toStdString();
    return {dir.write("cut short.jpg", half), "the JPEG file ends after " + std::to_string(half.size()) +
                                                  " bytes, before the end of its image: the file is cut short"};
}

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

}  // namespace ferlo::testing
