/*
 * Maps a palette index to an 8-bit RGB colour from a fixed table of sixteen entries.
 */
#include "base/palette.h"

namespace ferlo {

namespace {

constexpr std::array<Rgb8, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

}  // namespace

Rgb8 paletteRgb(PaletteColor color) {
    // An index below 0, or at 16 and above, falls back to entry 0 rather than reading outside the
    // table.
    if (color < 0 || color >= static_cast<int>(kPalette.size())) return kPalette[0];
    return kPalette[static_cast<std::size_t>(color)];
}

}  // namespace ferlo
