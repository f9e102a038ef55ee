#include "view3d/image_file.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <optional>

#include "base/file_errors.h"
#include "base/image_converter.h"
#include "base/image_file_scan.h"
#include "base/image_size_limit.h"
#include "base/input_file.h"
#include "base/jpeg_decode_size.h"
#include "base/png_damage.h"
#include "view3d/jpeg_damage_watch.h"

namespace ferlo {

namespace {

ImageError unreadable(const std::string& path, const QFile& file) {
    return ImageError(path, "the file cannot be read: " + file.errorString().toStdString());
}

// Feeds the file's bytes from its start to `check` (a byte check with a
// `feed` that is false once it wants no more), then puts the file back at
// its start.
template <typename Check>
void passOver(const std::string& path, QFile& file, Check& check) {
    if (!file.seek(0)) throw unreadable(path, file);
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const qint64 count = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (count < 0) throw unreadable(path, file);
        if (count == 0) break;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.data());
        if (!check.feed({bytes, static_cast<std::size_t>(count)})) break;
    }
    if (!file.seek(0)) throw unreadable(path, file);
}

// Runs the byte checks over the file.
ImageFileScan scanImageFile(const std::string& path, QFile& file) {
    ImageFileScan scan;
    passOver(path, file, scan);
    const std::string problem = scan.problem(static_cast<std::uint64_t>(file.size()));
    if (!problem.empty()) throw ImageError(path, problem);
    return scan;
}

// An image to decode into, where the decoder leaves pixels of its own
// choosing: a run-length coded bitmap's codes may skip pixels (a move, a row
// ended early) and Qt leaves them as the memory held them, so every pixel is
// colour 0 before Qt decodes into it (it keeps an image of the size and
// format it decodes to). Null where the decoder sets every pixel.
QImage decodeTarget(bool runLengthBitmap, QSize claimed, const std::string& path) {
    if (!runLengthBitmap) return {};
    QImage image(claimed, QImage::Format_Indexed8);
    if (image.isNull()) throw ImageError(path, "not enough memory for the image");
    image.fill(0);
    return image;
}

// The colour table of an image of colour indices made as long as its depth
// can index, the missing colours black: a short table would be read past its
// end by a painter for pixels naming colours it does not have.
void completeColourTable(QImage& image) {
    const bool indexed = image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
                         image.format() == QImage::Format_Indexed8;
    const qsizetype colours = qsizetype{1} << image.depth();
    if (!indexed || image.colorCount() >= colours) return;
    QList<QRgb> table = image.colorTable();
    table.resize(colours, qRgb(0, 0, 0));
    image.setColorTable(table);
}

// Qt checks every image it decodes against one allocation limit for the whole
// program (128 MB by default), with no limit of a reader's own. A read whose
// image, already checked against kMaxImagePixels, needs more raises it for
// that read alone and puts the previous value back, so no read's bound
// reaches another.
class AllocationLimitForRead {
public:
    explicit AllocationLimitForRead(QSize decoded) : previous_(QImageReader::allocationLimit()) {
        const qint64 megabytes = (decodeBytes(decoded.width(), decoded.height()) >> 20) + 1;
        if (previous_ > 0 && megabytes > previous_) {
            QImageReader::setAllocationLimit(static_cast<int>(megabytes));
            raised_ = true;
        }
    }
    ~AllocationLimitForRead() {
        if (raised_) QImageReader::setAllocationLimit(previous_);
    }
    AllocationLimitForRead(const AllocationLimitForRead&) = delete;
    AllocationLimitForRead& operator=(const AllocationLimitForRead&) = delete;

private:
    int previous_;
    bool raised_ = false;
};

// Whether the reader decodes straight at a smaller size: JPEG's decoder
// scales while it decodes, by eighths (jpeg_decode_size.h). Others that take
// a size (PNG) decode the whole image and scale it afterwards.
bool decodesStraight(QImageReader& reader) {
    return reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize);
}

}  // namespace

std::unique_ptr<QFile> openImageFile(const std::string& path) {
    int fd = -1;
    try {
        fd = openRegularFile(path);
    } catch (const ReadError& error) {
        throw ImageError(path, error.reason());
    }
    auto file = std::make_unique<QFile>(QFile::decodeName(path.c_str()));
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw ImageError(path, "the file cannot be opened: " + file->errorString().toStdString());
    }
    return file;
}

ImageFileReader::ImageFileReader(const std::string& path) : path_(path), file_(openImageFile(path)) {
    const ImageFileScan scan = scanImageFile(path_, *file_);
    jpegGap_ = scan.jpegFirstGap();
    reader_.setDevice(file_.get());
    reader_.setDecideFormatFromContent(true);
    claimed_ = reader_.size();
    format_ = reader_.format();  // Qt forgets it when a read fails
    // Qt's GIF reader tells the first image's size where the logical screen
    // is much larger, but it draws the images on the screen and decodes
    // that; its bitmap reader tells the height of run-length coded rows
    // given top down as negative, and decodes them all the same.
    const std::optional<ImageSize> runs = scan.runLengthBitmapSize();
    runLengthBitmap_ = runs.has_value();
    if (const std::optional<ImageSize> decoded = runs ? runs : scan.gifCanvas()) {
        checkImageSize(path_, decoded->width, decoded->height);  // before Qt's sizes hold it
        claimed_ = toQSize(*decoded);
    } else if (claimed_.isValid()) {
        checkImageSize(path_, claimed_.width(), claimed_.height());
    }
}

QImage ImageFileReader::read(QSize size) {
    // A format that decodes whole before it scales needs the whole image.
    QSize decoded = claimed_;
    if (claimed_.isValid() && size.isValid() && size != claimed_) {
        if (decodesStraight(reader_)) {
            const ImageSize whole{claimed_.width(), claimed_.height()};
            const ImageSize asked = jpegAskedSize(whole, {size.width(), size.height()}, kMaxDecodeBytes);
            size = toQSize(asked);
            decoded = toQSize(jpegDecodedSize(whole, asked));
        }
        reader_.setScaledSize(size);
    }
    if (decoded.isValid()) checkDecodeCost(path_, decoded.width(), decoded.height());
    QImage image = decodeTarget(runLengthBitmap_, claimed_, path_);
    bool read = false;
    std::string damage;
    {
        const AllocationLimitForRead limit(decoded);
        const JpegDamageWatch watch;
        read = reader_.read(&image);
        damage = watch.damage(jpegGap_);
    }
    if (!read || image.isNull()) throw ImageError(path_, decodeFailure());
    if (!damage.empty()) throw ImageError(path_, damage);
    if (!claimed_.isValid()) checkImageSize(path_, image.width(), image.height());
    completeColourTable(image);
    return image;
}

std::string ImageFileReader::decodeFailure() {
    const std::string decoder = reader_.errorString().toStdString();
    if (format_ != "png") return decoder;
    PngDamageCheck check;
    passOver(path_, *file_, check);
    const std::string problem = check.problem();
    return problem.empty() ? decoder : problem;
}

}  // namespace ferlo
