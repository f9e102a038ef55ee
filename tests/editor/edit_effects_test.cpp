// Every command that changes the aircraft, run through the real window, and
// what must follow it: the unsaved mark, the drawing area as a full redraw
// of the same state shows it, every tab as a fresh fill of it shows it, the
// 3D rebuilds, the open tab, the section box's scale and the fuselage
// manager's rows.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "document/mouse_protocol.h"
#include "editor/commands/preferences.h"
#include "editor/drawing/canvas_widget.h"
#include "editor/drawing/pointer_shapes.h"
#include "editor/drawing/tracing_pictures.h"
#include "editor/panels/fuselage_manager.h"
#include "raster/qimage_canvas.h"
#include "support/drawing_area_editor.h"
#include "support/fuselage_sections.h"
#include "support/panel_typing.h"
#include "support/pointer_events.h"
#include "support/snapshot.h"

namespace ferlo {
namespace {

using testing::moveMouse;
using testing::screenAt;

// What each control of a tab shows, one line per control in the order of
// the page's children: its name, its text, value or check, and whether it
// is hidden or disabled.
std::vector<std::string> shownOn(const QWidget& page) {
    // findChildren walks all descendants in child order, so two captures of the same page line up
    // entry by entry.
    std::vector<std::string> shown;
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        QString what;
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            what = box->text();
        } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(control)) {
            // Value and range, e.g. "50 in 0..100", so a changed range shows as well as a changed
            // value.
            what = QStringLiteral("%1 in %2..%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control);
                   button && button->isCheckable()) {
            what = button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            what = label->text();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
            what = combo->currentText();
        } else {
            continue;
        }
        // isHidden reflects the control's own hidden state, so controls on a page that is merely
        // not the current tab are not all marked hidden.
        if (control->isHidden()) what += QStringLiteral(" (hidden)");
        if (!control->isEnabled()) what += QStringLiteral(" (disabled)");
        // The object name prefixes each line, so a mismatch message names the control.
        shown.push_back(control->objectName().toStdString() + ": " + what.toStdString());
    }
    return shown;
}

// Adds to the drawing-area fixture lookups by object name, file paths in the config folder and the
// helpers the rows' commands use; lastHover and rebuildsBefore carry state from the command to the
// test's checks.
struct Window : testing::DrawingAreaEditor {
    testing::ScriptedDialogs& dialogs() { return window.dialogs; }
    MeshSections& fuselage() { return plane.fuselages.current(); }
    template <typename Widget>
    Widget& get(const char* name) {
        // Searches every descendant of the main window by object name; a missing name is reported
        // with that name.
        Widget* widget = main.findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) ADD_FAILURE() << "no control " << name;
        return *widget;
    }
    // Joins the config folder with the name, so every file a row saves or opens lies there.
    QString file(const std::string& name) { return QString::fromStdString((window.config.path() / name).string()); }

    // Remembered so that rows marked hovered are compared with a redraw at the same point.
    void hover(QPoint at) {
        lastHover = at;
        testing::DrawingAreaEditor::hover(at);
    }
    // The section box's scale as fitting the selected section gives it.
    double fittedSectionScale() {
        // Fits a copy, so the real fuselage's szoom stays as the command left it for the
        // comparison.
        MeshSections f = fuselage();
        const CanvasWidget& box = *main.controls().DrawSectionArea;
        f.zoomSectionSet(box.width(), box.height());
        return f.szoom;
    }

    // Ctrl held in the drawing area during a click at `at`.
    void ctrlClick(QPoint at) {
        // The key press and release around the click make the area's own key handling see Ctrl,
        // not only the click's modifier.
        QTest::keyPress(&area, Qt::Key_Control, Qt::ControlModifier);
        QTest::mouseClick(&area, Qt::LeftButton, Qt::ControlModifier, at);
        QTest::keyRelease(&area, Qt::Key_Control, Qt::NoModifier);
    }
    // A left-button drag from `from` by `by` in three steps.
    void dragBy(QPoint from, QPoint by) {
        // Hovers first so the part under the pointer is lit before the press; the steps go to from
        // + by × step / 3, e.g. by (0, 15) moves 5, 10, then 15 pixels down, and the release is at
        // the end point.
        hover(from);
        QTest::mousePress(&area, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 3; ++step) moveMouse(area, from + by * step / 3, Qt::LeftButton);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, from + by);
    }
    QPoint stabTip() {
        // The stabiliser's tip: x at its span, y halfway along the tip chord (pos1 + pos2 +
        // length2 / 2), in the top-view mapping.
        const SymWingSections& s = plane.stab;
        return screenAt(view, s.span, s.pos1 + s.pos2 + s.length2 / 2, true);
    }
    QPoint sectionTop(int d) {
        // Section d's top point: its position along the fuselage and its elevation plus height, in
        // the side mapping.
        const testing::SectionValues s = testing::sectionAt(fuselage(), d);
        return screenAt(view, s.pos, s.elevation + s.height, false);
    }
    // A second fuselage (Plus), hidden (the manager's Hide): the last one.
    void hideASecondFuselage() {
        // Plus appends the new fuselage as the last one, row 2; settled() at the end keeps this
        // preparation's unsaved mark and rebuilds out of the row's counts.
        QTest::mouseClick(&get<QPushButton>("IndexFusPlusButton"), Qt::LeftButton);
        ASSERT_EQ(plane.fuselages.nbFuselages(), 2);
        selectManagerRow(2);
        main.fuselageManager().HideCommand->click();
        ASSERT_FALSE(plane.fuselages.shown(2));
        settled();
    }
    // What the command's preparation did is not the command's.
    void settled() {
        // Marks the project saved and notes the rebuild count, so the row's unsaved and rebuilds
        // values measure the command alone.
        main.state().savedProject = true;
        rebuildsBefore = rebuilds();
    }
    void selectManagerRow(int row) {
        // Rows are numbered from 1 like fuselages, hence row - 1; clearing first leaves exactly
        // the one row selected for the manager's command.
        QTreeWidget& list = *main.fuselageManager().ListView;
        list.clearSelection();
        list.topLevelItem(row - 1)->setSelected(true);
    }
    // Another fin, which its tab shows: what a project read or a new
    // aircraft replaces.
    void showAnotherFin() {
        // Changing the span and refilling the fin tab makes the tab differ from the fin that New
        // or Open brings, so a tab left unrefilled fails the fresh-fill comparison.
        plane.fin.span = 77;
        main.follow(Effects::RefillFinTab);
    }
    // With live rendering on, the span box row expects one rebuild where it otherwise expects
    // none.
    void liveRendering() { main.controls().button("Render")->setChecked(true); }

    // Every tab as it shows now.
    std::array<std::vector<std::string>, 5> tabsShown() {
        // The five pages, in the order of the names used in expectTabsAsFilledAfresh.
        std::array<std::vector<std::string>, 5> shown;
        for (std::size_t tab = 0; tab < shown.size(); ++tab) shown[tab] = shownOn(*main.controls().pages[tab]);
        return shown;
    }
    // Every tab shows what a fresh fill of it from the aircraft shows (as
    // the drawing area is compared with a full redraw).
    void expectTabsAsFilledAfresh() {
        // Captures, refills all five tabs from the aircraft, captures again; a differing line is a
        // control the command left stale, and the size assertion keeps the indexing in range.
        const auto shown = tabsShown();
        main.follow(Effects::RefillWingTab | Effects::RefillStabTab | Effects::RefillFuselageTab |
                    Effects::RefillFinTab | Effects::RefillEquipmentTab);
        const auto filled = tabsShown();
        const char* const names[] = {"fuselage", "wing", "stabiliser", "fin", "equipment"};
        for (std::size_t tab = 0; tab < shown.size(); ++tab) {
            ASSERT_EQ(shown[tab].size(), filled[tab].size());
            for (std::size_t k = 0; k < shown[tab].size(); ++k) {
                EXPECT_EQ(shown[tab][k], filled[tab][k]) << "the " << names[tab] << " tab is not what a fill shows";
            }
        }
    }

    QPoint lastHover;
    int rebuildsBefore = 0;
};

// One command and the follow-ups it must leave, run by the parameterized test below.
struct Row {
    const char* name;
    ViewKind view;
    ParameterTab tab;  // shown before the command
    std::function<void(Window&)> command;
    bool unsaved;  // the project is marked unsaved afterwards
    int rebuilds;  // 3D rebuilds the command asks for
    ParameterTab tabAfter;
    // What else the command must leave; nothing when empty.
    std::function<void(Window&)> check = {};
    // The pointer rests over a part, which the drawing area shows lit.
    bool hovered = false;
};

// Each row's name becomes the test instance's name and part of its image names, so names stay
// unique and made of letters, digits and underscores, as googletest requires.
const Row kRows[] = {
    // ---- The toolbar ----
    {"new", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) {
         // The stabiliser span of 123 lets the check see that the aircraft was replaced; the
         // answer true goes to the dialog the command raises.
         e.showAnotherFin();
         e.dialogs().answers = {true};
         e.plane.stab.span = 123;
         e.main.Bar_ButtonClick("New");
     },
     false, 1, ParameterTab::Fuselage, [](Window& e) { EXPECT_NE(e.plane.stab.span, 123); }},
    {"save", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // Marked unsaved so the Save has a mark to clear; the row expects it cleared with no
         // rebuild.
         e.main.state().savedProject = false;
         e.dialogs().saveChoices = {{e.file("a.flx"), 1}};
         e.main.Bar_ButtonClick("Save");
     },
     false, 0, ParameterTab::Wing},
    {"open", ViewKind::Front, ParameterTab::Fin,
     [](Window& e) {
         // Saves b.flx, changes the fin and stabiliser, then opens the file again: the span must
         // come back from it, with two rebuilds and the project still saved.
         e.dialogs().saveChoices = {{e.file("b.flx"), 1}};
         e.main.Bar_ButtonClick("Save");
         e.showAnotherFin();
         e.plane.stab.span = 321;
         e.dialogs().openChoices = {{e.file("b.flx"), 1}};
         e.main.Bar_ButtonClick("Open");
     },
     false, 2, ParameterTab::Fin, [](Window& e) { EXPECT_NE(e.plane.stab.span, 321); }},
    {"palette", ViewKind::VTop, ParameterTab::Stab,
     [](Window& e) {
         // The scripted colour the palette dialog returns; picking it marks the project unsaved
         // and asks for one rebuild.
         e.dialogs().colors = {PackedColor{0x123456}};
         e.main.Bar_ButtonClick("Palette");
     },
     true, 1, ParameterTab::Stab},
    {"render", ViewKind::VTop, ParameterTab::Wing, [](Window& e) { e.main.Bar_ButtonClick("Render"); }, false, 1,
     ParameterTab::Wing},
    {"side_button", ViewKind::VTop, ParameterTab::Wing, [](Window& e) { e.main.Bar_ButtonClick("Side"); }, false, 0,
     ParameterTab::Fuselage},
    {"front_button", ViewKind::Side, ParameterTab::Fuselage, [](Window& e) { e.main.Bar_ButtonClick("Front"); }, false,
     0, ParameterTab::Wing},
    {"htop_button", ViewKind::Side, ParameterTab::Fuselage, [](Window& e) { e.main.Bar_ButtonClick("HTop"); }, false, 0,
     ParameterTab::Fuselage},
    {"preferences_rescale", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) {
         // Scale 200 then Close: unsaved, one rebuild, and the Wing tab opens.
         Preferences& prefs = e.main.prefs();
         prefs.ScaleText->setText("200");
         prefs.CloseCommand->click();
     },
     true, 1, ParameterTab::Wing},
    {"preferences_unit_switch", ViewKind::Front, ParameterTab::Fin,
     [](Window& e) {
         Preferences& prefs = e.main.prefs();
         prefs.InchesOption->click();
         prefs.CloseCommand->click();
     },
     true, 1, ParameterTab::Wing, [](Window& e) { EXPECT_EQ(e.plane.units, LengthUnit::Inches); }},
    // A VRML export shows every fuselage: the hidden last one appears in
    // the manager's rows, and the project changed.
    {"vrml_shows_the_hidden_last_fuselage", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // Sets up the hidden last fuselage first; the export must then show it in the manager and
         // mark the project unsaved.
         e.hideASecondFuselage();
         e.dialogs().saveChoices = {{e.file("w.wrl"), 2}};
         e.main.Bar_ButtonClick("Save");
     },
     true, 1, ParameterTab::Wing, [](Window& e) { EXPECT_TRUE(e.plane.fuselages.shown(2)); }},
    {"vrml_with_every_fuselage_shown", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // With no fuselage hidden the export changes nothing: still saved, no rebuild.
         e.dialogs().saveChoices = {{e.file("v.wrl"), 2}};
         e.main.Bar_ButtonClick("Save");
     },
     false, 0, ParameterTab::Wing},

    // ---- Boxes, sliders, check boxes, scroll bars, Plus and Minus ----
    {"wing_span_box", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) { testing::typeOver(&e.get<QLineEdit>("SpanText"), "900"); }, true, 0, ParameterTab::Wing},
    {"wing_span_box_rendering_live", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // Live rendering first, so typing into the span box asks for one rebuild.
         e.liveRendering();
         testing::typeOver(&e.get<QLineEdit>("SpanText"), "9");
     },
     true, 1, ParameterTab::Wing},
    {"section_width_box", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) { testing::typeOver(&e.get<QLineEdit>("WidthFuselageText"), "300"); }, true, 0,
     ParameterTab::Fuselage},
    // The largest point count a fuselage takes.
    {"points_box_at_100", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) { testing::typeOver(&e.get<QLineEdit>("NbCrossFuselageText"), "100"); }, true, 0,
     ParameterTab::Fuselage, [](Window& e) { EXPECT_EQ(e.fuselage().nb_cross, 100); }},
    {"curvature_slider", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) { e.main.controls().CurvatureSlider->setValue(e.main.controls().CurvatureSlider->value() + 7); },
     true, 0, ParameterTab::Fuselage},
    {"bias_slider", ViewKind::HTop, ParameterTab::Fuselage,
     [](Window& e) { e.main.controls().BiasSlider->setValue(e.main.controls().BiasSlider->value() - 9); }, true, 0,
     ParameterTab::Fuselage},
    {"transparent_check", ViewKind::VTop, ParameterTab::Fuselage,
     [](Window& e) { e.get<QCheckBox>("TransparentCheck").click(); }, true, 1, ParameterTab::Fuselage},
    {"unique_curvature_check", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) { e.get<QCheckBox>("UniqueCurvatureCheck").click(); }, true, 0, ParameterTab::Fuselage},
    {"smooth_top", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) { e.main.controls().SmoothTopCommand->click(); }, true, 0, ParameterTab::Fuselage},
    // The section scroll bar in Front shows the new section's cross-section.
    {"section_scroll_in_front", ViewKind::Front, ParameterTab::Fuselage,
     [](Window& e) { e.main.controls().FuselageScroll->setValue(2); }, false, 0, ParameterTab::Fuselage,
     [](Window& e) { EXPECT_EQ(e.fuselage().sel_sec, 2); }},
    {"wing_plus", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) { e.get<QPushButton>("IndexWingPlusButton").click(); }, true, 0, ParameterTab::Wing,
     [](Window& e) { EXPECT_EQ(e.plane.mainWing.nbWings, 2); }},
    {"wing_minus_of_the_only_panel", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) { e.get<QPushButton>("IndexWingMinusButton").click(); }, false, 0, ParameterTab::Wing},
    {"fuselage_plus", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) { QTest::mouseClick(&e.get<QPushButton>("IndexFusPlusButton"), Qt::LeftButton); }, true, 0,
     ParameterTab::Fuselage, [](Window& e) { EXPECT_EQ(e.plane.fuselages.currentFuselage, 2); }},
    {"fuselage_minus", ViewKind::VTop, ParameterTab::Fuselage,
     [](Window& e) {
         // Two fuselages, a yes to the confirmation, then Minus must leave exactly one.
         e.hideASecondFuselage();
         e.dialogs().answers = {true};
         e.get<QPushButton>("IndexFusMinusButton").click();
     },
     true, 0, ParameterTab::Fuselage, [](Window& e) { EXPECT_EQ(e.plane.fuselages.nbFuselages(), 1); }},
    {"equipment_plus", ViewKind::Side, ParameterTab::Electronics,
     [](Window& e) { e.get<QPushButton>("IndexServoPlusButton").click(); }, true, 0, ParameterTab::Electronics},

    // ---- The fuselage manager ----
    {"manager_hide", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // Hides the first, currently shown fuselage: unsaved, one rebuild, the Wing tab stays.
         e.selectManagerRow(1);
         e.main.fuselageManager().HideCommand->click();
     },
     true, 1, ParameterTab::Wing},
    {"manager_show", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // The second fuselage is hidden by the preparation, so Show has something to undo.
         e.hideASecondFuselage();
         e.selectManagerRow(2);
         e.main.fuselageManager().ShowCommand->click();
     },
     true, 1, ParameterTab::Wing},
    {"manager_close_picks_the_selected", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) {
         // Close with row 2 selected makes fuselage 2 current but leaves the project saved.
         e.hideASecondFuselage();
         e.selectManagerRow(2);
         e.main.fuselageManager().CloseCommand->click();
     },
     false, 0, ParameterTab::Fuselage, [](Window& e) { EXPECT_EQ(e.plane.fuselages.currentFuselage, 2); }},

    // ---- The drawing area ----
    // A Ctrl click with no move after it inserts, or removes, a section.
    {"ctrl_click_inserts_a_section", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) {
         // A point 5 above the first section's elevation at x 100; the fixture's fuselage has
         // three sections, so an insert leaves 4.
         const testing::SectionValues first = testing::sectionAt(e.fuselage(), 1);
         e.ctrlClick(screenAt(e.view, 100, first.elevation + 5, false));
     },
     true, 2, ParameterTab::Fuselage, [](Window& e) { EXPECT_EQ(e.fuselage().nb_sections, 4); }},
    {"ctrl_click_removes_a_section", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) {
         // The middle of section 2's height, on the section itself; a remove leaves 2 of the
         // three.
         const testing::SectionValues second = testing::sectionAt(e.fuselage(), 2);
         e.ctrlClick(screenAt(e.view, second.pos, second.elevation + second.height / 2, false));
     },
     true, 2, ParameterTab::Fuselage, [](Window& e) { EXPECT_EQ(e.fuselage().nb_sections, 2); }},
    {"vtop_wing_tip_drag", ViewKind::VTop, ParameterTab::Fin,
     [](Window& e) {
         // Drags the wing tip 15 pixels down in VTop, starting from the Fin tab; the Wing tab must
         // open.
         const SymWingSections& w = e.plane.mainWing.wing(1);
         e.dragBy(screenAt(e.view, w.shift + w.span, w.pos1 + w.pos2 + w.length2 / 2, true), {0, 15});
     },
     true, 1, ParameterTab::Wing},
    // A press on the stabiliser opens its tab.
    {"vtop_stab_press", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // Hover first so the stabiliser is lit, then the click at the same point.
         e.hover(e.stabTip());
         QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.stabTip());
     },
     true, 1, ParameterTab::Stab},
    {"vtop_stab_drag", ViewKind::VTop, ParameterTab::Stab,
     [](Window& e) {
         // Starts on the Stab tab, so the tab must stay as it is.
         e.dragBy(e.stabTip(), {0, 12});
     },
     true, 1, ParameterTab::Stab},
    {"front_fin_drag", ViewKind::Front, ParameterTab::Wing,
     [](Window& e) {
         // The fin's root point in Front (offset1, shift), dragged 9 pixels to the right; the Fin
         // tab opens.
         e.dragBy(screenAt(e.view, e.plane.fin.offset1, e.plane.fin.shift, false), {9, 0});
     },
     true, 1, ParameterTab::Fin},
    // A section point dragged in Side: the box shows the new size fitted.
    {"side_section_point_drag", ViewKind::Side, ParameterTab::Fuselage,
     [](Window& e) {
         // Section 2's top point dragged 40 pixels up (screen y grows downwards).
         e.dragBy(e.sectionTop(2), {0, -40});
     },
     true, 1, ParameterTab::Fuselage},
    {"side_equipment_drag", ViewKind::Side, ParameterTab::Electronics,
     [](Window& e) {
         // Just inside the box's front (pos + 2) at its elevation, dragged 15 pixels along the
         // fuselage.
         const ElectroBox& b = e.plane.equipment.box(1);
         e.dragBy(screenAt(e.view, b.pos + 2, b.elevation, false), {15, 0});
     },
     true, 1, ParameterTab::Electronics},
    {"htop_section_drag", ViewKind::HTop, ParameterTab::Fuselage,
     [](Window& e) {
         // Section 2's side edge in HTop, at half its width, dragged 8 pixels down.
         const testing::SectionValues s = testing::sectionAt(e.fuselage(), 2);
         e.dragBy(screenAt(e.view, s.pos, s.width / 2, true), {0, 8});
     },
     true, 1, ParameterTab::Fuselage},
    // A hover, through the drawing area's own mouse move, sets the pointer.
    {"hover_sets_the_pointer", ViewKind::VTop, ParameterTab::Wing, [](Window& e) { e.hover(e.stabTip()); }, false, 0,
     ParameterTab::Wing, [](Window& e) { EXPECT_EQ(e.area.mousePointer(), kPointerSizeNS); }, true},
    {"picture_clear", ViewKind::VTop, ParameterTab::Wing,
     [](Window& e) {
         // A red picture saved, loaded through the scripted file choice, then cleared: nothing may
         // stay loaded and the project stays saved.
         QImage picture(100, 60, QImage::Format_RGB32);
         picture.fill(Qt::red);
         ASSERT_TRUE(picture.save(e.file("plan.png"), "PNG"));
         e.dialogs().files = {e.file("plan.png")};
         e.main.pictures().loadBitmap();
         e.main.controls().ClearBitmap->trigger();
     },
     false, 0, ParameterTab::Wing, [](Window& e) { EXPECT_FALSE(e.main.state().picture().bitmapLoaded); }},
};

// Runs FollowUps once per row of kRows.
class EditEffects : public ::testing::TestWithParam<Row> {};

TEST_P(EditEffects, FollowUps) {
    const Row& row = GetParam();
    Window e;
    e.show(row.view, row.tab);
    // The fixture starts saved; otherwise a row expecting saved would pass without the command
    // doing anything.
    ASSERT_TRUE(e.main.state().savedProject);
    e.settled();
    row.command(e);
    // An ASSERT inside the command stops only the lambda; returning here keeps the checks off a
    // half-run command.
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(e.main.state().savedProject, !row.unsaved);
    // The difference counts only the rebuilds the command asked for.
    EXPECT_EQ(e.rebuilds() - e.rebuildsBefore, row.rebuilds);
    EXPECT_EQ(e.main.tab(), row.tabAfter);

    const QImage& shown = e.area.canvas().image();
    // Hovered rows redraw with the pointer at the last hover point, so the lit part matches; other
    // rows redraw with nothing lit.
    const QImage expected = row.hovered ? e.fullRedraw(e.lastHover) : e.fullRedraw();
    EXPECT_TRUE(shown == expected) << "the drawing area is not a full redraw";
    testing::saveOutputPng(shown, std::string("edit_effects_") + row.name);
    // The expected image is saved only on a mismatch, beside the shown one.
    if (shown != expected) testing::saveOutputPng(expected, std::string("edit_effects_expected_") + row.name);

    // The section box's scale must equal a fresh fit of the selected section to the box.
    EXPECT_DOUBLE_EQ(e.fuselage().szoom, e.fittedSectionScale()) << "the section box keeps another scale";
    const QTreeWidget& rows = *e.main.fuselageManager().ListView;
    // One manager row per fuselage, with column 1 reading "Shown" or "Hidden" as the aircraft
    // says.
    ASSERT_EQ(rows.topLevelItemCount(), e.plane.fuselages.nbFuselages());
    for (int i = 1; i <= rows.topLevelItemCount(); ++i) {
        EXPECT_EQ(rows.topLevelItem(i - 1)->text(1), e.plane.fuselages.shown(i) ? "Shown" : "Hidden") << "row " << i;
    }
    // The tab comparison runs after the other checks, then the row's own check, if any.
    e.expectTabsAsFilledAfresh();
    if (row.check) row.check(e);
}

// Names each instance after its row.
INSTANTIATE_TEST_SUITE_P(Commands, EditEffects, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ferlo
