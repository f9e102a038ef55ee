/*
 * Builds the main window's named controls in a single pass. It makes the toolbar actions from
 * kToolbarButtons, the parameter tab widget with one page per ParameterTab, the fuselage page's
 * cross-section editor, the logo, the 3D and 2D view widgets, the popup menu and the timer. Every
 * control gets an object name, and `button` finds toolbar actions by key. The scroll-bar caching
 * style is installed first, and the views are created after the tabs so they stack above them.
 * `placeSectionEditorGroup` reads the section editor's current rectangles, has
 * `placeSectionEditor` compute new ones and applies them.
 */
#include "editor/window/main_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include "editor/drawing/drawing_area.h"
#include "editor/panels/panel_widgets.h"
#include "editor/window/control_picture_cache.h"
#include "editor/window/layout_geometry.h"

namespace ferlo {

// The table's order is the toolbar's order. Each key is the action's object name and, except for
// "FlyingPreview", also its caption.
const std::array<ToolbarButtonText, 14> kToolbarButtons{{
    {"New", "Reset to the default plane"},
    {"Open", "Open a Ferlo project"},
    {"Save", "Save Ferlo project or export to VRML"},
    {"Print", "Print plans"},
    {"VTop", "Selects the 2D top view"},
    {"Front", "Selects the 2D front view"},
    {"Side", "Selects the 2D side view"},
    {"HTop", "Selects the fuselage top view"},
    {"Palette", "Change the color of the edited element"},
    {"Render", "Swich On/Off real-time rendering"},
    {"Prefs", "Selects units and model scale"},
    {"Manager", "Opens the fuselage manager window"},
    {"FlyingPreview", "Flying Preview"},
    {"Help", "Help File"},
}};

// Linear search over the built buttons; an unknown key returns nullptr.
QAction* MainControls::button(const QString& key) const {
    for (const ToolbarButton& b : buttons) {
        if (b.key == key) return b.action;
    }
    return nullptr;
}

namespace {

// The VTop offsets frame has no title: its rows start near its top.
constexpr int kVTopFrameFirstRow = 6;

// View keys join an exclusive action group. The two-state keys are only made checkable.
const QStringList kViewKeys{"VTop", "Front", "Side", "HTop"};
const QStringList kTwoStateKeys{"Render", "FlyingPreview"};

void buildToolbar(QWidget& window, MainControls& c) {
    c.Bar = new QToolBar(&window);
    c.Bar->setObjectName("Bar");
    c.Bar->setMovable(false);
    c.Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The view buttons show the current view pressed, one at a time.
    auto* views = new QActionGroup(c.Bar);
    views->setExclusive(true);
    for (const ToolbarButtonText& text : kToolbarButtons) {
        const QString key = QString::fromLatin1(text.key);
        QAction* action = c.Bar->addAction(key == "FlyingPreview" ? QStringLiteral("Flying Preview") : key);
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(text.tooltip));
        // Being checkable and in the exclusive group, checking one view unchecks the others.
        if (kViewKeys.contains(key)) {
            action->setCheckable(true);
            views->addAction(action);
        }
        if (kTwoStateKeys.contains(key)) action->setCheckable(true);
        c.buttons.push_back({key, action});
    }
    // The bar is sized to fit its buttons and pinned at the window's top-left corner.
    c.Bar->adjustSize();
    c.Bar->move(0, 0);
}

void buildPopup(QWidget& window, MainControls& c) {
    c.Popup = new QMenu(&window);
    c.Popup->setObjectName("Popup");
    // `item` adds a captioned action to the popup and names it, returning the action so each
    // member is set in one line.
    const auto item = [&](const char* name, const char* caption) {
        QAction* action = c.Popup->addAction(QString::fromLatin1(caption));
        action->setObjectName(name);
        return action;
    };
    c.Change = item("Change", "Change Direction (Shift + Click)");
    c.InsRem = item("InsRem", "Insert/Remove Section (Ctrl + Click)");
    c.LoadBitmap = item("LoadBitmap", "Load Bitmap (O)");
    c.MoveBitmap = item("MoveBitmap", "Move Bitmap (Alt +Click)");
    c.SizeBitmap = item("SizeBitmap", "Size Bitmap (I)");
    c.LockZoom = item("LockZoom", "Lock Zoom");
    c.ClearBitmap = item("ClearBitmap", "Clear Bitmap");
    // Lock Zoom starts checkable but disabled.
    c.LockZoom->setCheckable(true);
    c.LockZoom->setEnabled(false);
}

// `named` returns its argument, so a widget can be made and named in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// Arrow keys move the slider by 1 and page keys by `largeStep`.
QSlider* verticalSlider(QWidget* page, const char* name, int minimum, int maximum, int value, int largeStep) {
    auto* slider = named(new QSlider(Qt::Vertical, page), name);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSingleStep(1);
    slider->setPageStep(largeStep);
    return slider;
}

QPushButton* pictureButton(QWidget* page, const char* name, QStyle::StandardPixmap picture) {
    auto* button = named(new QPushButton(page), name);
    // The icon comes from the page's style's standard pixmaps, so it follows the installed style.
    button->setIcon(page->style()->standardIcon(picture));
    return button;
}

// The fuselage page's controls that the window itself switches or sizes:
// the cross-section editor (the section box with its sliders, check box,
// scroll bar and smoothing buttons) and the frame of the VTop offsets. The
// fuselage tab places them on its page.
void buildFuselagePage(QWidget* page, MainControls& c) {
    c.FuselageVTopFrame = named(new QGroupBox(page), "FuselageVTopFrame");
    c.PosOffsetText = addBoxRow(c.FuselageVTopFrame, "PosOffsetText", QStringLiteral("Position"), kVTopFrameFirstRow);
    c.ShiftOffsetText =
        addBoxRow(c.FuselageVTopFrame, "ShiftOffsetText", QStringLiteral("Shift"), kVTopFrameFirstRow + kRowHeight);
    // The frame's height comes from `rowFrameHeight` for two rows starting at kVTopFrameFirstRow.
    c.FuselageVTopFrame->resize(kRowFrameWidth, rowFrameHeight(2, kVTopFrameFirstRow));

    c.DrawSectionArea = named(new CanvasWidget(page), "DrawSectionArea");
    c.FuselageScroll = named(new QScrollBar(Qt::Horizontal, page), "FuselageScroll");
    // The range 1 to 3 and the label text "10" are starting values only.
    c.FuselageScroll->setRange(1, 3);
    c.FuselageScroll->setValue(1);
    c.FuselageSectionLabel = named(new QLabel(QStringLiteral("10"), page), "FuselageSectionLabel");
    // Both follow the current section, at every hover over another.
    fillsItsOwnBackground(c.FuselageScroll);
    fillsItsOwnBackground(c.FuselageSectionLabel);
    // The curvature sliders run from 1 to 350, start at 100 and page by 10. The bias slider runs
    // from 1 to 99, starts at 50 and pages by 5.
    c.CurvatureSlider = verticalSlider(page, "CurvatureSlider", 1, 350, 100, 10);
    c.Curvature2Slider = verticalSlider(page, "Curvature2Slider", 1, 350, 100, 10);
    c.BiasSlider = verticalSlider(page, "BiasSlider", 1, 99, 50, 5);
    // The sliders follow the current section too, and the bias slider's
    // height the section's in the box.
    for (QSlider* slider : {c.CurvatureSlider, c.Curvature2Slider, c.BiasSlider}) fillsItsOwnBackground(slider);
    c.LinkedCurvaturesCheck = named(new QCheckBox(page), "LinkedCurvaturesCheck");
    c.SmoothTopCommand = pictureButton(page, "SmoothTopCommand", QStyle::SP_ArrowUp);
    c.SmoothDownCommand = pictureButton(page, "SmoothDownCommand", QStyle::SP_ArrowDown);
    c.SmoothWidthCommand = pictureButton(page, "SmoothWidthCommand", QStyle::SP_ArrowRight);

    c.DrawSectionArea->resize(kSectionBoxSize, kSectionBoxSize);
    // The scroll bar starts with no width; only its height of 16 is set here.
    c.FuselageScroll->resize(0, 16);
    c.FuselageSectionLabel->resize(28, 16);
    c.CurvatureSlider->resize(16, 46);
    c.LinkedCurvaturesCheck->resize(16, 18);
    c.Curvature2Slider->resize(16, 46);
    c.BiasSlider->resize(16, kSectionBoxSize);
    // The three smoothing buttons are 20 by 20 pixels.
    for (QPushButton* smooth : {c.SmoothTopCommand, c.SmoothWidthCommand, c.SmoothDownCommand}) smooth->resize(20, 20);
}

}  // namespace

// The rectangles are gathered in SectionEditorGroup's field order, and `placeSectionEditor`
// rewrites them in the group. The section box's rectangle is read but the box is not moved here.
void placeSectionEditorGroup(MainControls& c) {
    SectionEditorGroup group{layoutRectOf(*c.DrawSectionArea),   layoutRectOf(*c.FuselageScroll),
                             layoutRectOf(*c.CurvatureSlider),   layoutRectOf(*c.LinkedCurvaturesCheck),
                             layoutRectOf(*c.Curvature2Slider),  layoutRectOf(*c.BiasSlider),
                             layoutRectOf(*c.SmoothTopCommand),  layoutRectOf(*c.SmoothWidthCommand),
                             layoutRectOf(*c.SmoothDownCommand), layoutRectOf(*c.FuselageSectionLabel)};
    placeSectionEditor(group);
    place(*c.FuselageScroll, group.fuselageScroll);
    place(*c.CurvatureSlider, group.curvatureSlider);
    place(*c.LinkedCurvaturesCheck, group.linkedCurvaturesCheck);
    place(*c.Curvature2Slider, group.curvature2Slider);
    place(*c.BiasSlider, group.biasSlider);
    place(*c.SmoothTopCommand, group.smoothTop);
    place(*c.SmoothWidthCommand, group.smoothWidth);
    place(*c.SmoothDownCommand, group.smoothDown);
    place(*c.FuselageSectionLabel, group.sectionLabel);
}

MainControls buildMainControls(QWidget& window) {
    // Installing the style before any control exists means each control is polished once, with the
    // caching style.
    cacheControlPictures();  // before the controls exist, which are then polished once
    MainControls c;
    c.Main = &window;
    buildToolbar(window, c);

    c.Parameters = named(new QTabWidget(&window), "Parameters");
    // The tabs stand at the left edge, inside the column the views leave free.
    c.Parameters->setTabPosition(QTabWidget::West);
    // The page names follow ParameterTab's values 0 to 4, so `pages[static_cast<int>(tab)]` finds
    // a tab's page.
    const char* pageNames[] = {"Fuselage", "Wing", "Stab", "Fin", "Electronics"};
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
        // Each page is made without a parent; `addTab` gives it the tab widget as its parent.
        c.pages[i] = new QWidget;
        c.pages[i]->setObjectName(QString::fromLatin1(pageNames[i]) + "Page");
        c.Parameters->addTab(c.pages[i], QString::fromLatin1(pageNames[i]));
    }
    // Page 0 is the fuselage page, matching ParameterTab::Fuselage.
    buildFuselagePage(c.pages[0], c);

    c.Logo = named(new QLabel(&window), "Logo");
    c.Logo->setAlignment(Qt::AlignCenter);

    // The views come after the tabs, so they lie over the tabs' right half.
    c.Render = named(new QWidget(&window), "Render");
    c.DrawArea = named(new DrawingArea(&window), "DrawArea");

    buildPopup(window, c);

    c.Timer1 = named(new QTimer(&window), "Timer1");
    // The timer fires every 10 ms once started; it is not started here.
    c.Timer1->setInterval(10);
    return c;
}

}  // namespace ferlo
