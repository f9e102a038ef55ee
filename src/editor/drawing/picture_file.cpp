#include "editor/drawing/picture_file.h"

#include <algorithm>
#include <cmath>

#include <sys/stat.h>
#include <time.h>

#include <QFile>
#include <QImageReader>
#include <QStringList>

#include "base/image_converter.h"
#include "view3d/image_file.h"

namespace ferlo {

namespace {

constexpr qint64 kSecond = 1'000'000'000;

qint64 nanoseconds(const timespec& time) { return qint64{time.tv_sec} * kSecond + time.tv_nsec; }

// How far the clock must pass a file's change time before a change could
// not leave that time as it is: the file system's rounding, and the tick by
// which the kernel's file times lag behind the clock (a few milliseconds).
qint64 settlingSpan(qint64 changeTime) {
    constexpr qint64 kTick = 20'000'000;
    const bool wholeSeconds = changeTime % kSecond == 0;
    return (wholeSeconds ? 2 * kSecond : 0) + kTick;
}

// The size a picture is kept at for painting at `shown`: rounded up, at
// least a pixel, never above the natural size; not valid for whole.
QSize keptSize(QSize natural, QSizeF shown) {
    if (!natural.isValid() || !shown.isValid()) return {};
    const auto side = [](double painted, int whole) {
        if (!(painted < whole)) return whole;  // also for NaN
        return std::max(1, static_cast<int>(std::ceil(painted)));
    };
    const QSize size(side(shown.width(), natural.width()), side(shown.height(), natural.height()));
    return size == natural ? QSize() : size;
}

}  // namespace

QString pictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns << "*." + QString::fromLatin1(format).toLower();
    }
    patterns.sort();
    patterns.removeDuplicates();
    return QStringLiteral("Picture File (%1)").arg(patterns.join(' '));
}

PictureRead readPicture(const QString& file) {
    PictureRead read;
    try {
        ImageFileReader reader(QFile::encodeName(file).toStdString());
        read.image = reader.read();
        read.natural = read.image.size();
    } catch (const ImageError& error) {
        read.error = QString::fromStdString(error.reason());
    }
    return read;
}

bool FileStamp::settledBy(qint64 time) const { return changed <= time - settlingSpan(changed); }

qint64 wallClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

std::optional<FileStamp> fileStamp(const QString& file) {
    struct stat info {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim),
                     static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

// The stamp is taken before the read, and the clock before the stamp: a
// file changed while it is read, or after the clock was read, is read again
// at the next paint.
const PictureRead& PictureCache::picture(const QString& file, QSizeF shown) {
    const qint64 now = clock_();
    const std::optional<FileStamp> stamp = stamp_(file);
    const bool kept = !whole_.isNull() && file == file_ && stamp && stamp == stampRead_ && settled_;
    if (!kept) {
        shown_ = read_(file);
        whole_ = shown_.image;
        ++reads_;
        file_ = file;
        stampRead_ = stamp;
        settled_ = stamp && stamp->settledBy(now);
        if (whole_.isNull()) return shown_;
    }
    const QSize scaled = keptSize(shown_.natural, shown);
    const QSize size = scaled.isValid() ? scaled : shown_.natural;
    if (shown_.image.size() != size) {
        shown_.image =
            size == shown_.natural ? whole_ : whole_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return shown_;
}

void PictureCache::clear() {
    shown_ = PictureRead();
    whole_ = QImage();
    file_.clear();
    stampRead_.reset();
    settled_ = false;
}

}  // namespace ferlo
