// The words of every refusal of a number the user meets: a value beyond the
// bound a project file holds is refused in the same words whichever way it
// comes (typed, added, scaled, converted, read, imported), and a value
// nearer to 0 than a number holds is refused as that, not as a large one.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "document/plane.h"
#include "document/plane_operations.h"
#include "editor/panels/parameter_panels.h"
#include "editor/panels/wing_panel.h"
#include "support/editor_window.h"
#include "support/panel_typing.h"
#include "support/preferences_window.h"
#include "support/project_text.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

// The started editor with the wing tab open, and a folder for files to open.
struct Doors {
    testing::TempDir dir;
    testing::EditorWindow editor;
    MainWindow& main = editor.startSettled();
    Plane& plane = main.plane();
    SurfaceBoxes& boxes = (main.setTab(ParameterTab::Wing), main.panels().wing().boxes);
    // The name of the door's pictures.
    std::string png;

    // The tooltip of the root thickness box once `text` is typed in it.
    QString typed(const char* text) {
        testing::typeOver(boxes.ThicknessB, QString::fromLatin1(text));
        return boxes.ThicknessB->toolTip();
    }
    // The one warning the last action gave.
    QString warning() {
        if (editor.dialogs.warnings.size() != 1) return "warnings: " + QString::number(editor.dialogs.warnings.size());
        return editor.dialogs.warnings[0];
    }
    // The warning of opening `text` as the file `name` of the open dialog's
    // filter `filter`, its path and line given as "FILE, line N".
    QString opened(const std::string& name, const std::string& text, int filter, std::size_t at) {
        const std::string path = dir.write(name, text);
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        editor.dialogs.openChoices = {{QString::fromStdString(path), filter}};
        editor.dialogs.answers = {true};  // the work so far may go
        main.Bar_ButtonClick("Open");
        return warning().replace(QString::fromStdString(path + ", line " + std::to_string(line)), "FILE, line N");
    }
    // A project whose root thickness of panel 1 is `value`, as it stands.
    QString projectRead(const std::string& value) {
        Plane written = plane;
        written.mainWing.wing(1).thickness1 = 0.123456789;
        std::string project = testing::projectText(written);
        const std::size_t at = project.find("0.123456789");
        project.replace(at, 11, value);
        return opened("plane.flx", project, 1, at);
    }
    // An airfoil whose highest point is at `value`.
    QString airfoilImported(const std::string& value) {
        const std::string airfoil = "peak\n1 0\n0.5 0\n0 0\n0.5 " + value + "\n1 0\n";
        return opened("peak.xy", airfoil, 2, airfoil.find(value));
    }
    // The warning of applying the preferences window as `inWindow` sets it;
    // the window, which stays open, is saved.
    QString preferencesApplied(const std::function<void(Preferences&)>& inWindow) {
        testing::applyPrefs(main, inWindow, [this](Preferences& prefs) {
            testing::saveOutputPng(prefs.grab().toImage(), png + "_preferences");
        });
        return warning();
    }
};

const QString kBeyond = "beyond 1e12, the largest value a project file holds";
const QString kNearZero = "nearer to 0 than 5e-324, the smallest number above 0 the program holds";

TEST(RefusalWords, EveryDoorSaysTheBoundAndANumberTooNearZeroInTheSameWords) {
    struct Door {
        const char* name;
        std::function<QString(Doors&)> refusal;
        QString words;
    };
    const Door doors[] = {
        {"a box, 2e12", [](Doors& d) { return d.typed("2e12"); }, "Not applied: " + kBeyond + "."},
        {"a box, -1e400", [](Doors& d) { return d.typed("-1e400"); }, "Not applied: " + kBeyond + "."},
        {"a box, 1e-400", [](Doors& d) { return d.typed("1e-400"); }, "Not applied: " + kNearZero + "."},
        {"a box, -2.5e-999x", [](Doors& d) { return d.typed("-2.5e-999x"); }, "Not applied: " + kNearZero + "."},
        {"the overall span box",
         [](Doors& d) {
             testing::typeOver(d.boxes.Shift, "-9e11");
             testing::typeOver(d.boxes.Span, "1e12");  // a panel span of 1.4e12
             return d.boxes.Span->toolTip();
         },
         "Not applied: " + kBeyond + "."},
        {"Plus",
         [](Doors& d) {
             testing::typeOver(d.boxes.PosB, "9e11");
             testing::typeOver(d.boxes.PosE, "9e11");  // the next root at 1.8e12
             QTest::mouseClick(d.main.panels().wing().index.plus, Qt::LeftButton);
             return d.warning();
         },
         "The panel was not added: a value of it would be " + kBeyond + "."},
        {"the preferences' scale",
         [](Doors& d) { return d.preferencesApplied([](Preferences& prefs) { testing::typeScale(prefs, "1e12"); }); },
         "The model was not scaled by 1e12 %: a length would be " + kBeyond + ". Nothing was changed."},
        {"the preferences' scale, 1e400",
         [](Doors& d) { return d.preferencesApplied([](Preferences& prefs) { testing::typeScale(prefs, "1e400"); }); },
         "The model was not scaled by 1e400 %: a length would be " + kBeyond + ". Nothing was changed."},
        {"the preferences' scale, 1e-400",
         [](Doors& d) { return d.preferencesApplied([](Preferences& prefs) { testing::typeScale(prefs, "1e-400"); }); },
         "The model was not scaled by 1e-400 %: the scale is " + kNearZero + ". Nothing was changed."},
        {"the preferences' unit",
         [](Doors& d) {
             switchUnits(d.plane, LengthUnit::Inches);
             d.main.prefs().selectUnitOption(LengthUnit::Inches);
             d.plane.mainWing.wing(1).span = 1e11;  // 2.54e12 mm
             return d.preferencesApplied([](Preferences& prefs) { testing::choose(prefs.MillimetersOption); });
         },
         "The model was not converted: a length would be " + kBeyond + ". Nothing was changed."},
        {"a project, 2e12", [](Doors& d) { return d.projectRead("2e12"); },
         "FILE, line N: the value 2e12 is " + kBeyond},
        {"a project, 1e400", [](Doors& d) { return d.projectRead("1e400"); },
         "FILE, line N: the value 1e400 is " + kBeyond},
        {"a project, 1e-400", [](Doors& d) { return d.projectRead("1e-400"); },
         "FILE, line N: the value 1e-400 is " + kNearZero},
        {"a project, not a number", [](Doors& d) { return d.projectRead("1e4OO"); },
         "FILE, line N: \"1e4OO\" is not a number"},
        {"an airfoil, 2e12", [](Doors& d) { return d.airfoilImported("2e12"); },
         "FILE, line N: the value 2e12 is " + kBeyond},
        {"an airfoil, -1e-400", [](Doors& d) { return d.airfoilImported("-1e-400"); },
         "FILE, line N: the value -1e-400 is " + kNearZero},
    };
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        Doors d;
        ASSERT_TRUE(d.editor.activate());
        d.png = "refusal_words_" + testing::fileNamePart(door.name);
        EXPECT_EQ(door.refusal(d).toStdString(), door.words.toStdString());
        testing::saveOutputPng(d.main.grab().toImage(), d.png);
    }
}

}  // namespace
}  // namespace ferlo
