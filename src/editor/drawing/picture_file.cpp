#include "editor/drawing/picture_file.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include "base/image_converter.h"
#include "view3d/image_file.h"

namespace ferlo {

namespace {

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

const PictureRead& PictureCache::picture(const QString& file, QSizeF shown) {
    const QFileInfo info(file);
    const QDateTime modified = info.lastModified();
    const qint64 length = info.size();
    const bool kept = !whole_.isNull() && file == file_ && info.exists() && modified == modified_ && length == length_;
    if (!kept) {
        shown_ = read_(file);
        whole_ = shown_.image;
        ++reads_;
        file_ = file;
        modified_ = modified;
        length_ = length;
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
}

}  // namespace ferlo
