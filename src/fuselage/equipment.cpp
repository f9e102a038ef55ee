/*
 * Keeps the equipment boxes in a vector addressed from 1, with slot 0 held but never returned by
 * box(), so `boxes` has nbBoxes + 1 elements after each resize. Growing and shrinking go through
 * resizeEquipment, which keeps `currentBox` within 1 to nbBoxes. Unit switches and rescale run
 * changeAllOrNone over the whole vector, slot 0 included. Creation, paint and the selection flag
 * go through forEachBox over boxes 1 to nbBoxes only.
 */
#include "fuselage/equipment.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/change_all_or_none.h"
#include "base/one_based.h"

namespace ferlo {

// Reuses the const overload's bounds check. The cast back is sound because this overload is called
// on a non-const list.
ElectroBox& Equipment::box(int i) { return const_cast<ElectroBox&>(static_cast<const Equipment&>(*this).box(i)); }

const ElectroBox& Equipment::box(int i) const {
    // Checking the vector size as well keeps an `nbBoxes` larger than the vector from indexing
    // past its end.
    if (i < 1 || i > nbBoxes || static_cast<std::size_t>(i) >= boxes.size()) {
        throw std::out_of_range("there is no equipment box " + std::to_string(i));
    }
    return boxes[static_cast<std::size_t>(i)];
}

void Equipment::initEquipment(LengthUnit unit) {
    boxes.assign(2, ElectroBox(unit));
    nbBoxes = 1;
    currentBox = 1;
}

void Equipment::resizeEquipment(int n, LengthUnit unit) {
    if (!kBoxCount.allows(n)) {
        throw std::out_of_range("an equipment list cannot hold " + std::to_string(n) + " boxes");
    }
    // Slots beyond the old count (also when the caller has raised `nbBoxes`
    // already) get new boxes.
    boxes.resize(std::min(boxes.size(), oneBasedSlots(nbBoxes)));
    // One slot more than `n` for the unused slot 0. With 3 boxes and n = 5, boxes 1 to 3 stay and
    // slots 4 and 5 get new boxes, giving 6 elements.
    boxes.resize(static_cast<std::size_t>(n) + 1, ElectroBox(unit));
    nbBoxes = static_cast<std::int16_t>(n);
    keepCurrentInList();
}

bool Equipment::addBox(LengthUnit unit) {
    // Asked first, so resizeEquipment is never reached with a count that would make it throw.
    if (!kBoxCount.allows(nbBoxes + 1)) return false;
    resizeEquipment(nbBoxes + 1, unit);
    currentBox = nbBoxes;
    return true;
}

bool Equipment::removeLastBox() {
    if (!kBoxCount.allows(nbBoxes - 1)) return false;
    // Set before the shrink so the new last box becomes current. With 3 boxes, box 2 is current
    // and 2 boxes remain.
    currentBox = static_cast<std::int16_t>(nbBoxes - 1);
    resizeEquipment(nbBoxes - 1, LengthUnit::Millimeters);  // shrinks: no new box
    return true;
}

// With kBoxCount's lower bound of 1, `nbBoxes` is at least 1, so the range 1 to nbBoxes is never
// empty.
void Equipment::keepCurrentInList() { currentBox = std::clamp<std::int16_t>(currentBox, 1, nbBoxes); }

void Equipment::rescaleEquipment(double k) {
    changeAllOrNone(boxes, [k](ElectroBox& b) { b.rescale(k); });
}

void Equipment::switchEquipmentToInches() {
    changeAllOrNone(boxes, [](ElectroBox& b) { b.switchToInches(); });
}

void Equipment::switchEquipmentToMillimeters() {
    changeAllOrNone(boxes, [](ElectroBox& b) { b.switchToMillimeters(); });
}

void Equipment::createEquipment() {
    forEachBox([](ElectroBox& b) { b.create(); });
}

void Equipment::resetEquipmentPaint() {
    forEachBox([](ElectroBox& b) { b.paint = ElectroBox::kIdlePaint; });
}

bool Equipment::equipmentSelected(bool query) {
    if (!query) {
        forEachBox([](ElectroBox& b) { b.selected = false; });
        return false;
    }
    bool any = false;
    // Visits every box even after a hit. `any` only ever turns true.
    forEachBox([&any](const ElectroBox& b) { any = any || b.selected; });
    return any;
}

bool Equipment::equipmentGrabbed() const {
    // Goes through box(i), so an `nbBoxes` beyond the vector throws instead of reading past its
    // end.
    for (int i = 1; i <= nbBoxes; ++i) {
        if (box(i).paint != ElectroBox::kIdlePaint) return true;
    }
    return false;
}

const EquipmentCatalogue* Equipment::catalogueOf(BoxKind kind) const {
    switch (kind) {
    case BoxKind::Servo: return &servoModels;
    case BoxKind::Receiver: return &receiverModels;
    case BoxKind::Accumulator: return &accuModels;
    }
    return nullptr;
}

bool Equipment::applyModel(int listIndex, LengthUnit unit) {
    ElectroBox& b = current();
    const EquipmentCatalogue* catalogue = catalogueOf(b.box);
    // A kind without a catalogue and an index the catalogue lacks both end as nullopt.
    const std::optional<EquipmentModel> model = catalogue != nullptr ? catalogue->model(listIndex, unit) : std::nullopt;
    if (!model) return false;
    // Only the size and weight are copied; orientation, position and kind keep their values.
    b.width = model->width;
    b.height = model->height;
    b.length = model->length;
    b.weight = model->weight;
    return true;
}

}  // namespace ferlo
