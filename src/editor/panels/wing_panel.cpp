/*
 * Drives the wing tab. It builds the shared surface boxes and the panel index controls on the wing
 * page. A FieldTable binds each box to a MainWing getter and setter pair. The index scroll bar and
 * the Plus and Minus buttons send every change through the editor's `edit` path, together with the
 * Effects that redraw the views and refill the tab. All bindings capture the plane's `mainWing` by
 * reference.
 */
#include "editor/panels/wing_panel.h"

#include <algorithm>
#include <exception>
#include <string>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "base/value_reader.h"
#include "document/plane.h"
#include "document/project_saving.h"
#include "editor/commands/refusal_message.h"
#include "editor/commands/user_dialogs.h"
#include "editor/panels/field_table.h"
#include "editor/window/editor.h"
#include "editor/window/main_controls.h"

namespace ferlo {

namespace {

using Getter = double (MainWing::*)() const;
using Setter = void (MainWing::*)(double);

// Wraps a pair of member-function pointers as a Field. The form is Length unless given; the
// thickness rows pass Plain.
Field accessorField(QLineEdit* box, MainWing& wing, Getter get, Setter set, FieldForm form = FieldForm::Length) {
    return {box, [&wing, get] { return (wing.*get)(); }, [&wing, set](double v) { (wing.*set)(v); }, form};
}

}  // namespace

WingPanel::WingPanel(Editor& main) : main_(main) {
    QWidget* page = main.controls().pages[static_cast<int>(ParameterTab::Wing)];
    // With an empty infix the names read like "LengthBText", and the wing gets elevation rows.
    boxes = addSurfaceBoxes(page, QString(), true);
    // The index controls sit 8 pixels under the last surface box.
    index = addIndexControls(page, "IndexWingsScroll", "IdWingLabel", "IndexWingPlusButton", "IndexWingMinusButton",
                             boxes.bottom + 8);

    MainWing& wing = main.plane().mainWing;
    const SurfaceBoxes& b = boxes;
    const Field span = overallSpanField(
        b, [&wing] { return wing.wingSpanGet(); }, [&wing] { return wing.wingShiftGet(); },
        [&wing](double v) { wing.wingSpanSet(v); });
    Field shift = accessorField(b.Shift, wing, &MainWing::wingShiftGet, &MainWing::wingShiftSet);
    // Refilling the tab after a shift commit makes the span box show 2 x (span + shift) with the
    // new shift.
    shift.after = Effects::RefillWingTab;
    fields_ = std::make_unique<FieldTable>(
        main, std::vector<Field>{
                  accessorField(b.LengthB, wing, &MainWing::wingLength1Get, &MainWing::wingLength1Set),
                  accessorField(b.PosB, wing, &MainWing::wingPos1Get, &MainWing::wingPos1Set),
                  accessorField(b.ElevationB, wing, &MainWing::wingElevation1Get, &MainWing::wingElevation1Set),
                  accessorField(b.ThicknessB, wing, &MainWing::wingThickness1Get, &MainWing::wingThickness1Set,
                                FieldForm::Plain),
                  accessorField(b.LengthE, wing, &MainWing::wingLength2Get, &MainWing::wingLength2Set),
                  accessorField(b.PosE, wing, &MainWing::wingPos2Get, &MainWing::wingPos2Set),
                  accessorField(b.ElevationE, wing, &MainWing::wingElevation2Get, &MainWing::wingElevation2Set),
                  accessorField(b.ThicknessE, wing, &MainWing::wingThickness2Get, &MainWing::wingThickness2Set,
                                FieldForm::Plain),
                  span,
                  shift,
              });

    // With tracking off, `valueChanged` fires only when a dragged thumb is released, not at each
    // step of the drag.
    index.scroll->setTracking(false);
    QObject::connect(index.scroll, &QScrollBar::valueChanged, page, [this] { IndexWingsScroll_Change(); });
    QObject::connect(index.plus, &QPushButton::clicked, page, [this] { IndexWingPlusButton_Click(); });
    QObject::connect(index.minus, &QPushButton::clicked, page, [this] { IndexWingMinusButton_Click(); });
}

WingPanel::~WingPanel() = default;

void WingPanel::fill() {
    fields_->fill();
    const MainWing& wing = main_.plane().mainWing;
    index.show(wing.nbWings, wing.currentWing);
}

void WingPanel::IndexWingsScroll_Change() {
    MainWing& wing = main_.plane().mainWing;
    main_.edit(
        [&] { wing.currentWing = static_cast<std::int16_t>(std::clamp<int>(index.scroll->value(), 1, wing.nbWings)); },
        Effects::RedrawView | Effects::Render3D | Effects::RefillWingTab);
}

void WingPanel::IndexWingPlusButton_Click() {
    Plane& plane = main_.plane();
    MainWing& wing = plane.mainWing;
    // The count limit is checked before `edit` runs, so a refusal shows only the warning, with no
    // change and no follow-ups.
    if (const int count = wing.nbWings + 1; !MainWing::kPanelCount.allows(count)) {
        main_.dialogs().warning(refusalMessage("The panel was not added", MainWing::kPanelCount.refusal(count)));
        return;
    }
    main_.edit([&] {
        // The count is raised before `addWing`, and both failure paths lower it again and return
        // None, so no follow-ups run.
        ++wing.nbWings;
        try {
            wing.addWing(plane.defaultColor);
        } catch (const std::exception&) {
            --wing.nbWings;  // no panel to show: the list stays as it was
            return Effects::None;
        }
        // The file-limit check runs on the whole plane once the new panel has been added.
        if (!projectFileCanHold(plane)) {
            --wing.nbWings;
            main_.dialogs().warning(
                refusalMessage("The panel was not added", "a value of it would be " + std::string(kBeyondFileLimit)));
            return Effects::None;
        }
        // The new panel becomes current, and Edited plus the tab refill show it.
        wing.currentWing = wing.nbWings;
        return Effects::Edited | Effects::RefillWingTab;
    });
}

void WingPanel::IndexWingMinusButton_Click() {
    MainWing& wing = main_.plane().mainWing;
    main_.edit(
        [&] {
            // Refusing to remove the only panel is silent. The effects passed to `edit` (redraw,
            // 3D render, tab refill) still run.
            if (!MainWing::kPanelCount.allows(wing.nbWings - 1)) return Effects::None;
            --wing.nbWings;
            wing.currentWing = wing.nbWings;
            // Unsaved is added to the effects given to `edit`.
            return Effects::Unsaved;
        },
        Effects::RedrawView | Effects::Render3D | Effects::RefillWingTab);
}

}  // namespace ferlo
