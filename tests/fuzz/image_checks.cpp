/*
 * Writes the fuzz bytes to a file, loads it as a power-of-two texture through a Qt image
 * converter, and checks the promises the loader makes: both sides are powers of two no larger than
 * kMaxTextureSide, and the converter holds exactly that size. It returns a message for the first
 * broken promise, or an empty string when all hold. A refusal by ImageError counts as correct
 * behaviour. The low bit of the last byte sets the turn flag, so both loader paths get fuzzed.
 */
#include <fstream>

#include "base/power_of_two_image.h"
#include "fuzz/fuzz_checks.h"
#include "view3d/qt_image_converter.h"

namespace ferlo::fuzz {

namespace {

// Subtracting one clears the lowest set bit, so the AND is zero only when a single bit is set: 8 &
// 7 == 0, but 12 & 11 == 8. Zero and negative sizes fail the first test.
bool isPowerOfTwo(std::int64_t size) { return size > 0 && (size & (size - 1)) == 0; }

}  // namespace

std::string checkImageFile(const std::string& bytes, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "input.image";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    QtImageConverter converter;
    const bool turn = !bytes.empty() && (bytes.back() & 1) != 0;
    try {
        const TextureSize size = loadPowerOfTwoImage(converter, file.string(), turn);
        if (!isPowerOfTwo(size.width) || !isPowerOfTwo(size.height) || size.width > kMaxTextureSide ||
            size.height > kMaxTextureSide) {
            return "the texture is " + std::to_string(size.width) + " x " + std::to_string(size.height);
        }
        if (converter.width() != size.width || converter.height() != size.height) {
            return "the converter holds another size than the texture's";
        }
        // Reads the far corner pixel, which exists only if the converter really holds the size it
        // reports.
        converter.pixel(size.width - 1, size.height - 1);
    } catch (const ImageError&) {
        // Refused: the texture path reports it.
    }
    return {};
}

}  // namespace ferlo::fuzz
