/*
 * Checks the symmetric wing panel's airfoil handling, unit conversion, rescaling and texture
 * assignment. `init` puts back the built-in 16-point airfoil, the default colour, paint and
 * texture, and leaves the span and lengths as they were. `loadAirfoilFile` reads a text table of x
 * and height pairs. It sets both thicknesses to the thickness rounded to hundredths and stores
 * each height divided by that thickness. A refused file raises a read error and leaves the panel
 * as it was. `setTexture` hands the file name to the `Left` and `Right` halves and clears their
 * loaded flags.
 */
#include "surfaces/sym_wing_sections.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "support/default_aircraft.h"
#include "support/refused_xy_files.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

using testing::TempDir;

// Asserts that the panel holds the built-in table: 16 points, thickness 0.13 on both sections, x
// as in the table, y zero, and each height divided by 0.13. Callers use it both after `init` and
// to show that a refused load changed nothing.
void expectBuiltInAirfoil(const SymWingSections& panel) {
    ASSERT_EQ(panel.nb, 16);
    EXPECT_DOUBLE_EQ(panel.thickness1, 0.13);
    EXPECT_DOUBLE_EQ(panel.thickness2, 0.13);
    const AirfoilPoints& table = builtInAirfoil();
    // Points are numbered from 1, so the loop reads `table[1]` to `table[16]` and never
    // `table[0]`.
    for (int i = 1; i <= 16; ++i) {
        const Point3D p = panel.airfoilPointGet(i);
        EXPECT_DOUBLE_EQ(p.x, table[i].x) << i;
        EXPECT_EQ(p.y, 0.0) << i;
        // Heights are stored relative to the thickness, so point 3's stored -0.5 comes from a
        // table height of -0.5 × 0.13 = -0.065.
        EXPECT_DOUBLE_EQ(p.z, table[i].z / 0.13) << i;
    }
}

TEST(SymWingSections, InitGivesTheBuiltInAirfoilAndDefaultsAndKeepsTheGeometry) {
    SymWingSections panel;
    panel.span = 700;
    panel.length1 = 230;
    panel.colorSet({1, 2, 3});
    panel.setTexture("/tmp/wood.bmp");
    panel.paint = 0;
    // Geometry, colour, texture and paint are all set first, so the checks below can tell what
    // `init` resets from what it keeps.
    panel.init();

    expectBuiltInAirfoil(panel);
    EXPECT_DOUBLE_EQ(panel.airfoilPointGet(3).z, -0.5);
    EXPECT_EQ(panel.airfoilPointGet(3).x, 0.3);
    // The colour set above is dropped, and the grey default of 200 on each channel takes its
    // place.
    EXPECT_EQ(panel.colorGet(), (ColorRGB{200, 200, 200}));
    EXPECT_EQ(panel.paint, 5);
    EXPECT_EQ(panel.texture_filename(), "");
    EXPECT_EQ(panel.qualified_texture_filename(), "");
    EXPECT_EQ(panel.Left.texture.filename(), "");
    EXPECT_FALSE(panel.Left.texture.loaded);
    EXPECT_EQ(panel.span, 700);
    EXPECT_EQ(panel.length1, 230);
    EXPECT_EQ(panel.Left.nb, 16);
    // The `Right` half reads back the same airfoil points as the panel itself.
    EXPECT_EQ(panel.Right.airfoilPointGet(3), panel.airfoilPointGet(3));
}

TEST(SymWingSections, BuiltInTableReadBackFromAnXyFile) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.thickness1 = panel.thickness2 = 0.5;
    // The thicknesses of 0.5 set just before are overwritten, which shows the thickness comes from
    // the file and not from the panel.
    panel.loadAirfoilFile(FERLO_FIXTURES_DIR "/builtin.xy");
    expectBuiltInAirfoil(panel);
}

TEST(SymWingSections, XyFilesWithCommasBlanksAndBlankLinesRead) {
    TempDir dir;
    // The title line is skipped. CRLF endings, comma or blank separators, a blank line inside the
    // data, columns after the second and trailing blank lines are all accepted, which leaves five
    // points.
    const auto path = dir.write("a.xy", "title\r\n1, 0\r\n\r\n0.5 -0.05 0 0\n0.5,0.05\n1 0\n\n\n");
    SymWingSections panel = testing::defaultWingPanel();
    panel.loadAirfoilFile(path);
    ASSERT_EQ(panel.nb, 5);
    EXPECT_EQ(panel.airfoilPointGet(2).x, 0.5);
    // The heights run from -0.05 to 0.05, so the thickness is 0.1 and point 2 stores -0.05 / 0.1 =
    // -0.5.
    EXPECT_DOUBLE_EQ(panel.thickness1, 0.1);
    EXPECT_DOUBLE_EQ(panel.airfoilPointGet(2).z, -0.5);
}

TEST(SymWingSections, RefusedXyFilesLeaveThePanelAsItWas) {
    for (const auto& file : testing::refusedXyFiles()) {
        SCOPED_TRACE(file.name);
        TempDir dir;
        const std::string path = testing::placeXyFile(dir, file);
        SymWingSections panel = testing::defaultWingPanel();
        // The helper checks that the error names the file's path and the line where reading
        // stopped.
        testing::expectReadErrorAt([&] { panel.loadAirfoilFile(path); }, path, file.line);
        expectBuiltInAirfoil(panel);
    }
}

// Normalisation: an airfoil of given half thickness t on a unit chord.
AirfoilPoints symmetricAirfoil(double t) { return {{}, {1, 0, 0}, {0.5, 0, -t}, {0, 0, 0}, {0.5, 0, t}, {1, 0, 0}}; }

// The full thickness is twice the half thickness, rounded to hundredths with halves going to even.
// 0.0585 gives 0.117, which rounds to 0.12. 0.0625 gives 0.125, which lies halfway and goes to the
// even 0.12. 0.065 gives exactly 0.13.
TEST(SymWingSections, NormalisationRoundsTheThicknessToHundredthsHalvesToEven) {
    struct Case {
        double halfThickness;
        double thickness;
    };
    const Case cases[] = {{0.0585, 0.12}, {0.0625, 0.12}, {0.065, 0.13}, {0.1, 0.2}};
    for (const auto& c : cases) {
        TempDir dir;
        std::string text = "t\n";
        const auto points = symmetricAirfoil(c.halfThickness);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Index 0 of the table is a placeholder, so only points 1 to 5 are written, each as an
            // x and a height.
            text += formatNumber(points[i].x) + " " + formatNumber(points[i].z) + "\n";
        }
        SymWingSections panel = testing::defaultWingPanel();
        panel.loadAirfoilFile(dir.write("t.xy", text));
        EXPECT_DOUBLE_EQ(panel.thickness1, c.thickness) << c.halfThickness;
        EXPECT_DOUBLE_EQ(panel.thickness2, c.thickness) << c.halfThickness;
        // The height is divided by the rounded thickness and not the exact one: -0.0585 / 0.12 =
        // -0.4875.
        EXPECT_DOUBLE_EQ(panel.airfoilPointGet(2).z, -c.halfThickness / c.thickness) << c.halfThickness;
    }
}

// (All x equal is no airfoil: the refused files hold it.)
TEST(SymWingSections, AFlatAirfoilHasNoThicknessAndKeepsItsHeights) {
    TempDir dir;
    SymWingSections flat = testing::defaultWingPanel();
    // Every height is zero, so the thickness is zero and the heights stay zero instead of being
    // divided by it.
    flat.loadAirfoilFile(dir.write("flat.xy", "t\n1 0\n0.5 0\n0 0\n0.5 0\n1 0\n"));
    EXPECT_EQ(flat.thickness1, 0.0);
    EXPECT_EQ(flat.thickness2, 0.0);
    EXPECT_EQ(flat.airfoilPointGet(2).z, 0.0);
}

// Switching to inches divides each length by 25.4: 254 gives 10 and 25.4 gives 1. The relative
// thickness does not change.
TEST(SymWingSections, UnitSwitchAndRescaleTouchTheEightLengthsOnly) {
    SymWingSections panel = testing::defaultWingPanel();
    panel.span = 254;
    panel.shift = 25.4;
    panel.switchToInches();
    EXPECT_DOUBLE_EQ(panel.span, 10);
    EXPECT_DOUBLE_EQ(panel.shift, 1);
    EXPECT_DOUBLE_EQ(panel.pos1, 180 / 25.4);
    EXPECT_DOUBLE_EQ(panel.thickness1, 0.13);
    panel.switchToMillimeters();
    EXPECT_DOUBLE_EQ(panel.span, 254);

    panel.rescale(2);
    const double doubled[] = {panel.span, panel.length1,    panel.length2,    panel.pos1,
                              panel.pos2, panel.elevation1, panel.elevation2, panel.shift};
    // These are the default lengths doubled: 230, 150, 180, 10, 50 and 0 give 460, 300, 360, 20,
    // 100 and 0. The shift of 25.4 set above gives 50.8.
    const double expected[] = {508, 460, 300, 360, 20, 100, 0, 50.8};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(doubled[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(panel.thickness2, 0.13);
    EXPECT_EQ(panel.nb, 16);
}

TEST(SymWingSections, RescaleThatOverflowsIsReportedAndChangesNothing) {
    SymWingSections panel = testing::defaultWingPanel();
    // 700 × 1e307 is beyond the range of double, so `rescale` throws before any length is written.
    EXPECT_THROW(panel.rescale(1e307), std::overflow_error);
    EXPECT_EQ(panel.span, 700);
    EXPECT_EQ(panel.pos1, 180);
}

// An assigned image reaches both halves, each to load it again; its title is
// the name the project file stores, and no texture has none.
TEST(SymWingSections, TextureAssignmentReachesBothHalves) {
    SymWingSections panel = testing::defaultWingPanel();
    // Both halves are marked loaded so the next lines can show that a new name clears the flags
    // and each half has to load its image again.
    panel.Left.texture.loaded = panel.Right.texture.loaded = true;
    panel.setTexture("/home/u/wood.bmp");
    EXPECT_EQ(panel.Left.texture.filename(), "/home/u/wood.bmp");
    EXPECT_EQ(panel.Right.texture.filename(), "/home/u/wood.bmp");
    EXPECT_FALSE(panel.Left.texture.loaded);
    EXPECT_FALSE(panel.Right.texture.loaded);
    // The qualified name is the base name, without the directory.
    EXPECT_EQ(panel.qualified_texture_filename(), "wood.bmp");

    // An empty name clears the texture on the panel and on both halves.
    panel.setTexture("");
    EXPECT_EQ(panel.texture_filename(), "");
    EXPECT_EQ(panel.Left.texture.filename(), "");
    EXPECT_EQ(panel.Right.texture.filename(), "");
    EXPECT_EQ(panel.qualified_texture_filename(), "");
}

}  // namespace
}  // namespace ferlo
