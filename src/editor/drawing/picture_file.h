#pragma once

#include <functional>
#include <utility>

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace ferlo {

// The open dialog's filter of tracing pictures: every format Qt's image
// reader reads here ("Picture File (*.bmp *.gif *.jpeg *.jpg ...)").
QString pictureFilter();

// A tracing picture file as read: its natural size (the size its header
// claims, or the decoded size where the format tells none) and the image
// decoded at the size asked; or, when it cannot be read, why.
struct PictureRead {
    QImage image;  // null when the file could not be read
    QSize natural;
    QString error;  // the reason, "" when read
};

// Reads the picture `file` whole, by its content, whatever its name says. A
// file that is no regular file, a damaged file and a header claiming more
// than checkImageSize allows give their reason, before any pixel is decoded.
PictureRead readPicture(const QString& file);

// What reads a picture file whole (readPicture; tests watch the reads).
using PictureReader = std::function<PictureRead(const QString& file)>;

// One view's picture, decoded once and kept: the file is read again only when
// it changed (its modification time or length). A paint at another size
// scales the kept picture, never the file.
class PictureCache {
public:
    explicit PictureCache(PictureReader read = readPicture) : read_(std::move(read)) {}

    // The picture of `file` for painting at `shown` pixels: scaled to that
    // size (rounded up) when it is smaller than the natural size, whole
    // otherwise or when `shown` is not valid.
    const PictureRead& picture(const QString& file, QSizeF shown);
    // Lets the decoded picture go.
    void clear();

    int reads() const { return reads_; }  // files decoded so far

private:
    QString file_;
    QDateTime modified_;
    qint64 length_ = -1;
    PictureReader read_;
    QImage whole_;       // the file's picture at its natural size
    PictureRead shown_;  // as last asked for
    int reads_ = 0;
};

}  // namespace ferlo
