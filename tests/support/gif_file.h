#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ferlo::testing {

// One image of a GIF file: its place on the logical screen and its pixels,
// row by row, as indices into the four colours of gifFile's table.
struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A frame of `width` x `height` pixels at the screen's corner, its pixel
// (x, y) of colour (x / 8 + y / 8) % 4.
inline GifFrame gifChecks(int width, int height) {
    GifFrame frame{0, 0, width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) frame.pixels.push_back(static_cast<std::uint8_t>((x / 8 + y / 8) % 4));
    }
    return frame;
}

// The colours of gifFile's table, as 0xRRGGBB.
inline constexpr std::uint32_t kGifColours[4] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};

// A GIF file of a `width` x `height` logical screen, its colour table
// kGifColours, holding `frames` (two or more: an animation that loops).
// The pixel codes are written without compression: the code table is
// cleared before it would grow past three-bit codes.
inline std::string gifFile(int width, int height, const std::vector<GifFrame>& frames) {
    std::string file = "GIF89a";
    const auto put16 = [&file](int value) {
        file += static_cast<char>(value & 0xFF);
        file += static_cast<char>((value >> 8) & 0xFF);
    };
    put16(width);
    put16(height);
    file += std::string("\xF1\x00\x00", 3);  // a global table of 4 colours of 8 bits
    for (const std::uint32_t colour : kGifColours) {
        for (const int shift : {16, 8, 0}) file += static_cast<char>((colour >> shift) & 0xFF);
    }
    if (frames.size() > 1) file += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    constexpr int kClear = 4, kEnd = 5, kCodeBits = 3, kLiteralsPerClear = 2;
    for (const GifFrame& frame : frames) {
        if (frames.size() > 1) file += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // 0.1 s a frame
        file += ',';
        put16(frame.left);
        put16(frame.top);
        put16(frame.width);
        put16(frame.height);
        file += '\0';  // no local table, not interlaced
        file += '\2';  // the codes' least size
        std::string data;
        std::uint32_t bits = 0;
        int count = 0;
        const auto code = [&](int value) {
            bits |= static_cast<std::uint32_t>(value) << count;
            for (count += kCodeBits; count >= 8; count -= 8, bits >>= 8) data += static_cast<char>(bits & 0xFF);
        };
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
            if (i % kLiteralsPerClear == 0) code(kClear);
            code(frame.pixels[i]);
        }
        code(kEnd);
        if (count > 0) data += static_cast<char>(bits & 0xFF);
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::string block = data.substr(at, 255);
            file += static_cast<char>(block.size());
            file += block;
        }
        file += '\0';
    }
    return file + ';';
}

}  // namespace ferlo::testing
