#pragma once

#include <array>
#include <compare>
#include <map>

#include <QPixmap>
#include <QProxyStyle>

namespace ferlo {

// The application's style, with the controls that change most often while
// the pointer moves painted once for each look and then copied from that
// picture: the panel of a line edit (its background and rounded frame, for
// each size, state and palette) and a scroll bar (for each size, state,
// palette, range and position). A box following a drag, or the section
// scroll bar following a hover, repaints without stroking its antialiased
// outlines again.
class ControlPictureCache : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    // What a picture shows: the element (a primitive one, or -1 less the
    // complex control), what every option holds, and what the element's own
    // option adds.
    struct Key {
        int element;
        int width, height, state, direction;
        qint64 palette;
        qreal ratio;
        std::array<int, 10> details;
        auto operator<=>(const Key&) const = default;
    };
    // The key of `element` drawn with `option` on `painter`'s device.
    static Key keyOf(int element, const QStyleOption& option, const QPainter& painter,
                     const std::array<int, 10>& details);
    // Paints `paintAtOrigin(painter on the picture)` once for `key` and
    // copies the picture to `rect` of `painter`.
    template <typename Paint>
    void drawCached(const Key& key, const QRect& rect, QPainter* painter, Paint paintAtOrigin) const;

    mutable std::map<Key, QPixmap> pictures_;
};

// Makes the application's style a ControlPictureCache over the style it
// has, once.
void cacheControlPictures();

}  // namespace ferlo
