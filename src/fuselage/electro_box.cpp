/*
 * Implements the equipment box's unit changes, its 3D block and its colour. The six lengths are
 * converted together, create derives the block's size and corner from the fields and the
 * orientation, and the centre comes from the stored block.
 */
#include "fuselage/electro_box.h"

#include <array>
#include <cmath>

#include "base/length_conversion.h"

namespace ferlo {

namespace {

Point3D blockCentre(const Point3D& size, const Point3D& corner) {
    return {size.x / 2 + corner.x, size.y / 2 + corner.y, size.z / 2 + corner.z};
}

bool isFinite(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

ElectroBox::ElectroBox(LengthUnit unit) {
    if (unit == LengthUnit::Inches) switchToInches();
}

template <typename Convert>
void ElectroBox::convertLengths(Convert convert) {
    // The six pointers go together to convertAllLengths, so weight is never converted.
    convertAllLengths(std::array<double*, 6>{&length, &width, &height, &pos, &elevation, &shift}, convert,
                      "equipment box");
}

void ElectroBox::switchToInches() {
    convertLengths([](double v) { return toInches(v); });
}

void ElectroBox::switchToMillimeters() {
    convertLengths([](double v) { return toMillimeters(v); });
}

void ElectroBox::rescale(double k) {
    convertLengths([k](double v) { return v * k; });
}

void ElectroBox::create() {
    const Point3D size{length, lateralExtent(), verticalExtent()};
    // The corner holds the smallest y: with shift 5 and an upright width of 15, the block runs
    // from y -2.5 to 12.5.
    const Point3D corner{pos, shift - size.y / 2, elevation};
    // The centre the accessors derive from both must be finite too.
    if (!isFinite(size) || !isFinite(corner) || !isFinite(blockCentre(size, corner))) return;
    box_size = size;
    box_corner = corner;
}

Point3D ElectroBox::centerGet() const { return blockCentre(box_size, box_corner); }

ColorRGB ElectroBox::colorGet() const {
    switch (box) {
    case BoxKind::Servo: return {0, 0, 255};
    case BoxKind::Receiver: return {0, 255, 0};
    case BoxKind::Accumulator: return {255, 0, 0};
    }
    return {0, 0, 0};  // a kind the program does not know
}

}  // namespace ferlo
