#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/image_converter.h"

namespace ferlo {

// A pass over the blocks of an image file whose every block tells its
// length: a few bytes of a block's head are gathered, the rest is skipped.
// It ends at the format's end mark (complete) or where the blocks make no
// sense (left to the decoder to judge); a file that stops before either is
// cut short, unless what it holds is whole without the mark.
class BlockWalk {
public:
    virtual ~BlockWalk() = default;
    // The file's next bytes; those after the walk's end are not looked at.
    void feed(std::span<const std::uint8_t> bytes);
    // Whether the walk wants more bytes: it has not reached its end.
    bool wantsMore() const { return !ended_; }
    // Whether a file that ends here lacks part of its image.
    bool cutShort() const { return !ended_ && !wholeWithoutEndMark(); }

protected:
    // Whether the bytes walked so far hold the whole image, though the end
    // mark has not come.
    virtual bool wholeWithoutEndMark() const { return false; }
    // Whether bytes are being skipped.
    bool skipping() const { return skip_ > 0; }
    // Skips `skip` bytes, then gathers `gather` bytes (at most kMostGathered)
    // and hands them to take().
    void next(std::uint64_t skip, std::size_t gather) {
        skip_ = skip;
        gather_ = gather;
    }
    void end() { ended_ = true; }
    // The bytes gathered: the walk calls next() or end().
    virtual void take(std::span<const std::uint8_t> gathered) = 0;

    static constexpr std::size_t kMostGathered = 9;

private:
    std::uint64_t skip_ = 0;
    std::size_t gather_ = 0;
    std::array<std::uint8_t, kMostGathered> gathered_{};
    std::size_t count_ = 0;  // bytes gathered so far
    bool ended_ = false;
};

// The chunks of a PNG file after its signature, up to the end chunk.
class PngChunkWalk : public BlockWalk {
public:
    PngChunkWalk() { next(0, kChunkHead); }

private:
    static constexpr std::size_t kChunkHead = 8;  // the data's length and the chunk's type
    void take(std::span<const std::uint8_t> gathered) override;
    bool last_ = false;
};

// The blocks of a GIF file after its signature, up to the trailer: the
// logical screen, the colour tables, the images and extensions and their
// sub-blocks.
class GifBlockWalk : public BlockWalk {
public:
    GifBlockWalk() { next(0, 7); }

    // The size the decoder draws the images on, and so decodes: the logical
    // screen, where a side of 0 takes the first image's extent. Not known
    // before the first image.
    std::optional<ImageSize> canvas() const { return canvas_; }

private:
    enum class State { Screen, Introducer, Descriptor, SubBlock };
    void take(std::span<const std::uint8_t> gathered) override;
    // Every block of an image ended: a file that ends there without its
    // trailer is decoded whole. Once an image has come, the walk waits for
    // an introducer only with nothing to skip and nothing gathered yet.
    bool wholeWithoutEndMark() const override { return state_ == State::Introducer && canvas_.has_value(); }

    State state_ = State::Screen;
    ImageSize screen_;
    std::optional<ImageSize> canvas_;
};

// The run-length coded pixels of a bitmap file of `width` x `height` pixels
// (8 or 4 bits a pixel), up to their end-of-bitmap code. The codes are
// followed over the rows: pixels a move skips are left to the decoder, and
// a file whose last row is complete has all its rows without the end code.
class BitmapRunWalk : public BlockWalk {
public:
    // `toPixels`: the bytes from where the walk starts to the pixels.
    BitmapRunWalk(std::uint64_t toPixels, bool fourBits, std::int64_t width, std::int64_t height)
        : fourBits_(fourBits), width_(width), height_(height) {
        next(toPixels, 2);
    }

    // The pixels the codes are for.
    ImageSize size() const { return {width_, height_}; }

private:
    void take(std::span<const std::uint8_t> gathered) override;
    // Every row is there: the codes have passed the last, or filled it, and
    // no pixels given as they are are missing.
    bool wholeWithoutEndMark() const override {
        return !skipping() && (y_ >= height_ || (y_ == height_ - 1 && x_ >= width_));
    }

    bool fourBits_;
    std::int64_t width_;
    std::int64_t height_;
    bool move_ = false;   // the next two bytes are a move's
    std::int64_t x_ = 0;  // where the next pixel goes, rows counted from the first coded
    std::int64_t y_ = 0;
};

}  // namespace ferlo
