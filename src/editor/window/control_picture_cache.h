#pragma once

#include <array>
#include <compare>
#include <map>

#include <QPixmap>
#include <QProxyStyle>

namespace ferlo {

// The application's style, with the scroll bars painted once for each look
// and then copied from that picture (for each size, state, palette, range
// and position). The fuselage tab's section scroll bar, which follows a
// hover from section to section, repaints without stroking its
// antialiased outlines again.
class ControlPictureCache : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    // What a picture shows: what every option holds, and what a scroll
    // bar's option adds.
    struct Key {
        int width, height, state, direction;
        qint64 palette;
        qreal ratio;
        std::array<int, 10> details;
        auto operator<=>(const Key&) const = default;
    };

    mutable std::map<Key, QPixmap> pictures_;
};

// Makes the application's style a ControlPictureCache over the style it
// has, once.
void cacheControlPictures();

}  // namespace ferlo
