/*
 * Checks the VRML writer piece by piece: vrmlReal's number form, the fixed text of the header,
 * group, box and appearance nodes, and the point, face and texture coordinate lists of wing, fin
 * and fuselage meshes. Each check writes through a LineWriter into a string stream and splits the
 * text at CR LF. between() then picks a list's entries, from its opening line up to the first line
 * holding "]". The mesh tests build every part with createAll in SetUp, then read or copy the
 * default plane's wing halves, fin and first fuselage, so the counts they test come from those
 * built meshes.
 */
#include "document/vrml_writer.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "document/plane_operations.h"
#include "support/default_plane.h"
#include "support/scoped_locale.h"
#include "support/text_lines.h"
#include "support/view_testing.h"

namespace ferlo {
namespace {

using testing::crlfLines;

// The lines one writer call produced; the text must end with CR LF.
template <typename Write>
std::vector<std::string> writtenLines(Write write) {
    // The CR LF ending is checked here, since splitting alone would not show a last line left
    // without its line end.
    std::ostringstream text;
    LineWriter out(text, "world");
    write(out);
    EXPECT_TRUE(text.str().ends_with("\r\n"));
    return testing::splitCrlfLines(text.str());
}

template <typename Write>
std::string writtenText(Write write) {
    // The raw text is kept so a test can compare line ends and spacing exactly.
    std::ostringstream text;
    LineWriter out(text, "world");
    write(out);
    return text.str();
}

std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& opening,
                                 std::size_t skip = 0) {
    // The opening must match a whole line, leading spaces included; if none matches, the test
    // fails and the list is empty.
    auto start = std::find(lines.begin(), lines.end(), opening);
    EXPECT_NE(start, lines.end()) << opening;
    if (start == lines.end()) return {};
    start += 2 + static_cast<std::ptrdiff_t>(skip);  // the list keyword and "["
    // The list ends at the first line holding "]", which no point, index or texture coordinate
    // line contains. With skip 2, a texture block also passes its "{" and "point" lines before its
    // entries.
    auto end = std::find_if(start, lines.end(), [](const std::string& l) { return l.find(']') != std::string::npos; });
    return {start, end};
}

TEST(VrmlReal, WritesTheWorldFileNumberForm) {
    // A non-negative number gets a leading space, and a negative one has its minus in that place.
    // A leading zero is dropped (.5, -.25), and negative zero prints as 0. At most 15 significant
    // digits are kept, so 200/255 gives .784313725490196. Very small or large values take an E
    // exponent with its sign (1E-20, -3.5E+21).
    const std::pair<double, const char*> cases[] = {
        {180, " 180"},
        {0.5, " .5"},
        {-2.25, "-2.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {-0.25, "-.25"},
        {200.0 / 255, " .784313725490196"},
        {1e-20, " 1E-20"},
        {-3.5e21, "-3.5E+21"},
        {123456.75, " 123456.75"},
        {1.0 / 3, " .333333333333333"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(vrmlReal(value), text) << value;
    // NaN has no number form and is refused with invalid_argument.
    EXPECT_THROW(vrmlReal(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST(VrmlReal, IsTheSameOnACommaDecimalLocale) {
    // This test does not check whether the locale was set; if it was not, only the default locale
    // is covered.
    testing::ScopedLocale german("de_DE.UTF-8");
    EXPECT_EQ(vrmlReal(-2.25), "-2.25");
    EXPECT_EQ(vrmlReal(200.0 / 255), " .784313725490196");
}

TEST(VrmlNodes, FixedLinesAreWrittenExactly) {
    // Colour channels are divided by 255, so 200 becomes .784313725490196. Each number follows a
    // separating space, and vrmlReal adds its own leading space to non-negative values, which
    // gives the double spaces in the translation, size and colour lines.
    EXPECT_EQ(writtenText([](LineWriter& out) {
                  writeVrmlHeader(out);
                  writeVrmlGroup(out, "Equipment");
                  writeVrmlTranslation(out, {10, -0.5, 0});
                  writeVrmlBox(out, {30, 15, 25});
                  writeVrmlAppearance(out, {200, 200, 200}, "", false);
                  closeVrmlShape(out);
                  closeVrmlFile(out);
              }),
              crlfLines({"#VRML V2.0 utf8",
                         "#File produced with Ferlo V 2.2.1",
                         "Transform",
                         "{",
                         "  children",
                         "  [",
                         "    NavigationInfo { headlight TRUE  type    \"EXAMINE\"}",
                         "    # Equipment",
                         "    Transform",
                         "    {",
                         "      translation  10 -.5  0",
                         "      children",
                         "      [",
                         "        Shape",
                         "        {",
                         "        geometry  Box ",
                         "        {",
                         "          size 30  15  25",
                         "        }",
                         "          appearance Appearance",
                         "          {",
                         "            material Material",
                         "            {",
                         "              diffuseColor  .784313725490196  .784313725490196  .784313725490196",
                         "              transparency 0",
                         "            }",
                         "            texture ImageTexture {",
                         "            repeatS FALSE",
                         "            repeatT FALSE",
                         "            url \"\"",
                         "                       }",
                         "          }",
                         "        }",
                         "      ]",
                         "    }",
                         "  ]",
                         "}"}));
}

TEST(VrmlNodes, AppearanceRepeatsAndEscapesTheUrl) {
    // Full blue 255 becomes 1, and repeat true turns on both repeatS and repeatT. Each quote or
    // backslash in the url gets a backslash before it.
    const auto lines = writtenLines([](LineWriter& out) {
        writeVrmlAppearance(out, {0, 0, 255}, "a\"b\\c.jpg", true);
    });
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[4], "              diffuseColor  0  0  1");
    EXPECT_EQ(lines[8], "            repeatS TRUE");
    EXPECT_EQ(lines[9], "            repeatT TRUE");
    EXPECT_EQ(lines[10], "            url \"a\\\"b\\\\c.jpg\"");
}

class VrmlMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // createAll builds every part's mesh from the default plane, so the mesh tests read points
        // and faces that are already built.
        testing::setUpDefaultPlane(plane);
        createAll(plane);
    }
    Plane plane;
};

TEST_F(VrmlMeshTest, WingHalfWithoutTextureHasPointsAndRingFacesOnly) {
    const WingSection& half = plane.mainWing.wing(1).Left;
    const int n = half.nb;
    ASSERT_GE(n, 3);
    const auto lines = writtenLines([&](LineWriter& out) { writeVrmlWingMesh(out, half, "left"); });
    EXPECT_EQ(lines[2], "          creaseAngle 60");

    // Points run over the first surface, 1 to n, then the second, so point1Get(i) has index i - 1
    // and point2Get(i) has index n + i - 1.
    const auto points = between(lines, "            point", 0);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(2 * n));
    const Point3D root = half.point1Get(1), tip = half.point2Get(n);
    EXPECT_EQ(points.front(), vrmlReal(root.x) + " " + vrmlReal(root.y) + " " + vrmlReal(root.z) + ",");
    EXPECT_EQ(points.back(), vrmlReal(tip.x) + " " + vrmlReal(tip.y) + " " + vrmlReal(tip.z));

    const auto faces = between(lines, "          coordIndex");
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(2 * n));
    // With n = 4, the first face is 0, 5, 4. The last face, 3, 0, 4, closes the ring back to point
    // 0. Every face but the last ends with a comma after its -1.
    EXPECT_EQ(faces[0], " 0 ,  " + std::to_string(n + 1) + " ,  " + std::to_string(n) + " , -1,");
    EXPECT_EQ(faces[n - 1],
              " " + std::to_string(n - 1) + " ,  " + std::to_string(n) + " ,  " + std::to_string(2 * n - 1) + " , -1,");
    EXPECT_EQ(faces.back(), " " + std::to_string(n - 1) + " ,  0 ,  " + std::to_string(n) + " , -1");
    for (std::size_t i = 0; i + 1 < faces.size(); ++i) EXPECT_TRUE(faces[i].ends_with(", -1,")) << i;

    // An untextured half writes no texCoordIndex, and solid FALSE directly follows the closing of
    // its index list.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "          texCoordIndex"), 0);
    const auto closing = std::find(lines.begin(), lines.end(), "          ]");
    ASSERT_NE(closing, lines.end());
    EXPECT_EQ(*(closing + 1), "          solid FALSE");
    EXPECT_EQ(lines.back(), "        }");
}

TEST_F(VrmlMeshTest, TextureUOfARightHalfIsNegatedButNeverTheFins) {
    // Working on a copy leaves the plane's own right half without a texture.
    WingSection half = plane.mainWing.wing(1).Right;
    half.texture.assign("wood.bmp");
    half.texture.aspect = 1;
    half.create_texcoords();
    const int n = half.nb;
    ASSERT_NE(half.texcoord1Get(2), 0.0);
    // Written as the right side, each u is negated; written as the left, it keeps its sign. v is 1
    // on the first surface and 0 on the second, and the texture faces use the same indices as the
    // mesh faces.
    for (const auto& [side, sign] : {std::pair{"left", 1.0}, std::pair{"right", -1.0}}) {
        const auto lines = writtenLines([&](LineWriter& out) { writeVrmlWingMesh(out, half, side); });
        const auto texturePoints = between(lines, "          texCoord TextureCoordinate ", 2);
        ASSERT_EQ(texturePoints.size(), static_cast<std::size_t>(2 * n)) << side;
        EXPECT_EQ(texturePoints[1], vrmlReal(sign * half.texcoord1Get(2)) + " 1 ") << side;
        EXPECT_EQ(texturePoints[n + 1], vrmlReal(sign * half.texcoord2Get(2)) + " 0 ") << side;
        EXPECT_EQ(between(lines, "          texCoordIndex"), between(lines, "          coordIndex")) << side;
    }

    VertWingSection& fin = plane.fin;
    fin.setTexture("fin.bmp");
    fin.offset1 = 20;
    fin.texture.loaded = true;
    fin.texture.aspect = 1;
    fin.create();
    ASSERT_NE(fin.texcoord1Get(2), 0.0);
    // Written as the twin, the fin takes its points from point1Get's mirrored form, but u keeps
    // its sign. v is 0 on the first surface and 1 on the second, the reverse of a wing half.
    const auto twin = writtenLines([&](LineWriter& out) { writeVrmlFinMesh(out, fin, true); });
    const auto points = between(twin, "            point", 0);
    const Point3D p = fin.point1Get(1, true);
    EXPECT_EQ(points.front(), vrmlReal(p.x) + " " + vrmlReal(p.y) + " " + vrmlReal(p.z) + ",");
    const auto texturePoints = between(twin, "          texCoord TextureCoordinate ", 2);
    ASSERT_EQ(texturePoints.size(), static_cast<std::size_t>(2 * fin.nb));
    EXPECT_EQ(texturePoints[1], vrmlReal(fin.texcoord1Get(2)) + " 0 ");
    EXPECT_EQ(texturePoints[fin.nb + 1], vrmlReal(fin.texcoord2Get(2)) + " 1 ");
}

TEST_F(VrmlMeshTest, OpaqueAndTransparentFuselageFaces) {
    MeshSections fuselage = plane.fuselages.fuselage(1);
    const int ns = fuselage.nb_sections, nc = fuselage.nb_cross;
    ASSERT_GE(ns, 2);
    ASSERT_GE(nc, 4);
    // Point (i, j), with section i and outline point j counted from 1, has index (i - 1) * nc + j
    // - 1; with nc = 8, point (2, 1) is 8.
    auto v = [nc](int i, int j) { return (i - 1) * nc + (j - 1); };
    auto face = [](int a, int b, int c, const char* end) {
        return " " + std::to_string(a) + " ,  " + std::to_string(b) + " ,  " + std::to_string(c) + " " + end;
    };

    const auto opaque = writtenLines([&](LineWriter& out) { writeVrmlFuselageMesh(out, fuselage, false); });
    EXPECT_EQ(opaque[2], "          creaseAngle 70");
    EXPECT_EQ(between(opaque, "            point", 0).size(), static_cast<std::size_t>(ns * nc));
    const auto faces = between(opaque, "          coordIndex");
    // An opaque fuselage writes two triangles per quad, in two passes over all sections. The first
    // pass writes (i, j), (i+1, j+1), (i+1, j); the second writes (i, j), (i, j+1), (i+1, j+1). In
    // both, j + 1 wraps from nc back to 1.
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(2 * (ns - 1) * nc));
    EXPECT_EQ(faces[0], face(v(1, 1), v(2, 2), v(2, 1), ", -1,"));
    EXPECT_EQ(faces[nc - 1], face(v(1, nc), v(2, 1), v(2, nc), ", -1,"));
    const std::size_t secondPass = static_cast<std::size_t>((ns - 1) * nc);
    EXPECT_EQ(faces[secondPass], face(v(1, 1), v(1, 2), v(2, 2), ", -1,"));
    // In the second pass, the face that closes the first ring ends with -1 and no comma, as does
    // the very last face.
    EXPECT_EQ(faces[secondPass + nc - 1], face(v(1, nc), v(1, 1), v(2, 1), ", -1"));
    EXPECT_EQ(faces.back(), face(v(ns - 1, nc), v(ns - 1, 1), v(ns, 1), ", -1"));

    fuselage.transparent = true;
    fuselage.setTexture("skin.bmp");
    const auto clear = writtenLines([&](LineWriter& out) { writeVrmlFuselageMesh(out, fuselage, false); });
    const auto band = between(clear, "          coordIndex");
    const int first = nc / 4 + 1, last = nc - (nc + 3) / 4;  // floor(nc/4 + 1) and floor(nc - nc/4)
    // A transparent, textured fuselage writes only outline points first to last. With nc = 8 these
    // are 3 to 6, giving 2 * (ns - 1) * 4 faces, each ending with a comma.
    ASSERT_EQ(band.size(), static_cast<std::size_t>(2 * (ns - 1) * (last - first + 1)));
    EXPECT_EQ(band[0], face(v(1, first), v(2, first + 1), v(2, first), ", -1,"));
    for (const std::string& line : band) EXPECT_TRUE(line.ends_with(", -1,")) << line;
    // The texture faces reuse the band's indices, and each texture point is u followed by v
    // negated, one per mesh point.
    EXPECT_EQ(between(clear, "          texCoordIndex"), band);
    const auto texturePoints = between(clear, "          texCoord TextureCoordinate ", 2);
    ASSERT_EQ(texturePoints.size(), static_cast<std::size_t>(ns * nc));
    const Point2D uv = fuselage.texcoordGet(2, 1);
    EXPECT_EQ(texturePoints[1], vrmlReal(uv.x) + " " + vrmlReal(-uv.y));

    const auto mirrored = writtenLines([&](LineWriter& out) { writeVrmlFuselageMesh(out, fuselage, true); });
    const Point3D p = fuselage.pointGet(1, 1, true);
    // Mirrored, the same writer takes its points from pointGet's mirrored form.
    EXPECT_EQ(between(mirrored, "            point", 0).front(),
              vrmlReal(p.x) + " " + vrmlReal(p.y) + " " + vrmlReal(p.z) + ",");
}

// A fuselage is written as its mesh was built, whatever its counts have
// become since (a section inserted, the outline points set to 1, which keeps
// the mesh): 3 sections of 8 points, 48 faces.
TEST_F(VrmlMeshTest, AFuselageIsWrittenAsItsMeshWasBuilt) {
    MeshSections fuselage = plane.fuselages.fuselage(1);
    const auto built = writtenLines([&](LineWriter& out) { writeVrmlFuselageMesh(out, fuselage, false); });
    fuselage.sel_sec = 2;
    fuselage.insertSection(testing::pressedAt(100));
    ASSERT_EQ(fuselage.nb_sections, 4);
    fuselage.nb_cross = 1;
    fuselage.create();
    // Inserting a section and dropping the outline to one point change the counts, but create
    // keeps the mesh as it was built, and the writer follows the mesh counts.
    EXPECT_EQ(fuselage.meshSectionCount(), 3);
    EXPECT_EQ(fuselage.meshPointCount(), 8);
    const auto lines = writtenLines([&](LineWriter& out) { writeVrmlFuselageMesh(out, fuselage, false); });
    EXPECT_EQ(lines, built);
    // 3 sections of 8 give 24 points. Two triangles per quad, over 2 section gaps and 8 columns,
    // give 32 faces.
    EXPECT_EQ(between(lines, "            point", 0).size(), 24u);
    EXPECT_EQ(between(lines, "          coordIndex").size(), 2u * 2u * 8u);
}

// A fuselage whose mesh was never built with two outline points or more has
// neither points nor faces.
TEST_F(VrmlMeshTest, AFuselageWithoutMeshGetsNoFaces) {
    // A default fuselage built with one outline point has no mesh to write, yet its shape is still
    // closed.
    MeshSections fuselage;
    fuselage.nb_cross = 1;
    fuselage.create();
    EXPECT_EQ(fuselage.meshPointCount(), 0);
    const auto lines = writtenLines([&](LineWriter& out) { writeVrmlFuselageMesh(out, fuselage, false); });
    EXPECT_TRUE(between(lines, "            point", 0).empty());
    EXPECT_TRUE(between(lines, "          coordIndex").empty());
    EXPECT_EQ(lines.back(), "        }");
}

}  // namespace
}  // namespace ferlo
