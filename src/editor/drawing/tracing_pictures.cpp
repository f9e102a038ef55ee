#include "editor/drawing/tracing_pictures.h"

#include <cmath>
#include <optional>
#include <utility>

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include "base/number_text.h"
#include "document/plane.h"
#include "editor/commands/failure_rule.h"
#include "editor/commands/user_dialogs.h"
#include "editor/drawing/drawing_area.h"
#include "editor/panels/length_text.h"
#include "editor/window/busy_work.h"
#include "editor/window/editor.h"
#include "editor/window/editor_environment.h"
#include "editor/window/main_controls.h"

namespace ferlo {

namespace {

// A number in the user's regional format or with a point; infinite for one
// too large for a double, nothing for a text that is no number.
std::optional<double> readNumber(const QString& text) {
    for (const QLocale& locale : {QLocale(), QLocale::c()}) {
        bool ok = false;
        const double number = locale.toDouble(text, &ok);
        if (ok || std::isinf(number)) return number;
    }
    return std::nullopt;
}

PictureResize refusedResize(const QString& reason) {
    PictureResize resize;
    resize.refusal = QStringLiteral("The picture was not resized: ") + reason;
    return resize;
}

}  // namespace

PictureResize readPictureResize(const QString& answer, QSize natural) {
    const QString text = answer.trimmed();
    const std::optional<double> factor = readNumber(text);
    if (!factor || !(*factor > 0)) {
        if (parseNumberText(text.toStdString()).fault == NumberFault::TooNearZero) {
            return refusedResize(QStringLiteral("the factor is ") + nearerToZeroThanHeld() + QLatin1Char('.'));
        }
        return refusedResize(QStringLiteral("the factor must be a number above 0, and \"%1\" is not.").arg(text));
    }
    const Point2D size{natural.width() * *factor / 100, natural.height() * *factor / 100};
    constexpr double most = TracingPictures::kMaxPaintedSide;
    if (size.x > most || size.y > most) {
        const QString side = size.x > most ? QStringLiteral("wider") : QStringLiteral("taller");
        return refusedResize(
            QStringLiteral("at %1 % it would be %2 than %3 pixels.").arg(text, side, QString::number(most, 'f', 0)));
    }
    return {*factor, size, {}};
}

QString resizeFactorText(double factor) {
    const QString number = QLocale().toString(factor, 'g', QLocale::FloatingPointShortest);
    return factor >= 0 ? ' ' + number : number;
}

TracingPictures::TracingPictures(Editor& main, std::function<void()> drawParts)
    : main_(main), drawParts_(std::move(drawParts)) {
    // A picture file is read under the wait cursor wherever that happens,
    // also when a view is drawn after its file changed.
    decoded_.fill(PictureCache(
        [read = main_.environment().readPicture](const QString& file) {
            const WaitCursor wait;
            return read(file);
        },
        main_.environment().stampPicture));
    MainControls& c = main_.controls();
    QObject::connect(c.LoadBitmap, &QAction::triggered, [this] { loadBitmap(); });
    QObject::connect(c.MoveBitmap, &QAction::triggered, [this] { moveBitmap(); });
    QObject::connect(c.SizeBitmap, &QAction::triggered, [this] { sizeBitmap(); });
    // LockZoom is a check item: choosing it reverses its mark by itself.
    QObject::connect(c.ClearBitmap, &QAction::triggered, [this] { clearBitmap(); });
    QObject::connect(c.Popup, &QMenu::aboutToShow, [this] { enableItemsOfView(); });
}

void TracingPictures::loadBitmap() {
    MainControls& c = main_.controls();
    TracingPicture& p = main_.state().picture();
    p.bitmapFile = main_.dialogs().openFile(pictureFilter());
    if (p.bitmapFile.isEmpty()) {
        // The view has no picture now: it is drawn without it at once, so
        // that the screen never shows a picture the view no longer has.
        p.bitmapLoaded = false;
        c.LockZoom->setEnabled(false);
        enableItemsOfView();
        main_.follow(Effects::RedrawView);
        return;
    }
    clearBitmap();
    // The dialog has just closed: the window is repainted at once, and the
    // wait cursor shows until the picture is painted (a large one takes a
    // moment to decode and to paint), not while a refusal is told.
    std::optional<BusyWork> busy(std::in_place, *c.Main);
    const PictureRead& read = decoded().picture(p.bitmapFile, {});
    const QImage& picture = read.image;
    if (picture.isNull()) {
        busy.reset();
        main_.dialogs().warning(
            QStringLiteral("The picture \"%1\" could not be loaded: %2.").arg(p.bitmapFile, read.error));
        return;
    }
    p.bitmapLoaded = true;
    enableItemsOfView();
    p.bitmapSize = {static_cast<double>(read.natural.width()), static_cast<double>(read.natural.height())};
    p.bitmapPos = {c.DrawArea->width() / 2.0 - p.bitmapSize.x / 2, c.DrawArea->height() / 2.0 - p.bitmapSize.y / 2};
    p.bitmapScale = 100;
    show(picture);
    c.LockZoom->setEnabled(true);
}

void TracingPictures::moveBitmap() { main_.state().view.altkey = true; }

void TracingPictures::sizeBitmap() {
    if (!main_.state().picture().bitmapLoaded) return;
    QString offered = resizeFactorText(main_.state().picture().bitmapScale);
    for (;;) {
        const QString answer =
            main_.dialogs().inputText(QStringLiteral("Size (%)"), QStringLiteral("Enter a resizing factor"), offered);
        if (answer.trimmed().isEmpty()) return;
        const QString refusal = resizeTo(answer);
        if (refusal.isEmpty()) return;
        main_.dialogs().warning(refusal);
        offered = answer;  // what was typed is there to be mended
    }
}

QString TracingPictures::resizeTo(const QString& answer) {
    TracingPicture& p = main_.state().picture();
    const BusyWork busy(*main_.controls().Main);  // a large picture takes a moment to scale
    const QSize natural = pictureAt(p.bitmapSize).natural;
    if (natural.isEmpty()) {
        main_.follow(Effects::RedrawView | Effects::Render3D);  // the file is gone: the view is drawn without it
        return {};
    }
    const PictureResize resize = readPictureResize(answer, natural);
    if (!resize.refusal.isEmpty()) return resize.refusal;
    p.bitmapScale = resize.factor;
    p.bitmapSize = resize.size;
    show(pictureAt(resize.size).image);
    return {};
}

void TracingPictures::lockZoom() {
    QAction* lock = main_.controls().LockZoom;
    lock->setChecked(!lock->isChecked());
}

void TracingPictures::clearBitmap() {
    main_.edit(
        [&] {
            main_.controls().DrawArea->canvas().clear();
            main_.state().picture().bitmapLoaded = false;
            decoded().clear();
        },
        Effects::RedrawView | Effects::Render3D);
    removeZoomLock();
}

void TracingPictures::clearDrawingArea() {
    TracingPicture& p = main_.state().picture();
    QImageCanvas& canvas = main_.controls().DrawArea->canvas();
    if (p.bitmapLoaded) {
        const QImage& picture = pictureAt(p.bitmapSize).image;
        if (!picture.isNull()) {
            paint(picture);
            enableItemsOfView();
            return;
        }
        p.bitmapLoaded = false;
        removeZoomLock();
        tellPictureLost(p.bitmapFile);
    }
    canvas.clear();
    enableItemsOfView();
}

void TracingPictures::resetAtStartUp() {
    TracingPicture& vtop = main_.state().picture(ViewKind::VTop);
    vtop.bitmapLoaded = false;
    vtop.bitmapPos = {0, 0};
    vtop.bitmapScale = 100;
    enableItemsOfView();
}

void TracingPictures::enableItemsOfView() {
    const bool loaded = main_.state().picture().bitmapLoaded;
    MainControls& c = main_.controls();
    for (QAction* item : {c.MoveBitmap, c.SizeBitmap, c.ClearBitmap}) item->setEnabled(loaded);
}

void TracingPictures::removeZoomLock() {
    QAction* lock = main_.controls().LockZoom;
    lock->setEnabled(false);
    lock->setChecked(false);
}

// Told once the event loop is back, never from inside the drawing that
// found the file gone; the view no longer has the picture, so the next
// drawing does not tell it again.
void TracingPictures::tellPictureLost(const QString& file) {
    const QString reason =
        QFileInfo::exists(file) ? QStringLiteral("can no longer be read") : QStringLiteral("no longer exists");
    const QString text = QStringLiteral("The picture \"%1\" %2; the view is shown without it.").arg(file, reason);
    UserDialogs& dialogs = main_.dialogs();
    QTimer::singleShot(0, main_.controls().Main, [&dialogs, text] { dialogs.warning(text); });
}

const PictureRead& TracingPictures::pictureAt(Point2D size) {
    const double pixels = main_.controls().DrawArea->canvas().scale();
    return decoded().picture(main_.state().picture().bitmapFile, QSizeF(size.x, size.y) * pixels);
}

PictureCache& TracingPictures::decoded() { return decoded_[static_cast<std::size_t>(main_.state().mode)]; }

void TracingPictures::paint(const QImage& picture) {
    const TracingPicture& p = main_.state().picture();
    QImageCanvas& canvas = main_.controls().DrawArea->canvas();
    canvas.clear();
    canvas.paintPicture(picture, QRectF(p.bitmapPos.x, p.bitmapPos.y, p.bitmapSize.x, p.bitmapSize.y));
}

void TracingPictures::show(const QImage& picture) {
    paint(picture);
    skipOnFailure(drawParts_);
    main_.controls().DrawArea->canvas().flush();
}

}  // namespace ferlo
