#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "document/plane_operations.h"
#include "document/project_reading.h"
#include "document/project_saving.h"
#include "document/view_drawing.h"
#include "document/view_parts.h"
#include "editor/window/control_picture_cache.h"
#include "editor_window.h"
#include "qt_bench_main.h"
#include "support/fake_image_converter.h"
#include "support/large_aircraft.h"
#include "view3d/scene_view.h"

// The editor window driven through the window system (run it under a
// display), on the default aircraft (argument 0), on the large one
// (argument 1, large_aircraft.h, opened from its project file) and on one
// four times as large (argument 4), each measure next to its baseline in the
// same run. The window is laid out for the screen it starts on (its size is
// in the run's context): scripts/bench-screens runs the binary on the
// screens the drawing area is measured on.
//
//   DragStep/<part>    one step of a drag: a move event with the left
//                      button to the window, the window flushed
//                      | the lines the step redraws (the dragged part and
//                        the parts it carries) painted with one painter on
//                        a plain window, flushed
//   Hover/<view>       a move without a button onto a part, or off it (the
//                      run fails when the move changes no highlight)
//                      | the part's lines likewise
//   ...Handler/...     the same moves with the window's flush left out of
//                      the time: what the drawing area's handler costs
//                      (the parts, the canvas, the panels, the pointer)
//   HoverUncachedControls/...  the same moves with the application's
//                      style painting the scroll bars itself, not from the
//                      control pictures (ControlPictureCache): what those
//                      pictures save (the section scroll bar follows the
//                      hover from section to section)
//   TypedDigit/<box>   a digit typed into a panel box, the view redrawn and
//                      the window flushed | the view's visible lines likewise
//   FullRedraw/<view>  the view drawn anew and the window flushed
//                      | the view's visible lines likewise
//   OpenLarge          Open of the large project through the toolbar, the
//                      window flushed and the 3D frame that rebuilds the
//                      scene drawn; the counter `rebuilds` is the rebuilds
//                      per Open | reading the project into an aircraft
//
// The 3D view is the program's own; with Render up (as it starts) only the
// mouse-up and Open rebuild it, and neither is inside a drag step or a hover:
// each drag, hover and baseline waits for the 3D view's pending frames
// before its timed steps. Run with --benchmark_enable_random_interleaving
// and repetitions so that a case and its baseline share the machine's drift.

namespace {

using namespace ferlo;
using bench::EditorUnderBench;
using bench::flushWindows;
using Lines = std::vector<RecordingCanvas::Segment>;
namespace fs = std::filesystem;

// The aircraft sizes measured: the default one (0), the large one (1) and
// one four times as large (4).
constexpr std::array<int, 3> kSizes = {0, 1, 4};

// The project file of the large aircraft `times` over, written once.
const fs::path& largeProject(int times) {
    static std::map<int, fs::path> paths;
    fs::path& path = paths[times];
    if (path.empty()) {
        Plane plane;
        testing::makeAircraft(plane, times);
        testing::FakeImageConverter converter;
        path = bench::benchFolder() / ("large" + std::to_string(times) + ".flx");
        saveProject(plane, path, converter);
    }
    return path;
}

void openLarge(EditorUnderBench& e, int times) {
    e.dialogs().answers.push_back(true);  // an unsaved project may be left
    e.dialogs().openChoices.push_back({QString::fromStdString(largeProject(times).string()), 1});
    e.main().Bar_ButtonClick("Open");
    flushWindows();
}

// One editor for each aircraft size, kept for the whole run.
EditorUnderBench& editor(int times) {
    static std::map<int, std::unique_ptr<EditorUnderBench>> editors;
    if (editors.empty()) bench::atEndOfRun([] { editors.clear(); });
    std::unique_ptr<EditorUnderBench>& e = editors[times];
    if (!e) {
        e = std::make_unique<EditorUnderBench>(bench::benchFolder() / ("aircraft" + std::to_string(times)));
        if (times > 0) openLarge(*e, times);
    }
    return *e;
}

void show(EditorUnderBench& e, ViewKind kind, ParameterTab tab) {
    MainWindow& main = e.main();
    bench::bringToFront(main);
    main.setTab(tab);
    switch (kind) {
    case ViewKind::VTop: main.initVTopView(); break;
    case ViewKind::Front: main.initFrontView(); break;
    case ViewKind::Side: main.initSideView(); break;
    case ViewKind::HTop: main.initHTopView(); break;
    }
    flushWindows();
}

bench::PlainWindow& plainWindow(QSize size) {
    static std::unique_ptr<bench::PlainWindow> window;
    if (!window) {
        window = std::make_unique<bench::PlainWindow>(size);
        bench::atEndOfRun([] { window.reset(); });
    }
    window->resize(size);
    flushWindows();
    return *window;
}

// What `draw` draws on a copy of the editor's aircraft with the view's
// transform: the lines as the drawing area shows them.
template <typename Draw>
Lines linesOf(EditorUnderBench& e, Draw draw) {
    Plane copy = e.main().plane();
    RecordingCanvas canvas(e.area().width(), e.area().height());
    draw(copy, ViewContext{canvas, e.main().state().view, copy.viewColors});
    return bench::shownLines(canvas);
}

// ---- Where the parts' handles lie ----

QPointF down(const ViewState& v, double across, double second) {
    return {v.xoff + across * v.zoom, v.yoff + second * v.zoom};
}
QPointF up(const ViewState& v, double across, double height) {
    return {v.xoff + across * v.zoom, v.yoff - height * v.zoom};
}

// Display section d of a fuselage where the views draw it.
struct Section {
    double pos, width, height, elevation;
};
Section sectionOf(const MeshSections& f, int d) {
    MeshSections probe = f;
    probe.sel_sec = static_cast<std::int16_t>(d);
    return {probe.posGet() + f.pos_offset, probe.widthGet(), probe.heightGet(),
            probe.elevationGet() + f.elevation_offset};
}
int middleSection(const MeshSections& f) { return (f.nb_sections + 1) / 2; }
// Panel 1: the outer panels of the large aircraft shrink to nothing (each
// 0.3 times as wide as the one before); its tip is panel 2's root there.
SymWingSections& panel1(Plane& p) { return p.mainWing.wing(1); }
MeshSections& fuselage(Plane& p) { return p.fuselages.current(); }
ElectroBox& box(Plane& p) { return p.equipment.current(); }

QPointF vtopTip(const SymWingSections& w, const ViewState& v) {
    return down(v, w.shift + w.span, w.pos1 + w.pos2 + w.length2 / 2);
}
QPointF frontTip(const SymWingSections& w, const ViewState& v) {
    return up(v, w.shift + w.span, w.elevation1 + w.elevation2);
}
QPointF htopBoxHandle(Plane& p, const ViewState& v) {
    const ElectroBox& b = box(p);
    const double half = (b.orientation != 0 ? b.height : b.width) / 2;
    for (const double lateral : {b.shift + half, b.shift - half}) {
        const QPointF at = up(v, b.pos + b.length / 2, lateral);
        if (b.testPositionHTop(at.x(), at.y()) == ElectroBox::kHitHandle) return at;
    }
    return {};
}

// A part a view edits: a handle of it, the way a drag step takes and
// whether a press grabbed it.
struct Part {
    const char* name;
    ViewKind view;
    ParameterTab tab;
    QPointF (*handle)(Plane&, const ViewState&);
    QPointF step;
    bool (*grabbed)(Plane&);
};

const Part kParts[] = {
    {"vtop_panel",
     ViewKind::VTop,
     ParameterTab::Wing,
     [](Plane& p, const ViewState& v) { return vtopTip(panel1(p), v); },
     {0, 2},
     [](Plane& p) { return panel1(p).paint != SymWingSections::kIdlePaint; }},
    {"vtop_stab",
     ViewKind::VTop,
     ParameterTab::Wing,
     [](Plane& p, const ViewState& v) { return vtopTip(p.stab, v); },
     {0, 2},
     [](Plane& p) { return p.stab.paint != SymWingSections::kIdlePaint; }},
    {"vtop_fuselage",
     ViewKind::VTop,
     ParameterTab::Wing,
     [](Plane& p, const ViewState& v) { return down(v, fuselage(p).shift, sectionOf(fuselage(p), 1).pos); },
     {2, 0},
     [](Plane& p) { return fuselage(p).paint != MeshSections::kIdlePaint; }},
    {"front_panel",
     ViewKind::Front,
     ParameterTab::Wing,
     [](Plane& p, const ViewState& v) { return frontTip(panel1(p), v); },
     {0, 2},
     [](Plane& p) { return panel1(p).paint != SymWingSections::kIdlePaint; }},
    {"front_stab",
     ViewKind::Front,
     ParameterTab::Wing,
     [](Plane& p, const ViewState& v) { return frontTip(p.stab, v); },
     {0, 2},
     [](Plane& p) { return p.stab.paint != SymWingSections::kIdlePaint; }},
    {"front_fin",
     ViewKind::Front,
     ParameterTab::Fin,
     [](Plane& p, const ViewState& v) { return up(v, p.fin.offset1, p.fin.shift); },
     {2, 0},
     [](Plane& p) { return p.fin.paint != VertWingSection::kIdlePaint; }},
    {"side_fuselage",
     ViewKind::Side,
     ParameterTab::Fuselage,
     [](Plane& p, const ViewState& v) {
         const Section s = sectionOf(fuselage(p), middleSection(fuselage(p)));
         return up(v, s.pos, s.elevation + s.height);
     },
     {0, 2},
     [](Plane& p) { return fuselage(p).paint != MeshSections::kIdlePaint; }},
    {"side_fin",
     ViewKind::Side,
     ParameterTab::Fin,
     [](Plane& p, const ViewState& v) {
         const VertWingSection& f = p.fin;
         return up(v, f.pos1 + f.pos2 + f.length2 / 2, f.shift + f.span);
     },
     {2, 0},
     [](Plane& p) { return p.fin.paint != VertWingSection::kIdlePaint; }},
    {"side_box",
     ViewKind::Side,
     ParameterTab::Electronics,
     [](Plane& p, const ViewState& v) { return up(v, box(p).pos + box(p).length / 2, box(p).elevation); },
     {2, 0},
     [](Plane& p) { return box(p).paint != ElectroBox::kIdlePaint; }},
    {"htop_fuselage",
     ViewKind::HTop,
     ParameterTab::Fuselage,
     [](Plane& p, const ViewState& v) {
         const Section s = sectionOf(fuselage(p), middleSection(fuselage(p)));
         return down(v, s.pos, fuselage(p).shift + s.width / 2);
     },
     {0, 2},
     [](Plane& p) { return fuselage(p).paint != MeshSections::kIdlePaint; }},
    {"htop_box",
     ViewKind::HTop,
     ParameterTab::Electronics,
     htopBoxHandle,
     {2, 0},
     [](Plane& p) { return box(p).paint != ElectroBox::kIdlePaint; }},
};

// ---- Drag steps ----

// Runs one step and flushes the windows, the flush timed or not.
template <typename Step>
void timedStep(benchmark::State& state, bool flushTimed, Step step) {
    step();
    if (flushTimed) {
        flushWindows();
    } else {
        state.PauseTiming();
        flushWindows();
        state.ResumeTiming();
    }
}

// A drag of the part begun: the pointer pressed on its handle, which is
// returned.
QPointF pressOn(EditorUnderBench& e, const Part& part) {
    const QPointF handle = part.handle(e.main().plane(), e.main().state().view);
    e.move(handle);
    e.press(handle);
    flushWindows();
    return handle;
}

// The drag let go where it was pressed: the part as it was, so that every
// run starts from the same aircraft.
void letGo(EditorUnderBench& e, QPointF handle) {
    e.move(handle, Qt::LeftButton);
    e.release(handle);
    flushWindows();
}

void dragSteps(benchmark::State& state, const Part& part, bool flushTimed) {
    EditorUnderBench& e = editor(static_cast<int>(state.range(0)));
    show(e, part.view, part.tab);
    const QPointF handle = pressOn(e, part);
    if (!part.grabbed(e.main().plane())) state.SkipWithError("the press grabbed nothing");
    e.settleSceneView();
    int k = 0;
    for (auto _ : state) {
        timedStep(state, flushTimed, [&] { e.move(handle + part.step * (1 + k++ % 2), Qt::LeftButton); });
    }
    letGo(e, handle);
}

// The baseline of a case: `lines(editor)`, the lines the case shows in its
// view, painted on the plain window and flushed.
template <typename Case, typename LinesOf>
void plainBaseline(benchmark::State& state, const Case& c, LinesOf lines) {
    EditorUnderBench& e = editor(static_cast<int>(state.range(0)));
    show(e, c.view, c.tab);
    bench::PlainWindow& plain = plainWindow(e.area().size());
    plain.holdLines(lines(e));
    bench::bringToFront(plain);
    e.settleSceneView();
    for (auto _ : state) {
        plain.showLines();
        flushWindows();
    }
}

// What a drag step redraws: the drag's span, the grabbed part with the
// parts it carries (panel 1 carries every outer panel; other parts carry
// none), drawn where the drag's steps show it, not at rest: a part's drawing
// may cost more off its place (a fuselage off the centre line).
void dragStepBaseline(benchmark::State& state, const Part& part) {
    plainBaseline(state, part, [&](EditorUnderBench& e) {
        const QPointF handle = pressOn(e, part);
        e.move(handle + part.step, Qt::LeftButton);
        flushWindows();
        const bool equipmentTab = part.tab == ParameterTab::Electronics;
        const Lines lines = linesOf(e, [&](Plane& plane, const ViewContext& ctx) {
            drawView(plane, part.view, ctx, equipmentTab, *dragSpanOf(plane, part.view, equipmentTab));
        });
        letGo(e, handle);
        return lines;
    });
}

// ---- Hover ----

// A move onto a part the view edits and off it again, or, in HTop, from
// one section's line to another's (the fuselage tab follows the section).
struct Hover {
    const char* name;
    ViewKind view;
    ParameterTab tab;
    QPointF (*on)(Plane&, const ViewState&);
    QPointF (*off)(Plane&, const ViewState&);
    void (*draw)(Plane&, const ViewContext&);
    // The hovered part's highlight: whether it is lit, the hit code of the
    // lit piece and, for a fuselage, the selected section. A move from
    // `off` to `on` must change it.
    std::int64_t (*highlight)(Plane&);
};

template <typename Lit>
std::int64_t highlightOf(const Lit& part, std::int16_t section) {
    return (std::int64_t{part.selected} << 48) + (std::int64_t{part.selected_part} << 16) + section;
}
std::int64_t stabHighlight(Plane& p) { return highlightOf(p.stab, 0); }
std::int64_t fuselageHighlight(Plane& p) { return highlightOf(fuselage(p), fuselage(p).sel_sec); }

QPointF sideSectionLine(Plane& p, const ViewState& v, int d) {
    const Section s = sectionOf(fuselage(p), d);
    return up(v, s.pos, s.elevation + s.height / 2);
}
QPointF htopSectionLine(Plane& p, const ViewState& v, int d) {
    return down(v, sectionOf(fuselage(p), d).pos, fuselage(p).shift);
}

const Hover kHovers[] = {
    {"vtop_on_off", ViewKind::VTop, ParameterTab::Wing, [](Plane& p, const ViewState& v) { return vtopTip(p.stab, v); },
     [](Plane& p, const ViewState& v) { return vtopTip(p.stab, v) + QPointF(12, 0); },
     [](Plane& p, const ViewContext& c) { p.stab.drawVTop(c); }, stabHighlight},
    {"front_on_off", ViewKind::Front, ParameterTab::Wing,
     [](Plane& p, const ViewState& v) { return frontTip(p.stab, v); },
     [](Plane& p, const ViewState& v) { return frontTip(p.stab, v) + QPointF(12, 0); },
     [](Plane& p, const ViewContext& c) { p.stab.drawFront(c); }, stabHighlight},
    {"side_on_off", ViewKind::Side, ParameterTab::Fuselage,
     [](Plane& p, const ViewState& v) { return sideSectionLine(p, v, middleSection(fuselage(p))); },
     [](Plane& p, const ViewState& v) {
         const Section s = sectionOf(fuselage(p), middleSection(fuselage(p)));
         return up(v, s.pos, s.elevation + s.height) - QPointF(0, 12);
     },
     [](Plane& p, const ViewContext& c) { fuselage(p).drawSide(c); }, fuselageHighlight},
    {"htop_on_off", ViewKind::HTop, ParameterTab::Fuselage,
     [](Plane& p, const ViewState& v) { return htopSectionLine(p, v, middleSection(fuselage(p))); },
     [](Plane& p, const ViewState& v) {
         const Section s = sectionOf(fuselage(p), middleSection(fuselage(p)));
         return down(v, s.pos, fuselage(p).shift + s.width / 2) + QPointF(0, 12);
     },
     [](Plane& p, const ViewContext& c) { fuselage(p).drawHTop(c); }, fuselageHighlight},
    {"htop_section_to_section", ViewKind::HTop, ParameterTab::Fuselage,
     [](Plane& p, const ViewState& v) { return htopSectionLine(p, v, middleSection(fuselage(p))); },
     [](Plane& p, const ViewState& v) { return htopSectionLine(p, v, middleSection(fuselage(p)) + 2); },
     [](Plane& p, const ViewContext& c) { fuselage(p).drawHTop(c); }, fuselageHighlight},
};

void dragStep(benchmark::State& state, const Part& part) { dragSteps(state, part, true); }
void dragStepHandler(benchmark::State& state, const Part& part) { dragSteps(state, part, false); }

void hovers(benchmark::State& state, const Hover& hover, bool flushTimed) {
    EditorUnderBench& e = editor(static_cast<int>(state.range(0)));
    show(e, hover.view, hover.tab);
    Plane& plane = e.main().plane();
    const ViewState& view = e.main().state().view;
    const QPointF places[] = {hover.on(plane, view), hover.off(plane, view)};
    e.move(places[1]);
    flushWindows();
    const std::int64_t offHighlight = hover.highlight(plane);
    e.move(places[0]);
    flushWindows();
    if (hover.highlight(plane) == offHighlight) state.SkipWithError("the move onto the part changed no highlight");
    e.move(places[1]);
    flushWindows();
    e.settleSceneView();
    int k = 0;
    for (auto _ : state) timedStep(state, flushTimed, [&] { e.move(places[k++ % 2]); });
    e.move(places[1]);
    flushWindows();
}

void hover(benchmark::State& state, const Hover& h) { hovers(state, h, true); }
void hoverHandler(benchmark::State& state, const Hover& h) { hovers(state, h, false); }

// The application's style without the control pictures while it lives:
// the style they are painted with, itself.
class UncachedControls {
public:
    UncachedControls() {
        if (const auto* cache = dynamic_cast<const QProxyStyle*>(QApplication::style())) {
            QApplication::setStyle(QStyleFactory::create(cache->baseStyle()->name()));
        }
        flushWindows();
    }
    ~UncachedControls() {
        cacheControlPictures();
        flushWindows();
    }
    UncachedControls(const UncachedControls&) = delete;
    UncachedControls& operator=(const UncachedControls&) = delete;
};

void hoverUncachedControls(benchmark::State& state, const Hover& h) {
    const UncachedControls uncached;
    hovers(state, h, true);
}

void hoverBaseline(benchmark::State& state, const Hover& hover) {
    plainBaseline(state, hover, [&](EditorUnderBench& e) { return linesOf(e, hover.draw); });
}

// ---- Whole views: a digit typed into a panel box, and a full redraw ----

struct View {
    const char* name;
    ViewKind view;
    ParameterTab tab;
    const char* box;  // a box of the tab that commits at each key
};

const View kViews[] = {
    {"vtop", ViewKind::VTop, ParameterTab::Wing, "SpanText"},
    {"front", ViewKind::Front, ParameterTab::Wing, "SpanText"},
    {"side", ViewKind::Side, ParameterTab::Fuselage, "WidthFuselageText"},
    {"htop", ViewKind::HTop, ParameterTab::Fuselage, "WidthFuselageText"},
};

Lines viewLines(EditorUnderBench& e, const View& view) {
    const bool equipmentTab = view.tab == ParameterTab::Electronics;
    return linesOf(e, [&](Plane& plane, const ViewContext& ctx) { drawView(plane, view.view, ctx, equipmentTab); });
}

void typeKey(QLineEdit& box, QChar key) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key.unicode(), Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(&box, &event);
    }
}

void typedDigit(benchmark::State& state, const View& view) {
    EditorUnderBench& e = editor(static_cast<int>(state.range(0)));
    show(e, view.view, view.tab);
    auto* box = e.main().findChild<QLineEdit*>(QString::fromLatin1(view.box));
    if (box == nullptr) {
        state.SkipWithError("no such box");
        return;
    }
    const QString before = box->text();
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->selectAll();
        state.ResumeTiming();
        typeKey(*box, k++ % 2 ? QChar('7') : QChar('8'));
        flushWindows();
    }
    // The value typed back as it was, for the measures that follow.
    box->selectAll();
    for (const QChar c : before) typeKey(*box, c);
    flushWindows();
}

void fullRedraw(benchmark::State& state, const View& view) {
    EditorUnderBench& e = editor(static_cast<int>(state.range(0)));
    show(e, view.view, view.tab);
    for (auto _ : state) {
        e.main().follow(Effects::RedrawView | Effects::Render3D);
        flushWindows();
    }
}

void viewBaseline(benchmark::State& state, const View& view) {
    plainBaseline(state, view, [&](EditorUnderBench& e) { return viewLines(e, view); });
}

// ---- Open of the large project ----

// Open through the toolbar until the 3D view shows the new scene: the
// window flushed and the 3D frame that rebuilds the scene drawn. The
// counter `rebuilds` is the 3D rebuilds per Open (one is the goal).
void BM_OpenLarge(benchmark::State& state) {
    EditorUnderBench& e = editor(1);
    auto* scene = e.main().findChild<SceneView*>();
    if (scene == nullptr) {
        state.SkipWithError("no 3D view");
        return;
    }
    const int before = scene->rebuilds();
    for (auto _ : state) {
        openLarge(e, 1);
        if (!bench::waitForSceneList(*scene)) state.SkipWithError("the 3D view drew no frame");
    }
    // Late requests would show as a second rebuild here.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    state.counters["rebuilds"] = benchmark::Counter(scene->rebuilds() - before, benchmark::Counter::kAvgIterations);
}

void BM_OpenLargeBaseline(benchmark::State& state) {
    const fs::path& file = largeProject(1);
    for (auto _ : state) {
        Plane plane;
        newPlane(plane);
        benchmark::DoNotOptimize(readProject(plane, file));
    }
}

BENCHMARK(BM_OpenLarge)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenLargeBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

// Registers each run of `runs` (a name's suffix and a function) for a case.
template <typename Case>
void registerRuns(const std::string& group, const Case& c,
                  std::initializer_list<std::pair<const char*, void (*)(benchmark::State&, const Case&)>> runs) {
    for (const auto& [suffix, fn] : runs) {
        benchmark::RegisterBenchmark((group + suffix + "/" + c.name).c_str(),
                                     [&c, fn = fn](benchmark::State& state) { fn(state, c); })
            ->ArgName("large")
            ->ArgsProduct({{kSizes.begin(), kSizes.end()}})
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = [] {
    for (const Part& part : kParts) {
        registerRuns<Part>("DragStep", part,
                           {{"", &dragStep}, {"Handler", &dragStepHandler}, {"Baseline", &dragStepBaseline}});
    }
    for (const Hover& h : kHovers) {
        registerRuns<Hover>("Hover", h,
                            {{"", &hover},
                             {"Handler", &hoverHandler},
                             {"Baseline", &hoverBaseline},
                             {"UncachedControls", &hoverUncachedControls}});
    }
    for (const View& view : kViews)
        registerRuns<View>("TypedDigit", view, {{"", &typedDigit}, {"Baseline", &viewBaseline}});
    for (const View& view : kViews)
        registerRuns<View>("FullRedraw", view, {{"", &fullRedraw}, {"Baseline", &viewBaseline}});
    return true;
}();

}  // namespace
