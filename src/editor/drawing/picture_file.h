#pragma once

#include <functional>
#include <optional>
#include <utility>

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

// What tells one state of a file from another besides its name: its length,
// its modification and status change times and the file itself on its disk
// (device and inode). A copy may keep a file's modification time and length
// (cp -p, rsync -t, an archive unpacked), but never its change time, nor its
// inode where it puts a new file in its place.
struct FileStamp {
    qint64 length = 0;
    qint64 modified = 0;  // nanoseconds since the epoch
    qint64 changed = 0;   // nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileStamp&) const = default;

    // Whether every change of the file after `time` (nanoseconds since the
    // epoch, by the wall clock) shows in its stamp. A change sets the change
    // time to the clock as the file system keeps it: rounded down to whole
    // seconds on some (FAT keeps even seconds, ext2/3 with small inodes and
    // some shares whole ones; a change time without a fraction of a second
    // is taken to come from one of those), and a kernel tick behind the
    // clock. A change within that span of the stamp's change time may leave
    // it as it is.
    bool settledBy(qint64 time) const;
};

// The stamp of `file` as it is now (through a link, of the file it names);
// nothing when it cannot be looked at.
std::optional<FileStamp> fileStamp(const QString& file);

// What stamps a file (fileStamp; tests stamp files of their own making).
using FileStamper = std::function<std::optional<FileStamp>(const QString& file)>;

// The wall clock, in nanoseconds since the epoch as file times count.
qint64 wallClock();
using WallClock = std::function<qint64()>;

// One view's picture, decoded once and kept: the file is read again only when
// another name is asked for or its stamp changed, so a changed file shows its
// new content at the next paint. A stamp taken before it was settled (the
// file changed within its file system's rounding of when it was read) cannot
// tell a change made since: the file is read again at every paint until a
// read comes after its stamp settled. A paint at another size scales the
// kept picture, never the file.
class PictureCache {
public:
    explicit PictureCache(PictureReader read = readPicture, FileStamper stamp = fileStamp, WallClock clock = wallClock)
        : read_(std::move(read)), stamp_(std::move(stamp)), clock_(std::move(clock)) {}

    // The picture of `file` for painting at `shown` pixels: scaled to that
    // size (rounded up) when it is smaller than the natural size, whole
    // otherwise or when `shown` is not valid.
    const PictureRead& picture(const QString& file, QSizeF shown);
    // Lets the decoded picture go.
    void clear();

    int reads() const { return reads_; }  // files decoded so far

private:
    PictureReader read_;
    FileStamper stamp_;
    WallClock clock_;
    QString file_;                        // the file read
    std::optional<FileStamp> stampRead_;  // and its stamp as it was read
    bool settled_ = false;                // the stamp tells every change since the read
    QImage whole_;                        // the file's picture at its natural size
    PictureRead shown_;                   // as last asked for
    int reads_ = 0;
};

}  // namespace ferlo
