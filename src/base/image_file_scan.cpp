#include "base/image_file_scan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace ferlo {

namespace {

// A bitmap's file header (14 bytes) and the part of its information header
// that gives the size, depth and compression.
constexpr std::size_t kBitmapHead = 14 + 20;

std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// What an uncompressed bitmap's header claims: its size and the bytes the
// file needs for those pixels (from the pixels' offset, every row padded to
// 4 bytes but the last). Nothing for a header this check cannot judge
// (compressed, or a size or depth the decoder refuses anyway).
struct BitmapClaim {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint64_t bytes = 0;
};

std::optional<BitmapClaim> bitmapClaim(const std::vector<std::uint8_t>& head) {
    const std::uint64_t offset = littleEndian(head, 10, 4);
    const std::uint32_t infoSize = littleEndian(head, 14, 4);
    BitmapClaim claim;
    std::uint32_t depth = 0, compression = 0;
    if (infoSize == 12) {  // the oldest header: 16-bit sizes, never compressed
        claim.width = littleEndian(head, 18, 2);
        claim.height = littleEndian(head, 20, 2);
        depth = littleEndian(head, 24, 2);
    } else if (infoSize >= 40) {
        claim.width = static_cast<std::int32_t>(littleEndian(head, 18, 4));
        claim.height = static_cast<std::int32_t>(littleEndian(head, 22, 4));  // negative: rows top down
        depth = littleEndian(head, 28, 2);
        compression = littleEndian(head, 30, 4);
    } else {
        return std::nullopt;
    }
    claim.height = claim.height < 0 ? -claim.height : claim.height;
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;  // plain or bit fields
    if (!uncompressed || claim.width <= 0 || claim.height == 0 || depth == 0 || depth > 32) return std::nullopt;
    const auto rowBits = static_cast<std::uint64_t>(claim.width) * depth;  // below 2^36
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    const std::uint64_t lastRow = (rowBits + 7) / 8;
    const auto rows = static_cast<std::uint64_t>(claim.height);  // at most 2^31
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    claim.bytes = rows - 1 > (most - offset - lastRow) / stride ? most : offset + stride * (rows - 1) + lastRow;
    return claim;
}

// The walk over a run-length coded bitmap's pixels, from the end of its
// head; nothing for a bitmap coded otherwise.
std::optional<BitmapRunWalk> bitmapRuns(const std::vector<std::uint8_t>& head) {
    if (littleEndian(head, 14, 4) < 40) return std::nullopt;  // the oldest header, never compressed
    const std::uint32_t offset = littleEndian(head, 10, 4);
    const std::uint32_t depth = littleEndian(head, 28, 2);
    const std::uint32_t compression = littleEndian(head, 30, 4);
    const bool eightBits = compression == 1 && depth == 8;
    const bool fourBits = compression == 2 && depth == 4;
    if (!(eightBits || fourBits) || offset < kBitmapHead) return std::nullopt;
    const auto width = static_cast<std::int32_t>(littleEndian(head, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(head, 22, 4));
    return BitmapRunWalk(offset - kBitmapHead, fourBits, width, std::abs(std::int64_t{height}));
}

bool isRestart(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);
constexpr std::string_view kGifSignatures[] = {"GIF87a", "GIF89a"};

// Whether `head` starts with `signature`; nothing while it is too short to tell.
std::optional<bool> startsWith(const std::vector<std::uint8_t>& head, std::string_view signature) {
    const std::size_t count = std::min(head.size(), signature.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (head[i] != static_cast<std::uint8_t>(signature[i])) return false;
    }
    if (count < signature.size()) return std::nullopt;
    return true;
}

}  // namespace

// The kind of file the head starts, and the length of its signature;
// Unknown while the head is too short to tell.
std::pair<ImageFileScan::Kind, std::size_t> ImageFileScan::kindOf(const std::vector<std::uint8_t>& head) {
    if (head.size() < 2) return {Kind::Unknown, 0};
    if (head[0] == 'B' && head[1] == 'M') return {Kind::Bitmap, 2};
    if (head[0] == 0xFF && head[1] == 0xD8) return {Kind::Jpeg, 2};
    bool undecided = false;
    const auto starts = [&head, &undecided](std::string_view signature) {
        const std::optional<bool> result = startsWith(head, signature);
        undecided = undecided || !result;
        return result == true;
    };
    if (starts(kPngSignature)) return {Kind::Png, kPngSignature.size()};
    for (const std::string_view signature : kGifSignatures) {
        if (starts(signature)) return {Kind::Gif, signature.size()};
    }
    return {undecided ? Kind::Unknown : Kind::Other, 0};
}

bool ImageFileScan::feed(std::span<const std::uint8_t> bytes) {
    std::size_t used = 0;
    const bool headWanted = head_.size() < kBitmapHead;
    if (kind_ == Kind::Unknown || kind_ == Kind::Bitmap) {
        while (used < bytes.size() && head_.size() < kBitmapHead) head_.push_back(bytes[used++]);
    }
    if (kind_ == Kind::Unknown) {
        const auto [kind, signature] = kindOf(head_);
        kind_ = kind;
        // The head's bytes after the signature are the first of the file's structure.
        if (kind_ != Kind::Unknown) feedStructure(std::span(head_).subspan(signature));
    }
    // A bitmap's structure, its runs if it has any, starts after the head.
    if (kind_ == Kind::Bitmap && headWanted && head_.size() == kBitmapHead) runs_ = bitmapRuns(head_);
    feedStructure(bytes.subspan(used));
    return kind_ == Kind::Unknown || (kind_ == Kind::Bitmap && head_.size() < kBitmapHead) || structureWantsMore();
}

void ImageFileScan::feedStructure(std::span<const std::uint8_t> bytes) {
    switch (kind_) {
    case Kind::Jpeg:
        for (std::size_t used = 0; used < bytes.size() && state_ != State::Done;) {
            if (state_ == State::Entropy) {
                // Most of the file: nothing but a 0xFF changes the state, and
                // only the zeros just before it are counted.
                const void* mark = std::memchr(bytes.data() + used, 0xFF, bytes.size() - used);
                const std::size_t to =
                    mark == nullptr ? bytes.size()
                                    : static_cast<std::size_t>(static_cast<const std::uint8_t*>(mark) - bytes.data());
                countTrailingZeros(bytes.subspan(used, to - used));
                used = to;
                if (mark == nullptr) break;
            }
            feedJpeg(bytes[used++]);
        }
        break;
    case Kind::Bitmap:
        if (runs_) runs_->feed(bytes);
        break;
    case Kind::Png: png_.feed(bytes); break;
    case Kind::Gif: gif_.feed(bytes); break;
    case Kind::Unknown:
    case Kind::Other: break;
    }
}

bool ImageFileScan::structureWantsMore() const {
    switch (kind_) {
    case Kind::Jpeg: return state_ != State::Done;
    case Kind::Png: return png_.wantsMore();
    case Kind::Gif: return gif_.wantsMore();
    case Kind::Bitmap: return runs_ && runs_->wantsMore();
    case Kind::Unknown:
    case Kind::Other: break;
    }
    return false;
}

const char* ImageFileScan::cutShortFormat() const {
    switch (kind_) {
    case Kind::Jpeg: return state_ != State::Done ? "JPEG" : nullptr;
    case Kind::Png: return png_.cutShort() ? "PNG" : nullptr;
    case Kind::Gif: return gif_.cutShort() ? "GIF" : nullptr;
    case Kind::Bitmap: return runs_ && runs_->cutShort() ? "bitmap" : nullptr;
    case Kind::Unknown:
    case Kind::Other: break;
    }
    return nullptr;
}

std::optional<ImageSize> ImageFileScan::gifCanvas() const { return kind_ == Kind::Gif ? gif_.canvas() : std::nullopt; }

std::optional<ImageSize> ImageFileScan::runLengthBitmapSize() const {
    return runs_ ? std::optional(runs_->size()) : std::nullopt;
}

std::optional<JpegGap> ImageFileScan::jpegFirstGap() const { return firstGap_; }

void ImageFileScan::countTrailingZeros(std::span<const std::uint8_t> data) {
    const auto zeros = static_cast<std::uint64_t>(
        std::find_if(data.rbegin(), data.rend(), [](std::uint8_t byte) { return byte != 0; }) - data.rbegin());
    gapBytes_ = zeros == data.size() ? gapBytes_ + zeros : zeros;
}

void ImageFileScan::noteGapBefore(std::uint8_t marker) {
    if (gapBytes_ > 0 && !firstGap_) firstGap_ = JpegGap{marker, gapBytes_};
    gapBytes_ = 0;
}

// The markers are walked by their lengths; a scan's entropy-coded data runs
// to the next marker that is neither a stuffed zero nor a restart.
void ImageFileScan::feedJpeg(std::uint8_t byte) {
    switch (state_) {
    case State::Marker:
        // Other bytes between segments are skipped, as decoders do.
        if (byte == 0xFF) {
            state_ = State::Code;
        } else {
            ++gapBytes_;
        }
        break;
    case State::Code:
        if (byte == 0x00) gapBytes_ += 2;  // a stuffed zero outside a scan is no marker either
        markerCode(byte);
        break;
    case State::Length1:
        remaining_ = std::uint32_t{byte} << 8;
        state_ = State::Length2;
        break;
    case State::Length2:
        remaining_ |= byte;
        if (remaining_ < 2) {
            state_ = State::Done;  // a damaged segment: the decoder judges the rest
            break;
        }
        remaining_ -= 2;
        state_ = remaining_ > 0 ? State::Skip : (marker_ == 0xDA ? State::Entropy : State::Marker);
        break;
    case State::Skip:
        if (--remaining_ == 0) state_ = marker_ == 0xDA ? State::Entropy : State::Marker;
        break;
    case State::Entropy:
        if (byte == 0xFF) state_ = State::EntropyFF;
        break;
    case State::EntropyFF:
        if (byte == 0x00) {
            gapBytes_ = 0;  // a stuffed zero is image data
            state_ = State::Entropy;
        } else if (isRestart(byte)) {
            noteGapBefore(byte);
            state_ = State::Entropy;
        } else if (byte != 0xFF) {
            markerCode(byte);
        }
        break;
    case State::Done: break;
    }
}

void ImageFileScan::markerCode(std::uint8_t code) {
    if (code == 0xFF) return;  // fill bytes before a marker
    if (code != 0x00) noteGapBefore(code);
    if (code == 0xD9) {
        state_ = State::Done;  // end of image
        return;
    }
    if (code == 0x00 || code == 0x01 || code == 0xD8 || isRestart(code)) {
        state_ = State::Marker;  // markers without a length
        return;
    }
    marker_ = code;
    if (code == 0xDA && ++scans_ > kMaxJpegScans) {
        state_ = State::Done;
        return;
    }
    state_ = State::Length1;
}

std::string ImageFileScan::problem(std::uint64_t fileSize) const {
    if (kind_ == Kind::Jpeg && scans_ > kMaxJpegScans) {
        return "the JPEG file holds more than " + std::to_string(kMaxJpegScans) +
               " scans, more than any encoder writes (each scan is decoded over the whole image)";
    }
    // Decoded, the missing part would show in a flat grey, or black.
    if (const char* format = cutShortFormat()) {
        return std::string("the ") + format + " file ends after " + std::to_string(fileSize) +
               " bytes, before the end of its image: the file is cut short";
    }
    if (kind_ == Kind::Bitmap && head_.size() >= kBitmapHead) {
        const std::optional<BitmapClaim> claim = bitmapClaim(head_);
        if (claim && claim->bytes > fileSize) {
            return "the bitmap file holds " + std::to_string(fileSize) + " bytes, but its header claims " +
                   std::to_string(claim->width) + " x " + std::to_string(claim->height) + " pixels, which need " +
                   std::to_string(claim->bytes) + " bytes";
        }
    }
    return {};
}

}  // namespace ferlo
