#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include "base/image_converter.h"
#include "base/image_file_scan.h"

namespace ferlo {

// An image size as Qt's type.
inline QSize toQSize(ImageSize size) { return {static_cast<int>(size.width), static_cast<int>(size.height)}; }

// The file of an image the user pointed at (a texture, a tracing picture),
// open for reading by an image reader. Only a regular file opens, so a FIFO,
// a device or a folder is refused before a reader waits on it or reads
// without end. Throws ImageError with the system's reason.
std::unique_ptr<QFile> openImageFile(const std::string& path);

// An image file opened and judged before any pixel is decoded: its bytes
// pass ImageFileScan (image_file_scan.h) and the size its header claims
// passes checkImageSize. The format is recognised by the file's content.
// Each reader sets the bounds of its own read: the size it decodes at, and
// Qt's allocation check for that read alone, raised to what the decode takes.
class ImageFileReader {
public:
    explicit ImageFileReader(const std::string& path);  // throws ImageError

    // The size the header claims (a GIF file's: its logical screen; a
    // run-length coded bitmap's: rows given top down counted as the others);
    // not valid for a format that tells its size only by decoding.
    QSize claimedSize() const { return claimed_; }
    // Decodes the image at `size`, or whole when `size` is not valid or is
    // the claimed size. JPEG is decoded straight at a smaller size, at
    // eighths of the whole (jpeg_decode_size.h); where the eighths that give
    // `size` would take more than kMaxDecodeBytes, the most that fit are
    // taken, and the image comes smaller than `size` on a side. Other formats
    // are decoded whole and scaled. Pixels a bitmap's run-length codes skip
    // are colour 0, and an image of colour indices has a colour for every
    // index its depth holds (black for those its file lacks). Throws
    // ImageError with the decoder's reason (for a PNG file, the damage found
    // in its bytes), with the damage Qt's JPEG reader warns of (image data
    // that ends early, cannot be decoded or is not reached: it would show
    // grey or garbled), before decoding for an image whose decode
    // checkDecodeCost refuses, and for a size that checkImageSize refuses
    // once decoded.
    QImage read(QSize size = {});

private:
    // Why the decoder could not read the image: for a PNG file the damage a
    // pass over its bytes finds (Qt gives no reason of its own), otherwise
    // the decoder's words.
    std::string decodeFailure();

    std::string path_;
    std::unique_ptr<QFile> file_;
    QImageReader reader_;
    QSize claimed_;
    QByteArray format_;               // as Qt tells it by the content
    std::optional<JpegGap> jpegGap_;  // where a whole JPEG file's decoder warns of extraneous bytes
    bool runLengthBitmap_ = false;    // its codes may leave pixels to the decoder
};

}  // namespace ferlo
