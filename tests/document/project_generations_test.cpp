/*
 * Checks how a project file's header line picks its format generation, how the wildcard test
 * behind that choice matches, and that each generation's fixture file reads onto a freshly made
 * default aircraft with just the fields that generation stores. Fields a file does not carry keep
 * the values the plane had before reading, as the colours, offsets, units and airfoils show. The
 * object-list section is checked on its own: rows past the last fuselage are an error, and row
 * texts are kept exactly as read.
 */
#include "document/project_generations.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "document/object_list_records.h"
#include "document/plane_operations.h"
#include "document/project_reading.h"
#include "support/fuselage_sections.h"
#include "support/record_io.h"
#include "support/text_lines.h"

namespace ferlo {
namespace {

using G = ProjectGeneration;

// Each header is the fixed prefix plus a version. The cases show that versions no earlier row
// matches fall to Current, as V 1.6.3 and V 2.2.1 do, while V 1.7.0 gets V17. A trailing space
// turns V 1.6.2 from V16 into Current, because the match covers the whole text.
TEST(ProjectGenerations, TheHeaderPicksTheFirstMatchingRowOfTheDispatch) {
    const struct {
        const char* version;
        ProjectGeneration generation;
    } cases[] = {
        {"V0.1.4", G::V01},       {"V 0.2.12", G::V0212},  {"V 0.2.5", G::V02}, {"V 0.3.0", G::V030},
        {"V 0.3.1", G::V031},     {"V 1.0.0", G::V031},    {"V 1.0.3", G::V10}, {"V 1.1.2", G::V10},
        {"V 1.2.0", G::V12},      {"V 1.4.1", G::V13},     {"V 1.5.0", G::V13}, {"V 1.6.0", G::V16},
        {"V 1.6.2", G::V16},      {"V 1.6.3", G::Current}, {"V 1.7.0", G::V17}, {"V 2.2.1", G::Current},
        {"V 1.6.2 ", G::Current},
    };
    for (const auto& c : cases) {
        const std::string header = std::string("# FERLO File Format ") + c.version;
        EXPECT_EQ(projectGenerationOf(header), c.generation) << header;
    }
}

TEST(ProjectGenerations, WildcardsMatchTheWholeText) {
    // A star matches any run of characters, the empty one included. Without a star at its end, the
    // pattern must reach the end of the text, so x 1.6.12 fails *1.6.1.
    EXPECT_TRUE(matchesWildcard("abc", "*"));
    EXPECT_TRUE(matchesWildcard("", "*"));
    EXPECT_TRUE(matchesWildcard("x 1.6.1", "*1.6.1"));
    EXPECT_FALSE(matchesWildcard("x 1.6.12", "*1.6.1"));
    EXPECT_TRUE(matchesWildcard("a1.0.1.0.", "*1.0.*"));
    // Matching ab at the first a fails on the second letter, so the star must be retried over one
    // more letter before aab matches.
    EXPECT_TRUE(matchesWildcard("aab", "*ab"));
    // Letters are compared case by case, so v does not match V.
    EXPECT_FALSE(matchesWildcard("V 0.2", "*v 0.2*"));
}

// What a file of each generation brings (tests/fixtures/project_*.flx hold
// the same aircraft in each generation's layout).
struct GenerationCase {
    // Fixture name, looked up in the folder FERLO_FIXTURES_DIR names.
    const char* file;
    int wingPanels;       // the 0.3.0 file counts one panel, its second record dropped
    bool colours;         // from 1.2 on
    int fuselages;        // one, without a count, before 0.3.0
    bool positionOffset;  // the fuselage's pos_offset, from 0.3.0 on
    double curvature2;    // of fuselage 1's first section
    bool finOffsets;      // from 0.3.0 on
    bool units;           // the units flag, from 1.0.1 on (the files say inches)
    bool objectList;      // from 1.6.0 on (the files hide fuselage 2)
    bool airfoils;        // from 1.7 on
    bool current;         // elevation offsets kept, texture names
};

// Every file describes the same aircraft, so fixed values such as the 600 span are checked for
// each file. The flags decide whether a value comes from the file or stays at what newPlane gave.
TEST(ProjectGenerations, EveryGenerationIsReadOntoTheDefaultAircraft) {
    const GenerationCase cases[] = {
        {"project_v02.flx", 2, false, 1, false, 2, false, false, false, false, false},
        {"project_v0212.flx", 2, false, 1, false, 1.5, false, false, false, false, false},
        {"project_v030.flx", 1, false, 2, true, 1.5, true, false, false, false, false},
        {"project_v031.flx", 2, false, 2, true, 1.5, true, false, false, false, false},
        {"project_v10.flx", 2, false, 2, true, 1.5, true, true, false, false, false},
        {"project_v12.flx", 2, true, 2, true, 1.5, true, true, false, false, false},
        {"project_v13.flx", 2, true, 2, true, 1.2, true, true, false, false, false},
        {"project_v16.flx", 2, true, 2, true, 1.2, true, true, true, false, false},
        {"project_v17.flx", 2, true, 2, true, 1.2, true, true, true, true, false},
        {"project_current.flx", 2, true, 2, true, 1.2, true, true, true, true, true},
    };
    const std::filesystem::path folder = FERLO_FIXTURES_DIR;
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.file);
        // This untouched plane supplies the built-in airfoil values to compare against.
        Plane defaults;
        newPlane(defaults);
        Plane plane;
        newPlane(plane);
        const ProjectReadResult result = readProject(plane, folder / c.file);
        ASSERT_EQ(result.status, ProjectReadStatus::Read) << result.message;

        // Parts whose file carries no colour keep the default part colour.
        const ColorRGB grey = kDefaultPartColor;
        EXPECT_EQ(plane.mainWing.nbWings, c.wingPanels);
        const SymWingSections& panel = plane.mainWing.wing(1);
        EXPECT_EQ(panel.span, 600);
        EXPECT_EQ(panel.elevation2, 5);
        EXPECT_EQ(panel.colorGet(), c.colours ? ColorRGB({10, 20, 30}) : grey);
        if (c.wingPanels == 2) {
            EXPECT_EQ(plane.mainWing.wing(2).shift, 600);
        }
        EXPECT_EQ(plane.stab.pos1, 640);
        EXPECT_EQ(plane.stab.colorGet(), c.colours ? ColorRGB({70, 80, 90}) : grey);
        // The stabiliser always carries the built-in airfoil.
        EXPECT_EQ(plane.stab.airfoilPointGet(5).z, defaults.stab.airfoilPointGet(5).z);
        // Airfoil points come from the file only from 1.7 on. Before that the panel keeps the
        // built-in shape, so point 5's z equals the untouched plane's.
        EXPECT_EQ(panel.airfoilPointGet(5).z, c.airfoils ? 0.06 : defaults.mainWing.wing(1).airfoilPointGet(5).z);

        ASSERT_EQ(plane.fuselages.nbFuselages(), c.fuselages);
        const MeshSections& fuselage = plane.fuselages.fuselage(1);
        const auto sections = testing::sectionsOf(fuselage);
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_EQ(sections[1].height, 90);
        EXPECT_EQ(sections[2].pos, 760);
        EXPECT_EQ(sections[0].curvature2, c.curvature2);
        EXPECT_EQ(fuselage.pos_offset, c.positionOffset ? -20 : 0);
        EXPECT_EQ(fuselage.elevation_offset, c.current ? 15 : 0);
        if (c.fuselages == 2) {
            EXPECT_EQ(plane.fuselages.fuselage(2).shift, 40);
            // From 1.6 on the object list hides fuselage 2. Older files have no list, so it stays
            // shown.
            EXPECT_EQ(plane.fuselages.shown(2), !c.objectList);
        }

        EXPECT_EQ(plane.fin.span, 140);
        EXPECT_EQ(plane.fin.shift, 28);
        EXPECT_EQ(plane.fin.offset1, c.finOffsets ? 25 : 0);
        EXPECT_EQ(plane.fin.colorGet(), c.colours ? ColorRGB({100, 110, 120}) : grey);

        ASSERT_EQ(plane.equipment.nbBoxes, 2);
        EXPECT_EQ(plane.equipment.box(2).length, 55.5);
        EXPECT_EQ(plane.equipment.box(2).box, BoxKind::Receiver);
        EXPECT_EQ(plane.units, c.units ? LengthUnit::Inches : LengthUnit::Millimeters);

        // The panel's texture name comes back joined to the fixture folder, while the fuselage's
        // qualified name stays as stored.
        EXPECT_EQ(panel.texture_filename(), c.current ? (folder / "wood.jpg").string() : "");
        EXPECT_EQ(fuselage.qualified_texture_filename(), c.current ? "skin.bmp" : "");
        EXPECT_TRUE(plane.fin.texture_filename().empty());
    }
}

// Starting from values newPlane does not give shows that a 0.2 file, which stores neither units
// nor fin offsets, leaves them untouched.
TEST(ProjectGenerations, AnOldFileLeavesTheUnitAndATwinFinsOffsetsAsTheyWere) {
    Plane plane;
    newPlane(plane);
    plane.units = LengthUnit::Inches;
    plane.fin.offset1 = 12;
    plane.fin.offset2 = 3;
    const ProjectReadResult result = readProject(plane, std::filesystem::path(FERLO_FIXTURES_DIR) / "project_v02.flx");
    ASSERT_EQ(result.status, ProjectReadStatus::Read) << result.message;
    EXPECT_EQ(plane.units, LengthUnit::Inches);
    EXPECT_EQ(plane.fin.offset1, 12);
    EXPECT_EQ(plane.fin.offset2, 3);
}

TEST(ObjectListRecords, RowsForFuselagesTheFileDoesNotHoldAreAnError) {
    // After the one add, the list holds two fuselages, so the third row is the first without one.
    FuselageList fuselages;
    fuselages.addFuselage(false, LengthUnit::Millimeters, kDefaultPartColor);
    std::istringstream text(testing::crlfLines({"ObjectList", "3", "\"Fuselage 001\"", "#FALSE#", "\"Fuselage 002\"",
                                                "#FALSE#", "\"Fuselage 003\"", "#TRUE#"}));
    ValueReader in(text, "rows.flx");
    try {
        readObjectList(fuselages, in);
        ADD_FAILURE() << "a row without a fuselage was accepted";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.line(), 8);
    }
    // The rows before it are taken.
    EXPECT_FALSE(fuselages.shown(1));
    EXPECT_FALSE(fuselages.shown(2));
}

// The row texts are kept as the file stores them, whatever they say, and
// written back so; a fuselage added later gets "Fuselage " and its number.
TEST(ObjectListRecords, RowTextsAreKeptAsReadAndWrittenBack) {
    // Reading then saving gives back the same CRLF text, including a row text that is no fuselage
    // name.
    FuselageList fuselages;
    fuselages.addFuselage(false, LengthUnit::Millimeters, kDefaultPartColor);
    const std::string section =
        testing::crlfLines({"ObjectList", "2", "\"Fuselage 002\"", "#TRUE#", "\"Wing pod, left\"", "#FALSE#"});
    testing::readLines(section, [&](ValueReader& in) { readObjectList(fuselages, in); });
    EXPECT_EQ(testing::writtenLines([&](ValueWriter& out) { saveObjectList(fuselages, out); }), section);

    fuselages.addFuselage(false, LengthUnit::Millimeters, kDefaultPartColor);
    // The third fuselage has no row from the file, so it gets a text made from its number.
    EXPECT_EQ(fuselages.rowText(3), "Fuselage 003");
    ASSERT_TRUE(fuselages.removeLastFuselage());
    ASSERT_TRUE(fuselages.removeLastFuselage());
    // After two removals and an add, row 1 keeps its read text Fuselage 002 and the new second
    // fuselage gets Fuselage 002 from its number. Equal texts are allowed, and the new fuselage
    // starts shown.
    fuselages.addFuselage(false, LengthUnit::Millimeters, kDefaultPartColor);
    EXPECT_EQ(fuselages.rowText(1), "Fuselage 002");
    EXPECT_EQ(fuselages.rowText(2), "Fuselage 002");
    EXPECT_TRUE(fuselages.shown(2));
}

}  // namespace
}  // namespace ferlo
