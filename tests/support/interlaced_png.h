#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QRgb>
#include <QtEndian>

namespace ferlo::testing {

// A PNG file of `width` x `height` pixels of 8-bit red, green and blue,
// interlaced (its pixels in seven passes, each a small image of its own),
// which Qt's writer does not write. `colour(x, y)` gives the pixels.
template <typename Colour>
QByteArray interlacedPng(int width, int height, Colour colour) {
    const auto crc = [](const QByteArray& bytes) {
        std::uint32_t value = 0xFFFFFFFF;
        for (const char byte : bytes) {
            value ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) value = (value & 1) != 0 ? (value >> 1) ^ 0xEDB88320 : value >> 1;
        }
        return ~value;
    };
    const auto number = [](std::uint32_t value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = type + data;
        return number(static_cast<std::uint32_t>(data.size())) + body + number(crc(body));
    };
    // The passes' first column and row and their steps.
    constexpr std::array<std::array<int, 4>, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    QByteArray rows;
    for (const auto& [x0, y0, dx, dy] : kPasses) {
        if (x0 >= width) continue;  // a pass of no columns has no rows either
        for (int y = y0; y < height; y += dy) {
            rows += '\0';  // no filter
            for (int x = x0; x < width; x += dx) {
                const QRgb pixel = colour(x, y);
                rows += static_cast<char>(qRed(pixel));
                rows += static_cast<char>(qGreen(pixel));
                rows += static_cast<char>(qBlue(pixel));
            }
        }
    }
    const QByteArray header = number(static_cast<std::uint32_t>(width)) + number(static_cast<std::uint32_t>(height)) +
                              QByteArray("\x08\x02\x00\x00\x01", 5);  // 8 bits, colour, interlaced
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(rows).mid(4)) +
           chunk("IEND", {});
}

}  // namespace ferlo::testing
