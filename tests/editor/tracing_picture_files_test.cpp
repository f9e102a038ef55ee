// How the tracing pictures' files are chosen, read and kept: the dialog's
// formats, the reasons for a refusal, large scans, one decode per change.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/drawing/drawing_area.h"
#include "editor/drawing/picture_file.h"
#include "editor/drawing/tracing_pictures.h"
#include "support/bitmap_file.h"
#include "support/dirty_allocations.h"
#include "support/editor_window.h"
#include "support/file_stamps.h"
#include "support/large_jpeg.h"
#include "support/refused_images.h"
#include "support/run_length_bitmaps.h"
#include "support/snapshot.h"
#include "support/wait_cursor.h"

namespace ferlo {
namespace {

// A 100 x 60 picture of one colour, written in `format` (a bitmap file's
// length does not depend on its colours).
std::string writePicture(const std::filesystem::path& path, QRgb colour, const char* format) {
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(colour);
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string()), format));
    return path.string();
}

QRgb centreOf(MainWindow& main, const TracingPicture& p) {
    return main.controls().DrawArea->canvas().image().pixel(static_cast<int>(p.bitmapPos.x + 10),
                                                            static_cast<int>(p.bitmapPos.y + 10));
}

// The dialog offers what Qt's image reader reads here, and only that: what
// it lists loads when chosen.
TEST(TracingPictureFiles, TheDialogListsTheFormatsQtReadsHere) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    editor.dialogs.files = {QString()};
    main.pictures().loadBitmap();
    const QString filter = editor.dialogs.fileFilters.back();
    const QRegularExpressionMatch match = QRegularExpression(R"(^Picture File \((.*)\)$)").match(filter);
    ASSERT_TRUE(match.hasMatch()) << filter.toStdString();
    const QStringList patterns = match.captured(1).split(' ');
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const char* pattern : {"*.bmp", "*.jpg", "*.jpeg", "*.png", "*.gif"}) {
        EXPECT_TRUE(patterns.contains(pattern)) << pattern;
    }
    for (const QString& pattern : patterns) {
        EXPECT_TRUE(formats.contains(pattern.mid(2).toLatin1())) << pattern.toStdString();
    }
    EXPECT_EQ(patterns.contains("*.wmf"), formats.contains("wmf"));
    EXPECT_EQ(patterns.contains("*.emf"), formats.contains("emf"));

    for (const char* name : {"plan.png", "plan.jpeg"}) {
        const char* format = std::string(name).ends_with("png") ? "PNG" : "JPEG";
        editor.dialogs.files = {
            QString::fromStdString(writePicture(editor.config.path() / name, qRgb(255, 0, 0), format))};
        main.pictures().loadBitmap();
        EXPECT_TRUE(main.state().picture().bitmapLoaded) << name;
    }
    EXPECT_TRUE(editor.dialogs.warnings.empty());
}

// A valid picture too large to hold, or too costly to decode, is refused
// with its size and the limit, before any pixel is decoded; a damaged one
// (a file cut short, image data that cannot be decoded) says what is wrong
// with it.
TEST(TracingPictureFiles, ARefusedPictureSaysWhy) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    // A run-length coded bitmap claiming 12000 x 12000 pixels, in 58 bytes.
    const std::string header = testing::bitmapFile(12000, 12000, 8, 1, std::string("\0\x01\0\0", 4));
    struct Case {
        std::string file;
        QString reason;
    };
    std::vector<Case> cases = {
        {editor.config.write("scan.bmp", header),
         "the image is 12000 x 12000 pixels; an image may have at most 100000000 pixels (100 megapixels)"},
        {editor.config.write("short.bmp", std::string(header).replace(30, 4, std::string(4, '\0'))),
         "the bitmap file holds 58 bytes, but its header claims 12000 x 12000 pixels, which need 144000054 bytes"},
    };
    for (const testing::RefusedImage& refused : testing::refusedImages(editor.config)) {
        cases.push_back({refused.file, QString::fromStdString(refused.reason)});
    }
    for (const Case& c : cases) {
        editor.dialogs.files = {QString::fromStdString(c.file)};
        main.pictures().loadBitmap();
        ASSERT_FALSE(editor.dialogs.warnings.empty());
        EXPECT_EQ(editor.dialogs.warnings.back(), QStringLiteral("The picture \"%1\" could not be loaded: %2.")
                                                      .arg(QString::fromStdString(c.file), c.reason));
        EXPECT_FALSE(main.state().picture().bitmapLoaded);
    }
}

// A run-length coded picture shows paper where its codes leave pixels to the
// reader, whatever the memory held before, and black where it names a
// colour its table lacks, which the painter never reads past the table for.
// Shown ten times its size, each pixel a square of 10 x 10.
TEST(TracingPictureFiles, ARunLengthPictureShowsPaperWhereItsCodesSkipPixels) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    const testing::DirtyAllocations dirty;
    struct Case {
        const char* name;
        std::string bytes;
        QSize size;
        std::function<QRgb(int, int)> colour;
    };
    const Case cases[] = {
        {"skipping",
         testing::skippingRunsBitmap(),
         {8, 4},
         [](int x, int y) { return testing::kRunColours[testing::skippingRunsIndex(x, y)] | 0xFF000000u; }},
        {"beyond_table",
         testing::colourBeyondTableBitmap(),
         {8, 2},
         [](int, int y) { return y == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.dialogs.files = {QString::fromStdString(editor.config.write(std::string(c.name) + ".bmp", c.bytes))};
        main.pictures().loadBitmap();
        editor.dialogs.inputs = {"1000"};
        main.pictures().sizeBitmap();
        TracingPicture& picture = main.state().picture();
        ASSERT_TRUE(picture.bitmapLoaded);
        picture.bitmapPos = {10, 10};  // in a corner, where no outline is
        main.follow(Effects::RedrawView);
        const QImage& shown = main.controls().DrawArea->canvas().image();
        testing::saveOutputPng(shown, std::string("drawing_area_run_length_") + c.name);
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                EXPECT_EQ(shown.pixel(15 + 10 * x, 15 + 10 * y), c.colour(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(editor.dialogs.warnings.empty());
}

// A 7000 x 7000 colour scan (196 MB decoded, above Qt's own default limit)
// loads at its natural size, and a texture loaded before it puts no cap on it.
TEST(TracingPictureFiles, ALargeScanLoads) {
    testing::EditorWindow editor;
    MainWindow& main = editor.start();
    const std::string scan = testing::writeLargeJpeg(editor.config.path() / "scan.jpg", 7000, 7000);
    editor.dialogs.files = {QString::fromStdString(scan)};
    main.pictures().loadBitmap();
    EXPECT_TRUE(editor.dialogs.warnings.empty());
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);
    ASSERT_TRUE(vtop.bitmapLoaded);
    EXPECT_EQ(vtop.bitmapSize, (Point2D{7000, 7000}));
    // Centred: the drawing area's middle shows the scan's middle, but where
    // an outline crosses it.
    const QImage& shown = main.controls().DrawArea->canvas().image();
    const QRgb expected = testing::largeJpegColour(3500, 3500, 7000, 7000);
    int matching = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb pixel = shown.pixel(shown.width() / 2 + dx, shown.height() / 2 + dy);
            matching +=
                std::abs(qRed(pixel) - qRed(expected)) <= 12 && std::abs(qGreen(pixel) - qGreen(expected)) <= 12;
        }
    }
    EXPECT_GE(matching, 15);
    editor.dialogs.inputs = {"10"};
    main.pictures().sizeBitmap();
    EXPECT_EQ(vtop.bitmapSize, (Point2D{700, 700}));
}

// The kernel stamps a file's change in ticks of a few milliseconds: waits
// until a change made now gets a later change time than `file` has.
bool waitForALaterChangeTime(const std::filesystem::path& file) {
    const std::filesystem::path probe = file.parent_path() / "clock probe";
    const auto changeTime = [](const std::filesystem::path& path) {
        return fileStamp(QString::fromStdString(path.string())).value_or(FileStamp{}).changed;
    };
    return QTest::qWaitFor(
        [&] {
            std::ofstream(probe) << 'x';
            return changeTime(probe) > changeTime(file);
        },
        5000);
}

// `by` copied over `file` as cp -p copies: into the file as it stands, its
// modification time kept.
void copyKeepingTime(const std::filesystem::path& by, const std::filesystem::path& file) {
    const auto time = std::filesystem::last_write_time(file);
    std::filesystem::copy_file(by, file, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::last_write_time(file, time);
}

// A paint, at its size or another, shows the picture decoded when it was
// loaded, not the file read again; a file replaced by another picture of the
// same length with its modification time kept (cp -p) shows its new content
// when the view is shown again, read under the wait cursor there too.
TEST(TracingPictureFiles, APictureIsDecodedOnceUntilItsFileChanges) {
    testing::EditorWindow editor;
    int reads = 0;
    int readsUnderTheWaitCursor = 0;
    editor.env.readPicture = [&](const QString& file) {
        ++reads;
        readsUnderTheWaitCursor += testing::waitCursorShows();
        return readPicture(file);
    };
    editor.env.stampPicture = testing::stampedAnHourEarlier;
    MainWindow& main = editor.start();
    const std::filesystem::path file = editor.config.path() / "plan.bmp";
    writePicture(file, qRgb(255, 0, 0), "BMP");
    const std::filesystem::path blue = writePicture(editor.config.path() / "blue.bmp", qRgb(0, 0, 255), "BMP");
    editor.dialogs.files = {QString::fromStdString(file.string())};
    main.pictures().loadBitmap();
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);
    ASSERT_TRUE(vtop.bitmapLoaded);

    for (int i = 0; i < 3; ++i) {
        main.follow(Effects::RedrawView | Effects::Render3D);
        EXPECT_EQ(centreOf(main, vtop), qRgb(255, 0, 0));
    }
    // Sized: the kept picture scaled, the file not read again.
    for (const char* factor : {"50", "200"}) {
        editor.dialogs.inputs = {factor};
        main.pictures().sizeBitmap();
        EXPECT_EQ(centreOf(main, vtop), qRgb(255, 0, 0)) << factor;
    }
    EXPECT_EQ(reads, 1);

    ASSERT_TRUE(waitForALaterChangeTime(file));
    copyKeepingTime(blue, file);
    ASSERT_EQ(std::filesystem::file_size(file), std::filesystem::file_size(blue));
    main.controls().button("Side")->trigger();
    main.controls().button("VTop")->trigger();
    EXPECT_EQ(centreOf(main, vtop), qRgb(0, 0, 255));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(readsUnderTheWaitCursor, 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    testing::saveOutputPng(main.controls().DrawArea->canvas().image(), "drawing_area_tracing_picture_replaced");
}

// A picture file replaced by another picture of the same length with the
// modification time kept is read again, however it was replaced; so is
// another file of the same length and time.
TEST(TracingPictureFiles, AReplacedFileIsReadAgainThoughItKeepsItsTimeAndLength) {
    namespace fs = std::filesystem;
    struct Replacement {
        const char* how;
        // Replaces `file` by `other`; the file to show then.
        std::function<fs::path(const fs::path& file, const fs::path& other)> replace;
    };
    const Replacement replacements[] = {
        {"copied over it (cp -p)",
         [](const fs::path& file, const fs::path& other) {
             copyKeepingTime(other, file);
             return file;
         }},
        {"renamed over it (rsync -t, an archive unpacked)",
         [](const fs::path& file, const fs::path& other) {
             const fs::path temporary = file.parent_path() / ".plan.bmp.part";
             fs::copy_file(other, temporary);
             fs::last_write_time(temporary, fs::last_write_time(file));
             fs::rename(temporary, file);
             return file;
         }},
        {"another file",
         [](const fs::path& file, const fs::path& other) {
             fs::last_write_time(other, fs::last_write_time(file));
             return other;
         }},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.how);
        const testing::TempDir dir;
        const fs::path file = writePicture(dir.path() / "plan.bmp", qRgb(255, 0, 0), "BMP");
        const fs::path other = writePicture(dir.path() / "other.bmp", qRgb(0, 0, 255), "BMP");
        const auto time = fs::last_write_time(file);
        PictureCache cache(readPicture, testing::stampedAnHourEarlier);
        EXPECT_EQ(cache.picture(QString::fromStdString(file.string()), {}).image.pixel(50, 30), qRgb(255, 0, 0));

        ASSERT_TRUE(waitForALaterChangeTime(file));
        const fs::path shown = r.replace(file, other);
        ASSERT_EQ(fs::file_size(shown), fs::file_size(file));
        ASSERT_EQ(fs::last_write_time(shown), time);
        EXPECT_EQ(cache.picture(QString::fromStdString(shown.string()), {}).image.pixel(50, 30), qRgb(0, 0, 255));
        EXPECT_EQ(cache.reads(), 2);
    }
}

// What a reader gives for any file: a picture of 2 x 2 pixels.
PictureRead aSmallPicture(const QString&) {
    PictureRead picture;
    picture.image = QImage(2, 2, QImage::Format_RGB32);
    picture.natural = picture.image.size();
    return picture;
}

// On a file system that keeps whole seconds, a picture rewritten within the
// second it was read keeps its stamp: the view shows the new picture all the
// same, the stamp taken then being too close to the change to tell it.
TEST(TracingPictureFiles, APictureRewrittenWithinTheSecondItWasReadShowsItsNewContent) {
    testing::EditorWindow editor;
    editor.env.stampPicture = testing::stampedInWholeSeconds;
    MainWindow& main = editor.start();
    const std::filesystem::path file = editor.config.path() / "plan.bmp";
    const std::filesystem::path blue = writePicture(editor.config.path() / "blue.bmp", qRgb(0, 0, 255), "BMP");
    const TracingPicture& vtop = main.state().picture(ViewKind::VTop);
    // Written, read and written again within one second, as a user saving
    // the picture again at once.
    const auto changeSecond = [&file] {
        return testing::stampedInWholeSeconds(QString::fromStdString(file.string()))->changed;
    };
    bool withinASecond = false;
    for (int attempt = 0; attempt < 5 && !withinASecond; ++attempt) {
        ASSERT_TRUE(QTest::qWaitFor([] { return wallClock() % 1'000'000'000 < 200'000'000; }, 2000));
        writePicture(file, qRgb(255, 0, 0), "BMP");
        const qint64 written = changeSecond();
        editor.dialogs.files = {QString::fromStdString(file.string())};
        main.pictures().loadBitmap();
        ASSERT_TRUE(vtop.bitmapLoaded);
        EXPECT_EQ(centreOf(main, vtop), qRgb(255, 0, 0));
        std::filesystem::copy_file(blue, file, std::filesystem::copy_options::overwrite_existing);
        withinASecond = changeSecond() == written;
    }
    ASSERT_TRUE(withinASecond);
    main.follow(Effects::RedrawView);
    EXPECT_EQ(centreOf(main, vtop), qRgb(0, 0, 255));
    testing::saveOutputPng(main.controls().DrawArea->canvas().image(), "drawing_area_tracing_picture_rewritten");
}

// A stamp taken before it settled is trusted by no paint: each reads the
// file again, until a read comes after it settled; from then on the file is
// read no more while its stamp stays. A whole-second change time settles two
// seconds and a tick after it, a finer one a tick after it.
TEST(TracingPictureFiles, AStampIsTrustedOnceItSettledBeforeARead) {
    constexpr qint64 kSecond = 1'000'000'000;
    struct Row {
        qint64 changed;
        std::vector<qint64> paints;  // the clock at each paint
        int reads;
    };
    const Row rows[] = {
        {100 * kSecond,
         {100 * kSecond + kSecond / 2, 101 * kSecond, 102 * kSecond + kSecond / 10, 103 * kSecond, 200 * kSecond},
         3},
        {100 * kSecond, {5000 * kSecond, 5001 * kSecond, 5002 * kSecond}, 1},
        {100 * kSecond + 123'456'789,
         {100 * kSecond + 130'000'000, 100 * kSecond + 150'000'000, 100 * kSecond + 160'000'000, 101 * kSecond},
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.changed);
        qint64 now = 0;
        PictureCache cache(
            aSmallPicture,
            [&row](const QString&) {
                return FileStamp{10, row.changed, row.changed, 1, 2};
            },
            [&now] { return now; });
        for (const qint64 paint : row.paints) {
            now = paint;
            cache.picture("plan.bmp", {});
        }
        EXPECT_EQ(cache.reads(), row.reads);
    }
}

// The name asked for and each part of the file's stamp tell a changed file
// alone: a change of any one reads the file again, and nothing else does.
TEST(TracingPictureFiles, TheNameAndEachPartOfTheStampTellAChange) {
    const FileStamp read{5000, 100, 200, 7, 42};
    const auto changed = [&read](auto FileStamp::*part) {
        FileStamp stamp = read;
        stamp.*part += 1;
        return stamp;
    };
    struct Row {
        const char* change;
        QString file;
        FileStamp stamp;
        int reads;
    };
    const Row rows[] = {
        {"none", "plan.bmp", read, 1},
        {"name", "copy.bmp", read, 2},
        {"length", "plan.bmp", changed(&FileStamp::length), 2},
        {"modification time", "plan.bmp", changed(&FileStamp::modified), 2},
        {"change time", "plan.bmp", changed(&FileStamp::changed), 2},
        {"device", "plan.bmp", changed(&FileStamp::device), 2},
        {"inode", "plan.bmp", changed(&FileStamp::inode), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        FileStamp now = read;
        PictureCache cache(aSmallPicture, [&now](const QString&) { return now; });
        cache.picture("plan.bmp", {});
        now = row.stamp;
        cache.picture(row.file, {});
        EXPECT_EQ(cache.reads(), row.reads);
    }
}

// The kept picture is scaled to the size it is shown at, never above its
// natural size, without reading the file again; a changed or removed file is
// read again.
TEST(TracingPictureFiles, TheCacheReadsOncePerFile) {
    const testing::TempDir dir;
    const QString file = QString::fromStdString(writePicture(dir.path() / "plan.bmp", qRgb(0, 128, 0), "BMP"));
    PictureCache cache(readPicture, testing::stampedAnHourEarlier);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.picture(file, QSizeF(100, 60)).image.size(), QSize(100, 60));
    EXPECT_EQ(cache.picture(file, {}).image.size(), QSize(100, 60));  // whole: the same
    EXPECT_EQ(cache.picture(file, QSizeF(49.5, 30)).image.size(), QSize(50, 30));
    EXPECT_EQ(cache.picture(file, QSizeF(50, 30)).image.pixel(25, 15), qRgb(0, 128, 0));
    EXPECT_EQ(cache.picture(file, QSizeF(400, 240)).image.size(), QSize(100, 60));  // never above natural
    EXPECT_EQ(cache.picture(file, QSizeF(400, 240)).natural, QSize(100, 60));
    EXPECT_EQ(cache.reads(), 1);

    const auto time = std::filesystem::last_write_time(file.toStdString());
    std::filesystem::last_write_time(file.toStdString(), time + std::chrono::seconds(2));
    EXPECT_EQ(cache.picture(file, QSizeF(50, 30)).image.size(), QSize(50, 30));
    EXPECT_EQ(cache.reads(), 2);
    std::filesystem::remove(file.toStdString());
    EXPECT_FALSE(cache.picture(file, QSizeF(400, 240)).error.isEmpty());
    EXPECT_EQ(cache.reads(), 3);
}

}  // namespace
}  // namespace ferlo
