#include "view3d/qt_image_converter.h"

#include <algorithm>
#include <cstddef>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <QTransform>
#include <QtEndian>

#include "view3d/image_file.h"

namespace ferlo {

namespace {

// Images of up to 2048 x 2048 pixels are decoded whole and scaled by
// resize(): it costs little, and their textures and copies keep the bytes
// they always had. Larger ones are decoded straight at the size asked.
constexpr qint64 kWholeDecodePixels = qint64{2048} * 2048;

void putRgb(QRgb color, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(qRed(color));
    out[1] = static_cast<std::uint8_t>(qGreen(color));
    out[2] = static_cast<std::uint8_t>(qBlue(color));
}

// `count` pixels, read `step` pixels apart from `source`, as red, green and
// blue bytes from `out` on. A pixel is put in one store of four bytes (red
// first whatever the byte order), the fourth overwritten by the next pixel;
// the last one is put as three, so nothing after the run is touched.
void putRgbRun(const QRgb* source, std::ptrdiff_t step, int count, std::uint8_t* out) {
    if (count <= 0) return;
    for (int i = 1; i < count; ++i, source += step, out += 3) {
        qToLittleEndian<quint32>(__builtin_bswap32(*source) >> 8, out);
    }
    putRgb(*source, out);
}

}  // namespace

void QtImageConverter::load(const std::string& path, const DecodeSize& decodeSize) {
    image_ = QImage();
    turned_ = false;
    file_ = path;
    ImageFileReader reader(path);
    const QSize claimed = reader.claimedSize();
    QSize size;  // not valid: whole
    if (claimed.isValid()) {
        const ImageSize wanted = decodeSize({claimed.width(), claimed.height()});
        if (qint64{claimed.width()} * claimed.height() > kWholeDecodePixels) {
            size = toQSize(wanted);
        }
    }
    const QImage loaded = reader.read(size);
    if (!claimed.isValid()) decodeSize({loaded.width(), loaded.height()});
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    if (image_.isNull()) throw ImageError(path, "not enough memory for the image");
}

// The turn waits for the reads; a second turn makes the first.
void QtImageConverter::turnQuarter() {
    image_ = current();
    turned_ = true;
}

// The image as it stands, the pending turn made. A quarter turn exchanges
// the sides exactly; no pixel is interpolated.
QImage QtImageConverter::current() const { return turned_ ? image_.transformed(QTransform().rotate(90)) : image_; }

void QtImageConverter::resize(int width, int height) {
    // Qt's scaler keeps an image of the size asked as it is, so a pending
    // turn may stay pending.
    if (!image_.isNull() && width == this->width() && height == this->height()) return;
    const QImage scaled = current().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) throw ImageError(file_, "the image cannot be scaled to that size");
    image_ = scaled.convertToFormat(QImage::Format_RGB32);
    turned_ = false;
}

// Turned clockwise, pixel (x, y) is the held image's (y, height - 1 - x).
PixelRGB QtImageConverter::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    const int column = turned_ ? y : x;
    const int row = turned_ ? image_.height() - 1 - x : y;
    const QRgb rgb = reinterpret_cast<const QRgb*>(image_.constScanLine(row))[column];
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

void QtImageConverter::copyRows(int firstRow, int rows, std::span<std::uint8_t> rgb) const {
    if (rows <= 0) return;
    const std::size_t rowBytes = rgb.size() / static_cast<std::size_t>(rows);
    const int pixels = static_cast<int>(rowBytes / 3);
    // Black outside the image, as pixel().
    const int rowBegin = std::max(firstRow, 0);
    const int rowEnd = std::min(firstRow + rows, height());
    const int columns = std::min(pixels, width());
    if (rowBegin > firstRow || rowEnd < firstRow + rows || columns < pixels) std::fill(rgb.begin(), rgb.end(), 0);
    if (rowBegin >= rowEnd || columns <= 0) return;
    const auto rowOut = [&](int y) { return rgb.data() + static_cast<std::size_t>(y - firstRow) * rowBytes; };
    if (!turned_) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            putRgbRun(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), 1, columns, rowOut(y));
        }
        return;
    }
    // Turned: the band's rows are columns of the held image, and pixel x of
    // a band row lies in held row height - 1 - x. Held rows, and the band's
    // rows, lie a multiple of 4 KB apart, so a column read straight from
    // them, or a column of pixels written across the band, would evict
    // itself from the cache. The band is turned in tiles instead: a tile's
    // held rows are copied into a small block one after another, and each
    // band row's run of the tile is written from there in one go (64 pixels,
    // 192 bytes). No prefetcher follows runs 12 KB apart, so the cache lines
    // of each row's run two tiles on are fetched while this one is written.
    const auto heldRow = [this](int x) {
        return reinterpret_cast<const QRgb*>(image_.constScanLine(image_.height() - 1 - x));
    };
    constexpr int kTileColumns = 64;  // pixels of a band row; held rows
    constexpr int kTileRows = 128;    // band rows; held columns
    constexpr std::size_t kRunBytes = std::size_t{3} * kTileColumns;
    constexpr std::size_t kCacheLine = 64;
    constexpr int kFetchAhead = 2;  // tiles
    // The copy of the tile's held row i starts at tile[i * kTileRows]. One
    // flat array, as a band row's run steps from each copy into the next.
    QRgb tile[kTileColumns * kTileRows];
    for (int y0 = rowBegin; y0 < rowEnd; y0 += kTileRows) {
        const int ys = std::min(kTileRows, rowEnd - y0);
        for (int x0 = 0; x0 < columns; x0 += kTileColumns) {
            const int xs = std::min(kTileColumns, columns - x0);
            const bool fetch = x0 + (kFetchAhead + 1) * kTileColumns <= columns;
            for (int i = 0; i < xs; ++i) std::copy_n(heldRow(x0 + i) + y0, ys, tile + i * kTileRows);
            for (int j = 0; j < ys; ++j) {
                std::uint8_t* out = rowOut(y0 + j) + std::size_t{3} * x0;
                if (fetch) {
                    for (std::size_t line = 0; line < kRunBytes; line += kCacheLine) {
                        __builtin_prefetch(out + kFetchAhead * kRunBytes + line, 1, 2);
                    }
                }
                putRgbRun(tile + j, kTileRows, xs, out);
            }
        }
    }
}

std::string QtImageConverter::encodeJpeg() const { return encode("jpeg", kJpegQuality); }

// Qt writes a 32-bit image as a bitmap with 24 bits a pixel.
std::string QtImageConverter::encodeBitmap() const { return encode("bmp", -1); }

std::string QtImageConverter::encode(const char* format, int quality) const {
    if (image_.isNull()) throw ImageError(file_, "no image to encode");
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(current())) throw ImageError(file_, writer.errorString().toStdString());
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace ferlo
