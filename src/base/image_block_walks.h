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
// cut short.
class BlockWalk {
public:
    virtual ~BlockWalk() = default;
    // The file's next bytes; those after the walk's end are not looked at.
    void feed(std::span<const std::uint8_t> bytes);
    // Whether the file ended before the walk did: true while it wants more.
    bool cutShort() const { return !ended_; }

protected:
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

    State state_ = State::Screen;
    ImageSize screen_;
    std::optional<ImageSize> canvas_;
};

// The run-length coded pixels of a bitmap file (8 or 4 bits a pixel), up to
// their end-of-bitmap code.
class BitmapRunWalk : public BlockWalk {
public:
    // `toPixels`: the bytes from where the walk starts to the pixels.
    BitmapRunWalk(std::uint64_t toPixels, bool fourBits) : fourBits_(fourBits) { next(toPixels, 2); }

private:
    void take(std::span<const std::uint8_t> gathered) override;
    bool fourBits_;
};

}  // namespace ferlo
