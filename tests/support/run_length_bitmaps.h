#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/bitmap_file.h"

namespace ferlo::testing {

// The colours of skippingRunsBitmap: 0 is white, as paper.
inline const std::vector<std::uint32_t> kRunColours = {0xFFFFFF, 0xFF0000, 0x0000FF};

// An 8 x 4 bitmap of run-length coded 8-bit pixels whose codes leave pixels
// to the reader, as the format allows: the bottom row ends after 3 red
// pixels, a move goes 2 pixels across and a row up from there, 2 blue
// pixels follow, and the pixels end there. Rows are coded bottom up, or,
// with `topDown` (a header the format does not foresee, which Qt reads),
// top down: the picture is then upside down.
inline std::string skippingRunsBitmap(bool topDown = false) {
    using namespace std::string_literals;
    const std::string codes =
        "\x03\x01"          // 3 pixels of colour 1
        "\x00\x00"          // the end of the row
        "\x00\x02\x02\x01"  // a move: 2 across, 1 up
        "\x02\x02"          // 2 pixels of colour 2
        "\x00\x01"s;        // the end of the pixels
    return bitmapFile(8, topDown ? -4 : 4, 8, 1, codes, kRunColours);
}

// The colour index skippingRunsBitmap gives pixel (x, y), row 0 at the top;
// 0 where its codes give none.
inline int skippingRunsIndex(int x, int y) {
    if (y == 3 && x < 3) return 1;
    if (y == 1 && (x == 2 || x == 3)) return 2;
    return 0;
}

// An 8 x 2 bitmap of run-length coded 4-bit pixels with a table of 2 colours
// (black and white) whose top row names colour 5, which the table lacks.
inline std::string colourBeyondTableBitmap() {
    using namespace std::string_literals;
    const std::string codes =
        "\x08\x11"  // the bottom row: 8 pixels of colour 1
        "\x00\x00"
        "\x08\x55"  // the top row: 8 pixels of colour 5
        "\x00\x00"
        "\x00\x01"s;
    return bitmapFile(8, 2, 4, 2, codes, {0x000000, 0xFFFFFF});
}

}  // namespace ferlo::testing
