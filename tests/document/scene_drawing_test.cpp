/*
 * Checks the vector helpers and the drawing of a plane into a recording sink that keeps every
 * shape, vertex, blending switch and texture handed to it. The helpers fall back to the normal (1,
 * 0, 0) wherever a vector has no usable direction. Vertices get a texture coordinate only when
 * neither coordinate is -1. The drawing tests build the plane's meshes in the fixture, then draw
 * boxes, fuselages or the whole scene and compare positions, normals, colours and draw order. The
 * texture tests show that images are decoded before drawing and only handed over while drawing.
 */
#include "document/scene_drawing.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/plane_operations.h"
#include "document/scene_normals.h"
#include "support/fake_image_converter.h"
#include "support/scene_recording.h"

namespace ferlo {
namespace {

using testing::expectSamePoints;
using testing::positions;
using Primitive = SceneSink::Primitive;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One named call and the vector it must give, compared within a tolerance.
struct NormalCase {
    const char* what;
    Point3D (*operation)();
    Point3D expected;
};

// The tiny and huge cases show that normalize still gives a unit vector where squaring the
// components would underflow (1e-300) or overflow (1e300). Zero, NaN and infinite input take the
// fallback (1, 0, 0).
TEST(SceneNormals, UnitVectorsAndOneZeroZeroWithoutDirection) {
    const double half = std::sqrt(0.5);
    const NormalCase cases[] = {
        {"3 4 0",
         [] {
             return normalize({3, 4, 0});
         },
         {0.6, 0.8, 0}},
        {"tiny",
         [] {
             return normalize({0, 0, -1e-300});
         },
         {0, 0, -1}},
        {"huge",
         [] {
             return normalize({1e300, 1e300, 0});
         },
         {half, half, 0}},
        {"zero",
         [] {
             return normalize({0, 0, 0});
         },
         {1, 0, 0}},
        {"NaN",
         [] {
             return normalize({kNaN, 1, 0});
         },
         {1, 0, 0}},
        {"infinite",
         [] {
             return normalize({kInf, 1, 0});
         },
         {1, 0, 0}},
        {"face x y",
         [] {
             // The face normal follows the order of the points. Edges (1,0,0) and (0,1,0) from the
             // first point give +z, and with the edges swapped, (0,2,0) x (3,0,0) = (0,0,-6)
             // normalises to -z.
             return faceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
         },
         {0, 0, 1}},
        {"face y x",
         [] {
             return faceNormal({0, 0, 0}, {0, 2, 0}, {3, 0, 0});
         },
         {0, 0, -1}},
        {"coincident points",
         [] {
             // Two equal points leave a zero edge, so there is no direction and the fallback is
             // returned.
             return faceNormal({1, 2, 3}, {1, 2, 3}, {4, 5, 6});
         },
         {1, 0, 0}},
        {"mid of x and y",
         [] {
             // The mid normal is the normalised mean: (1,0,0) and (0,1,0) give (0.707, 0.707, 0).
             // Opposite normals cancel and take the fallback.
             return midNormal({1, 0, 0}, {0, 1, 0});
         },
         {half, half, 0}},
        {"mid of opposites",
         [] {
             return midNormal({0, 0, 1}, {0, 0, -1});
         },
         {1, 0, 0}},
        {"mid of zeros", [] { return midNormal({}, {}); }, {1, 0, 0}},
        {"sub",
         [] {
             return vectorSub({5, 7, 9}, {1, 2, 3});
         },
         {4, 5, 6}},
    };
    for (const NormalCase& c : cases) testing::expectNear(c.operation(), c.expected, c.what);
}

// Only an exact -1 in either coordinate drops the texture coordinate; -1.5 and values above 1 are
// kept as given.
TEST(SceneVertices, TextureCoordinateOnlyWhenNeitherIsMinusOne) {
    RecordingSceneSink sink;
    sink.begin(Primitive::TriangleStrip);
    vertexNormal(sink, {1, 2, 3}, {0, 0, 1}, 0.5, 0);
    vertexNormal(sink, {1, 2, 3}, {0, 0, 1}, -1, 0);
    vertexNormal(sink, {1, 2, 3}, {0, 0, 1}, 0.5, -1);
    vertexNormal(sink, {1, 2, 3}, {0, 0, 1}, -1.5, 1);
    vertexAvgNormal(sink, {4, 5, 6}, {0, 0, 1}, {0, 0, -1}, 2, 1);
    sink.end();
    const auto& v = sink.shapes()[0].vertices;
    EXPECT_EQ(v[0].texCoord, (Point2D{0.5, 0}));
    EXPECT_FALSE(v[1].texCoord);
    EXPECT_FALSE(v[2].texCoord);
    EXPECT_EQ(v[3].texCoord, (Point2D{-1.5, 1}));
    EXPECT_EQ(v[4].texCoord, (Point2D{2, 1}));
    EXPECT_EQ(v[4].normal, (Point3D{1, 0, 0}));  // the mean of opposite normals
}

// Every test starts from the default plane with all its meshes built by createAll, so parts draw
// without further setup.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        newPlane(plane);
        createAll(plane);
    }
    Plane plane;
};

// The default first box draws blue as three shapes: the side strip first, then the end quads at
// the low and high x.
TEST_F(SceneTest, BoxIsAQuadStripAroundItsLengthAndTwoEndQuads) {
    ElectroBox& box = plane.equipment.box(1);
    box.create();
    const Point3D c = box.cornerGet();
    const Point3D s = box.sizeGet();
    ASSERT_GT(s.x, 0);
    RecordingSceneSink sink;
    drawEquipment(plane.equipment, sink);
    ASSERT_EQ(sink.shapes().size(), 3u);
    EXPECT_EQ(sink.shapes()[0].colour, (ColorRGB{0, 0, 255}));
    EXPECT_EQ(sink.shapes()[0].alpha, kPartAlpha);

    // The strip walks the four long faces round the x axis and repeats its first pair to close,
    // ten vertices in all.
    const double x1 = c.x + s.x, y1 = c.y + s.y, z1 = c.z + s.z;
    const auto& strip = sink.shapes()[0];
    EXPECT_EQ(strip.primitive, Primitive::QuadStrip);
    expectSamePoints(positions(strip),
                     {{c.x, c.y, c.z},
                      {x1, c.y, c.z},
                      {c.x, c.y, z1},
                      {x1, c.y, z1},
                      {c.x, y1, z1},
                      {x1, y1, z1},
                      {c.x, y1, c.z},
                      {x1, y1, c.z},
                      {c.x, c.y, c.z},
                      {x1, c.y, c.z}},
                     "quad strip");
    // Each pair of strip vertices shares one unnormalised normal, the sum of the two face normals
    // at its edge. The pair on the low y, low z edge takes (0, -1, -1), and the closing pair
    // repeats it.
    const Point3D normals[] = {{0, -1, -1}, {0, -1, 1}, {0, 1, 1}, {0, 1, -1}, {0, -1, -1}};
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(strip.vertices[k].normal, normals[k / 2]) << k;

    // Shape 1 closes the end at the corner's x with normal -x, and shape 2 the end at x plus the
    // size with +x.
    for (const bool rear : {false, true}) {
        const auto& end = sink.shapes()[rear ? 2 : 1];
        const double x = rear ? x1 : c.x;
        EXPECT_EQ(end.primitive, Primitive::Quads);
        expectSamePoints(positions(end), {{x, c.y, c.z}, {x, c.y, z1}, {x, y1, z1}, {x, y1, c.z}}, "end quad");
        for (const auto& vertex : end.vertices) EXPECT_EQ(vertex.normal, (Point3D{rear ? 1.0 : -1.0, 0, 0}));
    }
}

// The strips of a fuselage: one per pair of sections, point j of section i
// and of section i + 1 in turn, closed on point 1 with the texture
// coordinate of the last point.
void expectFuselageStrips(const std::vector<RecordingSceneSink::Shape>& strips, const MeshSections& fuselage,
                          bool mirror) {
    // Each strip holds nc + 1 pairs, so 2(nc + 1) vertices: 18 for 8 outline points.
    const int ns = fuselage.nb_sections;
    const int nc = fuselage.nb_cross;
    ASSERT_EQ(strips.size(), static_cast<std::size_t>(ns - 1));
    for (int i = 1; i < ns; ++i) {
        std::vector<Point3D> points;
        std::vector<Point2D> coordinates;
        for (int k = 1; k <= nc + 1; ++k) {
            // The closing pair takes point 1's position but point nc's texture coordinate.
            const int j = k > nc ? 1 : k;
            const int uvPoint = k > nc ? nc : k;
            for (const int section : {i, i + 1}) {
                points.push_back(fuselage.pointGet(j, section, mirror));
                coordinates.push_back(fuselage.texcoordGet(uvPoint, section));
            }
        }
        const auto& strip = strips[static_cast<std::size_t>(i - 1)];
        expectSamePoints(positions(strip), points, "strip " + std::to_string(i));
        for (std::size_t k = 0; k < strip.vertices.size(); ++k) {
            ASSERT_TRUE(strip.vertices[k].texCoord) << k;
            EXPECT_EQ(*strip.vertices[k].texCoord, coordinates[k]) << "strip " << i << " vertex " << k;
        }
    }
}

// With the shift at 30 the fuselage is drawn twice: its two strips, then a mirrored copy of both.
TEST_F(SceneTest, FuselageStripsAndTheCopyOfAPair) {
    MeshSections& fuselage = plane.fuselages.fuselage(1);
    fuselage.shift = 30;
    fuselage.create();
    ASSERT_EQ(fuselage.nb_sections, 3);
    ASSERT_EQ(fuselage.nb_cross, 8);
    RecordingSceneSink sink;
    drawFuselage(fuselage, sink);
    ASSERT_EQ(sink.shapes().size(), 4u);
    EXPECT_TRUE(sink.balanced());
    const std::vector<RecordingSceneSink::Shape> single(sink.shapes().begin(), sink.shapes().begin() + 2);
    const std::vector<RecordingSceneSink::Shape> copy(sink.shapes().begin() + 2, sink.shapes().end());
    expectFuselageStrips(single, fuselage, false);
    expectFuselageStrips(copy, fuselage, true);
    for (std::size_t s = 0; s < 2; ++s) {
        for (std::size_t k = 0; k < single[s].vertices.size(); ++k) {
            const auto& a = single[s].vertices[k];
            const auto& b = copy[s].vertices[k];
            // Each copied vertex is the original moved 60, twice the shift, toward negative y,
            // with the same normal.
            testing::expectNear(b.position, {a.position.x, a.position.y - 60, a.position.z}, "copy");
            EXPECT_EQ(b.normal, a.normal);
        }
    }
    // The outline runs round the section: its normals face away from the axis.
    for (const auto& vertex : single[0].vertices) {
        const Point3D p = vertex.position;
        // A normal faces away from the axis at y = shift when its y part has the sign of the
        // point's offset from that axis. Points within 1 of the axis are not checked.
        const double outward = vertex.normal.y * (p.y - fuselage.shift);
        if (std::abs(p.y - fuselage.shift) > 1) {
            EXPECT_GT(outward, 0) << p.x << " " << p.y << " " << p.z;
        }
    }
}

// Fewer than two sections or fewer than two outline points leave no strip, so nothing is drawn and
// no texture is handed over.
TEST_F(SceneTest, FuselageWithoutAMeshDrawsNothing) {
    struct Case {
        const char* what;
        int sections, points;
    };
    for (const Case& c : {Case{"one section", 1, 8}, Case{"one outline point", 3, 1}, Case{"no outline", 3, 0},
                          Case{"no sections", 0, 8}}) {
        MeshSections fuselage;
        fuselage.nb_sections = static_cast<std::int16_t>(c.sections);
        fuselage.nb_cross = static_cast<std::int16_t>(c.points);
        fuselage.initArrays();
        fuselage.create();
        RecordingSceneSink sink;
        drawFuselage(fuselage, sink);
        EXPECT_TRUE(sink.shapes().empty()) << c.what;
        EXPECT_TRUE(sink.textures().empty()) << c.what;
    }
}

// The fuselage is drawn as its mesh was built, whatever its counts have
// become since: three sections give two strips.
TEST_F(SceneTest, FuselageIsDrawnAsItsMeshWasBuilt) {
    // Counts changed after create are ignored when drawing, so the default mesh's strips still
    // come out.
    MeshSections fuselage;
    fuselage.create();
    fuselage.nb_cross = 1;
    fuselage.nb_sections = 0;
    RecordingSceneSink sink;
    drawFuselage(fuselage, sink);
    EXPECT_EQ(sink.shapes().size(), 2u);
}

// The parts of the scene by their colours, in the order drawn, with the
// number of shapes each gives and whether blending was on.
struct PartRun {
    ColorRGB colour;
    std::size_t shapes;
    bool blending;
    friend bool operator==(const PartRun&, const PartRun&) = default;
};

// Folds consecutive shapes of one colour and one blending state into a run, so the order of parts
// and each part's shape count are compared at once.
std::vector<PartRun> runs(const RecordingSceneSink& sink) {
    std::vector<PartRun> result;
    for (const auto& shape : sink.shapes()) {
        if (!result.empty() && result.back().colour == shape.colour && result.back().blending == shape.blending) {
            ++result.back().shapes;
        } else {
            result.push_back({shape.colour, 1, shape.blending});
        }
    }
    return result;
}

TEST_F(SceneTest, DrawOrderBoxesPanelsStabiliserFinShownFuselages) {
    const ColorRGB panel1{10, 20, 30}, panel2{40, 50, 60}, stab{70, 80, 90}, fin{100, 110, 120};
    const ColorRGB opaque{130, 140, 150}, hidden{160, 170, 180}, transparent{190, 200, 210};
    plane.mainWing.nbWings = 2;
    plane.mainWing.addWing(plane.defaultColor);
    plane.mainWing.wing(1).colorSet(panel1);
    plane.mainWing.wing(2).colorSet(panel2);
    plane.stab.colorSet(stab);
    plane.fin.colorSet(fin);
    // With offset1 at 15 the fin is drawn together with its twin.
    plane.fin.offset1 = 15;
    ASSERT_TRUE(plane.equipment.addBox(plane.units));
    plane.equipment.box(2).box = BoxKind::Receiver;  // a receiver: green
    // Two added fuselages make three. The second is then hidden and the third made transparent, so
    // the hidden colour never appears and the transparent run comes last with blending on.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(plane.fuselages.addFuselage(false, plane.units, plane.defaultColor));
    plane.fuselages.fuselage(1).colorSet(opaque);
    plane.fuselages.fuselage(2).colorSet(hidden);
    plane.fuselages.fuselage(3).colorSet(transparent);
    plane.fuselages.fuselage(3).transparent = true;
    plane.fuselages.setShown(2, false);
    createAll(plane);

    RecordingSceneSink sink;
    drawScene(plane, sink);
    EXPECT_TRUE(sink.balanced());
    const std::vector<PartRun> expected = {
        {{0, 0, 255}, 3, false},                                     // box 1: strip and two ends
        {{0, 255, 0}, 3, false},                                     // box 2
        {panel1, 4, false},                                          // left strip and cap, right strip and cap
        {panel2, 4, false},      {stab, 4, false}, {fin, 4, false},  // fin and twin, each a strip and a cap
        {opaque, 2, false},                                          // two strips between three sections
        {transparent, 2, true},
    };
    EXPECT_EQ(runs(sink), expected);
    // Blending off for the scene, off for the opaque fuselage, on for the
    // transparent one, and left on after it.
    EXPECT_EQ(sink.blendingSwitches(), (std::vector<bool>{false, false, true}));
    // Every shape carries the same part alpha, whatever the blending state.
    for (const auto& shape : sink.shapes()) EXPECT_EQ(shape.alpha, kPartAlpha);
}

TEST_F(SceneTest, TexturesAreDecodedBeforeDrawingAndHandedOverWhenDrawn) {
    testing::FakeImageConverter converter;
    testing::RecordingProgress progress;
    TextureErrorLog errors;
    // Only these two images are given to the converter; missing.bmp is not, and fails to load.
    converter.addImage("wing.bmp", 64, 32);
    converter.addImage("fuselage.bmp", 16, 16);
    plane.mainWing.wing(1).setTexture("wing.bmp");
    plane.fin.setTexture("missing.bmp");  // fails: drawn without texture
    plane.fuselages.fuselage(1).setTexture("fuselage.bmp");
    ASSERT_TRUE(plane.fuselages.addFuselage(false, plane.units, plane.defaultColor));
    plane.fuselages.fuselage(2).setTexture("fuselage.bmp");
    plane.fuselages.setShown(2, false);  // hidden: not decoded
    createAll(plane);

    decodeSceneTextures(plane, converter, progress, errors);
    EXPECT_EQ(converter.loads, 4);  // two halves, the fin's attempt, one fuselage
    EXPECT_TRUE(plane.mainWing.wing(1).Left.texture.loaded);
    EXPECT_TRUE(plane.fuselages.fuselage(1).texture.loaded);
    EXPECT_FALSE(plane.fuselages.fuselage(2).texture.loaded);
    EXPECT_FALSE(plane.fin.texture.loaded);
    ASSERT_EQ(errors.takePending().size(), 1u);  // the fin's image
    // The progress display is hidden again once decoding ends.
    EXPECT_FALSE(progress.visible);

    RecordingSceneSink sink;
    drawScene(plane, sink);
    EXPECT_EQ(converter.loads, 4);  // drawing loads nothing
    ASSERT_EQ(sink.textures().size(), 3u);
    EXPECT_EQ(sink.textures()[0].width, 32);  // the halves' image is turned
    EXPECT_EQ(sink.textures()[0].height, 64);
    // The fuselage's texture, the third handed over, repeats when wrapped.
    EXPECT_EQ(sink.textures()[2].wrap, TextureWrap::Repeat);
    std::size_t textured = 0;
    for (const auto& shape : sink.shapes()) textured += shape.textured;
    EXPECT_EQ(textured, 4u + 2u);  // the panel's two strips and caps, the fuselage's strips
    // Each half hands over its own decoded pixels, left then right, followed by the fuselage.
    EXPECT_EQ(sink.textures()[0].rgb, plane.mainWing.wing(1).Left.texture.pixels);
    EXPECT_EQ(sink.textures()[1].rgb, plane.mainWing.wing(1).Right.texture.pixels);
    EXPECT_EQ(sink.textures()[2].rgb, plane.fuselages.fuselage(1).texture.pixels);

    // The same textures in the same order, listed without drawing.
    const std::vector<SceneTexture> listed = sceneTextures(plane);
    ASSERT_EQ(listed.size(), sink.textures().size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].width, sink.textures()[i].width) << i;
        EXPECT_EQ(listed[i].height, sink.textures()[i].height) << i;
        EXPECT_EQ(listed[i].wrap, sink.textures()[i].wrap) << i;
        EXPECT_EQ(listed[i].rgb, sink.textures()[i].rgb) << i;
    }

    // A second decoding finds everything loaded but the failing fin.
    decodeSceneTextures(plane, converter, progress, errors);
    // That retry is the only new load, so the count goes from 4 to 5.
    EXPECT_EQ(converter.loads, 5);
}

// The converter is given no images, so the stabiliser's image fails. One failure is logged with
// the wing-section message and the stored name, and drawing then hands over no texture.
TEST_F(SceneTest, FailingWingImageIsReportedOnce) {
    testing::FakeImageConverter converter;
    testing::RecordingProgress progress;
    TextureErrorLog errors;
    plane.stab.setTexture("gone.jpg");
    decodeSceneTextures(plane, converter, progress, errors);
    const auto failures = errors.takePending();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, kWingSectionTextureError);
    EXPECT_EQ(failures[0].file, "gone.jpg");
    RecordingSceneSink sink;
    drawScene(plane, sink);
    EXPECT_TRUE(sink.textures().empty());
}

}  // namespace
}  // namespace ferlo
