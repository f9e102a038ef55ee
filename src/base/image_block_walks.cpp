#include "base/image_block_walks.h"

#include <algorithm>

namespace ferlo {

void BlockWalk::feed(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    while (!ended_) {
        const std::uint64_t skipped = std::min<std::uint64_t>(skip_, bytes.size() - at);
        skip_ -= skipped;
        at += static_cast<std::size_t>(skipped);
        while (skip_ == 0 && count_ < gather_ && at < bytes.size()) gathered_[count_++] = bytes[at++];
        if (skip_ > 0 || count_ < gather_) break;  // more bytes wanted
        count_ = 0;
        take(std::span(gathered_.data(), gather_));
    }
}

void PngChunkWalk::take(std::span<const std::uint8_t> gathered) {
    if (last_) {
        end();  // the end chunk is there whole
        return;
    }
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | gathered[static_cast<std::size_t>(i)];
    if (length > 0x7FFF'FFFF) {
        end();  // no chunk is that long: the decoder refuses the file
        return;
    }
    last_ = std::equal(gathered.begin() + 4, gathered.end(), "IEND");
    next(std::uint64_t{length} + 4, last_ ? 0 : kChunkHead);  // the data and its check sum
}

void GifBlockWalk::take(std::span<const std::uint8_t> gathered) {
    const auto word = [&gathered](std::size_t at) {
        return std::int64_t{gathered[at]} | std::int64_t{gathered[at + 1]} << 8;
    };
    // The bytes of the colour table that the flags announce.
    const auto table = [](std::uint8_t flags) -> std::uint64_t { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; };
    switch (state_) {
    case State::Screen:
        screen_ = {word(0), word(2)};
        state_ = State::Introducer;
        next(table(gathered[4]), 1);
        break;
    case State::Introducer:
        if (gathered[0] == ',') {
            state_ = State::Descriptor;
            next(0, 9);
        } else if (gathered[0] == '!') {
            state_ = State::SubBlock;
            next(1, 1);  // the extension's label, then its sub-blocks
        } else {
            end();  // the trailer, or a byte the decoder stops at
        }
        break;
    case State::Descriptor:
        if (!canvas_) {
            canvas_ = ImageSize{screen_.width > 0 ? screen_.width : word(0) + word(4),
                                screen_.height > 0 ? screen_.height : word(2) + word(6)};
        }
        state_ = State::SubBlock;
        next(table(gathered[8]) + 1, 1);  // the local colour table and the codes' least size
        break;
    case State::SubBlock:
        if (gathered[0] == 0) {
            state_ = State::Introducer;
            next(0, 1);
        } else {
            next(gathered[0], 1);
        }
        break;
    }
}

// Two bytes a code: a count and a colour, or 0 and an escape.
void BitmapRunWalk::take(std::span<const std::uint8_t> gathered) {
    next(0, 2);  // the next code, unless pixels as they are come first
    if (move_) {
        move_ = false;
        x_ += gathered[0];
        y_ += gathered[1];
        return;
    }
    if (gathered[0] > 0) {
        x_ += gathered[0];  // a run of one colour
        return;
    }
    switch (gathered[1]) {
    case 0:  // the end of a row
        x_ = 0;
        ++y_;
        break;
    case 1: end(); break;         // the end of the pixels
    case 2: move_ = true; break;  // a move, by the next two bytes
    default: {
        // So many pixels as they are, padded to a whole word.
        const std::uint64_t bytes = fourBits_ ? (gathered[1] + 1u) / 2 : gathered[1];
        x_ += gathered[1];
        next(bytes + bytes % 2, 2);
    }
    }
}

}  // namespace ferlo
