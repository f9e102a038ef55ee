/*
 * Checks the whole-aircraft operations: newPlane, rescaleAll, switchUnits and createAll.
 * changedPlane builds an aircraft that differs from the default in many places, so a reset, scale
 * or conversion that misses a part shows up. Most checks compare the serialised project text, so
 * one comparison covers every saved value. The overflow tests show that a failure in the last part
 * converted leaves every earlier part and the unit as they were.
 */
#include "document/plane_operations.h"

#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/default_aircraft.h"
#include "support/fuselage_sections.h"
#include "support/project_text.h"

namespace ferlo {
namespace {

using testing::projectText;

// A panel with these lengths (span, length1, length2, pos1, pos2, elevation1,
// elevation2, shift), initialised: the built-in airfoil and the default colour.
SymWingSections initialisedPanel(const std::array<double, 8>& lengths) {
    SymWingSections panel;
    // All eight values are doubles, so the names must follow the documented order exactly:
    // swapping two compiles and silently swaps the fields.
    const auto [span, length1, length2, pos1, pos2, elevation1, elevation2, shift] = lengths;
    panel.span = span;
    panel.length1 = length1;
    panel.length2 = length2;
    panel.pos1 = pos1;
    panel.pos2 = pos2;
    panel.elevation1 = elevation1;
    panel.elevation2 = elevation2;
    panel.shift = shift;
    // init() runs after the lengths are set, so the panel ends up as a new project has it (the
    // built-in airfoil and the default colour).
    panel.init();
    return panel;
}

// An aircraft far from the default one: three panels, two fuselages, two
// boxes, a twin fin with a texture, other colours, later current indices.
Plane changedPlane() {
    Plane plane;
    // Starts from the default aircraft, so every change below is a known difference from it.
    newPlane(plane);
    for (int i = 0; i < 2; ++i) {
        // Each pass raises the count and adds a panel; two passes take the single default panel to
        // three, which the first test asserts.
        ++plane.mainWing.nbWings;
        plane.mainWing.addWing(plane.defaultColor);
    }
    // Points at the last panel, so newPlane has to bring the current index back to 1.
    plane.mainWing.currentWing = 3;
    plane.mainWing.wing(1).span = 333;
    plane.stab.pos1 = 900;
    plane.stab.setTexture("/images/stab.jpg");
    plane.fin.offset1 = 40;
    plane.fin.span = 222;
    plane.fin.colorSet({1, 2, 3});
    plane.fin.setTexture("/images/fin.jpg");
    plane.fuselages.addFuselage(false, plane.units, plane.defaultColor);
    // Fuselage 1 is now hidden; the CreateAll test relies on this.
    plane.fuselages.setShown(1, false);
    plane.equipment.addBox(plane.units);
    // Changed after the parts were added, so those parts keep the old default colour while this
    // field differs.
    plane.defaultColor = {5, 5, 5};
    plane.viewColors.colorSelected = kBlack;
    return plane;
}

TEST(NewPlane, PutsTheDefaultAircraftInPlaceOfAnyOther) {
    Plane plane = changedPlane();
    ASSERT_EQ(plane.mainWing.nbWings, 3);
    const SymWingSections* stabBefore = &plane.stab;

    newPlane(plane);

    EXPECT_EQ(plane.mainWing.nbWings, 1);
    EXPECT_EQ(plane.mainWing.currentWing, 1);
    EXPECT_EQ(plane.fuselages.nbFuselages(), 1);
    EXPECT_EQ(plane.fuselages.currentFuselage, 1);
    EXPECT_TRUE(plane.fuselages.shown(1));
    EXPECT_EQ(plane.equipment.nbBoxes, 1);
    EXPECT_EQ(plane.equipment.currentBox, 1);
    EXPECT_EQ(&plane.stab, stabBefore);
    EXPECT_EQ(plane.defaultColor, kDefaultPartColor);
    EXPECT_EQ(plane.viewColors.colorSelected, kLightYellow);
    EXPECT_EQ(plane.viewColors.colorInactive, kLightBlue);
    EXPECT_TRUE(plane.stab.texture_filename().empty());
    EXPECT_TRUE(plane.fin.texture_filename().empty());
    // A new project's fin is a single fin again.
    EXPECT_EQ(plane.fin.offset1, 0.0);
    EXPECT_EQ(plane.fin.colorGet(), kDefaultPartColor);

    // Every value as the parts of a new project have them: the first panel
    // and the stabiliser with these lengths, the built-in airfoil and the
    // default colour; the fin with its own defaults.
    Plane expected;
    // Built directly on a default-constructed Plane rather than through newPlane, so newPlane is
    // checked against values set by hand; the span 700 also appears in the inches test.
    expected.mainWing.wings[1] = initialisedPanel({700, 230, 150, 180, 10, 50, 0, 0});
    expected.stab = initialisedPanel({250, 130, 80, 650, 40, 50, 0, 0});
    expected.fin.init();
    EXPECT_EQ(projectText(plane), projectText(expected));
}

// The unit is set before newPlane; the fuselage and box follow it, while the panel (700) and fin
// (150) keep their millimetre values.
TEST(NewPlane, MakesTheFuselageAndTheBoxInTheUnitSetAndTheSurfacesInMillimetres) {
    Plane plane;
    plane.units = LengthUnit::Inches;
    newPlane(plane);
    EXPECT_EQ(plane.units, LengthUnit::Inches);
    EXPECT_EQ(plane.mainWing.wing(1).span, 700);
    EXPECT_EQ(plane.fin.span, 150);
    const MeshSections inches(LengthUnit::Inches);
    EXPECT_EQ(testing::sectionsOf(plane.fuselages.fuselage(1)), testing::sectionsOf(inches));
    EXPECT_DOUBLE_EQ(plane.equipment.box(1).length, ElectroBox(LengthUnit::Inches).length);
}

TEST(RescaleAll, ScalesEveryLengthAndKeepsRatiosWeightsAndColours) {
    Plane plane = changedPlane();
    // A known weight, so the check below can show that scaling leaves weights alone.
    plane.equipment.box(1).weight = 14;
    const std::string before = projectText(plane);

    // A factor of 1 must leave the saved text byte for byte the same.
    rescaleAll(plane, 1);
    EXPECT_EQ(projectText(plane), before);

    // Thickness is a ratio and must not change with the scale.
    const double thickness = plane.stab.thickness1;
    const auto sections = testing::sectionsOf(plane.fuselages.fuselage(2));
    // With a factor of 0.1, span 333 becomes 33.3 and stab pos1 900 becomes 90.
    rescaleAll(plane, 0.1);
    EXPECT_NEAR(plane.mainWing.wing(1).span, 33.3, 1e-9);
    // A fresh changedPlane supplies the unscaled value, since plane has already been changed.
    EXPECT_NEAR(plane.mainWing.wing(3).shift, 0.1 * changedPlane().mainWing.wing(3).shift, 1e-9);
    EXPECT_NEAR(plane.stab.pos1, 90, 1e-9);
    EXPECT_NEAR(plane.fin.offset1, 4, 1e-9);
    EXPECT_NEAR(testing::sectionsOf(plane.fuselages.fuselage(2))[1].height, 0.1 * sections[1].height, 1e-9);
    EXPECT_NEAR(plane.equipment.box(2).length, 0.1 * changedPlane().equipment.box(2).length, 1e-9);
    EXPECT_EQ(plane.stab.thickness1, thickness);
    EXPECT_EQ(plane.equipment.box(1).weight, 14);
    EXPECT_EQ(plane.fin.colorGet(), (ColorRGB{1, 2, 3}));

    // Scaling by 10 after 0.1 returns to 333 only within rounding, hence EXPECT_NEAR.
    rescaleAll(plane, 10);
    EXPECT_NEAR(plane.mainWing.wing(1).span, 333, 1e-9);
    EXPECT_NEAR(testing::sectionsOf(plane.fuselages.fuselage(2))[1].height, sections[1].height, 1e-9);
}

TEST(RescaleAll, AnOverflowInAnyPartChangesNoPart) {
    Plane plane = changedPlane();
    // Only the last part scaled, a box, overflows.
    plane.equipment.box(2).pos = 1e12;
    const std::string before = projectText(plane);
    EXPECT_THROW(rescaleAll(plane, 1e300), std::overflow_error);
    // An identical text shows that no earlier part was left scaled when the box failed.
    EXPECT_EQ(projectText(plane), before);
}

// Every part goes to inches and back; the unit in use converts nothing.
TEST(SwitchUnits, ConvertsEveryPartAndBackAndNothingForTheUnitInUse) {
    Plane plane = changedPlane();
    const std::string before = projectText(plane);
    // changedPlane is already in millimetres, so this converts nothing.
    switchUnits(plane, LengthUnit::Millimeters);
    EXPECT_EQ(projectText(plane), before);

    const auto sections = testing::sectionsOf(plane.fuselages.fuselage(2));
    const double boxLength = plane.equipment.box(2).length;
    switchUnits(plane, LengthUnit::Inches);
    EXPECT_EQ(plane.units, LengthUnit::Inches);
    // Millimetres divided by 25.4: 333 becomes about 13.11 inches.
    EXPECT_NEAR(plane.mainWing.wing(1).span, 333 / 25.4, 1e-12);
    EXPECT_NEAR(plane.stab.pos1, 900 / 25.4, 1e-12);
    EXPECT_NEAR(plane.fin.offset1, 40 / 25.4, 1e-12);
    EXPECT_NEAR(testing::sectionsOf(plane.fuselages.fuselage(2))[1].height, sections[1].height / 25.4, 1e-12);
    EXPECT_NEAR(plane.equipment.box(2).length, boxLength / 25.4, 1e-12);

    // The round trip lands back on 333 only within rounding.
    switchUnits(plane, LengthUnit::Millimeters);
    EXPECT_EQ(plane.units, LengthUnit::Millimeters);
    EXPECT_NEAR(plane.mainWing.wing(1).span, 333, 1e-9);
    EXPECT_NEAR(plane.fin.offset1, 40, 1e-9);
    EXPECT_NEAR(testing::sectionsOf(plane.fuselages.fuselage(2))[1].height, sections[1].height, 1e-9);
}

// The boxes are converted last: one that overflows leaves every part as it
// was (a value no file could hold, typed in).
TEST(SwitchUnits, AnOverflowInAnyPartChangesNoPartNorTheUnit) {
    Plane plane = changedPlane();
    plane.units = LengthUnit::Inches;
    // Going from inches to millimetres multiplies by 25.4, and 1e308 times 25.4 overflows.
    plane.equipment.box(2).pos = 1e308;
    EXPECT_THROW(switchUnits(plane, LengthUnit::Millimeters), std::overflow_error);
    EXPECT_EQ(plane.units, LengthUnit::Inches);
    EXPECT_EQ(plane.mainWing.wing(1).span, 333);
    EXPECT_EQ(plane.stab.pos1, 900);
    EXPECT_EQ(plane.fin.offset1, 40);
    EXPECT_EQ(plane.equipment.box(2).pos, 1e308);
    // With the box and the unit put back, the whole text must match a fresh changedPlane, so no
    // part was converted.
    plane.equipment.box(2).pos = changedPlane().equipment.box(2).pos;
    plane.units = LengthUnit::Millimeters;
    EXPECT_EQ(projectText(plane), projectText(changedPlane()));
}

TEST(CreateAll, RebuildsEveryPartButTheHiddenFuselages) {
    Plane plane = changedPlane();  // fuselage 1 hidden
    // Builds the geometry once so there are points to record before anything moves.
    createAll(plane);
    const Point3D hiddenBefore = plane.fuselages.fuselage(1).pointGet(1, 2);
    const Point3D shownBefore = plane.fuselages.fuselage(2).pointGet(1, 2);
    const Point3D panelBefore = plane.mainWing.wing(2).Left.point1Get(1);
    const Point3D stabBefore = plane.stab.Left.point1Get(1);
    const Point3D finBefore = plane.fin.point1Get(1, false);
    const Point3D boxBefore = plane.equipment.box(2).cornerGet();

    // Both fuselages move; only the shown one's points are rebuilt.
    for (int i = 1; i <= 2; ++i) plane.fuselages.fuselage(i).pos_offset += 50;
    plane.mainWing.wing(2).pos1 += 50;
    plane.stab.pos1 += 50;
    plane.fin.pos1 += 50;
    plane.equipment.box(2).pos += 50;
    createAll(plane);

    // An exact match: the hidden fuselage's points were not recomputed at all.
    EXPECT_EQ(plane.fuselages.fuselage(1).pointGet(1, 2).x, hiddenBefore.x);
    EXPECT_DOUBLE_EQ(plane.fuselages.fuselage(2).pointGet(1, 2).x, shownBefore.x + 50);
    EXPECT_DOUBLE_EQ(plane.mainWing.wing(2).Left.point1Get(1).x, panelBefore.x + 50);
    EXPECT_DOUBLE_EQ(plane.stab.Left.point1Get(1).x, stabBefore.x + 50);
    EXPECT_DOUBLE_EQ(plane.fin.point1Get(1, false).x, finBefore.x + 50);
    EXPECT_DOUBLE_EQ(plane.equipment.box(2).cornerGet().x, boxBefore.x + 50);
}

}  // namespace
}  // namespace ferlo
