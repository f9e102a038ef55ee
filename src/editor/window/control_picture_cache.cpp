#include "editor/window/control_picture_cache.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>

namespace ferlo {

namespace {

// The panels of stand-alone line edits; those inside a spin box or a combo
// box are the style's to paint with their control.
bool standAloneLineEdit(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) == nullptr) return false;
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(parent) == nullptr &&
           qobject_cast<const QComboBox*>(parent) == nullptr;
}

}  // namespace

ControlPictureCache::Key ControlPictureCache::keyOf(int element, const QStyleOption& option, const QPainter& painter,
                                                    const std::array<int, 10>& details) {
    return {element,
            option.rect.width(),
            option.rect.height(),
            static_cast<int>(option.state),
            static_cast<int>(option.direction),
            option.palette.cacheKey(),
            painter.device()->devicePixelRatioF(),
            details};
}

template <typename Paint>
void ControlPictureCache::drawCached(const Key& key, const QRect& rect, QPainter* painter, Paint paintAtOrigin) const {
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        // A few controls in a few looks each, a scroll bar at each place
        // it was moved to: a long list mostly holds looks no control has
        // any more.
        constexpr std::size_t kMostPictures = 256;
        if (pictures_.size() >= kMostPictures) pictures_.clear();
        QPixmap picture(rect.size() * key.ratio);
        picture.setDevicePixelRatio(key.ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        paintAtOrigin(&onPicture);
        onPicture.end();
        found = pictures_.emplace(key, picture).first;
    }
    painter->drawPixmap(rect.topLeft(), found->second);
}

void ControlPictureCache::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || frame == nullptr || !standAloneLineEdit(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Key key =
        keyOf(element, *frame, *painter,
              {frame->lineWidth, frame->midLineWidth, static_cast<int>(frame->features), frame->frameShape});
    drawCached(key, frame->rect, painter, [&](QPainter* onPicture) {
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(element, &atOrigin, onPicture, widget);
    });
}

void ControlPictureCache::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A transient scroll bar fades in and out, a look of its own at every frame.
    if (control != CC_ScrollBar || slider == nullptr || styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const Key key =
        keyOf(-1 - static_cast<int>(control), *slider, *painter,
              {static_cast<int>(slider->orientation), slider->minimum, slider->maximum, slider->sliderPosition,
               slider->sliderValue, slider->singleStep, slider->pageStep, slider->upsideDown,
               static_cast<int>(slider->subControls), static_cast<int>(slider->activeSubControls)});
    drawCached(key, slider->rect, painter, [&](QPainter* onPicture) {
        QStyleOptionSlider atOrigin(*slider);
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &atOrigin, onPicture, widget);
    });
}

void cacheControlPictures() {
    if (dynamic_cast<ControlPictureCache*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new ControlPictureCache(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace ferlo
