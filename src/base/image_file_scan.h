#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/image_block_walks.h"

namespace ferlo {

// The most scans a JPEG file may hold. Encoders write one scan per component
// for a sequential file and about ten for a progressive one; a decoder works
// over the whole image at each scan, so a small file of thousands of empty
// scans would cost seconds.
inline constexpr int kMaxJpegScans = 300;

// Bytes of a JPEG file that belong to no segment and no scan's image data:
// junk between segments, or zeros after a scan's image data (padding some
// cameras write before the end of the image). A decoder skips them and
// warns of `bytes` extraneous bytes before the `marker` that follows.
struct JpegGap {
    std::uint8_t marker = 0;
    std::uint64_t bytes = 0;
    friend bool operator==(const JpegGap&, const JpegGap&) = default;
};

// Checks of an image file's bytes that need no decoding, made before a
// decoder sees the file: a bitmap whose header claims more pixels than the
// file holds (it would be decoded as far as the file goes, its size taken
// from the header), a JPEG, PNG or GIF file, or a bitmap's run-length coded
// pixels, that end before their end mark and lack part of the image (cut
// short: decoded, the rest would be grey, black or missing; a GIF file that
// ends after its last image, or runs that have given every row, are whole)
// and a JPEG file of more than kMaxJpegScans scans. Other formats pass. The
// work is one pass over the bytes, which stops at an uncompressed bitmap's
// header and as soon as a JPEG file holds too many scans; blocks that tell
// their length are skipped by it.
class ImageFileScan {
public:
    // The file's next bytes. False once the scan wants no more.
    bool feed(std::span<const std::uint8_t> bytes);
    // Why the file is refused, after the bytes it wanted were fed; empty when
    // it passes. `fileSize` is the file's length in bytes.
    std::string problem(std::uint64_t fileSize) const;

    int jpegScans() const { return scans_; }
    // For a bitmap of run-length coded pixels, whose codes may skip pixels
    // and leave them to the decoder, its size as the decoder decodes it
    // (rows given top down counted as the others); nothing for other files.
    std::optional<ImageSize> runLengthBitmapSize() const;
    // The first gap of a JPEG file, where its bytes have one; the place a
    // decoder warns of first when the file is whole. Zeros that end a scan's
    // data count as a gap whether or not the decoder reads them as data.
    std::optional<JpegGap> jpegFirstGap() const;
    // The size a GIF file's decoder draws its images on and decodes
    // (GifBlockWalk::canvas); nothing for other files.
    std::optional<ImageSize> gifCanvas() const;

private:
    enum class Kind { Unknown, Bitmap, Jpeg, Png, Gif, Other };
    enum class State { Marker, Code, Length1, Length2, Skip, Entropy, EntropyFF, Done };

    static std::pair<Kind, std::size_t> kindOf(const std::vector<std::uint8_t>& head);
    void feedStructure(std::span<const std::uint8_t> bytes);
    // Whether the walk over the file's structure has not reached its end.
    bool structureWantsMore() const;
    // The format's name while the bytes fed so far end before its end mark
    // and lack part of the image; null once the walk has ended (at the mark,
    // or where the structure makes no sense), and for a file whose structure
    // is not walked.
    const char* cutShortFormat() const;
    void feedJpeg(std::uint8_t byte);
    void markerCode(std::uint8_t code);
    // Counts the zeros that end a run of a scan's image data into the gap.
    void countTrailingZeros(std::span<const std::uint8_t> data);
    // The gap counted so far ends before `marker`: the first one is kept.
    void noteGapBefore(std::uint8_t marker);

    Kind kind_ = Kind::Unknown;
    std::vector<std::uint8_t> head_;  // the first bytes, until the kind and the bitmap's header are known
    State state_ = State::Marker;
    std::uint8_t marker_ = 0;
    std::uint32_t remaining_ = 0;  // bytes of the segment still to skip
    int scans_ = 0;
    std::uint64_t gapBytes_ = 0;  // bytes of the gap before the next marker
    std::optional<JpegGap> firstGap_;
    std::optional<BitmapRunWalk> runs_;
    PngChunkWalk png_;
    GifBlockWalk gif_;
};

}  // namespace ferlo
