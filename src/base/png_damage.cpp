#include "base/png_damage.h"

#include <algorithm>
#include <array>

#include <zlib.h>

#include "base/image_size_limit.h"

namespace ferlo {

namespace {

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// A chunk the decoder cannot do without: its type begins with a capital.
bool isCritical(const std::string& type) { return !type.empty() && type[0] >= 'A' && type[0] <= 'Z'; }

// More than the image data of any image the reader decodes holds (8 bytes a
// pixel at most, for 16-bit colour and alpha, and a byte a row): a stream
// that inflates beyond it is not followed further, and not judged.
constexpr std::uint64_t kMostInflated = 3 * static_cast<std::uint64_t>(kMaxDecodeBytes);

}  // namespace

// The compressed image data's stream, inflated into a buffer that is thrown
// away: only where the stream ends, or breaks, matters.
struct PngDamageCheck::Inflater {
    Inflater() { ready = inflateInit(&stream) == Z_OK; }
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
    z_stream stream{};
    bool ready = false;
    std::array<Bytef, 64 * 1024> out{};
};

PngDamageCheck::PngDamageCheck() : inflater_(std::make_unique<Inflater>()) {}

PngDamageCheck::~PngDamageCheck() = default;

bool PngDamageCheck::feed(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    while (state_ != State::Done && at < bytes.size()) {
        switch (state_) {
        case State::Signature:
            nextRun(bytes, at);
            if (remaining_ == 0) state_ = State::Head;
            break;
        case State::Head:
            if (gather(bytes, at, 8)) takeHead();
            break;
        case State::Data: {
            const std::span<const std::uint8_t> data = nextRun(bytes, at);
            sum_ = static_cast<std::uint32_t>(crc32(sum_, data.data(), static_cast<uInt>(data.size())));
            if (type_ == "IDAT") inflateData(data);
            if (remaining_ == 0) state_ = State::CheckSum;
            break;
        }
        case State::CheckSum:
            if (gather(bytes, at, 4)) takeCheckSum();
            break;
        case State::Done: break;
        }
    }
    return state_ != State::Done;
}

std::span<const std::uint8_t> PngDamageCheck::nextRun(std::span<const std::uint8_t> bytes, std::size_t& at) {
    // zlib counts the bytes of a call in 32 bits.
    constexpr std::uint64_t kMostAtOnce = std::uint64_t{1} << 20;
    const auto length = static_cast<std::size_t>(std::min({remaining_, bytes.size() - at, kMostAtOnce}));
    remaining_ -= length;
    at += length;
    return bytes.subspan(at - length, length);
}

bool PngDamageCheck::gather(std::span<const std::uint8_t> bytes, std::size_t& at, std::size_t wanted) {
    gathered_[count_++] = bytes[at++];
    if (count_ < wanted) return false;
    count_ = 0;
    return true;
}

void PngDamageCheck::takeHead() {
    remaining_ = bigEndian(gathered_);
    type_.assign(reinterpret_cast<const char*>(gathered_ + 4), 4);
    sum_ = static_cast<std::uint32_t>(crc32(0, gathered_ + 4, 4));
    state_ = remaining_ > 0 ? State::Data : State::CheckSum;
}

void PngDamageCheck::takeCheckSum() {
    state_ = State::Head;
    if (bigEndian(gathered_) != sum_ && isCritical(type_)) {
        badChunk_ = type_;
        state_ = State::Done;
    }
    if (type_ == "IEND") state_ = State::Done;
}

void PngDamageCheck::inflateData(std::span<const std::uint8_t> data) {
    imageData_ = true;
    if (dataEnded_ || dataDamaged_ || dataUnjudged_) return;
    Inflater& z = *inflater_;
    if (!z.ready) {
        dataUnjudged_ = true;
        return;
    }
    z.stream.next_in = const_cast<Bytef*>(data.data());
    z.stream.avail_in = static_cast<uInt>(data.size());
    while (z.stream.avail_in > 0) {
        z.stream.next_out = z.out.data();
        z.stream.avail_out = static_cast<uInt>(z.out.size());
        const int result = inflate(&z.stream, Z_NO_FLUSH);
        if (z.stream.total_out > kMostInflated) {
            dataUnjudged_ = true;
            return;
        }
        if (result == Z_STREAM_END) {
            dataEnded_ = true;
            return;
        }
        if (result != Z_OK) {
            dataDamaged_ = true;
            return;
        }
    }
}

std::string PngDamageCheck::problem() const {
    if (!badChunk_.empty()) {
        return "the PNG file is damaged: the bytes of its \"" + badChunk_ +
               "\" chunk do not match the chunk's check sum";
    }
    if (dataDamaged_) return "the PNG file's image data is damaged: part of the image cannot be decoded";
    if (imageData_ && !dataEnded_ && !dataUnjudged_) {
        return "the PNG file's image data ends before the end of its image: the file is cut short";
    }
    return {};
}

}  // namespace ferlo
