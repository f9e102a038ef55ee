/*
 * Starts the editor and runs the 3D view's opening zoom. startUp shows a splash sized for the font
 * mode and builds the main window; init lays the window out, makes a new plane, fills the tabs and
 * the 2D view, and starts the 3D view and Timer1. startUp then loads the preferences, may run the
 * first-use demonstration, and closes the splash. Each Timer1 tick lowers the 3D zoom and rebuilds
 * the scene, and the timer stops once the zoom falls below kLastZoom.
 */
#include "editor/window/start_up.h"

#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTimer>

#include "document/plane_operations.h"
#include "editor/commands/failure_rule.h"
#include "editor/commands/preferences.h"
#include "editor/commands/user_dialogs.h"
#include "editor/drawing/canvas_widget.h"
#include "editor/drawing/drawing_area.h"
#include "editor/drawing/tracing_pictures.h"
#include "editor/flight/demonstration.h"
#include "editor/panels/fuselage_manager.h"
#include "editor/panels/parameter_panels.h"
#include "editor/window/help.h"
#include "editor/window/main_window.h"
#include "editor/window/render_view.h"
#include "editor/window/screen_measure.h"
#include "editor/window/small_fonts.h"
#include "editor/window/splash.h"
#include "ui_core/main_window_layout.h"
#include "ui_core/preferences_file.h"

namespace ferlo {

namespace {

// The demonstration state that asks for the demonstration, as the preferences hold it.
const QString kRunDemonstration = QStringLiteral("DoIt");

// The start-up timer counts the 3D zoom down from here: its first tick ends it.
constexpr double kStartZoom = 100;
// From kStartZoom, one step gives a zoom of 0, already below kLastZoom.
constexpr double kZoomStep = 100;
constexpr double kLastZoom = 150;

}  // namespace

void runFirstUseDemonstration(MainWindow& main) { main.demonstration().run(); }

QString programVersion() { return QStringLiteral(FERLO_VERSION); }

std::unique_ptr<MainWindow> startUp(EditorEnvironment& env) {
    const QDir config(env.paths.configFolder);
    // Any log file left in the configuration folder is deleted at each start.
    QFile::remove(config.filePath(kLogFileName));

    Splash splash;
    splash.smallFontsVariable =
        smallFontsMode(env.screen.logicalDpi(), QFile::exists(config.filePath(kPreferencesFileName)));
    splash.lblVersion->setText(QStringLiteral("Version ") + programVersion());
    if (splash.smallFontsVariable) enlargeForSmallFonts(splash);
    const QSize area = env.screen.workArea();
    splash.move((area.width() - splash.width()) / 2, (area.height() - splash.height()) / 2);
    splash.show();
    // The splash is painted and pending events are handled, so it shows before the main window is
    // built.
    splash.repaint();
    QCoreApplication::processEvents();

    auto main = std::make_unique<MainWindow>(env);
    main->init(splash.smallFontsVariable);
    main->showMaximized();
    main->setTab(ParameterTab::Wing);
    main->prefs().load(splash.smallFontsVariable);
    // readAll gives the stored demonstration state; if it fails, demostate keeps its value and the
    // check below uses that.
    skipOnFailure([&] { splash.demostate = main->prefs().readAll(); });
    if (splash.demostate == kRunDemonstration) skipOnFailure([&] { runFirstUseDemonstration(*main); });
    splash.close();
    return main;
}

void MainWindow::init(bool smallFonts) {
    MainControls& c = controls_;
    help_->helpInit(env_.paths.dataFolder);
    setWindowTitle(QStringLiteral("Ferlo V") + programVersion());
    skipOnFailure([&] { layOut(smallFonts); });
    const QRect drawArea = c.DrawArea->geometry();
    help_->helpSetWindowPos(drawArea.x(), drawArea.y(), drawArea.width(), drawArea.height());
    skipOnFailure([&] { newPlane(plane_); });
    zoomSectionBox();
    state_.view.shiftkey = false;
    state_.view.ctrlkey = false;
    state_.view.altkey = false;
    plane_.mainWing.currentWing = 1;
    state_.mode = ViewKind::VTop;
    skipOnFailure([&] { createAll(plane_); });
    // A fresh plane counts as saved, so closing at once asks only the quit question.
    follow(Effects::Saved | Effects::ManagerRows);
    pictures_->resetAtStartUp();
    follow(Effects::RefillWingTab | Effects::RefillStabTab | Effects::RefillFuselageTab | Effects::RefillFinTab |
           Effects::RefillEquipmentTab);
    initVTopView();
    // The constructor hid and disabled the 3D box; it is shown and placed here, before its GL
    // set-up.
    c.Render->setEnabled(true);
    c.Render->show();
    placeRender();
    skipOnFailure([&] { renderView_->initGL(); });
    c.Timer1->start();
    renderView_->setViewZoom(kStartZoom);
    follow(Effects::Rebuild3D);
}

void MainWindow::Timer1_Timer() {
    const double zoom = renderView_->viewZoom() - kZoomStep;
    renderView_->setViewZoom(zoom);
    if (zoom < kLastZoom) {
        controls_.Timer1->stop();
        // With the inches option on, the preferences are applied once, when the zoom ends.
        if (prefs_->inchesOption()) skipOnFailure([&] { prefs_->applyPreferences(); });
    }
    skipOnFailure([&] { renderView_->setViewTransform(0, 0, zoom, kStartCameraYaw, kStartCameraPitch); });
    follow(Effects::Rebuild3D);
}

}  // namespace ferlo
