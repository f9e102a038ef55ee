#include "editor/window/control_picture_cache.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace ferlo {

void ControlPictureCache::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A transient scroll bar fades in and out, a look of its own at every frame.
    if (control != CC_ScrollBar || slider == nullptr || styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const Key key{slider->rect.width(),
                  slider->rect.height(),
                  static_cast<int>(slider->state),
                  static_cast<int>(slider->direction),
                  slider->palette.cacheKey(),
                  painter->device()->devicePixelRatioF(),
                  {static_cast<int>(slider->orientation), slider->minimum, slider->maximum, slider->sliderPosition,
                   slider->sliderValue, slider->singleStep, slider->pageStep, slider->upsideDown,
                   static_cast<int>(slider->subControls), static_cast<int>(slider->activeSubControls)}};
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        // A few scroll bars in a few looks each, at each place one was moved
        // to: a long list mostly holds looks no scroll bar has any more.
        constexpr std::size_t kMostPictures = 256;
        if (pictures_.size() >= kMostPictures) pictures_.clear();
        QPixmap picture(slider->rect.size() * key.ratio);
        picture.setDevicePixelRatio(key.ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        QStyleOptionSlider atOrigin(*slider);
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &atOrigin, &onPicture, widget);
        onPicture.end();
        found = pictures_.emplace(key, picture).first;
    }
    painter->drawPixmap(slider->rect.topLeft(), found->second);
}

void cacheControlPictures() {
    if (dynamic_cast<ControlPictureCache*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new ControlPictureCache(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace ferlo
