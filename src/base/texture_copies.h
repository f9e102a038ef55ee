#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/image_converter.h"

namespace ferlo {

// The copies of a part's texture image beside an exported world (JPEG) or a
// saved project (24-bit bitmap): the image at its texture size, power-of-two
// sides of at most kMaxTextureSide. `tex` is the full path of the image.
// An image that cannot be loaded or encoded throws ImageError.

// The name of the JPEG copy of an image titled `titlename`: its last three
// characters replaced by "jpg" (wing.bmp gives wing.jpg, wing.jpeg gives
// wing.jjpg); a title of three characters or fewer gives its base name plus
// ".jpg". Only the title's file-name part counts; an empty title takes the
// name of `tex`.
std::string jpgCopyName(const std::string& titlename, const std::string& tex);

// The bytes of the JPEG copy, turned a quarter turn when `turn`.
std::string jpegCopyBytes(ImageConverter& converter, const std::string& tex, bool turn);

// The bytes of the bitmap copy. It goes under the image's title, extension
// included (so a JPEG source gives a bitmap named ".jpg"; loading recognises
// it by its content).
std::string bitmapCopyBytes(ImageConverter& converter, const std::string& tex);

// Whether `path` is a regular file (not a link) holding exactly `bytes`, so
// that a copy already lying there need not be written again. The sizes are
// compared first and the content read only when they agree; nothing but a
// regular file is opened, and one that cannot be read holds nothing.
bool fileHoldsBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ferlo
