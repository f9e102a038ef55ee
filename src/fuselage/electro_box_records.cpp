/*
 * Writes an ElectroBox as a keyword, seven lengths and two integers, and reads them back in the
 * same order.
 */
#include "fuselage/electro_box.h"

namespace ferlo {

void ElectroBox::save(ValueWriter& out) const {
    out.keyword("ElectroBox");
    for (double value : {length, width, height, weight, pos, elevation, shift}) out.number(value);
    out.integer(orientation);
    out.integer(static_cast<std::int32_t>(box));
}

void ElectroBox::read(ValueReader& in) {
    // The values go into a copy, so a read that throws partway leaves this box as it was.
    ElectroBox v = *this;
    in.skipKeyword();
    for (double* field : {&v.length, &v.width, &v.height, &v.weight, &v.pos, &v.elevation, &v.shift}) {
        *field = in.readDouble();
    }
    v.orientation = in.readInt32();
    v.box = static_cast<BoxKind>(in.readInt32());
    *this = v;
}

}  // namespace ferlo
