#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QSize>
#include <QString>

#include "base/geometry.h"
#include "editor/drawing/picture_file.h"

namespace ferlo {

class Editor;

// The factor as the resize box offers it: one blank before a number that is
// not negative (" 100").
QString resizeFactorText(double factor);

// The tracing pictures of the 2D views (one per view, in the editor state)
// and the five commands of the drawing area's popup menu that manage them.
// Move, Size and Clear Bitmap are enabled when the current view has a
// picture. Each view keeps its picture decoded at the size it is shown at and
// reads the file again only when it changed; a paint that can no longer read
// it leaves the view without a picture and tells the user. A picture loaded
// or sized is painted with the view's outlines over it at once.
class TracingPictures {
public:
    // A resize that would paint the picture larger than this on a side is
    // refused.
    static constexpr double kMaxPaintedSide = 100000.0;

    // `drawParts` draws the parts of the current view over the drawing area
    // just cleared and given its tracing picture.
    TracingPictures(Editor& main, std::function<void()> drawParts);

    // "Load Bitmap (O)": a picture chosen in the open dialog replaces the
    // current view's, centred at its natural size under the view's outlines.
    // A cancelled dialog leaves the view without a
    // picture; a picture that cannot be read gives one message with the
    // reason and leaves the view without one.
    void loadBitmap();
    // "Move Bitmap (Alt +Click)": the next drag in the drawing area moves the picture.
    void moveBitmap();
    // "Size Bitmap (I)": asks for a factor and paints the picture at that
    // share of its natural size, its top-left corner kept. Nothing without a
    // picture in the current view. A factor that sizes no picture
    // (`readPictureResize`) is refused with its reason and the box comes
    // back with the text typed; an empty answer keeps the old factor.
    void sizeBitmap();
    // "Lock Zoom": reverses the check mark; while it is on, the views keep
    // their zoom and origin.
    void lockZoom();
    // "Clear Bitmap": the current view loses its picture and is redrawn.
    void clearBitmap();

    // Clears the drawing area and paints the current view's picture, when it
    // has one, at its place and size. A picture whose file cannot be read any
    // more is dropped, with one message.
    void clearDrawingArea();
    // Start-up: no picture in the VTop view, its place (0, 0) at 100 %, and
    // the items that need a picture disabled.
    void resetAtStartUp();

private:
    // Move, Size and Clear Bitmap follow whether the current view has a
    // picture; run whenever the view or its picture changes, and as the
    // popup opens.
    void enableItemsOfView();
    // Lock Zoom disabled and its mark removed.
    void removeZoomLock();
    void tellPictureLost(const QString& file);
    // Sizes the current view's picture as `answer` asks; the refusal when
    // the answer sizes no picture, "" otherwise.
    QString resizeTo(const QString& answer);
    void paint(const QImage& picture);
    // Paints the current view's picture and draws the view over it.
    void show(const QImage& picture);
    PictureCache& decoded();  // the current view's decoded picture
    // The current view's picture for painting at `size` drawing-area pixels,
    // kept at the screen's pixels it covers.
    const PictureRead& pictureAt(Point2D size);

    Editor& main_;
    std::function<void()> drawParts_;
    std::array<PictureCache, 5> decoded_;  // by view kind, 1 to 4
};

// A resize answer read for a picture of `natural` pixels: the factor in
// percent (in the user's regional number format or with a point) and the
// size it paints the picture at, or, in plain words, why it sizes nothing:
// it is no number above 0, or a side would be larger than
// `TracingPictures::kMaxPaintedSide`.
struct PictureResize {
    double factor = 0;
    Point2D size;
    QString refusal;  // "" when the answer sizes the picture
};
PictureResize readPictureResize(const QString& answer, QSize natural);

}  // namespace ferlo
