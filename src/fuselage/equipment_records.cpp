/*
 * Writes the box count followed by one record per box, and reads them back through adoptItemsRead.
 * Its first callback fills the vector with records; its second makes that vector the list.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include "base/list_reading.h"
#include "fuselage/equipment.h"

namespace ferlo {

void Equipment::saveEquipment(ValueWriter& out) const {
    out.integer(nbBoxes);
    forEachBox([&out](const ElectroBox& b) { b.save(out); });
}

void Equipment::readEquipment(ValueReader& in) {
    // The count is checked against kBoxCount before any box is built.
    const std::int16_t count = in.readCount(kBoxCount);
    adoptItemsRead<ElectroBox>(
        [&in, count](std::vector<ElectroBox>& read) {
            // Boxes are numbered from 1, matching the list's numbering.
            for (int i = 1; i <= count; ++i) {
                // Every length of a new box is overwritten by its record.
                ElectroBox b;
                b.read(in);
                read.push_back(b);
            }
        },
        [this](std::vector<ElectroBox> read) {
            // The adopted vector includes slot 0, so a vector of 4 elements gives 3 boxes.
            nbBoxes = static_cast<std::int16_t>(read.size() - 1);
            boxes = std::move(read);
            keepCurrentInList();
        });
}

}  // namespace ferlo
