#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ferlo::testing {

// A bitmap file with the common 40-byte header: `width` x `height` pixels of
// `depth` bits (a negative height: rows top down), `compression` (0 plain,
// 1 and 2 run-length coded), the colour table `colours` (0xRRGGBB), then
// `pixels` as they are.
inline std::string bitmapFile(std::int32_t width, std::int32_t height, int depth, int compression,
                              const std::string& pixels, const std::vector<std::uint32_t>& colours = {}) {
    std::string file = "BM";
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const auto offset = static_cast<std::uint32_t>(54 + 4 * colours.size());
    put(static_cast<std::uint32_t>(offset + pixels.size()), 4);  // the file's size
    put(0, 4);
    put(offset, 4);  // where the pixels start
    put(40, 4);      // the header's size
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);  // planes
    put(static_cast<std::uint32_t>(depth), 2);
    put(static_cast<std::uint32_t>(compression), 4);
    file += std::string(12, '\0');  // the pixels' size, the resolution
    put(static_cast<std::uint32_t>(colours.size()), 4);
    put(0, 4);
    for (const std::uint32_t colour : colours) put(colour, 4);
    return file + pixels;
}

}  // namespace ferlo::testing
