/*
 * Checks the rings of points that a symmetric wing panel builds for its two halves, and the
 * texture coordinates laid on them. Each test starts from the default panel, changes root, tip or
 * shift values, and calls create() to build Left and Right before reading them through the 1-based
 * accessors. create_texcoords() runs after create(), once an aspect is set on each half. Right
 * mirrors Left in y but keeps the same point order.
 */
#include "surfaces/wing_section.h"

#include <gtest/gtest.h>

#include "support/default_aircraft.h"
#include "support/point_checks.h"
#include "support/temp_dir.h"
#include "surfaces/sym_wing_sections.h"

namespace ferlo {
namespace {

using testing::expectNear;

TEST(WingSection, RingsOfTheDefaultPanel) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.create();
    // Root point 3 works out as x 180 + 0.3 × 230 = 249 and z 50 − 0.5 × 230 × 0.13 = 35.05, from
    // the default pos1, root chord, elevation and thickness.
    expectNear(panel.Left.point1Get(3), {249, 0, 35.05}, "left root 3");
    expectNear(panel.Right.point1Get(3), {249, 0, 35.05}, "right root 3");
    expectNear(panel.Left.point2Get(1), {340, 700, 50}, "left tip 1");
    expectNear(panel.Right.point2Get(1), {340, -700, 50}, "right tip 1");
    // The order of the points is not reversed by the mirroring.
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(panel.Right.point2Get(i).x, panel.Left.point2Get(i).x) << i;
        EXPECT_EQ(panel.Right.point2Get(i).y, -panel.Left.point2Get(i).y) << i;
    }
    // The right half stores its span negated, matching its tip's negative y.
    EXPECT_EQ(panel.Right.span, -700);
}

TEST(WingSection, TipRingsOfBothHalvesFollowTheTipValues) {
    SymWingSections panel = testing::defaultWingPanel();  // pos1 180, span 700, elevation1 50
    panel.pos2 = 30;
    panel.length2 = 100;
    panel.elevation2 = 20;
    panel.thickness2 = 0.08;  // the root keeps 0.13
    panel.create();
    // Point 3 lies at x 0.3 of the chord, half the relative thickness below the chord line.
    for (const WingSection* half : {&panel.Left, &panel.Right}) {
        const double y = half == &panel.Left ? 700 : -700;
        // 310 matches pos1 180 plus pos2 30 plus length2 100, and 70 matches elevation1 50 plus
        // elevation2 20.
        expectNear(half->point2Get(1), {310, y, 70}, "tip trailing edge");
        expectNear(half->point2Get(3), {240, y, 70 - 0.5 * 100 * 0.08}, "tip lower surface");
        expectNear(half->point1Get(3), {249, 0, 50 - 0.5 * 230 * 0.13}, "root lower surface, at the root's thickness");
    }
}

TEST(WingSection, ShiftedPanelRingsLieOnBothSides) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.shift = 120;
    panel.span = 300;
    panel.create();
    for (int i = 1; i <= 16; ++i) {
        // The shift moves the root ring off the centre line, and the tip lies at shift + span =
        // 420 on each side.
        EXPECT_EQ(panel.Left.point1Get(i).y, 120);
        EXPECT_EQ(panel.Left.point2Get(i).y, 420);
        EXPECT_EQ(panel.Right.point1Get(i).y, -120);
        EXPECT_EQ(panel.Right.point2Get(i).y, -420);
    }
}

TEST(WingSection, AccessorsOutsideTheRingsReadZero) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.create();
    // Index 0 is outside too, because the accessors count from 1 to 16.
    for (int i : {-1, 0, 17, 1000}) {
        EXPECT_EQ(panel.Left.point1Get(i), Point3D{}) << i;
        EXPECT_EQ(panel.Left.point2Get(i), Point3D{}) << i;
        EXPECT_EQ(panel.Left.texcoord1Get(i), 0.0) << i;
        EXPECT_EQ(panel.Left.airfoilPointGet(i), Point3D{}) << i;
    }
}

// Builds a panel with chord 250 over the given span and puts texture coordinates on both halves;
// the aspect must be set before create_texcoords() reads it.
SymWingSections texturedPanel(double aspect, double span) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.span = span;
    panel.length1 = 250;
    panel.pos1 = 37;
    panel.create();
    for (WingSection* half : {&panel.Left, &panel.Right}) {
        half->texture.aspect = aspect;
        half->create_texcoords();
    }
    return panel;
}

TEST(WingSection, TextureCoordinatesFollowThePlanform) {
    struct Case {
        double aspect;
        double leftU;
    };
    for (const Case c : {Case{1.0, 0.5}, Case{0.5, 0.25}}) {
        const SymWingSections panel = texturedPanel(c.aspect, 500);
        // u is the relative x times chord over span times aspect: point 1 gives 1 × 250 / 500 × 1
        // = 0.5, or 0.25 at aspect 0.5, and the right half takes the negative.
        EXPECT_DOUBLE_EQ(panel.Left.texcoord1Get(1), c.leftU) << c.aspect;
        EXPECT_DOUBLE_EQ(panel.Right.texcoord1Get(1), -c.leftU) << c.aspect;
    }
    // The second surface takes the u of the mirrored index: 13 copies 4.
    const SymWingSections panel = texturedPanel(1.0, 500);
    // With 16 points, index i on the second surface copies index 17 − i, so 13 copies 4.
    EXPECT_DOUBLE_EQ(panel.Left.texcoord1Get(13), panel.Left.texcoord1Get(4));
    EXPECT_DOUBLE_EQ(panel.Left.texcoord1Get(4), 0.225 * 250 / 500);
    EXPECT_DOUBLE_EQ(panel.Left.texcoord2Get(16), panel.Left.texcoord2Get(1));
}

TEST(WingSection, OddPointCountMiddlePointKeepsItsOwnCoordinate) {
    // 17 points: the lower surface, a leading-edge point, the upper surface.
    testing::TempDir dir;
    const auto path = dir.write("odd.xy",
                                "odd\n1 0\n0.8 -0.02\n0.6 -0.04\n0.4 -0.05\n0.3 -0.05\n0.2 -0.04\n"
                                "0.1 -0.03\n0.05 -0.02\n0 0\n0.06 0.02\n0.12 0.03\n0.22 0.04\n"
                                "0.32 0.05\n0.42 0.05\n0.62 0.04\n0.82 0.02\n1 0\n");
    SymWingSections panel = testing::defaultWingPanel();
    panel.span = 100;
    panel.length1 = 100;
    panel.loadAirfoilFile(path);
    ASSERT_EQ(panel.nb, 17);
    panel.create();
    WingSection& half = panel.Left;
    half.texture.aspect = 1;
    half.create_texcoords();
    // With 17 points the middle one, 9, is the leading edge at x 0 and keeps u 0 instead of being
    // copied.
    EXPECT_DOUBLE_EQ(half.texcoord1Get(9), 0.0);   // the leading edge itself
    EXPECT_DOUBLE_EQ(half.texcoord1Get(8), 0.05);  // lower surface, x 0.05
    // Upper points copy their mirror 18 − i, even though their own x values (0.06, 0.12, …) differ
    // from the lower ones.
    for (int i = 10; i <= 17; ++i) EXPECT_EQ(half.texcoord1Get(i), half.texcoord1Get(18 - i)) << i;
}

TEST(WingSection, NoTexcoordsBeforeAnImageOrWithoutSpan) {
    // An aspect of 0, as before an image is loaded, leaves every u at 0, and so does a span of 0.
    const SymWingSections before = texturedPanel(0.0, 500);
    EXPECT_EQ(before.Left.texcoord1Get(1), 0.0);
    const SymWingSections flat = texturedPanel(1.0, 0);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(flat.Left.texcoord1Get(i), 0.0);
}

}  // namespace
}  // namespace ferlo
