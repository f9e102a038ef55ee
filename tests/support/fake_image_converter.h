#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/conversion_progress.h"
#include "base/image_converter.h"

namespace ferlo::testing {

// An image workspace without image files: images are registered by path and
// kept as a pixel function, so that turns and resizes cost nothing and huge
// sizes can be tried. Turns are clockwise and resizes take the nearest pixel,
// as the real converter does.
class FakeImageConverter : public ImageConverter {
public:
    struct Encoding {
        std::string kind;  // "jpeg" or "bmp"
        int width, height;
    };

    // Every pixel of a registered image has its own colour.
    static PixelRGB pattern(int x, int y) {
        return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x * 7 + y * 3)};
    }

    void addImage(const std::string& path, int width, int height) { images_[path] = {width, height, pattern, path}; }

    // The image is kept whole; `decodeSize` hears its size, as from a header.
    using ImageConverter::load;
    void load(const std::string& path, const DecodeSize& decodeSize) override {
        ++loads;
        const auto found = images_.find(path);
        if (found == images_.end()) throw ImageError(path, "no such image");
        decodeSize({found->second.width, found->second.height});
        current_ = found->second;
    }
    void turnQuarter() override {
        const Image old = current_;
        current_ = {old.height, old.width, [old](int x, int y) { return old.pixel(y, old.height - 1 - x); },
                    old.made + ", turned"};
    }
    int width() const override { return current_.width; }
    int height() const override { return current_.height; }
    void resize(int width, int height) override {
        const Image old = current_;
        current_ = {width, height,
                    [old, width, height](int x, int y) {
                        return old.pixel(static_cast<int>(static_cast<long long>(x) * old.width / width),
                                         static_cast<int>(static_cast<long long>(y) * old.height / height));
                    },
                    old.made + ", " + std::to_string(width) + " x " + std::to_string(height)};
    }
    PixelRGB pixel(int x, int y) const override {
        if (failPixelRead) throw ImageError("fake", "pixel read failed");
        if (x < 0 || y < 0 || x >= current_.width || y >= current_.height) return {};
        return current_.pixel(x, y);
    }
    std::string encodeJpeg() const override { return encode("jpeg"); }
    std::string encodeBitmap() const override { return encode("bmp"); }

    // What a file holds, told by its first line: "bmp copy" or "jpeg copy"
    // for the copies of this converter.
    static std::string firstLine(const std::string& bytes) { return bytes.substr(0, bytes.find('\n')); }

    int loads = 0;
    bool failPixelRead = false;
    mutable std::vector<Encoding> encodings;

private:
    struct Image {
        int width = 0;
        int height = 0;
        std::function<PixelRGB(int, int)> pixel;
        std::string made;  // how: the file, then each turn and resize
    };

    // The kind of copy on the first line, so that a test sees which file a
    // copy went to, then how the image was made: the same image made the
    // same way gives the same bytes, as it does with real images.
    std::string encode(const std::string& kind) const {
        if (current_.width == 0) throw ImageError("fake", "no image to encode");
        encodings.push_back({kind, current_.width, current_.height});
        return kind + " copy\n" + current_.made;
    }

    std::map<std::string, Image> images_;
    Image current_;
};

// A progress window that appears at once and records its use.
class RecordingProgress : public ConversionProgress {
public:
    void begin() override { ++begins; }
    void setValue(int percent) override {
        values.push_back(percent);
        visible = true;
    }
    void end() override {
        ++ends;
        visible = false;
    }

    int begins = 0;
    int ends = 0;
    bool visible = false;
    std::vector<int> values;
};

}  // namespace ferlo::testing
