/*
 * Checks that a control painted through ControlPictureCache, built on a fresh style of the
 * application's style name, matches pixel for pixel what a plain style of that name paints.
 * expectSameLooks applies each change in order, paints once with the plain style as reference,
 * then twice through the cache, so both first and repeated paints are compared. Changes accumulate
 * on the same scroll bar.
 */
#include "editor/window/control_picture_cache.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QScrollBar>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace ferlo {
namespace {

// What `control` paints of itself, through `style`.
QImage painted(QWidget& control, QStyle& style) {
    control.setStyle(&style);
    return control.grab().toImage();
}

// Compares over a's size only, so callers assert equal sizes before counting.
int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

// `control` painted from the cached pictures looks as the style paints it,
// at its first paint and when painted again, after each change.
void expectSameLooks(QWidget& control, const std::vector<std::pair<const char*, std::function<void()>>>& changes) {
    const QString styleName = QApplication::style()->name();
    // Each side gets its own style instance, so the reference painting never shares state with the
    // cache.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName));
    ControlPictureCache cached(QStyleFactory::create(styleName));
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        const QImage expected = painted(control, *plain);
        // The second pass paints from pictures the first pass may have stored.
        for (int paint = 0; paint < 2; ++paint) {
            const QImage actual = painted(control, cached);
            ASSERT_EQ(actual.size(), expected.size());
            EXPECT_EQ(differingPixels(actual, expected), 0) << "paint " << paint;
        }
    }
}

TEST(ControlPictureCache, AScrollBarLooksAsTheStylePaintsIt) {
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(1, 200);
    expectSameLooks(bar, {
                             {"at its start", [&] { bar.resize(160, 17); }},
                             {"moved", [&] { bar.setValue(77); }},
                             {"at its end", [&] { bar.setValue(200); }},
                             {"longer", [&] { bar.resize(260, 17); }},
                             {"another range", [&] { bar.setRange(1, 3); }},
                             {"disabled", [&] { bar.setEnabled(false); }},
                             {"upright and longer",
                              [&] {
                                  // Re-enabling first keeps the upright case from inheriting the
                                  // previous step's disabled state.
                                  bar.setEnabled(true);
                                  bar.setOrientation(Qt::Vertical);
                                  bar.resize(17, 240);
                              }},
                         });
}

}  // namespace
}  // namespace ferlo
