/*
 * Binds the fuselage tab's controls to whichever fuselage is current and fills them from it. Every
 * user change goes through `main_.edit`, paired with an `Effects` set that names what must be
 * refreshed, so the panel keeps no values of its own. The constructor's order matters:
 * `buildFields` copies the box pointers into `Field`s, so `buildControls` must create the boxes
 * first, and signals are connected last. `fill` sets each control with its signals blocked, so
 * showing a fuselage never writes back into it.
 */
#include "editor/panels/fuselage_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "document/plane.h"
#include "editor/commands/failure_rule.h"
#include "editor/commands/refusal_message.h"
#include "editor/commands/release_warning.h"
#include "editor/commands/user_dialogs.h"
#include "editor/drawing/canvas_widget.h"
#include "editor/drawing/drawing_area.h"
#include "editor/panels/field_table.h"
#include "editor/window/editor.h"
#include "editor/window/main_controls.h"
#include "editor/window/view_setup.h"

namespace ferlo {

namespace {

// A shape value (exponent or bias) as a slider position, in hundredths,
// rounded half to even and held within the slider's range: a value beyond
// the range (from a project file) is shown at its end.
int sliderPosition(double value, const QSlider& slider) {
    // Example: 0.725 gives 72.5, which rounds to even as 72. A value of 3 on a slider whose
    // maximum is 200 is shown at 200, while the fuselage keeps 3.
    const double hundredths = value * 100;
    // NaN or infinity cannot be clamped or converted to int meaningfully, so the slider just stays
    // where it is.
    if (!std::isfinite(hundredths)) return slider.value();
    return static_cast<int>(std::nearbyint(std::clamp(hundredths, double(slider.minimum()), double(slider.maximum()))));
}

void setBlocked(QSlider* slider, int position) {
    // Without the blocker, `valueChanged` would run `curvatureMoved` or `BiasSlider_Change` and
    // write the rounded position back into the fuselage.
    const QSignalBlocker blocker(slider);
    slider->setValue(position);
}

void setBlocked(QCheckBox* check, bool checked) {
    const QSignalBlocker blocker(check);
    check->setChecked(checked);
}

// The section scroll bar from 1 to the section count: a fuselage without
// sections leaves it at 1, so it never offers section 0.
void showSection(QScrollBar* scroll, int sections, int selected) {
    const QSignalBlocker blocker(scroll);
    // With 0 sections the range is 1..1, and QScrollBar clamps a `selected` of 0 up to 1.
    scroll->setRange(1, std::max(1, sections));
    scroll->setValue(selected);
}

// Why the outline point box does not take `count` for the current fuselage;
// empty when it does.
QString outlinePointsRefusal(const FuselageList& fuselages, double count) {
    // The raw count is checked before rounding, so a count outside the offered range gets the
    // range message rather than the mesh message.
    if (!MeshSections::offersCrossPoints(count)) {
        return QStringLiteral("Not applied: a fuselage has %1 to %2 outline points.")
            .arg(MeshSections::kCrossPointCount.least)
            .arg(MeshSections::kMostOfferedCrossPoints);
    }
    const auto points = static_cast<int>(std::nearbyint(count));
    // The whole list is checked with the current fuselage's section count and the new point count,
    // because the mesh bound covers all fuselages together.
    const std::string refusal =
        fuselages.meshPointsRefusalWith(fuselages.currentFuselage, fuselages.current().nb_sections, points);
    if (refusal.empty()) return QString();
    return refusalMessage("Not applied", refusal);
}

// The section number as the label shows it, after a blank (" 3").
QString sectionLabel(int section) { return QStringLiteral(" ") + QString::number(section); }

}  // namespace

FuselagePanel::FuselagePanel(Editor& main, ViewSetup& views) : main_(main), views_(views) {
    buildControls();
    buildFields();
    connectControls();
}

FuselagePanel::~FuselagePanel() = default;

void FuselagePanel::buildFields() {
    FuselageList& fuselages = main_.plane().fuselages;
    // The current fuselage is looked up on every call, so each field acts on whichever fuselage is
    // current when it is read or committed, not the one current at build time.
    const auto current = [&fuselages]() -> MeshSections& { return fuselages.current(); };
    using Getter = double (MeshSections::*)() const;
    using Setter = void (MeshSections::*)(double);
    // A fuselage without sections has none selected: what is typed there
    // is refused with a word, never dropped.
    const auto sectionField = [&](QLineEdit* box, Getter get, Setter set) {
        return Field{box,
                     [current, get] { return (current().*get)(); },
                     [current, set](double v) { (current().*set)(v); },
                     FieldForm::Length,
                     Effects::FitSectionBox | Effects::DrawSectionBox,
                     [current](double) {
                         // The typed value is ignored here; only whether the fuselage has a
                         // selected section decides.
                         return current().hasSelectedSection()
                                    ? QString()
                                    : QStringLiteral("Not applied: this fuselage has no section to edit.");
                     }};
    };
    // Only a count the panel offers is taken, rounded to a whole number, and
    // only while the fuselages' mesh points fit with it; the arrays follow
    // the count, and the tab shows the fuselage with it.
    const Field points{NbCrossFuselageText,
                       [current] { return double(current().nb_cross); },
                       [current](double v) {
                           MeshSections& f = current();
                           // Example: 12.5 rounds to 12 (half to even). `initArrays` must follow,
                           // so the point arrays match the new count.
                           f.nb_cross = static_cast<std::int16_t>(std::nearbyint(v));
                           f.initArrays();
                       },
                       FieldForm::Plain,
                       Effects::RefillFuselageTab,
                       [&fuselages](double v) { return outlinePointsRefusal(fuselages, v); }};
    // The offset boxes other than `ElevOffsetText` belong to the window's controls rather than
    // this tab.
    MainControls& c = main_.controls();
    fields_ = std::make_unique<FieldTable>(
        main_, std::vector<Field>{
                   sectionField(WidthFuselageText, &MeshSections::widthGet, &MeshSections::widthSet),
                   sectionField(HeightFuselageText, &MeshSections::heightGet, &MeshSections::heightSet),
                   sectionField(ElevationFuselageText, &MeshSections::elevationGet, &MeshSections::elevationSet),
                   sectionField(PosFuselageText, &MeshSections::posGet, &MeshSections::posSet),
                   points,
                   memberField(ElevOffsetText, current, &MeshSections::elevation_offset),
                   memberField(c.PosOffsetText, current, &MeshSections::pos_offset),
                   memberField(c.ShiftOffsetText, current, &MeshSections::shift),
               });
}

void FuselagePanel::connectControls() {
    MainControls& c = main_.controls();
    // Each control is its own connection context, so a connection ends when its control is
    // destroyed.
    QObject::connect(c.FuselageScroll, &QScrollBar::valueChanged, c.FuselageScroll,
                     [this] { FuselageScroll_Change(); });
    QObject::connect(index.scroll, &QScrollBar::valueChanged, index.scroll, [this] { IndexFusScroll_Change(); });
    QObject::connect(index.minus, &QPushButton::clicked, index.minus, [this] { IndexFusMinusButton_Click(); });
    QObject::connect(c.CurvatureSlider, &QSlider::valueChanged, c.CurvatureSlider, [this] { curvatureMoved(true); });
    QObject::connect(c.Curvature2Slider, &QSlider::valueChanged, c.Curvature2Slider, [this] { curvatureMoved(false); });
    QObject::connect(c.BiasSlider, &QSlider::valueChanged, c.BiasSlider, [this] { BiasSlider_Change(); });

    // Each box writes one bool member of the current fuselage, which is looked up at toggle time.
    // Only `rerender` adds a 3D rebuild to the unsaved mark.
    const auto flag = [this](QCheckBox* check, bool MeshSections::*field, bool rerender) {
        QObject::connect(check, &QCheckBox::toggled, check, [this, field, rerender](bool on) {
            main_.edit([&] { main_.plane().fuselages.current().*field = on; },
                       Effects::Unsaved | when(rerender, Effects::Rebuild3D));
        });
    };
    flag(UniqueCurvatureCheck, &MeshSections::uniqueCurvature, false);
    flag(c.LinkedCurvaturesCheck, &MeshSections::linkedCurvatures, false);
    // The 3D view shows transparency whether or not it renders live.
    flag(TransparentCheck, &MeshSections::transparent, true);

    const auto smoothing = [this](QPushButton* button, void (MeshSections::*pass)()) {
        QObject::connect(button, &QPushButton::clicked, button, [this, pass] { smooth(pass); });
    };
    smoothing(c.SmoothTopCommand, &MeshSections::smoothTop);
    smoothing(c.SmoothDownCommand, &MeshSections::smoothDown);
    smoothing(c.SmoothWidthCommand, &MeshSections::SmoothWidth);
}

void FuselagePanel::fill() {
    MainControls& c = main_.controls();
    FuselageList& fuselages = main_.plane().fuselages;
    const MeshSections& f = fuselages.current();
    // A fuselage with 0 outline points disables the section boxes before they are filled.
    enableSectionFrame(f.nb_cross != 0);
    setBlocked(c.CurvatureSlider, sliderPosition(f.curvatureGet(), *c.CurvatureSlider));
    setBlocked(c.Curvature2Slider, sliderPosition(f.curvature2Get(), *c.Curvature2Slider));
    setBlocked(c.BiasSlider, sliderPosition(f.bias_curveGet(), *c.BiasSlider));
    fields_->fill();
    c.FuselageSectionLabel->setText(sectionLabel(f.sel_sec));
    showSection(c.FuselageScroll, f.nb_sections, f.sel_sec);
    // Sets the fuselage index with signals blocked, so `IndexFusScroll_Change` does not run and
    // reselect the fuselage.
    index.show(fuselages.nbFuselages(), fuselages.currentFuselage);
    setBlocked(UniqueCurvatureCheck, f.uniqueCurvature);
    setBlocked(TransparentCheck, f.transparent);
    setBlocked(c.LinkedCurvaturesCheck, f.linkedCurvatures);
    views_.drawSectionBox();
}

void FuselagePanel::FuselageScroll_Change() {
    const int position = main_.controls().FuselageScroll->value();
    bool moved = false;
    // The box shows the section as large as it fits.
    main_.edit([&] {
        MeshSections& f = main_.plane().fuselages.current();
        // The same position leaves the fuselage untouched and only refits the section box; `moved`
        // stays false, so nothing is lit below.
        if (position == f.sel_sec) return Effects::FitSectionBox;
        f.sel_sec = static_cast<std::int16_t>(position);
        moved = true;
        return Effects::FitSectionBox | Effects::RefillFuselageTab | Effects::RedrawView | Effects::Render3D;
    });
    if (!moved) return;
    // The new section's line lit in the fuselage views.
    skipOnFailure([&] {
        FuselageList& fuselages = main_.plane().fuselages;
        const int selected = fuselages.current().sel_sec;
        const ViewKind mode = main_.state().mode;
        // Only the side and HTop views light the section's line. In other modes nothing is drawn,
        // but the canvas is still flushed.
        if (mode == ViewKind::Side) fuselages.drawSideFuselages(views_.viewContext(), selected, 0);
        if (mode == ViewKind::HTop) fuselages.drawHTopFuselages(views_.viewContext(), selected, 0);
        main_.controls().DrawArea->canvas().flush();
    });
}

void FuselagePanel::IndexFusScroll_Change() {
    main_.edit([&] { return showFuselage(index.scroll->value()); });
}

Effects FuselagePanel::showFuselage(int number) {
    // Numbers are 1-based, as on the scroll bar. Example: after a fourth fuselage is added,
    // `nbFuselages()` is 4 and fuselage 4 becomes current.
    main_.plane().fuselages.currentFuselage = static_cast<std::int16_t>(number);
    index.label->setText(QString::number(number));
    return Effects::FitSectionBox | Effects::RefillFuselageTab | Effects::RedrawView | Effects::Render3D;
}

void FuselagePanel::IndexFusPlusButton_MouseDown(Qt::KeyboardModifiers modifiers) {
    Plane& plane = main_.plane();
    // The keypad flag is masked out, then Ctrl must be the only modifier left, so Ctrl+Shift adds
    // a new fuselage rather than a copy.
    const bool ctrlkey_tab = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    std::string refusal;
    main_.edit([&] {
        if (plane.fuselages.addFuselage(ctrlkey_tab, plane.units, plane.defaultColor)) {
            return Effects::Unsaved | Effects::ManagerRows | showFuselage(plane.fuselages.nbFuselages());
        }
        // The reason is asked for only after `addFuselage` fails, and no effects are applied in
        // that case.
        refusal = plane.fuselages.additionRefusal(ctrlkey_tab);
        return Effects::None;
    });
    if (!refusal.empty()) {
        // The message waits until the button is released, because this handler runs on the mouse
        // press.
        warnAfterRelease(*index.plus, main_.dialogs(), refusalMessage("The fuselage was not added", refusal));
    }
}

void FuselagePanel::IndexFusMinusButton_Click() {
    if (!main_.dialogs().question(
            QStringLiteral("This will destroy the last created fuselage.\nDo you want to proceed ?"))) {
        // Declining the question leaves the list and the view untouched.
        return;
    }
    main_.edit([&] {
        FuselageList& fuselages = main_.plane().fuselages;
        // When removal fails, no effects are returned, so nothing is marked unsaved or redrawn.
        if (!fuselages.removeLastFuselage()) return Effects::None;
        // The new last fuselage becomes current whatever was current before. Example: with 3
        // fuselages and number 1 current, removal leaves number 2 current.
        return Effects::Unsaved | Effects::ManagerRows | showFuselage(fuselages.nbFuselages());
    });
}

void FuselagePanel::curvatureMoved(bool upper) {
    MainControls& c = main_.controls();
    QSlider* moved = upper ? c.CurvatureSlider : c.Curvature2Slider;
    QSlider* other = upper ? c.Curvature2Slider : c.CurvatureSlider;
    const int position = moved->value();
    // Example: position 150 gives 1.5.
    const double value = position / 100.0;
    main_.edit(
        [&] {
            MeshSections& f = main_.plane().fuselages.current();
            // While the curvatures are linked, the other exponent takes the same value, and its
            // slider is moved with its signals blocked, so its own handler does not run back into
            // this one.
            if (c.LinkedCurvaturesCheck->isChecked()) {
                upper ? f.curvature2Set(value) : f.curvatureSet(value);
                setBlocked(other, position);
            }
            upper ? f.curvatureSet(value) : f.curvature2Set(value);
        },
        Effects::Edited | Effects::DrawSectionBox);
}

void FuselagePanel::BiasSlider_Change() {
    // The bias uses the same hundredths scale as the exponents: position -25 gives -0.25.
    const double value = main_.controls().BiasSlider->value() / 100.0;
    main_.edit([&] { main_.plane().fuselages.current().bias_curveSet(value); },
               Effects::Edited | Effects::DrawSectionBox);
}

void FuselagePanel::smooth(void (MeshSections::*pass)()) {
    // `pass` is applied to the current fuselage at click time. The tab is then refilled, because
    // smoothing changes the section values the boxes show.
    main_.edit([&] { (main_.plane().fuselages.current().*pass)(); }, Effects::Edited | Effects::RefillFuselageTab);
}

void FuselagePanel::enableSectionFrame(bool enabled) {
    SectionFrame->setEnabled(enabled);
    // An empty tooltip clears the message once the fuselage has outline points again.
    SectionFrame->setToolTip(enabled ? QString()
                                     : QStringLiteral("This fuselage has no outline points: type a count in "
                                                      "Points to edit its sections."));
}

}  // namespace ferlo
