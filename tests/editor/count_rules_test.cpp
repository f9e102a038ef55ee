// One rule for each count of the aircraft: the editor's way to change it (a
// box, a Plus or Minus button, a Ctrl-click in a view, an airfoil import) and
// the project reader ask the same rule. So the editor goes up to the rule's
// edge and no further, what it made there saves and reads back, and the
// reader takes a count up to the edge and refuses the next. A Plus or a
// Ctrl-click refused at the edge says why, in the reader's words.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/count_rule.h"
#include "base/file_errors.h"
#include "base/number_text.h"
#include "document/plane_operations.h"
#include "document/project_reading.h"
#include "document/project_saving.h"
#include "editor/panels/equipment_panel.h"
#include "editor/panels/parameter_panels.h"
#include "editor/panels/wing_panel.h"
#include "support/drawing_area_editor.h"
#include "support/fake_image_converter.h"
#include "support/message_png.h"
#include "support/panel_typing.h"
#include "support/pointer_events.h"
#include "support/record_io.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

using Editor = testing::DrawingAreaEditor;

QPushButton& button(Editor& e, const char* name) { return *e.main.findChild<QPushButton*>(QString::fromLatin1(name)); }

// A press of the fuselage panel's Plus, which acts on the press; with Ctrl
// the new fuselage is a copy of the current one.
void pressFuselagePlusWith(Editor& e, Qt::KeyboardModifiers modifiers) {
    QPushButton& plus = button(e, "IndexFusPlusButton");
    QTest::mousePress(&plus, Qt::LeftButton, modifiers);
    QTest::mouseRelease(&plus, Qt::LeftButton, modifiers);
}
void pressFuselagePlus(Editor& e) { pressFuselagePlusWith(e, {}); }
void pressFuselagePlusWithCtrl(Editor& e) { pressFuselagePlusWith(e, Qt::ControlModifier); }

// The count typed into the outline point box and entered.
void typeOutlinePoints(Editor& e, int count) {
    QLineEdit* box = e.main.findChild<QLineEdit*>("NbCrossFuselageText");
    testing::typeOver(box, QString::number(count));
    QTest::keyClick(box, Qt::Key_Return);
}

// The current fuselage with `count` sections, as a file may bring them:
// the first ones close together at the nose, the last one far behind, so
// that a Ctrl-click in the Side view can hit the gap before it.
void setSections(Plane& plane, int count) {
    MeshSections& f = plane.fuselages.current();
    f.nb_sections = static_cast<std::int16_t>(count);
    f.initArrays();
    f.uniqueCurvature = true;
    for (int d = 1; d <= count; ++d) {
        f.sel_sec = static_cast<std::int16_t>(d);
        f.posSet(d < count ? d * 0.01 : 800);
        f.heightSet(100);
        f.widthSet(100);
        f.elevationSet(10);
    }
    f.curvatureSet(1);
    f.curvature2Set(1);
    f.bias_curveSet(0.5);
    f.sel_sec = 1;
}

// A Ctrl-click in the Side view at the axis position `pos`, halfway up the
// sections: in the gap before the last section, it inserts one there.
void ctrlClickSide(Editor& e, double pos) {
    const QPoint at = testing::screenAt(e.view, pos, 60, false);
    QTest::keyPress(&e.area, Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseClick(&e.area, Qt::LeftButton, Qt::ControlModifier, at);
    QTest::keyRelease(&e.area, Qt::Key_Control, Qt::NoModifier);
}

// An ".xy" airfoil file of `count` points round a thin ellipse.
std::string xyAirfoil(int count) {
    std::string text = "ellipse\n";
    for (int i = 0; i < count; ++i) {
        const double t = 2 * std::numbers::pi * i / count;
        text += formatNumber(0.5 + 0.5 * std::cos(t)) + " " + formatNumber(0.06 * std::sin(t)) + "\n";
    }
    return text;
}

void importAirfoil(Editor& e, testing::TempDir& dir, int count) {
    const std::string path = dir.write("airfoil.xy", xyAirfoil(count));
    e.window.dialogs.openChoices = {{QString::fromStdString(path), 2}};
    e.main.Bar_ButtonClick("Open");
}

// The start of a record or list whose reader meets the count `n` at line
// `countLine`, and that reader.
struct CountReading {
    std::function<std::string(int)> text;
    int countLine;
    std::function<void(ValueReader&)> read;
};

// A count with a rule of its own and the editor's way to change it at one
// edge: `prepare` brings the aircraft next to the edge as a file may (or
// the editor would over many steps), `toEdge` is the editor's step onto the
// edge, where the count is `edge`, `beyond` the step past it, which the
// editor refuses.
struct CountRow {
    const char* name;
    ParameterTab tab;  // the tab the step is made on
    int edge;
    std::function<void(Editor&)> prepare;
    std::function<void(Editor&)> toEdge;
    std::function<void(Editor&)> beyond;
    std::function<int(const Plane&)> count;
    // The reader of the count and its rule; none for a count the reader
    // does not meet alone.
    std::optional<CountReading> reading;
    CountRule rule{};
    // The message of the step beyond: what was not done, then why, in the
    // words of the reader's refusal of that count, or else in `why`; none
    // for a step that shows no message.
    const char* notDone = nullptr;
    std::string why{};
};

int panels(const Plane& p) { return p.mainWing.nbWings; }
int fuselages(const Plane& p) { return p.fuselages.nbFuselages(); }
int boxes(const Plane& p) { return p.equipment.nbBoxes; }
int outlinePoints(const Plane& p) { return p.fuselages.current().nb_cross; }
int sections(const Plane& p) { return p.fuselages.current().nb_sections; }
int airfoilPoints(const Plane& p) { return p.mainWing.wing(1).nb; }

void setPanels(Plane& plane, int count) {
    MainWing& wing = plane.mainWing;
    while (wing.nbWings < count) {
        ++wing.nbWings;
        wing.addWing(plane.defaultColor);
    }
}

void setFuselages(Plane& plane, int count) {
    while (plane.fuselages.nbFuselages() < count) {
        plane.fuselages.addFuselage(false, plane.units, plane.defaultColor);
    }
}

// Fuselages of `sections` x `points` each, as a file may bring them, the
// last one current; the Side view shows them.
void setMeshes(Editor& e, const std::vector<std::pair<int, int>>& meshes) {
    const int count = static_cast<int>(meshes.size());
    setFuselages(e.plane, count);
    for (int i = 1; i <= count; ++i) {
        e.plane.fuselages.currentFuselage = static_cast<std::int16_t>(i);
        setSections(e.plane, meshes[i - 1].first);
        MeshSections& f = e.plane.fuselages.current();
        f.nb_cross = static_cast<std::int16_t>(meshes[i - 1].second);
        f.initArrays();
    }
    e.show(ViewKind::Side, ParameterTab::Fuselage);
    e.main.panels().updateFuselageInterface();
}

// A list of the project file, read onto a new aircraft: its count comes first.
CountReading countList(std::function<void(Plane&, ValueReader&)> read) {
    return {[](int n) { return std::to_string(n) + "\r\n"; }, 1,
            [read](ValueReader& in) {
                Plane plane;
                read(plane, in);
            }};
}

CountReading countInRecord(std::string before, int countLine, std::function<void(ValueReader&)> read) {
    return {[before](int n) { return before + std::to_string(n) + "\r\n"; }, countLine, std::move(read)};
}

std::vector<CountRow> countRows(testing::TempDir& dir) {
    const auto click = [](const char* name) {
        return [name](Editor& e) { QTest::mouseClick(&button(e, name), Qt::LeftButton); };
    };
    const auto fuselageReading = [](std::string before, int countLine) {
        return countInRecord(std::move(before), countLine, [](ValueReader& in) { MeshSections().read(in); });
    };
    const int pointsEdge = MeshSections::kMostOfferedCrossPoints;
    // Fuselage 3 of 1000 sections reaches the mesh point bound at this many
    // outline points, beside a largest fuselage and one of 1000 sections.
    const int meshEdgePoints = 50;
    const int sectionsMost = MeshSections::kSectionCount.most;
    const int crossMost = MeshSections::kCrossPointCount.most;
    const auto meshPoints = [](const Plane& p) {
        std::int64_t total = 0;
        for (int i = 1; i <= p.fuselages.nbFuselages(); ++i)
            total += FuselageList::meshPointsOf(p.fuselages.fuselage(i));
        return static_cast<int>(total);
    };
    const int meshMost = static_cast<int>(FuselageList::kMaxMeshPoints);
    // The bound refusing `beyond` mesh points in all.
    const auto meshWords = [](int beyond) {
        return "the fuselages would hold " + std::to_string(beyond) +
               " mesh points (sections x outline points) in all; a project holds at most " +
               std::to_string(FuselageList::kMaxMeshPoints);
    };
    return {
        {"wing panels, Plus", ParameterTab::Wing, MainWing::kPanelCount.most,
         [](Editor& e) { setPanels(e.plane, MainWing::kPanelCount.most - 1); }, click("IndexWingPlusButton"),
         click("IndexWingPlusButton"), panels, countList([](Plane& p, ValueReader& in) { p.mainWing.readWings(in); }),
         MainWing::kPanelCount, "The panel was not added"},
        {"wing panels, Minus", ParameterTab::Wing, MainWing::kPanelCount.least,
         [](Editor& e) { setPanels(e.plane, 2); }, click("IndexWingMinusButton"), click("IndexWingMinusButton"), panels,
         std::nullopt},
        {"fuselages, Plus", ParameterTab::Fuselage, FuselageList::kFuselageCount.most,
         [](Editor& e) { setFuselages(e.plane, FuselageList::kFuselageCount.most - 1); }, pressFuselagePlus,
         pressFuselagePlus, fuselages, countList([](Plane& p, ValueReader& in) { p.fuselages.readFuselages(in); }),
         FuselageList::kFuselageCount, "The fuselage was not added"},
        {"fuselages, Minus", ParameterTab::Fuselage, FuselageList::kFuselageCount.least,
         [](Editor& e) {
             setFuselages(e.plane, 2);
             e.window.dialogs.answers = {true, true};
         },
         click("IndexFusMinusButton"), click("IndexFusMinusButton"), fuselages, std::nullopt},
        {"equipment boxes, Plus", ParameterTab::Electronics, Equipment::kBoxCount.most,
         [](Editor& e) { e.plane.equipment.resizeEquipment(Equipment::kBoxCount.most - 1, e.plane.units); },
         click("IndexServoPlusButton"), click("IndexServoPlusButton"), boxes,
         countList([](Plane& p, ValueReader& in) { p.equipment.readEquipment(in); }), Equipment::kBoxCount,
         "The box was not added"},
        {"equipment boxes, Minus", ParameterTab::Electronics, Equipment::kBoxCount.least,
         [](Editor& e) { e.plane.equipment.resizeEquipment(2, e.plane.units); }, click("IndexServoMinusButton"),
         click("IndexServoMinusButton"), boxes, std::nullopt},
        {"outline points, the box's largest", ParameterTab::Fuselage, pointsEdge, [](Editor&) {},
         [pointsEdge](Editor& e) { typeOutlinePoints(e, pointsEdge); },
         [pointsEdge](Editor& e) { typeOutlinePoints(e, pointsEdge + 1); }, outlinePoints,
         fuselageReading("Fuselage\r\n3\r\n", 3), MeshSections::kCrossPointCount},
        {"outline points, the box's least", ParameterTab::Fuselage, MeshSections::kCrossPointCount.least,
         [](Editor&) {}, [](Editor& e) { typeOutlinePoints(e, MeshSections::kCrossPointCount.least); },
         [](Editor& e) { typeOutlinePoints(e, MeshSections::kCrossPointCount.least - 1); }, outlinePoints,
         std::nullopt},
        {"fuselage sections, Ctrl-click in a gap", ParameterTab::Fuselage, sectionsMost,
         [sectionsMost](Editor& e) {
             setSections(e.plane, sectionsMost - 1);
             e.show(ViewKind::Side, ParameterTab::Fuselage);
         },
         [](Editor& e) { ctrlClickSide(e, 400); }, [](Editor& e) { ctrlClickSide(e, 600); }, sections,
         fuselageReading("Fuselage\r\n", 2), MeshSections::kSectionCount, "The section was not inserted"},
        {"mesh points of all fuselages, the outline point box", ParameterTab::Fuselage,
         static_cast<int>(FuselageList::kMaxMeshPoints),
         [=](Editor& e) {
             setFuselages(e.plane, 3);
             for (int i = 1; i <= 3; ++i) {
                 e.plane.fuselages.currentFuselage = static_cast<std::int16_t>(i);
                 setSections(e.plane, sectionsMost);
                 MeshSections& f = e.plane.fuselages.current();
                 f.nb_cross = static_cast<std::int16_t>(i == 1 ? crossMost : i == 2 ? crossMost - meshEdgePoints : 8);
                 f.initArrays();
             }
             e.main.panels().updateFuselageInterface();
         },
         [=](Editor& e) { typeOutlinePoints(e, meshEdgePoints); },
         [=](Editor& e) { typeOutlinePoints(e, meshEdgePoints + 1); }, meshPoints, std::nullopt},
        // A section more brings the current fuselage's 1000 outline points;
        // its section count has room.
        {"mesh points of all fuselages, Ctrl-click in a gap", ParameterTab::Fuselage, meshMost,
         [=](Editor& e) {
             setMeshes(e, {{sectionsMost, crossMost}, {500, crossMost}, {499, crossMost}});
         },
         [](Editor& e) { ctrlClickSide(e, 400); }, [](Editor& e) { ctrlClickSide(e, 600); }, meshPoints, std::nullopt,
         CountRule{}, "The section was not inserted", meshWords(meshMost + crossMost)},
        // The copy of a fuselage of fewer sections than a new one has.
        {"mesh points of all fuselages, Ctrl+Plus", ParameterTab::Fuselage, meshMost,
         [=](Editor& e) {
             setMeshes(e, {{sectionsMost, crossMost}, {sectionsMost, crossMost - 4}, {2, crossMost}});
         },
         pressFuselagePlusWithCtrl, pressFuselagePlusWithCtrl, meshPoints, std::nullopt, CountRule{},
         "The fuselage was not added", meshWords(meshMost + 2 * crossMost)},
        {"airfoil points, import", ParameterTab::Wing, kAirfoilPointCount.most, [](Editor&) {},
         [&dir](Editor& e) { importAirfoil(e, dir, kAirfoilPointCount.most); },
         [&dir](Editor& e) { importAirfoil(e, dir, kAirfoilPointCount.most + 1); }, airfoilPoints,
         countInRecord("Airfoil\r\n", 2, [](ValueReader& in) { SymWingSections().read_airfoil(in); }),
         kAirfoilPointCount},
    };
}

// Why reading a count of `n` stops at the count's line; nothing when it
// does not stop there.
std::optional<std::string> readingRefusal(const CountReading& reading, int n) {
    try {
        testing::readLines(reading.text(n), reading.read);
    } catch (const ReadError& error) {
        if (error.line() == reading.countLine) return error.reason();
    }
    return std::nullopt;
}

TEST(CountRules, TheEditorAndTheReaderMeetEachCountsRuleAtItsEdges) {
    testing::TempDir dir;
    int shown = 0;
    for (const CountRow& row : countRows(dir)) {
        SCOPED_TRACE(row.name);
        Editor e;
        e.show(ViewKind::VTop, row.tab);
        row.prepare(e);
        row.toEdge(e);
        ASSERT_EQ(row.count(e.plane), row.edge);
        const std::vector<QString>& warnings = e.window.dialogs.warnings;
        ASSERT_TRUE(warnings.empty()) << warnings.front().toStdString();
        row.beyond(e);
        EXPECT_EQ(row.count(e.plane), row.edge) << "the editor went past the edge";
        const std::string png = "count_rules_" + std::to_string(++shown);
        testing::saveOutputPng(e.main.grab().toImage(), png);
        if (row.notDone != nullptr) {
            const std::string why = row.reading ? readingRefusal(*row.reading, row.edge + 1).value_or("") : row.why;
            EXPECT_TRUE(QTest::qWaitFor([&] { return !warnings.empty(); })) << "nothing said";
            const std::string message = row.notDone + (": " + why + ".");
            std::vector<std::string> said;
            for (const QString& warning : warnings) said.push_back(warning.toStdString());
            EXPECT_EQ(said, std::vector<std::string>{message});
            testing::saveWarningPng(QString::fromStdString(message), png + "_message");
        }

        // What the editor made at the edge saves and reads back.
        const std::filesystem::path file = dir.path() / "edge.flx";
        testing::FakeImageConverter converter;
        ASSERT_NO_THROW(saveProject(e.plane, file, converter));
        Plane read;
        newPlane(read);
        const ProjectReadResult result = readProject(read, file);
        EXPECT_EQ(result.status, ProjectReadStatus::Read) << result.message;
        EXPECT_EQ(row.count(read), row.edge);

        if (row.reading) {
            const int least = row.rule.least, most = row.rule.most;
            const std::pair<int, bool> counts[] = {{least - 1, true}, {least, false}, {most, false}, {most + 1, true}};
            for (const auto& [n, refused] : counts)
                EXPECT_EQ(readingRefusal(*row.reading, n).has_value(), refused) << n;
        }
    }
}

}  // namespace
}  // namespace ferlo
