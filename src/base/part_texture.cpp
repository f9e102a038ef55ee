#include "base/part_texture.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>

#include "base/huge_page_bytes.h"
#include "base/power_of_two_image.h"

namespace ferlo {

namespace {

// Keeps the progress window's conversion open for one scope, so that it is
// hidden however the conversion ends.
class ProgressScope {
public:
    explicit ProgressScope(ConversionProgress& progress) : progress_(progress) { progress_.begin(); }
    ~ProgressScope() { progress_.end(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ConversionProgress& progress_;
};

// Rows asked of the converter at a time: enough for a turned image to be
// read in runs of 512 bytes from each of its rows.
constexpr std::size_t kBandRows = 128;

// The current image of the converter as texture bytes, row by row as the
// progress window counts them. Rows are copied a band at a time straight to
// their place in the bytes.
std::vector<std::uint8_t> readPixels(const ImageConverter& converter, TextureSize size, ConversionProgress& progress) {
    const auto height = static_cast<std::size_t>(size.height);
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 3;
    std::vector<std::uint8_t> bytes = hugePageBytes(rowBytes * height);
    for (std::size_t y = 0; y < height; ++y) {
        progress.setValue(static_cast<int>(y * 100 / height));
        if (y % kBandRows == 0) {
            const std::size_t rows = std::min(kBandRows, height - y);
            converter.copyRows(static_cast<int>(y), static_cast<int>(rows),
                               std::span(bytes).subspan(y * rowBytes, rows * rowBytes));
        }
    }
    return bytes;
}

}  // namespace

void PartTexture::load(const TextureSteps& steps, ImageConverter& converter, ConversionProgress& progress) {
    if (path_.empty() || loaded) return;
    TextureSize size;
    std::vector<std::uint8_t> read;
    {
        ProgressScope scope(progress);
        size = loadPowerOfTwoImage(converter, path_, steps.quarterTurn);
        try {
            read = readPixels(converter, size, progress);
        } catch (const std::bad_alloc&) {
            throw ImageError(path_, "not enough memory for the texture");
        }
    }
    xtex = size.width;
    ytex = size.height;
    aspect = size.aspect;
    pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(read));
    loaded = true;
    if (steps.afterLoad) steps.afterLoad();
}

void PartTexture::map(const TextureSteps& steps, TextureContext& context) {
    if (path_.empty()) return;
    load(steps, context.converter, context.progress);
    context.upload.upload(xtex, ytex, bytes(), steps.wrap);
}

void PartTexture::mapReporting(const TextureSteps& steps, TextureContext& context, const char* message) {
    try {
        map(steps, context);
    } catch (const ImageError& error) {
        if (reportedFailure_ == path_) return;
        reportedFailure_ = path_;
        context.notifier.textureFailed({message, path_, error.reason()});
        return;
    }
    reportedFailure_.clear();
}

}  // namespace ferlo
