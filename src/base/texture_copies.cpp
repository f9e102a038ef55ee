/*
 * Builds the file name and bytes of a texture's JPEG or bitmap copy, and checks whether a file
 * already holds given bytes. Each copy first loads the image into the caller's converter at its
 * power-of-two size, then encodes what the converter now holds, so the load must come first.
 */
#include "base/texture_copies.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "base/file_errors.h"
#include "base/input_file.h"
#include "base/power_of_two_image.h"

namespace ferlo {

namespace fs = std::filesystem;

std::string jpgCopyName(const std::string& titlename, const std::string& tex) {
    // filename() drops any directory, so "parts/wing.bmp" counts as "wing.bmp"; a title ending in
    // a separator has an empty file name and falls back to the name of tex.
    const fs::path titlePart = fs::path(titlename).filename();
    const std::string title = titlePart.empty() ? fs::path(tex).filename().string() : titlePart.string();
    if (title.size() > 3) return title.substr(0, title.size() - 3) + "jpg";
    return fs::path(title).stem().string() + ".jpg";
}

std::string jpegCopyBytes(ImageConverter& converter, const std::string& tex, bool turn) {
    loadPowerOfTwoImage(converter, tex, turn);
    return converter.encodeJpeg();
}

std::string bitmapCopyBytes(ImageConverter& converter, const std::string& tex) {
    loadPowerOfTwoImage(converter, tex, false);
    return converter.encodeBitmap();
}

bool fileHoldsBytes(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // symlink_status does not follow a link, so a link, a missing path or a failed query is not a
    // regular file.
    if (!fs::is_regular_file(fs::symlink_status(path, error))) return false;
    if (fs::file_size(path, error) != bytes.size() || error) return false;
    try {
        InputFile file(path);
        std::array<char, 1 << 16> chunk;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t count = std::min(chunk.size(), bytes.size() - at);
            if (!file.stream().read(chunk.data(), static_cast<std::streamsize>(count))) return false;
            if (bytes.substr(at, count) != std::string_view(chunk.data(), count)) return false;
            at += count;
        }
        // A file that grew since its size was taken holds more.
        return file.stream().peek() == std::char_traits<char>::eof();
    } catch (const ReadError&) {
        return false;
    }
}

}  // namespace ferlo
