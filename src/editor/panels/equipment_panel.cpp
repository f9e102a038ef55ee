/*
 * Builds and runs the electronics tab for the plane's equipment boxes. The constructor lays the
 * widgets out top to bottom inside one group box, carrying a running height y from each row or
 * group to the next. It binds the six size and position boxes to the current box through a
 * FieldTable, and wires the kind options, orientation options, catalogue lists and index controls
 * to handlers. Each handler changes the model only inside main_.edit, together with the effects
 * that should follow; every handler except the orientation one also asks for RefillEquipmentTab.
 * fill writes the model into the widgets, with the option groups' signals blocked.
 */
#include "editor/panels/equipment_panel.h"

#include <algorithm>
#include <utility>

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "document/plane.h"
#include "editor/commands/refusal_message.h"
#include "editor/commands/user_dialogs.h"
#include "editor/panels/field_table.h"
#include "editor/window/editor.h"
#include "editor/window/main_controls.h"

namespace ferlo {

// Any nonzero orientation counts as turned: a receiver at orientation 5 is turned and not a servo,
// so it shows Vertical, while a servo at 5 shows Horizontal.
bool showsVertical(BoxKind kind, std::int32_t orientation) {
    const bool turned = orientation != 0;
    return kind == BoxKind::Servo ? !turned : turned;
}

// The inverse of showsVertical for both kinds of case: a servo made vertical gets 0 and a receiver
// made vertical gets 1, so showsVertical(kind, orientationFor(kind, v)) always gives back v.
std::int32_t orientationFor(BoxKind kind, bool vertical) { return (kind == BoxKind::Servo) == vertical ? 0 : 1; }

namespace {

// Ids within the orientation group only; the kind group is a separate QButtonGroup with its own
// ids, so the values may overlap.
constexpr int kVerticalId = 1;
constexpr int kHorizontalId = 0;

constexpr int kOptionLeft = 8;
constexpr int kOptionHeight = 20;

// An option button on the row at height `y` of `parent`.
QRadioButton* option(QWidget* parent, const char* name, const char* caption, int y) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    // Each option is inset kOptionLeft from its parent's left and is 4 × 8 = 32 pixels narrower
    // than a row frame, so it fits inside the Type group, which is itself 16 narrower.
    button->setGeometry(kOptionLeft, y, kRowFrameWidth - 4 * kOptionLeft, kOptionHeight);
    return button;
}

}  // namespace

// The group box "Electronics" holds, top to bottom: the size rows, the kind
// options, a line, the position rows, the orientation options, the
// catalogue lists (all at one place) and the box index.
EquipmentPanel::EquipmentPanel(Editor& main) : main_(main) {
    Frame8 = new QGroupBox(QStringLiteral("Electronics"),
                           main.controls().pages[static_cast<int>(ParameterTab::Electronics)]);
    Frame8->setObjectName("Frame8");
    QWidget* frame = Frame8;
    int y = kFirstRowUnderTitle;
    const auto row = [&](const char* name, const char* caption) {
        return addBoxRow(frame, QString::fromLatin1(name), QString::fromLatin1(caption),
                         std::exchange(y, y + kRowHeight));
    };
    LengthServoText = row("LengthServoText", "Length");
    WidthServoText = row("WidthServoText", "Width");
    HeightServoText = row("HeightServoText", "Height");
    // 2 pixels of gap above the Type group and 4 below it; the 2-pixel line then sits at y, and
    // the 6 added after it clear the line before the position rows.
    y = buildKindOptions(frame, y + 2) + 4;
    Line1 = new QFrame(frame);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(0, y, kRowFrameWidth, 2);
    y += 6;
    PosServoText = row("PosServoText", "Position");
    ShiftServoText = row("ShiftServoText", "Shift");
    ElevationServoText = row("ElevationServoText", "Elevation");
    y = buildOrientationOptions(frame, y) + 2;

    Equipment& equipment = main.plane().equipment;
    // The lambda reads equipment.current() at every get and set, so after the index changes the
    // same boxes edit the new current box.
    const auto part = [&equipment]() -> ElectroBox& { return equipment.current(); };
    fields_ = std::make_unique<FieldTable>(main, std::vector<Field>{
                                                     memberField(LengthServoText, part, &ElectroBox::length),
                                                     memberField(WidthServoText, part, &ElectroBox::width),
                                                     memberField(HeightServoText, part, &ElectroBox::height),
                                                     memberField(PosServoText, part, &ElectroBox::pos),
                                                     memberField(ShiftServoText, part, &ElectroBox::shift),
                                                     memberField(ElevationServoText, part, &ElectroBox::elevation),
                                                 });

    // The names follow the order of kOfferedBoxKinds, so combos[k] lists the catalogue of
    // kOfferedBoxKinds[k]; fill depends on that pairing to show the right list.
    const std::array<const char*, kOfferedBoxKinds.size()> comboNames{"ServosCombo", "ReceiverCombo", "AccuCombo"};
    for (std::size_t k = 0; k < kOfferedBoxKinds.size(); ++k) {
        auto* combo = new QComboBox(frame);
        combo->setObjectName(comboNames[k]);
        // All three lists share one geometry at the same y; fill leaves at most one of them
        // visible.
        combo->setGeometry(kOptionLeft, y, kRowFrameWidth - 2 * kOptionLeft, 24);
        for (const std::string& name : equipment.catalogueOf(kOfferedBoxKinds[k])->names())
            combo->addItem(QString::fromStdString(name));
        // activated fires only on a user's choice, not on programmatic changes, and the item index
        // is passed on without the list's kind.
        QObject::connect(combo, &QComboBox::activated, frame, [this](int item) { modelChosen(item); });
        combos[k] = combo;
    }

    // Skips the lists' height of 24 plus a 6-pixel gap before the index controls.
    y += 24 + 6;
    index = addIndexControls(frame, "IndexServosScroll", "IdEquipLabel", "IndexServoPlusButton",
                             "IndexServoMinusButton", y);
    // The group box ends 6 pixels below the index controls.
    Frame8->setGeometry(0, 0, kRowFrameWidth, y + kIndexHeight + 6);
    QObject::connect(index.scroll, &QScrollBar::valueChanged, frame, [this] { IndexServosScroll_Change(); });
    QObject::connect(index.plus, &QPushButton::clicked, frame, [this] { IndexServoPlusButton_Click(); });
    QObject::connect(index.minus, &QPushButton::clicked, frame, [this] { IndexServoMinusButton_Click(); });
}

EquipmentPanel::~EquipmentPanel() = default;

// The kind options in the group box "Type" from height `y`: an exclusive
// group. Returns the height below the group box.
int EquipmentPanel::buildKindOptions(QWidget* frame, int y) {
    auto* type = new QGroupBox(QStringLiteral("Type"), frame);
    ServoOption = option(type, "ServoOption", "Servo", kFirstRowUnderTitle - 2);
    ReceiverOption = option(type, "ReceiverOption", "Receiver", kFirstRowUnderTitle - 2 + kOptionHeight);
    AccuOption = option(type, "AccuOption", "Accumulator", kFirstRowUnderTitle - 2 + 2 * kOptionHeight);
    type->setGeometry(kOptionLeft, y, kRowFrameWidth - 2 * kOptionLeft, kFirstRowUnderTitle + 3 * kOptionHeight + 2);
    kinds_ = new QButtonGroup(frame);
    const std::array<QRadioButton*, kOfferedBoxKinds.size()> options{ServoOption, ReceiverOption, AccuOption};
    for (std::size_t k = 0; k < kOfferedBoxKinds.size(); ++k) {
        // Each option's id is its BoxKind's integer value, so idClicked delivers an id that
        // kindClick casts straight back to the kind.
        kinds_->addButton(options[k], static_cast<int>(kOfferedBoxKinds[k]));
    }
    QObject::connect(kinds_, &QButtonGroup::idClicked, frame,
                     [this](int kind) { kindClick(static_cast<BoxKind>(kind)); });
    // geometry().bottom() is the last pixel row inside the Type group, so adding 1 gives the first
    // row below it.
    return type->geometry().bottom() + 1;
}

// The orientation options from height `y`, an exclusive group of their own.
// Returns the height below them.
int EquipmentPanel::buildOrientationOptions(QWidget* frame, int y) {
    HorizontalServoOption = option(frame, "HorizontalServoOption", "Horizontal", y);
    VerticalServoOption = option(frame, "VerticalServoOption", "Vertical", y + kOptionHeight);
    orientations_ = new QButtonGroup(frame);
    orientations_->addButton(HorizontalServoOption, kHorizontalId);
    orientations_->addButton(VerticalServoOption, kVerticalId);
    QObject::connect(orientations_, &QButtonGroup::idClicked, frame,
                     [this](int id) { orientationClick(id == kVerticalId); });
    // Two option rows of kOptionHeight each.
    return y + 2 * kOptionHeight;
}

void EquipmentPanel::fill() {
    const Equipment& equipment = main_.plane().equipment;
    fields_->fill();
    index.show(equipment.nbBoxes, equipment.currentBox);
    const ElectroBox& box = equipment.current();

    const QSignalBlocker quietOrientations(orientations_);
    (showsVertical(box.box, box.orientation) ? VerticalServoOption : HorizontalServoOption)->setChecked(true);

    // A kind without an option (kept from a file) shows none selected.
    const QSignalBlocker quietKinds(kinds_);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off while every option is set, allowing all of them to end unchecked for a kind with no
    // option, and then switched back on.
    kinds_->setExclusive(false);
    for (QAbstractButton* kindOption : kinds_->buttons()) {
        kindOption->setChecked(static_cast<BoxKind>(kinds_->id(kindOption)) == box.box);
    }
    kinds_->setExclusive(true);
    // Only the list of the box's own kind is visible; a kind that is not offered leaves all three
    // lists hidden.
    for (std::size_t k = 0; k < combos.size(); ++k) combos[k]->setVisible(kOfferedBoxKinds[k] == box.box);
}

void EquipmentPanel::IndexServosScroll_Change() {
    Equipment& equipment = main_.plane().equipment;
    main_.edit(
        [&] {
            // Box indices start at 1: with 3 boxes, a scroll value of 0 gives 1 and a value of 7
            // gives 3.
            equipment.currentBox =
                static_cast<std::int16_t>(std::clamp<int>(index.scroll->value(), 1, equipment.nbBoxes));
        },
        Effects::RedrawView | Effects::Render3D | Effects::RefillEquipmentTab);
}

void EquipmentPanel::IndexServoPlusButton_Click() {
    Plane& plane = main_.plane();
    Equipment& equipment = plane.equipment;
    // The count the box would bring is checked before anything is added, and the refusal text from
    // kBoxCount explains the limit in the warning.
    if (const int count = equipment.nbBoxes + 1; !Equipment::kBoxCount.allows(count)) {
        main_.dialogs().warning(refusalMessage("The box was not added", Equipment::kBoxCount.refusal(count)));
        return;
    }
    // The Edited effect is tied through when() to what addBox returns, while the refill is asked
    // for in every case.
    main_.edit([&] { return when(equipment.addBox(plane.units), Effects::Edited); }, Effects::RefillEquipmentTab);
}

void EquipmentPanel::IndexServoMinusButton_Click() {
    // Unsaved follows from what removeLastBox returns; the redraws and the refill are asked for in
    // every case.
    main_.edit([&] { return when(main_.plane().equipment.removeLastBox(), Effects::Unsaved); },
               Effects::RedrawView | Effects::Render3D | Effects::RefillEquipmentTab);
}

void EquipmentPanel::kindClick(BoxKind kind) {
    // A refill is needed because the checked kind option and the visible catalogue list both
    // depend on the kind.
    main_.edit([&] { main_.plane().equipment.current().box = kind; }, Effects::Edited | Effects::RefillEquipmentTab);
}

void EquipmentPanel::orientationClick(bool vertical) {
    main_.edit(
        [&] {
            ElectroBox& box = main_.plane().equipment.current();
            // The stored value depends on the kind: choosing Vertical stores 0 for a servo and 1
            // for a receiver or an accumulator.
            box.orientation = orientationFor(box.box, vertical);
        },
        Effects::Edited);
}

void EquipmentPanel::modelChosen(int item) {
    Plane& plane = main_.plane();
    // applyModel takes the plane's units along with the catalogue item, and its result gates the
    // Edited effect.
    main_.edit([&] { return when(plane.equipment.applyModel(item, plane.units), Effects::Edited); },
               Effects::RefillEquipmentTab);
}

}  // namespace ferlo
