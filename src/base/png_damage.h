#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ferlo {

// Why a PNG file whose chunks run whole to its end chunk cannot be decoded,
// found by a pass over its bytes: a critical chunk whose bytes do not match
// its check sum, or compressed image data that is damaged or ends before its
// end (image data chunks left out). The decoder only says that it could not
// read the image.
class PngDamageCheck {
public:
    PngDamageCheck();
    ~PngDamageCheck();
    PngDamageCheck(const PngDamageCheck&) = delete;
    PngDamageCheck& operator=(const PngDamageCheck&) = delete;

    // The file's next bytes. False once it wants no more: the damage is
    // found, or the end chunk is passed.
    bool feed(std::span<const std::uint8_t> bytes);
    // The damage in the user's words; empty when none was found.
    std::string problem() const;

private:
    enum class State { Signature, Head, Data, CheckSum, Done };
    // The bytes of `bytes` from `at` on that belong to the signature or the
    // chunk's data still to come; `at` moves past them.
    std::span<const std::uint8_t> nextRun(std::span<const std::uint8_t> bytes, std::size_t& at);
    // Gathers the byte at `at` into a head or a check sum; true once
    // `wanted` bytes are there.
    bool gather(std::span<const std::uint8_t> bytes, std::size_t& at, std::size_t wanted);
    void takeHead();
    void takeCheckSum();
    void inflateData(std::span<const std::uint8_t> data);

    struct Inflater;
    std::unique_ptr<Inflater> inflater_;
    State state_ = State::Signature;
    std::uint8_t gathered_[8] = {};
    std::size_t count_ = 0;        // bytes gathered of a head or a check sum
    std::uint64_t remaining_ = 8;  // bytes of the signature or the data still to come
    std::string type_;             // the chunk's type
    std::uint32_t sum_ = 0;        // the check sum of its type and data so far
    std::string badChunk_;         // the first critical chunk whose check sum does not match
    bool imageData_ = false;       // a chunk of image data has come
    bool dataEnded_ = false;       // the compressed data has ended
    bool dataDamaged_ = false;
    bool dataUnjudged_ = false;  // not followed to its end: more than any image holds, or no memory
};

}  // namespace ferlo
