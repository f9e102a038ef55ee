#pragma once

#include <cmath>
#include <cstdint>

#include "document/plane.h"
#include "document/plane_operations.h"

namespace ferlo::testing {

// The large aircraft of the benchmarks and the output checks, built through
// the public operations as the editor builds it: 100 wing panels, 20
// fuselages of 200 sections of 64 outline points (256 000 mesh points), 200
// equipment boxes; fuselage 10 is the current one. `times` builds one with
// that many times the panels, fuselages and boxes (each part as large as
// before), up to 4 with the fuselages' mesh points within the list's bound.
inline void makeLargeAircraft(Plane& plane, int times = 1) {
    newPlane(plane);
    for (int i = 2; i <= 100 * times; ++i) {
        ++plane.mainWing.nbWings;
        plane.mainWing.addWing(plane.defaultColor);
    }
    FuselageList& fuselages = plane.fuselages;
    const int fuselageCount = 20 * times;
    for (int i = 2; i <= fuselageCount; ++i) fuselages.addFuselage(false, plane.units, plane.defaultColor);
    for (int i = 1; i <= fuselageCount; ++i) {
        MeshSections& f = fuselages.fuselage(i);
        f.nb_sections = 200;
        f.nb_cross = 64;
        f.initArrays();
        for (int d = 1; d <= 200; ++d) {
            f.sel_sec = static_cast<std::int16_t>(d);
            f.posSet(d * 5.0);
            f.heightSet(60 + 40 * std::sin(d / 30.0) + i);
            f.widthSet(60);
            f.elevationSet(20 + i);
        }
    }
    fuselages.currentFuselage = 10;
    for (int i = 2; i <= 200 * times; ++i) {
        plane.equipment.addBox(plane.units);
        plane.equipment.box(i).pos = 3.0 * i;
    }
}

// The default aircraft (`times` 0) or the large one `times` over, its 3D
// geometry built.
inline void makeAircraft(Plane& plane, int times) {
    if (times > 0) {
        makeLargeAircraft(plane, times);
    } else {
        newPlane(plane);
    }
    createAll(plane);
}

}  // namespace ferlo::testing
