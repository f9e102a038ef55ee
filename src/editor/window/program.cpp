/*
 * Sets up the process and the application's name, builds the program environment with the dialogs,
 * screen, standard paths, a factory for the 3D scene view and the joystick opener, and runs the
 * editor: the 3D surface format is checked before any window exists, start-up builds the main
 * window, and the Qt event loop runs until it closes.
 */
#include "editor/window/program.h"

#include <csignal>
#include <cstdlib>

#include <QApplication>

#include "editor/window/main_window.h"
#include "editor/window/render_view.h"
#include "editor/window/scene_view_host.h"
#include "editor/window/start_up.h"
#include "ui_core/joystick.h"
#include "view3d/fatal_error.h"
#include "view3d/sdl_joystick.h"
#include "view3d/surface_format.h"

namespace ferlo {

void prepareProgramProcess() {
    // With SIGXFSZ ignored, a write past the file size limit fails with an error instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
    setDefaultSurfaceFormat();
}

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Ferlo"));
    QCoreApplication::setApplicationVersion(programVersion());
}

ProgramEnvironment::ProgramEnvironment()
    : editor_{dialogs_, screen_, EditorPaths::standard(),
              [this](Plane& plane, QWidget& box) { return createSceneView(plane, box, dialogs_); }, openSdlJoystick} {}

int runProgram(EditorEnvironment& env, FatalErrorNotifier& fatal) {
    if (!canMakeSceneContext(sceneSurfaceFormat())) {
        fatal.fatalError(fatalErrorTitle(), fatalErrorText(kPixelFormatError));
        return EXIT_FAILURE;
    }
    const std::unique_ptr<MainWindow> mainWindow = startUp(env);
    // Closed during the first-use demonstration: the run is over.
    if (!mainWindow->isVisible()) return EXIT_SUCCESS;
    return QApplication::exec();
}

}  // namespace ferlo
