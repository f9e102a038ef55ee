#pragma once

#include <optional>
#include <string>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "document/mouse_protocol.h"
#include "editor/drawing/drawing_area.h"
#include "editor/drawing/picture_file.h"
#include "editor/window/main_window.h"
#include "raster/qimage_canvas.h"
#include "support/editor_window.h"
#include "support/pointer_events.h"
#include "support/snapshot.h"

namespace ferlo::testing {

// The started editor, driven through its drawing area's events.
struct DrawingAreaEditor {
    EditorWindow window;
    MainWindow& main = window.start();
    DrawingArea& area = *main.controls().DrawArea;
    Plane& plane = main.plane();
    ViewState& view = main.state().view;
    // The start-up timer's renders are not the drawing area's; the pointer
    // reaches the window once it is on the screen.
    bool ready = (main.controls().Timer1->stop(), QTest::qWaitForWindowExposed(&main));

    void show(ViewKind kind, ParameterTab tab = ParameterTab::Wing) {
        main.setTab(tab);
        switch (kind) {
        case ViewKind::VTop: return main.initVTopView();
        case ViewKind::Front: return main.initFrontView();
        case ViewKind::Side: return main.initSideView();
        case ViewKind::HTop: return main.initHTopView();
        }
    }
    // A move with no button down, with the modifier keys `mods` held.
    void hover(QPoint at, Qt::KeyboardModifiers mods = {}) { moveMouse(area, at, Qt::NoButton, mods); }
    // A left-button drag by (dx, dy) pixels, with the modifiers held.
    void drag(QPoint from, QPoint by, Qt::KeyboardModifiers mods = {}) {
        hover(from, mods);
        QTest::mousePress(&area, Qt::LeftButton, mods, from);
        moveMouse(area, from + by, Qt::LeftButton, mods);
        QTest::mouseRelease(&area, Qt::LeftButton, mods, from + by);
    }
    // The user's Alt+Tab while `key` is held: another window becomes the
    // active one and gets the key's release (its picture saved as `png`),
    // then the editor's window is active again. False when a window could
    // not be made active.
    bool releaseInAnotherWindow(Qt::Key key, const std::string& png) {
        QWidget other;
        other.resize(200, 100);
        if (!makeActive(other)) return false;
        saveOutputPng(other.grab().toImage(), png);
        QTest::keyRelease(&other, key);
        other.hide();
        return window.activate();
    }
    int rebuilds() const { return window.render->count("rebuild"); }
    // The drawing area as a full redraw of the same state gives it: the
    // view's tracing picture read anew and painted at its size, the view
    // drawn whole on a copy of the aircraft, then, when `hoveredAt` is given,
    // hovered there.
    QImage fullRedraw(std::optional<QPoint> hoveredAt = std::nullopt) {
        Plane copy = plane;
        ViewState copyView = view;
        QImageCanvas expected(area.width(), area.height(), area.canvas().scale());
        if (const TracingPicture& p = main.state().picture(); p.bitmapLoaded) {
            const QSizeF size(p.bitmapSize.x, p.bitmapSize.y);
            PictureCache picture;
            expected.paintPicture(picture.picture(p.bitmapFile, size * expected.scale()).image,
                                  QRectF(QPointF(p.bitmapPos.x, p.bitmapPos.y), size));
        }
        MouseProtocol mouse(copy, copyView, expected);
        mouse.mode = main.state().mode;
        mouse.equipmentTabOpen = main.tab() == ParameterTab::Electronics;
        mouse.drawView();
        if (hoveredAt) mouse.mouseMove(hoveredAt->x(), hoveredAt->y());
        return expected.image();
    }
};

}  // namespace ferlo::testing
