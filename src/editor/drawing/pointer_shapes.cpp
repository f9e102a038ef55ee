/*
 * Draws the two custom size-arrow pointers and picks the drawing area's pointer from what lies
 * under it. pointerIconImage paints one arrow twice, first with a wide white pen and then with a
 * thin black one, and pointerIconCursor wraps that image with the hot spot from placeOf. hoverOf
 * gathers the plane's highlight flags and hit codes into a Hover, which pointerShapeFor and
 * shiftPointerFor turn into pointer values.
 */
#include "editor/drawing/pointer_shapes.h"

#include <QPainter>
#include <QPixmap>

namespace ferlo {

namespace {

constexpr int kIconSize = 32;
constexpr int kArrowHalf = 10;  // from the ring's centre to each tip
// Each head stroke goes 4 pixels back along the shaft and 4 across it.
constexpr int kHeadSize = 4;

struct IconPlace {
    QPoint hotSpot;
    bool upright;
};

// Upright arrows centre on (14, 11), so the shaft runs from y 1 to 21 and x 10 to 18; laid ones
// centre on (18, 26), from x 8 to 28. Both lie inside the 32-pixel icon.
IconPlace placeOf(PointerIcon icon) {
    return icon == PointerIcon::NorthSouth ? IconPlace{{14, 11}, true} : IconPlace{{18, 26}, false};
}

// A point `along` the arrow from its centre and `across` it.
QPointF arrowPoint(const IconPlace& place, double along, double across) {
    // For an upright arrow `along` runs on the y axis and `across` on the x axis; for a laid one
    // it is the other way round.
    const QPointF c = place.hotSpot;
    return place.upright ? c + QPointF(across, along) : c + QPointF(along, across);
}

void drawArrow(QPainter& painter, const IconPlace& place) {
    // The shaft stops 3 pixels short of the centre on each side, the ring's radius, so it never
    // crosses the ring.
    painter.drawLine(arrowPoint(place, -kArrowHalf, 0), arrowPoint(place, -3, 0));
    painter.drawLine(arrowPoint(place, 3, 0), arrowPoint(place, kArrowHalf, 0));
    for (int tip : {-kArrowHalf, kArrowHalf}) {
        // `back` points from a tip towards the centre: the head of the tip at -10 ends at -6, that
        // of the tip at 10 at 6.
        const int back = tip < 0 ? kHeadSize : -kHeadSize;
        painter.drawLine(arrowPoint(place, tip, 0), arrowPoint(place, tip + back, -kHeadSize));
        painter.drawLine(arrowPoint(place, tip, 0), arrowPoint(place, tip + back, kHeadSize));
    }
    painter.drawEllipse(QPointF(place.hotSpot), 3, 3);
}

// Hit codes 0 and 4 get the plain size arrow; any other code of a wing, stabiliser or fin gets the
// custom arrow.
bool liftingEdge(std::int32_t part) { return part == 4 || part == 0; }

}  // namespace

QImage pointerIconImage(PointerIcon icon) {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const IconPlace place = placeOf(icon);
    // The white pass is 3 wide and the black one over it is 1 wide, so 1 pixel of white shows on
    // each side as an outline.
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    drawArrow(painter, place);
    painter.setPen(QPen(Qt::black, 1));
    drawArrow(painter, place);
    return image;
}

QCursor pointerIconCursor(PointerIcon icon) {
    const IconPlace place = placeOf(icon);
    return QCursor(QPixmap::fromImage(pointerIconImage(icon)), place.hotSpot.x(), place.hotSpot.y());
}

Hover hoverOf(Plane& plane) {
    Hover h;
    h.wing = plane.mainWing.wingSelected();
    h.wingPart = plane.mainWing.wingSelectedPartGet();
    h.stab = plane.stab.selected;
    h.stabPart = plane.stab.selected_part;
    const MeshSections& fuselage = plane.fuselages.current();
    h.fuselage = fuselage.selected;
    h.fuselagePart = fuselage.selected_part;
    h.box = plane.equipment.equipmentSelected(true);
    h.fin = plane.fin.selected;
    h.finPart = plane.fin.selected_part;
    return h;
}

PointerShape pointerShapeFor(const Hover& hover, ViewKind mode, const ViewState& view, PointerShape current) {
    // Each rule that applies overwrites p, so a later part wins. Over a wing (code 4) and the fin
    // (code 2) without Shift, the result is the custom EastWest arrow, not SizeNS.
    PointerShape p = current;
    const auto set = [&p](int value) { p.value = value; };
    const auto custom = [&p](PointerIcon icon) { p = {kPointerCustom, icon}; };
    const bool shift = view.shiftkey;
    // The wing and the stabiliser show the same pointers for the same parts.
    const auto liftingSurface = [&](std::int32_t part) {
        if (shift)
            set(kPointerSizeWE);
        else if (liftingEdge(part))
            set(kPointerSizeNS);
        else
            custom(PointerIcon::NorthSouth);
    };
    if (hover.wing) liftingSurface(hover.wingPart);
    if (hover.stab) liftingSurface(hover.stabPart);
    if (hover.fuselage) {
        if (mode == ViewKind::VTop)
            set(shift ? kPointerSizeNS : kPointerSizeWE);
        else if (shift)
            set(kPointerSizeWE);
        else if (hover.fuselagePart == 0)
            set(kPointerSizeNS);
        else
            custom(PointerIcon::NorthSouth);
    }
    if (hover.box) set(shift ? kPointerSizeNS : kPointerSizeWE);
    if (hover.fin) {
        if (shift)
            set(kPointerSizeNS);
        else if (liftingEdge(hover.finPart))
            set(kPointerSizeWE);
        else
            custom(PointerIcon::EastWest);
    }
    // Ctrl is checked after the default, so Ctrl with Shift over nothing still gives the cross.
    if (!hover.any()) {
        if (!shift && !view.ctrlkey) set(kPointerDefault);
        if (view.ctrlkey) set(kPointerCross);
    }
    if (view.altkey) set(kPointerSizeAll);
    return p;
}

int shiftPointerFor(const Hover& hover, ViewKind mode) {
    // This matches pointerShapeFor's Shift branches: SizeNS for the fin, a box and the VTop
    // fuselage, and SizeWE for the wing, the stabiliser and the fuselage elsewhere.
    return hover.fin || hover.box || (hover.fuselage && mode == ViewKind::VTop) ? kPointerSizeNS : kPointerSizeWE;
}

}  // namespace ferlo
