/*
 * Checks how `create` builds the fin's 3D sections. The root ring sits at height `shift`, running
 * from `pos1` to `pos1 + length1`. The tip ring sits at `shift + span`, starting `pos2` aft of the
 * root's leading edge. Each ring is symmetric about the centre plane, point i mirroring point nb +
 * 1 − i. The twin points are the same rings moved to the other side. Texture coordinates are
 * worked out only while a texture is loaded, and degenerate or overflowing input gives zeros.
 */
#include "surfaces/vert_wing_section.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/default_aircraft.h"
#include "support/point_checks.h"

namespace ferlo {
namespace {

using testing::defaultFin;
using testing::expectNear;

// Rebuilds the sections as after loading an image of height over width `aspect`.
void createWithTexture(VertWingSection& fin, double aspect) {
    fin.texture.loaded = true;
    fin.texture.aspect = aspect;
    // `create` writes texture coordinates only while `texture.loaded` is set, so the flag has to
    // be on before the call.
    fin.create();
}

TEST(VertWingSection3D, SectionsOfTheDefaultFin) {
    VertWingSection fin = defaultFin();
    fin.create();
    // Point 1 is the root's leading edge at `pos1` 650, and the root lies at z = `shift` = 30.
    expectNear(fin.point1Get(1), {650, 0, 30}, "root 1");
    // Point 6 lies 0.3 of the 150 chord aft, at x 695, and half the thickness off the centre line:
    // 0.5 × 150 × 0.1 = 7.5.
    expectNear(fin.point1Get(6), {695, 7.5, 30}, "root 6");
    expectNear(fin.point1Get(8), {800, 0, 30}, "root 8");
    expectNear(fin.point1Get(9), {800, 0, 30}, "root 9");
    expectNear(fin.point1Get(11), {695, -7.5, 30}, "root 11");
    expectNear(fin.point1Get(16), {650, 0, 30}, "root 16");
    // The tip lies at z = 30 + 150 = 180 and starts at x 650 + 100 = 750. Point 6 is at 750 + 0.3
    // × 80 = 774 and y = 0.5 × 80 × 0.1 = 4.
    expectNear(fin.point2Get(6), {774, 4, 180}, "tip 6");
    expectNear(fin.point2Get(2), {754, 80 * 0.1 * 0.8 / 2.6, 180}, "tip 2");

    // Point i mirrors point 17 - i; the thickest point lies half the relative
    // thickness off the centre line.
    double widest = 0;
    for (int i = 1; i <= 16; ++i) {
        const Point3D p = fin.point1Get(i);
        const Point3D m = fin.point1Get(17 - i);
        EXPECT_EQ(p.x, m.x) << i;
        EXPECT_EQ(p.y, -m.y) << i;
        EXPECT_EQ(p.z, 30) << i;
        widest = std::max(widest, std::abs(p.y));
    }
    EXPECT_DOUBLE_EQ(widest, 0.5 * fin.length1 * fin.thickness1);
}

TEST(VertWingSection3D, TwinPointsAreTheSectionMovedToTheOtherSide) {
    VertWingSection fin = defaultFin();
    fin.offset1 = 20;
    fin.offset2 = 5;
    fin.create();
    // The root moves by `offset1` (7.5 + 20 = 27.5), and the tip moves by `offset1 + offset2` (4 +
    // 25 = 29).
    expectNear(fin.point1Get(6), {695, 27.5, 30}, "root 6");
    expectNear(fin.point2Get(6), {774, 29, 180}, "tip 6");
    expectNear(fin.point1Get(6, true), {695, -12.5, 30}, "twin root 6");
    // The twin is moved the other way and not mirrored: 7.5 − 20 = −12.5 at the root and 4 − 25 =
    // −21 at the tip.
    expectNear(fin.point2Get(6, true), {774, -21, 180}, "twin tip 6");
    // The point order stays: the twin's point 6 lies on its outer (-y) side.
    expectNear(fin.point1Get(11, true), {695, -27.5, 30}, "twin root 11");

    VertWingSection single = defaultFin();
    single.create();
    // With no offsets the twin points are the fin's own points.
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(single.point1Get(i, true), single.point1Get(i)) << i;
}

TEST(VertWingSection3D, TextureCoordinatesRunAftFromTheRootLeadingEdgeInSpans) {
    VertWingSection fin = defaultFin();
    createWithTexture(fin, 0.5);
    // A coordinate is the distance aft of the root's leading edge over the span, times the image
    // aspect: 45 / 150 × 0.5 = 0.15.
    EXPECT_DOUBLE_EQ(fin.texcoord1Get(6), 0.15);
    EXPECT_DOUBLE_EQ(fin.texcoord2Get(6), (774.0 - 650.0) / 150.0 * 0.5);
    EXPECT_DOUBLE_EQ(fin.texcoord1Get(1), 0.0);
    EXPECT_DOUBLE_EQ(fin.texcoord2Get(1), 100.0 / 150.0 * 0.5);
    for (int i = 9; i <= 16; ++i) {
        EXPECT_EQ(fin.texcoord1Get(i), fin.texcoord1Get(17 - i)) << i;
        EXPECT_EQ(fin.texcoord2Get(i), fin.texcoord2Get(17 - i)) << i;
    }
    // Indices outside 1 to 16 read as zero.
    EXPECT_EQ(fin.texcoord1Get(0), 0.0);
    EXPECT_EQ(fin.texcoord1Get(17), 0.0);

    // Without a texture a rebuild moves the points and keeps the coordinates.
    fin.texture.loaded = false;
    fin.pos1 = 0;
    fin.create();
    EXPECT_EQ(fin.point1Get(1).x, 0);
    // The stored coordinate is still the one from the textured build, even though x has moved.
    EXPECT_DOUBLE_EQ(fin.texcoord1Get(6), 0.15);
}

TEST(VertWingSection3D, NoSpanOrNoImageGivesZeroCoordinates) {
    // One case has a zero span and the other a zero aspect. Each gives zero coordinates rather
    // than a division by zero or a stale value.
    for (const auto& [span, aspect] : {std::pair{0.0, 1.0}, std::pair{150.0, 0.0}}) {
        VertWingSection fin = defaultFin();
        createWithTexture(fin, 1.0);
        ASSERT_NE(fin.texcoord1Get(6), 0.0);
        fin.span = span;
        fin.texture.aspect = aspect;
        fin.create();
        for (int i = 1; i <= 16; ++i) {
            EXPECT_EQ(fin.texcoord1Get(i), 0.0) << span << " " << aspect << " " << i;
            EXPECT_EQ(fin.texcoord2Get(i), 0.0) << span << " " << aspect << " " << i;
        }
    }
}

TEST(VertWingSection3D, OtherPointCountsGiveClosedSymmetricRingsInsideTheProfile) {
    // The trailing-edge index is `side` = (nb + 1) / 2, so nb 5 gives 3, nb 6 gives 3 and nb 17
    // gives 9. An even ring has two points on the trailing edge, `side` and the one after it.
    for (int nb : {5, 6, 17, 31, 400}) {
        VertWingSection fin = defaultFin();
        fin.nb = static_cast<std::int16_t>(nb);
        createWithTexture(fin, 1.0);
        const int side = (nb + 1) / 2;
        expectNear(fin.point1Get(1), {650, 0, 30}, "leading edge " + std::to_string(nb));
        expectNear(fin.point1Get(side), {800, 0, 30}, "trailing edge " + std::to_string(nb));
        double widest = 0;
        for (int i = 1; i <= nb; ++i) {
            const Point3D p = fin.point1Get(i);
            const Point3D m = fin.point1Get(nb + 1 - i);
            EXPECT_EQ(p.x, m.x) << nb << " " << i;
            EXPECT_EQ(p.y, -m.y) << nb << " " << i;
            EXPECT_GE(p.x, 650) << nb << " " << i;
            EXPECT_LE(p.x, 800) << nb << " " << i;
            widest = std::max(widest, std::abs(p.y));
            if (i > 1 && i <= side) {
                // x rises strictly from the leading edge to the trailing edge along the first half
                // of the ring.
                EXPECT_GT(p.x, fin.point1Get(i - 1).x) << nb << " " << i;
            }
            EXPECT_EQ(fin.texcoord1Get(i), fin.texcoord1Get(nb + 1 - i)) << nb << " " << i;
        }
        // A ring may miss the thickest point, so its widest y lies between 6 and the profile's
        // 7.5.
        EXPECT_LE(widest, 7.5 + 1e-12) << nb;
        EXPECT_GT(widest, 6) << nb;
        // The point just past the ring reads as the zero point.
        EXPECT_EQ(fin.point1Get(nb + 1), Point3D{}) << nb;
        // The trailing edge of an odd ring has a coordinate of its own.
        EXPECT_DOUBLE_EQ(fin.texcoord1Get(side), 1.0) << nb;
    }
}

TEST(VertWingSection3D, SectionsThatWouldOverflowAreLeftZero) {
    VertWingSection fin = defaultFin();
    // `pos1 + length1` overflows, so the root ring is left at zero. The tip and the texture
    // coordinates still come out finite.
    fin.pos1 = 1e308;
    fin.length1 = 1e308;
    createWithTexture(fin, 1.0);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(fin.point1Get(i), Point3D{}) << i;
        EXPECT_TRUE(std::isfinite(fin.point2Get(i).x)) << i;
        EXPECT_TRUE(std::isfinite(fin.texcoord1Get(i))) << i;
        EXPECT_TRUE(std::isfinite(fin.texcoord2Get(i))) << i;
    }
}

}  // namespace
}  // namespace ferlo
