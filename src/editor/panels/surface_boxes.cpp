/*
 * Builds the boxes shared by every lifting-surface tab and the span field that shows and takes
 * both halves together. The root group and the tip group are stacked from the top of the page,
 * four pixels apart, and the span and shift rows follow under them. `bottom` records where the
 * calling tab may place its own controls. The span field converts between the overall span shown
 * in the box and the half span kept by the part, using the shift box's text.
 */
#include "editor/panels/surface_boxes.h"

#include <QGroupBox>
#include <QLineEdit>

#include "editor/panels/length_text.h"
#include "editor/panels/panel_widgets.h"

namespace ferlo {

namespace {

// The chord, position, elevation and thickness rows of the root or the tip.
QGroupBox* addEndGroup(QWidget* page, const QString& title, const QString& end, const QString& infix,
                       bool withElevations, int y, QLineEdit*& length, QLineEdit*& pos, QLineEdit*& elevation,
                       QLineEdit*& thickness) {
    auto* group = new QGroupBox(title, page);
    // Each object name joins the field, the end letter, the infix and "Text": "Length", "B",
    // "Stab" gives "LengthBStabText".
    const auto name = [&](const char* field) { return QString::fromLatin1(field) + end + infix + "Text"; };
    int row = kFirstRowUnderTitle;
    // `next` returns the current row and moves it down by kRowHeight, so rows stack in call order.
    // Without elevations no row is taken and `elevation` is left as it was.
    const auto next = [&] { return std::exchange(row, row + kRowHeight); };
    length = addBoxRow(group, name("Length"), QStringLiteral("Chord"), next());
    pos = addBoxRow(group, name("Pos"), QStringLiteral("Position"), next());
    if (withElevations) elevation = addBoxRow(group, name("Elevation"), QStringLiteral("Elevation"), next());
    thickness = addBoxRow(group, name("Thickness"), QStringLiteral("Thickness"), next());
    // `row` already points past the last box, so the group's height is that plus a 4-pixel margin.
    group->setGeometry(0, y, kRowFrameWidth, row + 4);
    return group;
}

}  // namespace

SurfaceBoxes addSurfaceBoxes(QWidget* page, const QString& infix, bool withElevations) {
    SurfaceBoxes b;
    const QGroupBox* root = addEndGroup(page, QStringLiteral("Root"), QStringLiteral("B"), infix, withElevations, 0,
                                        b.LengthB, b.PosB, b.ElevationB, b.ThicknessB);
    const QGroupBox* tip = addEndGroup(page, QStringLiteral("Tip"), QStringLiteral("E"), infix, withElevations,
                                       root->geometry().bottom() + 4, b.LengthE, b.PosE, b.ElevationE, b.ThicknessE);
    const int y = tip->geometry().bottom() + 4;
    b.Span = addBoxRow(page, "Span" + infix + "Text", QStringLiteral("Span"), y);
    b.Shift = addBoxRow(page, "Shift" + infix + "Text", QStringLiteral("Shift"), y + kRowHeight);
    // The bottom lies just under the shift row, the second row below `y`.
    b.bottom = y + 2 * kRowHeight;
    return b;
}

Field overallSpanField(const SurfaceBoxes& boxes, std::function<double()> span, std::function<double()> shift,
                       std::function<void(double)> setSpan) {
    // The box shows the overall span: a span of 300 with a shift of 20 shows 640.
    Field field{boxes.Span, [=] { return 2 * (span() + shift()); },
                [=, shiftBox = boxes.Shift](double v) {
                    // Typing 640 while the shift box reads "20" stores 640 / 2 - 20 = 300. When
                    // the shift box's text has no leading number, the part's own shift is used
                    // instead.
                    setSpan(v / 2 - readLeadingNumber(shiftBox->text()).value_or(shift()));
                }};
    // The stored getter and setter work on the half span, not the shown overall value.
    field.getStored = span;
    field.setStored = setSpan;
    return field;
}

}  // namespace ferlo
