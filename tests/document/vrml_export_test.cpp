/*
 * Checks the VRML world export of the aircraft end to end: each test starts from the default
 * plane, changes parts or textures, runs exportVRML through the fixture's exportWorld and reads
 * the written file back split at CR LF. The helpers find group names, urls and texture coordinate
 * blocks by their exact leading spaces, so they follow the writer's fixed indentation. Images are
 * registered on the converter with a pixel size, and the converter keeps each encoding it makes;
 * the texture tests inspect those encodings along with the result's textureCopyErrors.
 */
#include "document/vrml_export.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "document/vrml_writer.h"
#include "support/default_plane.h"
#include "support/fake_image_converter.h"
#include "support/scoped_locale.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace ferlo {
namespace {

namespace fs = std::filesystem;
using testing::FakeImageConverter;
using testing::TempDir;

// The exported text ends each line with CR LF, so it is split there rather than at bare line
// feeds.
std::vector<std::string> lines(const std::string& text) { return testing::splitCrlfLines(text); }

// The group names of a world, in order ("    # Name" lines).
std::vector<std::string> groupNames(const std::vector<std::string>& world) {
    // Group comments are four spaces and "# " before the name, as writeVrmlGroup writes them;
    // substr(6) drops those six characters and leaves the bare name.
    std::vector<std::string> names;
    for (const std::string& line : world)
        if (line.starts_with("    # ")) names.push_back(line.substr(6));
    return names;
}

// The urls of a world, in order.
std::vector<std::string> urls(const std::vector<std::string>& world) {
    // Url lines have twelve spaces before "url "; substr(16) drops those sixteen characters but
    // keeps the quotes, so a part without a texture reads as a pair of quotes.
    std::vector<std::string> result;
    for (const std::string& line : world)
        if (line.starts_with("            url ")) result.push_back(line.substr(16));
    return result;
}

// Each test gets a fresh default plane and its own temporary folder; the world lies in that
// folder, which is also where the texture copies are looked for.
class VrmlExportTest : public ::testing::Test {
protected:
    void SetUp() override { testing::setUpDefaultPlane(plane); }
    std::vector<std::string> exportWorld() {
        // The result is kept in the fixture so tests can check textureCopyErrors afterwards; the
        // file is read only once exportVRML has returned.
        result = exportVRML(plane, world, converter, progress);
        return lines(TempDir::read(world));
    }
    Plane plane;
    TempDir dir;
    fs::path world = dir.path() / "plane.wrl";
    FakeImageConverter converter;
    testing::RecordingProgress progress;
    VrmlExportResult result;
};

TEST_F(VrmlExportTest, DefaultAircraftGivesSevenGroupsAndAnExactBox) {
    const auto text = exportWorld();
    // The default aircraft has one of each part, so there are seven groups in this fixed order; it
    // has no textures, so the converter encodes nothing.
    EXPECT_EQ(groupNames(text), (std::vector<std::string>{"WingLeft", "WingRight", "StabLeft", "StabRight", "Fuselage",
                                                          "Rudder", "Equipment"}));
    ASSERT_GE(text.size(), 7u);
    EXPECT_EQ(text[0], "#VRML V2.0 utf8");
    // The file closes with the outer children list's "]" and the top Transform's "}".
    EXPECT_EQ(text[text.size() - 2], "  ]");
    EXPECT_EQ(text.back(), "}");
    EXPECT_TRUE(result.textureCopyErrors.empty());
    EXPECT_TRUE(converter.encodings.empty());

    // The box group: the writer's nodes at the box centre, of the box's size,
    // in the colour of its kind, without a texture.
    const ElectroBox& box = plane.equipment.box(1);
    // The expected lines come from the writer's own calls for a box: its centre, its size, its
    // colour, an empty url and no repeat. They are compared with as many world lines, starting at
    // the Equipment comment.
    std::ostringstream written;
    LineWriter out(written, "expected");
    writeVrmlGroup(out, "Equipment");
    writeVrmlTranslation(out, box.centerGet());
    writeVrmlBox(out, box.sizeGet());
    writeVrmlAppearance(out, box.colorGet(), "", false);
    closeVrmlShape(out);
    const std::vector<std::string> expected = lines(written.str());
    const auto start = std::find(text.begin(), text.end(), "    # Equipment");
    // This keeps the slice inside the world: if the Equipment comment is missing, start is
    // text.end() and the check fails before the slice is built.
    ASSERT_LE(expected.size(), static_cast<std::size_t>(text.end() - start));
    const std::vector<std::string> group(start, start + static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(group, expected);
}

TEST_F(VrmlExportTest, PairsTwinsHiddenFuselagesAndTheCurrentOne) {
    ASSERT_TRUE(plane.fuselages.addFuselage(false, plane.units, plane.defaultColor));
    ASSERT_TRUE(plane.fuselages.addFuselage(false, plane.units, plane.defaultColor));
    plane.fuselages.fuselage(2).shift = 40;
    plane.fuselages.setShown(3, false);
    plane.fuselages.currentFuselage = 1;
    plane.fin.offset2 = 15;
    ASSERT_TRUE(plane.equipment.addBox(plane.units));

    const auto text = exportWorld();
    // These changes take the world from seven groups to twelve: four fuselage groups, two rudder
    // groups and two equipment groups.
    EXPECT_EQ(groupNames(text),
              (std::vector<std::string>{"WingLeft", "WingRight", "StabLeft", "StabRight", "Fuselage", "Fuselage",
                                        "Fuselage", "Fuselage", "Rudder", "Rudder", "Equipment", "Equipment"}));
    EXPECT_EQ(plane.fuselages.currentFuselage, 1);  // the fuselage panel's one stays current
    // Exporting must leave the hidden fuselage's shown flag as it was, just as it leaves the
    // current fuselage.
    EXPECT_TRUE(plane.fuselages.shown(3));
    EXPECT_EQ(std::count(text.begin(), text.end(), "            repeatS TRUE"), 4);
}

TEST_F(VrmlExportTest, TexturesAreCopiedOncePerPartUnderDistinctNames) {
    TempDir images;
    // Both images are named wood.bmp but lie in different folders, so their copies beside the
    // world need distinct names.
    const std::string wood = images.write("wood.bmp", "image"), other = (images.path() / "x" / "wood.bmp").string();
    fs::create_directories(images.path() / "x");
    std::ofstream(other) << "image";
    converter.addImage(wood, 40, 20);
    converter.addImage(other, 40, 20);
    plane.mainWing.wing(1).setTexture(wood);
    plane.fuselages.fuselage(1).setTexture(other);  // same title, another image
    // The fin's image does not exist, so its copy fails and is reported without stopping the
    // export.
    plane.fin.setTexture((images.path() / "missing.png").string());
    // A file already beside the world, with a name no copy takes, must be left untouched.
    const std::string planeWorld = dir.write("plane.jpg", "a picture beside the world");

    const auto text = exportWorld();
    // Urls follow the group order. Both wing halves share the wing's one copy, and the stabilisers
    // have none. The fuselage gets wood_2.jpg because wood.jpg is taken. The fin's failed copy and
    // the untextured box leave empty urls.
    EXPECT_EQ(urls(text), (std::vector<std::string>{"\"wood.jpg\"", "\"wood.jpg\"", "\"\"", "\"\"", "\"wood_2.jpg\"",
                                                    "\"\"", "\"\""}));
    // Two encodings, one for each part with a readable image, show that the wing is copied once
    // for both halves.
    ASSERT_EQ(converter.encodings.size(), 2u);
    EXPECT_EQ(FakeImageConverter::firstLine(TempDir::read(dir.path() / "wood.jpg")), "jpeg copy");
    EXPECT_EQ(FakeImageConverter::firstLine(TempDir::read(dir.path() / "wood_2.jpg")), "jpeg copy");
    // The wing's copy is turned a quarter turn, the fuselage's is not.
    EXPECT_GT(converter.encodings[0].height, converter.encodings[0].width);
    EXPECT_GT(converter.encodings[1].width, converter.encodings[1].height);
    // Only the missing image gives an error, and that error names the file.
    ASSERT_EQ(result.textureCopyErrors.size(), 1u);
    EXPECT_NE(result.textureCopyErrors[0].find("missing.png"), std::string::npos);
    EXPECT_EQ(TempDir::read(planeWorld), "a picture beside the world");
}

// The texture coordinates of each group's texture block, in order.
std::vector<std::vector<std::string>> textureBlocks(const std::vector<std::string>& world) {
    std::vector<std::vector<std::string>> blocks;
    bool inBlock = false;
    for (std::size_t k = 0; k < world.size(); ++k) {
        // The opening line is matched exactly, including its trailing space, so this follows the
        // writer's indentation.
        if (world[k] == "          texCoord TextureCoordinate ") {
            blocks.emplace_back();
            inBlock = true;
            k += 3;  // "{", "point", "["
        } else if (inBlock && world[k] == "            ]") {
            inBlock = false;
        } else if (inBlock) {
            blocks.back().push_back(world[k]);
        }
    }
    return blocks;
}

// Textured panels and fins whose images the 3D view has not loaded get their
// texture coordinates all the same: u of a first-surface root point is its
// distance aft of the root's leading edge over the span, times the image's
// aspect (16 x 8: turned for the panel, 8 x 16, as it is for the fin).
TEST_F(VrmlExportTest, TexturedPanelsAndTheFinGetTheirTextureCoordinates) {
    // The 16 x 8 image sets the aspect that scales u: the panel's u is doubled and the fin's
    // halved. For a root point 10 aft of the leading edge on a span of 100, the panel gets .2 and
    // the fin .05.
    const std::string image = dir.write("wood.bmp", "image");
    converter.addImage(image, 16, 8);
    plane.mainWing.wing(1).setTexture(image);
    plane.fin.setTexture(image);

    const auto text = exportWorld();

    const auto blocks = textureBlocks(text);
    ASSERT_EQ(blocks.size(), 3u);  // the two wing halves and the fin
    const SymWingSections& panel = plane.mainWing.wing(1);
    const VertWingSection& fin = plane.fin;
    // Each block holds one texture point per mesh point, nb for each of the two surfaces.
    ASSERT_EQ(blocks[0].size(), 2u * static_cast<std::size_t>(panel.nb));
    ASSERT_EQ(blocks[2].size(), 2u * static_cast<std::size_t>(fin.nb));
    // Only the first four root points are checked; their second value is 1 on the panel's first
    // surface and 0 on the fin's.
    for (int i = 1; i <= 4; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        EXPECT_EQ(blocks[0][at], vrmlReal((panel.Left.point1Get(i).x - panel.pos1) / panel.span * 2) + " 1 ") << i;
        EXPECT_EQ(blocks[1][at], vrmlReal((panel.Right.point1Get(i).x - panel.pos1) / panel.span * 2) + " 1 ") << i;
        EXPECT_EQ(blocks[2][at], vrmlReal((fin.point1Get(i).x - fin.pos1) / fin.span / 2) + " 0 ") << i;
    }
    // These points do not sit at u zero, so the equalities above test the formula rather than a
    // degenerate value.
    EXPECT_NE(blocks[0][0], " 0 1 ");
    EXPECT_NE(blocks[2][1], " 0 0 ");
    EXPECT_TRUE(result.textureCopyErrors.empty());
}

// A photo whose larger side passes the 4096 pixels a texture holds lies over
// the panels and the fin as its copy at an eighth of the size does: the
// texture coordinates measure the power-of-two sides before the cap (8192 x
// 512 for 6000 x 400, 1024 x 64 for 750 x 50).
TEST_F(VrmlExportTest, AWidePhotoAndItsEighthGetTheSameTextureCoordinates) {
    std::vector<std::vector<std::vector<std::string>>> blocksOf;
    // Each pass sets a new texture on the wing and fin and exports again over the same world,
    // keeping only the texture blocks. 6000 x 400 and 750 x 50 round up to 8192 x 512 and 1024 x
    // 64, both of ratio 16, so the blocks must match.
    for (const auto& [name, width, height] : {std::tuple{"strip.jpg", 6000, 400}, std::tuple{"eighth.jpg", 750, 50}}) {
        const std::string image = dir.write(name, "image");
        converter.addImage(image, width, height);
        plane.mainWing.wing(1).setTexture(image);
        plane.fin.setTexture(image);
        blocksOf.push_back(textureBlocks(exportWorld()));
    }
    const auto& blocks = blocksOf[0];
    ASSERT_EQ(blocks.size(), 3u);  // the two wing halves and the fin
    EXPECT_EQ(blocks, blocksOf[1]);
    const SymWingSections& panel = plane.mainWing.wing(1);
    const VertWingSection& fin = plane.fin;
    // Ratio 16 multiplies the panel's u and divides the fin's, as the ratio of 2 did in the test
    // above; blocks[2][5] is the fin's sixth point.
    EXPECT_EQ(blocks[0][0], vrmlReal((panel.Left.point1Get(1).x - panel.pos1) / panel.span * 16) + " 1 ");
    EXPECT_EQ(blocks[2][5], vrmlReal((fin.point1Get(6).x - fin.pos1) / fin.span / 16) + " 0 ");
}

TEST_F(VrmlExportTest, ACopyNeverReplacesAPartsImage) {
    // skin.jpg already lies beside the world and is a jpeg, yet it is still copied. The fuselage's
    // copy becomes skin_2.jpg and the fin's skin_3.jpg, because skin.jpg and then skin_2.jpg are
    // taken.
    const std::string jpeg = dir.write("skin.jpg", "the fuselage's own image");
    const std::string bitmap = dir.write("skin.bmp", "the fin's image");
    converter.addImage(jpeg, 16, 16);
    converter.addImage(bitmap, 16, 16);
    plane.fuselages.fuselage(1).setTexture(jpeg);
    plane.fin.setTexture(bitmap);

    const auto text = exportWorld();
    const auto names = urls(text);
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names[4], "\"skin_2.jpg\"");
    EXPECT_EQ(names[5], "\"skin_3.jpg\"");
    // The fuselage's own file keeps its content, so no copy was written over it.
    EXPECT_EQ(TempDir::read(jpeg), "the fuselage's own image");
}

TEST_F(VrmlExportTest, AFailedExportLeavesThePreviousWorldAndWritesNoCopies) {
    const std::string image = dir.write("wood.bmp", "image");
    converter.addImage(image, 16, 16);
    plane.fin.setTexture(image);

    // A world in a folder that does not exist cannot be written, and the export throws WriteError.
    EXPECT_THROW(exportVRML(plane, dir.path() / "no folder" / "plane.wrl", converter, progress), WriteError);

    dir.write("plane.wrl", "previous world");
    // A NaN shift is a value the world cannot hold (vrmlReal refuses NaN), so this export fails
    // too.
    plane.fuselages.fuselage(1).shift = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(exportVRML(plane, world, converter, progress), WriteError);
    // The failed export leaves the earlier world file as it was and writes no texture copy.
    EXPECT_EQ(TempDir::read(world), "previous world");
    EXPECT_FALSE(fs::exists(dir.path() / "wood.jpg"));
    // Only wood.bmp and plane.wrl remain, so neither failed export left a copy or a stray file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST_F(VrmlExportTest, TheWorldIsTheSameOnACommaDecimalLocale) {
    plane.fuselages.fuselage(1).shift = 12.5;
    // The comma operator exports first and then reads the world into plain.
    const std::string plain = (exportWorld(), TempDir::read(world));
    testing::ScopedLocale german("de_DE.UTF-8");
    // Without that locale on the system there is nothing to compare, so the test is skipped.
    if (!german.active()) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    exportWorld();
    EXPECT_EQ(TempDir::read(world), plain);
    // The shift is written with a decimal point, which a comma locale would change if the writer
    // followed it.
    EXPECT_NE(plain.find(" 12.5"), std::string::npos);
}

}  // namespace
}  // namespace ferlo
