// One bound on every value the editor takes in, whichever way it comes:
// typed into a box, imported from an airfoil file or read from a project.

#include <cmath>
#include <filesystem>
#include <string>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "document/plane.h"
#include "editor/panels/length_text.h"
#include "editor/panels/parameter_panels.h"
#include "editor/panels/wing_panel.h"
#include "support/editor_window.h"
#include "support/panel_typing.h"
#include "support/project_text.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

const QString kBeyond = beyondFileLimit();

QString qPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A value of magnitude up to 1e12 is taken by each way in; one beyond it is
// refused by each, and each says why in the same words. The airfoil file
// has its highest point at the value (a relative thickness of its
// magnitude); the project file holds it as the root thickness of panel 1.
TEST(FileBound, TypedImportedAndReadValuesMeetOneBound) {
    struct Case {
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {"1e12", true},
        {"-1000000000000", true},
        {"1.0000000000000002e12", false},
        {"-2e12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double value = *parseNumber(c.text);
        testing::TempDir dir;
        testing::EditorWindow editor;
        MainWindow& main = editor.startSettled();
        Plane& plane = main.plane();
        const auto thickness = [&] { return plane.mainWing.wing(1).thickness1; };

        // Typed.
        main.setTab(ParameterTab::Wing);
        QLineEdit* box = main.panels().wing().boxes.ThicknessB;
        const double typedOver = thickness();
        testing::typeOver(box, QString::fromLatin1(c.text));
        EXPECT_EQ(thickness(), c.taken ? value : typedOver);
        EXPECT_EQ(box->toolTip().contains(kBeyond), !c.taken) << box->toolTip().toStdString();
        QTest::keyClick(box, Qt::Key_Return);

        // Imported.
        const double imported = thickness();
        const std::string airfoil = "peak\n1 0\n0.5 0\n0 0\n0.5 " + std::string(c.text) + "\n1 0\n";
        editor.dialogs.openChoices = {{qPath(dir.write("peak.xy", airfoil)), 2}};
        main.Bar_ButtonClick("Open");
        if (c.taken) {
            EXPECT_TRUE(editor.dialogs.warnings.empty());
            EXPECT_EQ(thickness(), std::fabs(value));
        } else {
            ASSERT_EQ(editor.dialogs.warnings.size(), 1u);
            EXPECT_TRUE(editor.dialogs.warnings[0].contains("line 5")) << editor.dialogs.warnings[0].toStdString();
            EXPECT_TRUE(editor.dialogs.warnings[0].contains(kBeyond)) << editor.dialogs.warnings[0].toStdString();
            EXPECT_EQ(thickness(), imported);
        }
        editor.dialogs.warnings.clear();

        // Read: a project whose root thickness is the value, written as
        // the text stands in place of one the writer takes.
        Plane written = plane;
        written.mainWing.wing(1).thickness1 = 0.123456789;
        std::string project = testing::projectText(written);
        const std::size_t at = project.find("0.123456789");
        ASSERT_NE(at, std::string::npos);
        project.replace(at, 11, c.text);
        editor.dialogs.openChoices = {{qPath(dir.write("peak.flx", project)), 1}};
        editor.dialogs.answers = {true};  // the work so far may go
        main.Bar_ButtonClick("Open");
        if (c.taken) {
            EXPECT_TRUE(editor.dialogs.warnings.empty());
            EXPECT_EQ(thickness(), value);
        } else {
            ASSERT_EQ(editor.dialogs.warnings.size(), 1u);
            EXPECT_TRUE(editor.dialogs.warnings[0].contains(kBeyond)) << editor.dialogs.warnings[0].toStdString();
        }
        testing::saveOutputPng(main.grab().toImage(), std::string("file_bound_") + (c.taken ? "taken" : "refused"));
    }
}

// The started editor with the wing tab open.
struct WingTab {
    testing::EditorWindow editor;
    MainWindow& main = editor.startSettled();
    Plane& plane = main.plane();
    WingPanel& wing = (main.setTab(ParameterTab::Wing), main.panels().wing());
};

// A typed overall span sets the panel's span to half of it less the shift
// box's value: the span that gives is held to the bound too, so a typed
// value never leaves the panel with one a project file cannot hold.
TEST(FileBound, ATypedOverallSpanKeepsThePanelsSpanWithinTheBound) {
    WingTab e;
    ASSERT_TRUE(e.editor.activate());
    Plane& plane = e.plane;
    const SurfaceBoxes& boxes = e.wing.boxes;
    testing::typeOver(boxes.Shift, "-9e11");
    ASSERT_EQ(plane.mainWing.wing(1).shift, -9e11);

    const double span = plane.mainWing.wing(1).span;
    testing::typeOver(boxes.Span, "1e12");  // a span of 1.4e12
    EXPECT_EQ(plane.mainWing.wing(1).span, span);
    EXPECT_TRUE(boxes.Span->toolTip().contains(kBeyond)) << boxes.Span->toolTip().toStdString();
    EXPECT_TRUE(projectFileCanHold(plane));

    testing::typeOver(boxes.Span, "2e11");  // a span of exactly 1e12
    EXPECT_EQ(plane.mainWing.wing(1).span, 1e12);
    EXPECT_EQ(boxes.Span->toolTip(), "");
    EXPECT_TRUE(projectFileCanHold(plane));
}

// Plus continues the last wing panel: the new one's root is the last one's
// tip. A root that would lie beyond the bound adds no panel and says why;
// within it, the panel is added.
TEST(FileBound, PlusAddsNoWingPanelBeyondTheBound) {
    WingTab e;
    ASSERT_TRUE(e.editor.activate());
    Plane& plane = e.plane;
    WingPanel& wing = e.wing;
    testing::ScriptedDialogs& dialogs = e.editor.dialogs;
    testing::typeOver(wing.boxes.PosB, "9e11");
    testing::typeOver(wing.boxes.PosE, "9e11");  // the next root at 1.8e12
    QTest::mouseClick(wing.index.plus, Qt::LeftButton);
    EXPECT_EQ(plane.mainWing.nbWings, 1);
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_TRUE(dialogs.warnings[0].contains(kBeyond)) << dialogs.warnings[0].toStdString();
    EXPECT_TRUE(projectFileCanHold(plane));

    testing::typeOver(wing.boxes.PosE, "1e11");
    QTest::mouseClick(wing.index.plus, Qt::LeftButton);
    EXPECT_EQ(plane.mainWing.nbWings, 2);
    EXPECT_EQ(plane.mainWing.wing(2).pos1, 1e12);
    EXPECT_EQ(dialogs.warnings.size(), 1u);
}

}  // namespace
}  // namespace ferlo
