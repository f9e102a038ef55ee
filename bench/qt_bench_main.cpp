#include "qt_bench_main.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

#include "view3d/surface_format.h"

namespace {

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void ferlo::bench::atEndOfRun(std::function<void()> release) { releases().push_back(std::move(release)); }

// The main() of the benchmarks on the Qt side: the application object (and
// the OpenGL surface format the 3D view asks for) before any benchmark runs,
// and what the benchmarks kept released before it goes. The screen's size is
// in the run's context: the editor's window is laid out for it.
int main(int argc, char** argv) {
    ferlo::setDefaultSurfaceFormat();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        benchmark::AddCustomContext("screen", std::to_string(size.width()) + "x" + std::to_string(size.height()));
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto release = releases().rbegin(); release != releases().rend(); ++release) (*release)();
    return 0;
}
