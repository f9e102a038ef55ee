/*
 * Checks saving and reading of project files: exact round trips, the locale used for numbers,
 * texture images copied beside the project under names that clash with nothing, the unit taken
 * from the file, and failed saves. Reads always land on a fresh default aircraft. Comparing
 * against that default shows how far a damaged, refused or missing file was read. Each failure
 * must report the file, the line where reading stopped and a short message. It also checks how
 * stored texture names are joined to the project folder.
 */
#include "document/project_reading.h"
#include "document/project_saving.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "document/plane_operations.h"
#include "support/fake_image_converter.h"
#include "support/fixture_text.h"
#include "support/project_text.h"
#include "support/scoped_locale.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace ferlo {
namespace {

namespace fs = std::filesystem;
using testing::FakeImageConverter;
using testing::projectText;
using testing::TempDir;

// Splits on '\n' and drops a trailing '\r', so CRLF files compare as plain lines; empty text gives
// no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Counts whole lines equal to text, not substrings.
int countLines(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

Plane defaultPlane() {
    Plane plane;
    newPlane(plane);
    return plane;
}

// Reads `path` onto a new default aircraft, as the Open command does.
Plane readOntoDefault(const fs::path& path, ProjectReadResult* result = nullptr) {
    Plane plane = defaultPlane();
    const ProjectReadResult read = readProject(plane, path);
    if (result) *result = read;
    return plane;
}

TEST(ProjectFile, TheDefaultAircraftIsSavedAndReadBackEqual) {
    TempDir dir;
    FakeImageConverter converter;
    const auto path = dir.path() / "plane.flx";
    const ProjectSaveResult saved = saveProject(defaultPlane(), path, converter);
    EXPECT_TRUE(saved.textureCopyErrors.empty());

    const std::string text = TempDir::read(path);
    const auto lines = linesOf(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "# FERLO File Format V 2.2.1");
    // The header must end in "\r\n": the first header-length-plus-two characters equal the header
    // and CRLF.
    EXPECT_EQ(text.substr(0, lines.front().size() + 2), lines.front() + "\r\n");
    // One panel, the stabiliser, one fuselage and the fin, none textured.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), std::vector<std::string>(4, "\"\""));
    // One airfoil block, for the single panel.
    EXPECT_EQ(countLines(lines, "Airfoil"), 1);

    ProjectReadResult result;
    const Plane read = readOntoDefault(path, &result);
    EXPECT_EQ(result.status, ProjectReadStatus::Read) << result.message;
    EXPECT_EQ(result.projectDir, dir.path());
    // The text made from the aircraft read back must equal the saved file byte for byte.
    EXPECT_EQ(projectText(read), text);
}

// Three panels (the second with an airfoil of its own), two fuselages with
// the second hidden, values that are not whole numbers, inches, a twin fin.
Plane variedPlane() {
    Plane plane = defaultPlane();
    for (int i = 0; i < 2; ++i) {
        ++plane.mainWing.nbWings;
        plane.mainWing.addWing(plane.defaultColor);
    }
    plane.mainWing.wing(1).span = 612.375;
    plane.mainWing.wing(2).colorSet({12.5, 0, 255});
    // An airfoil in file form: the "Airfoil" line, the point count 5, then two value lines per
    // point; the check below expects nb 5 on panel 2.
    std::istringstream airfoil("Airfoil\r\n5\r\n1\r\n0\r\n.5\r\n.0625\r\n0\r\n0\r\n.5\r\n-.0375\r\n1\r\n0\r\n");
    ValueReader airfoilIn(airfoil, "airfoil");
    plane.mainWing.wing(2).read_airfoil(airfoilIn);
    // A tiny negative value with an exponent, to check that the number writing keeps it.
    plane.stab.elevation2 = -3.25e-5;
    plane.fuselages.addFuselage(false, plane.units, plane.defaultColor);
    plane.fuselages.fuselage(2).elevation_offset = 7.75;
    plane.fuselages.setShown(2, false);
    plane.fin.offset1 = 31.5;
    plane.fin.colorSet({1, 2, 3});
    plane.equipment.addBox(plane.units);
    plane.equipment.box(2).weight = 0.1;
    plane.units = LengthUnit::Inches;
    return plane;
}

TEST(ProjectFile, AVariedAircraftIsReadBackEqualInEveryLocale) {
    // de_DE uses a comma as its decimal mark; a locale the system lacks is skipped.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        testing::ScopedLocale scoped(locale);
        if (!scoped.active()) continue;
        SCOPED_TRACE(locale);
        TempDir dir;
        FakeImageConverter converter;
        const auto path = dir.path() / "plane.flx";
        saveProject(variedPlane(), path, converter);
        const std::string text = TempDir::read(path);
        const auto lines = linesOf(text);
        EXPECT_EQ(countLines(lines, "Airfoil"), 3);
        // Seven empty texture names: three panels, the stabiliser, two fuselages and the fin.
        EXPECT_EQ(countLines(lines, "\"\""), 3 + 1 + 2 + 1);
        EXPECT_EQ(countLines(lines, "612.375"), 1);
        // No comma anywhere, so numbers are written with a point whatever the locale.
        EXPECT_EQ(text.find(','), std::string::npos);

        ProjectReadResult result;
        const Plane read = readOntoDefault(path, &result);
        EXPECT_EQ(result.status, ProjectReadStatus::Read) << result.message;
        EXPECT_EQ(read.units, LengthUnit::Inches);
        EXPECT_FALSE(read.fuselages.shown(2));
        EXPECT_EQ(read.fuselages.fuselage(2).elevation_offset, 7.75);
        EXPECT_EQ(read.mainWing.wing(2).nb, 5);
        EXPECT_EQ(read.mainWing.wing(1).span, 612.375);
        EXPECT_EQ(projectText(read), text);
    }
}

TEST(ProjectFile, TexturesAreCopiedBesideTheProjectAndFoundWhereverTheFolderGoes) {
    TempDir dir;
    const fs::path images = dir.path() / "images";
    const fs::path project = dir.path() / "D";
    fs::create_directories(images);
    fs::create_directories(project);
    FakeImageConverter converter;
    // Registers the image with the fake converter, 30 by 20, so the save can copy it.
    converter.addImage((images / "wood.jpg").string(), 30, 20);

    Plane plane = defaultPlane();
    plane.fin.setTexture((images / "wood.jpg").string());
    const ProjectSaveResult saved = saveProject(plane, project / "plane.flx", converter);
    EXPECT_TRUE(saved.textureCopyErrors.empty());
    // The copy beside the project is written by the converter, which marks it "bmp copy".
    EXPECT_EQ(FakeImageConverter::firstLine(TempDir::read(project / "wood.jpg")), "bmp copy");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"D", "images"}));
    // The project folder holds exactly the project file and the one copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(project), fs::directory_iterator()), 2);
    // The fin's texture is stored as a bare name, relative to the project folder.
    EXPECT_EQ(linesOf(TempDir::read(project / "plane.flx")).back(), "\"wood.jpg\"");

    const fs::path moved = dir.path() / "E";
    // Moves the project elsewhere; the stored name must resolve against the new folder.
    fs::copy(project, moved);
    const Plane read = readOntoDefault(moved / "plane.flx");
    EXPECT_EQ(read.fin.texture_filename(), (moved / "wood.jpg").string());
    EXPECT_EQ(read.fin.qualified_texture_filename(), "wood.jpg");
    // Reading sets the name but does not load the image.
    EXPECT_FALSE(read.fin.texture.loaded);
    EXPECT_TRUE(read.stab.texture_filename().empty());
    EXPECT_TRUE(read.stab.qualified_texture_filename().empty());
}

TEST(ProjectFile, ACopyNeverReplacesAnotherPartsImageAndAMissingImageDoesNotStopTheSave) {
    TempDir dir;
    const fs::path project = dir.path() / "D";
    const fs::path other = dir.path() / "other";
    fs::create_directories(project);
    fs::create_directories(other);
    // The stabiliser's image already lies in the project folder; the fin's
    // image of the same name lies elsewhere.
    const std::string stabImage = dir.write("D/wood.jpg", "stabiliser image");
    FakeImageConverter converter;
    converter.addImage(stabImage, 8, 8);
    converter.addImage((other / "wood.jpg").string(), 8, 8);

    Plane plane = defaultPlane();
    plane.stab.setTexture(stabImage);
    plane.fin.setTexture((other / "wood.jpg").string());
    // Never registered with the converter, so this copy fails and is reported.
    plane.fuselages.fuselage(1).setTexture((other / "gone.jpg").string());

    const ProjectSaveResult saved = saveProject(plane, project / "plane.flx", converter);
    // Only the missing image is an error; the two existing images are copied or kept.
    ASSERT_EQ(saved.textureCopyErrors.size(), 1u);
    EXPECT_NE(saved.textureCopyErrors[0].find("gone.jpg"), std::string::npos);
    // The stabiliser's image is left as it was.
    EXPECT_EQ(TempDir::read(stabImage), "stabiliser image");
    // The fuselage's image is gone: the project keeps no name for it that
    // some other file could hold.
    const auto lines = linesOf(TempDir::read(project / "plane.flx"));
    // The last three names are the stabiliser's, the fuselage's and the fin's; the fin's copy gets
    // _2 because wood.jpg is taken.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"\"wood.jpg\"", "\"\"", "\"wood_2.jpg\""}));
    EXPECT_TRUE(fs::exists(project / "wood_2.jpg"));
}

// A project saved under the name of a part's image title keeps its own file:
// the copy is numbered, and the file stores that name.
TEST(ProjectFile, ACopyNamedLikeTheProjectFileIsRenamed) {
    TempDir dir;
    fs::create_directories(dir.path() / "images");
    const std::string image = dir.write("images/wood.bmp", "image");
    FakeImageConverter converter;
    converter.addImage(image, 8, 8);
    Plane plane = defaultPlane();
    plane.fin.setTexture(image);

    // The project file itself has the name the fin's copy would take in that folder.
    const fs::path project = dir.path() / "wood.bmp";
    saveProject(plane, project, converter);

    const auto lines = linesOf(TempDir::read(project));
    ASSERT_FALSE(lines.empty());
    // The project file still holds the project, not the image.
    EXPECT_EQ(lines.front(), "# FERLO File Format V 2.2.1");
    EXPECT_EQ(lines.back(), "\"wood_2.bmp\"");
    EXPECT_EQ(FakeImageConverter::firstLine(TempDir::read(dir.path() / "wood_2.bmp")), "bmp copy");
}

// A project in the other unit than the one the program works in: after it is
// read, a catalogue model gives the current box its sizes in the project's
// unit, and the next save writes them so.
TEST(ProjectFile, CatalogueSizesFollowTheUnitOfTheProjectRead) {
    for (const LengthUnit fileUnit : {LengthUnit::Inches, LengthUnit::Millimeters}) {
        // The other unit, so the read has to switch the plane to the file's unit.
        const LengthUnit workingUnit = fileUnit == LengthUnit::Inches ? LengthUnit::Millimeters : LengthUnit::Inches;
        TempDir dir;
        FakeImageConverter converter;
        Plane written;
        written.units = fileUnit;
        // Units are set before newPlane, so the saved project is in fileUnit.
        newPlane(written);
        saveProject(written, dir.path() / "plane.flx", converter);

        Plane plane;
        plane.units = workingUnit;
        newPlane(plane);
        ASSERT_EQ(readProject(plane, dir.path() / "plane.flx").status, ProjectReadStatus::Read);
        ASSERT_EQ(plane.units, fileUnit);
        plane.equipment.current().box = BoxKind::Servo;
        ASSERT_TRUE(plane.equipment.applyModel(1, plane.units));  // "HS60": 26 mm long, 13 wide, 24 high
        // Inches must match toInches(26) exactly, with no second rounding.
        const double inFileUnit = fileUnit == LengthUnit::Inches ? toInches(26) : 26;
        EXPECT_EQ(plane.equipment.current().length, inFileUnit);
        EXPECT_EQ(plane.equipment.current().weight, 14);
    }
}

TEST(ProjectFile, AFailedSaveLeavesThePreviousFileAndIsReported) {
    TempDir dir;
    FakeImageConverter converter;
    const std::string path = dir.write("plane.flx", "the previous design");
    Plane plane = defaultPlane();
    // A number the file cannot hold fails the first block.
    plane.mainWing.wing(1).span = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(saveProject(plane, path, converter), WriteError);
    EXPECT_EQ(TempDir::read(path), "the previous design");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"plane.flx"});

    // A folder that does not exist fails the save too.
    EXPECT_THROW(saveProject(defaultPlane(), dir.path() / "missing" / "plane.flx", converter), WriteError);
}

TEST(ProjectFile, AVersion01FileIsRefusedAndNothingIsRead) {
    TempDir dir;
    const std::string path =
        dir.write("old.flx", testing::crlfLines({"# FERLO File Format V0.1.4", "2", "Wing Type", "16", "999"}));
    ProjectReadResult result;
    const Plane read = readOntoDefault(path, &result);
    EXPECT_EQ(result.status, ProjectReadStatus::Refused);
    EXPECT_EQ(result.message, "The flx file version 0.1.x is not any more supported");
    // A refusal is not a read error, so no error object is set.
    EXPECT_FALSE(result.error);
    EXPECT_EQ(projectText(read), projectText(defaultPlane()));
}

// How far a damaged copy of project_current.flx is read: the blocks in file order.
enum Block { kNone, kWings, kStab, kFuselages, kFin, kBoxes, kUnits, kObjectList, kAirfoils, kTextures };

struct DamagedCase {
    const char* name;
    // -1 cuts to an empty file, because resize takes max(-1, 0) lines.
    int keptLines;       // the file cut after this many lines; 0 keeps all
    int badLine;         // this line replaced by text that is no value; 0 none
    const char* header;  // replaces the header line when not null
    int errorLine;
    Block lastBlockRead;
};

TEST(ProjectFile, ADamagedFileKeepsWhatWasReadAndReportsWhereReadingStopped) {
    const DamagedCase cases[] = {
        {"empty", -1, 0, nullptr, 1, kNone},
        {"header only", 1, 0, nullptr, 2, kNone},
        {"not a project file", 0, 0, "Some other file", 1, kNone},
        {"cut after the wing panels", 32, 0, nullptr, 33, kWings},
        {"cut inside the first fuselage", 70, 0, nullptr, 71, kStab},
        {"bad fin span", 0, 117, nullptr, 117, kFuselages},
        {"cut after the units flag", 151, 0, nullptr, 152, kUnits},
        {"more fuselage manager rows than fuselages", 0, 153, nullptr, 158, kUnits},
        {"last texture name missing", 230, 0, nullptr, 231, kAirfoils},
    };
    const auto fixture = linesOf(testing::fixtureText("project_current.flx"));
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = fixture;
        // The cut happens before the header is replaced, so a header case keeps every line.
        if (c.keptLines != 0) lines.resize(static_cast<std::size_t>(std::max(c.keptLines, 0)));
        if (c.header) lines[0] = c.header;
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The fuselage manager case claims three rows for two fuselages.
            const bool bad = static_cast<int>(i) + 1 == c.badLine;
            text += (bad ? (c.badLine == 153 ? std::string("3") : std::string("abc")) : lines[i]) + "\r\n";
        }
        TempDir dir;
        const std::string path = dir.write("damaged.flx", text);
        ProjectReadResult result;
        const Plane read = readOntoDefault(path, &result);

        EXPECT_EQ(result.status, ProjectReadStatus::Failed);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->file(), path);
        EXPECT_EQ(result.error->line(), c.errorLine);
        // The message is the error's own text.
        EXPECT_EQ(result.message, result.error->what());

        const Plane defaults = defaultPlane();
        // The fixture has two panels, span 600, stab pos1 640, two fuselages, fin span 140, two
        // boxes, inches and airfoil point 5 at z 0.06; the defaults are 1, 700, 650, 1, 150, 1 and
        // millimetres. For example, "bad fin span" stops at 117 with two fuselages read and the
        // fin still at 150.
        const bool wings = c.lastBlockRead >= kWings, stab = c.lastBlockRead >= kStab;
        EXPECT_EQ(read.mainWing.nbWings, wings ? 2 : 1);
        EXPECT_EQ(read.mainWing.wing(1).span, wings ? 600 : 700);
        EXPECT_EQ(read.stab.pos1, stab ? 640 : 650);
        EXPECT_EQ(read.fuselages.nbFuselages(), c.lastBlockRead >= kFuselages ? 2 : 1);
        EXPECT_EQ(read.fin.span, c.lastBlockRead >= kFin ? 140 : 150);
        EXPECT_EQ(read.equipment.nbBoxes, c.lastBlockRead >= kBoxes ? 2 : 1);
        EXPECT_EQ(read.units, c.lastBlockRead >= kUnits ? LengthUnit::Inches : LengthUnit::Millimeters);
        EXPECT_EQ(read.mainWing.wing(1).airfoilPointGet(5).z,
                  c.lastBlockRead >= kAirfoils ? 0.06 : defaults.mainWing.wing(1).airfoilPointGet(5).z);
        // Only a read that got nowhere must leave the whole aircraft at the defaults.
        if (c.lastBlockRead == kNone) {
            EXPECT_EQ(projectText(read), projectText(defaults));
        }
    }
}

// The current project fixture (231 lines) with line `number` replaced.
std::string fixtureWithLine(std::size_t number, const std::string& replacement) {
    std::vector<std::string> lines = linesOf(testing::fixtureText("project_current.flx"));
    // Guards the 231-line layout that the line numbers used here depend on.
    EXPECT_EQ(lines.size(), 231u);
    // number is 1-based; at() throws instead of writing past the end.
    lines.at(number - 1) = replacement;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A texture name with a carriage return inside could never be written back:
// reading stops there, and the aircraft read so far can still be saved.
TEST(ProjectFile, ANameThatCannotBeWrittenBackIsAReadError) {
    TempDir dir;
    const std::string path = dir.write("plane.flx", fixtureWithLine(231, "\"wo\rod.jpg\""));  // the fin's texture name
    ProjectReadResult result;
    const Plane read = readOntoDefault(path, &result);
    EXPECT_EQ(result.status, ProjectReadStatus::Failed);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->line(), 231);
    // The bad name is not kept, so the aircraft read can still be saved.
    EXPECT_EQ(read.fin.qualified_texture_filename(), "");
    FakeImageConverter converter;
    EXPECT_NO_THROW(saveProject(read, dir.path() / "saved.flx", converter));
}

// A damaged file with one huge line (the fin's span) stops at that line with
// a message of a few words: a long line is refused at the line bound, and a
// shorter one is quoted by its excerpt.
TEST(ProjectFile, ALongLineStopsTheReadingWithAShortMessage) {
    // A line of 1<<20 (1,048,576) digits and one of 3000 letters.
    for (const std::string& bad : {std::string(1 << 20, '7'), std::string(3000, 'x')}) {
        TempDir dir;
        const std::string path = dir.write("plane.flx", fixtureWithLine(117, bad));
        ProjectReadResult result;
        const Plane read = readOntoDefault(path, &result);
        EXPECT_EQ(result.status, ProjectReadStatus::Failed);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->line(), 117);
        // The message stays short whatever the line's length.
        EXPECT_LT(result.message.size(), path.size() + 120) << result.message.substr(0, 200);
        EXPECT_EQ(read.fuselages.nbFuselages(), 2);  // what came before the line was read
    }
}

TEST(ProjectFile, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    TempDir dir;
    ProjectReadResult result;
    const Plane read = readOntoDefault(dir.path() / "missing.flx", &result);
    EXPECT_EQ(result.status, ProjectReadStatus::Failed);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->line(), 0);
    EXPECT_EQ(result.projectDir, dir.path());
    EXPECT_EQ(projectText(read), projectText(defaultPlane()));
}

TEST(ProjectFile, JoinTexturePathKeepsStoredNamesInsideTheProjectFolder) {
    // An empty stored name stays empty, and an empty folder leaves the name bare.
    EXPECT_EQ(joinTexturePath("/p", ""), "");
    EXPECT_EQ(joinTexturePath("/p", "wood.jpg"), "/p/wood.jpg");
    EXPECT_EQ(joinTexturePath("", "wood.jpg"), "wood.jpg");
    // The parent steps are dropped, so the name lands inside /p.
    EXPECT_EQ(joinTexturePath("/p", "../../etc/wood.jpg"), "/p/wood.jpg");
}

}  // namespace
}  // namespace ferlo
