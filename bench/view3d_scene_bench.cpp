#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "document/plane_operations.h"
#include "document/scene_drawing.h"
#include "support/large_aircraft.h"
#include "support/recording_scene_sink.h"
#include "ui_core/camera.h"
#include "view3d/conversion_progress_window.h"
#include "view3d/gl_scene_sink.h"
#include "view3d/gl_state.h"
#include "view3d/qt_image_converter.h"
#include "view3d/scene_view.h"

// The 3D view of the large aircraft (large_aircraft.h), or of the default one
// with photo textures, under Mesa's software
// renderer (run under a display: Xvfb and LIBGL_ALWAYS_SOFTWARE=1), 640 x 480
// pixels, each frame drawn off the screen and read back.
//
// - Replay: what a drag in the 3D box costs, a new camera and the display
//   list replayed; its baseline in the same run draws the same triangles
//   with plain glDrawArrays from arrays built once (no list).
// - Rebuild: what a model change costs, the 3D geometry rebuilt, the list
//   recorded anew and drawn; and the default aircraft's rebuild and replay
//   with a 4096 x 4096 photo on a wing panel and the fuselage, each next to
//   the same without textures (each image is sent to the renderer once, not
//   at every rebuild).
// - Recording alone, from geometry already built: the list recorded from
//   the parts' vertex arrays as the view does, against the same scene
//   recorded one immediate-mode call per vertex (how the view recorded it
//   before), each into a list compiled and dropped.

namespace {

using namespace ferlo;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class NoFatalError : public FatalErrorNotifier {
public:
    void fatalError(const QString&, const QString& text) override { qFatal("%s", qPrintable(text)); }
};

// One 3D view over an aircraft (the large one unless `build` makes
// another), its list recorded.
struct AircraftView {
    explicit AircraftView(const std::function<void(Plane&)>& build = [](Plane& p) { testing::makeAircraft(p, true); }) {
        build(plane);
        view = std::make_unique<SceneView>(plane, services);
        view->resize(kWidth, kHeight);
        view->initGL();
        view->setViewTransform(0, 0, 0, 900, 200);
        view->grabFramebuffer();
    }
    // The camera turned a little further at each call.
    void turn() {
        yaw += 10;
        view->setViewTransform(0, 0, 0, yaw, 200);
    }
    Plane plane;
    QtImageConverter converter;
    ConversionProgressWindow progress;
    TextureErrorLog errors;
    NoFatalError fatal;
    SceneServices services{converter, progress, errors, fatal};
    std::unique_ptr<SceneView> view;
    double yaw = 900;
};

std::int64_t trianglesOf(const std::vector<RecordingSceneSink::Shape>& shapes) {
    std::int64_t triangles = 0;
    for (const auto& shape : shapes) {
        const auto n = static_cast<std::int64_t>(shape.vertices.size());
        triangles += shape.primitive == SceneSink::Primitive::Quads ? n / 2 : std::max<std::int64_t>(n - 2, 0);
    }
    return triangles;
}

void BM_ReplayList(benchmark::State& state) {
    AircraftView large;
    for (auto _ : state) {
        large.turn();
        large.view->renderScene(false);
        const QImage frame = large.view->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The scene's shapes as plain arrays: normal and position per vertex.
struct ShapeArrays {
    GLenum mode;
    ColorRGB colour;
    bool blending;
    std::vector<float> normalsAndPositions;
};

GLenum glMode(SceneSink::Primitive primitive) {
    switch (primitive) {
    case SceneSink::Primitive::QuadStrip: return GL_QUAD_STRIP;
    case SceneSink::Primitive::Quads: return GL_QUADS;
    default: return GL_TRIANGLE_STRIP;
    }
}

void BM_ReplayBaselineDrawArrays(benchmark::State& state) {
    AircraftView large;
    RecordingSceneSink recording;
    drawScene(large.plane, recording);
    std::vector<ShapeArrays> shapes;
    for (const auto& shape : recording.shapes()) {
        ShapeArrays arrays{glMode(shape.primitive), shape.colour, shape.blending, {}};
        for (const auto& v : shape.vertices) {
            for (const double value : {v.normal.x, v.normal.y, v.normal.z, v.position.x, v.position.y, v.position.z}) {
                arrays.normalsAndPositions.push_back(static_cast<float>(value));
            }
        }
        shapes.push_back(std::move(arrays));
    }
    const MeshSections& current = large.plane.fuselages.current();
    const double pivot = pivotBetween(current.startpoint(), current.lengthPoint());
    large.view->makeCurrent();
    QOpenGLFramebufferObject target(kWidth, kHeight, QOpenGLFramebufferObject::Depth, GL_TEXTURE_2D, GL_RGB8);
    target.bind();
    applyFixedState();
    glViewport(0, 0, kWidth, kHeight);
    loadProjection(frustumFor(kDefaultFrustumSize, kWidth, kHeight));
    for (auto _ : state) {
        large.turn();
        loadCamera(viewTransform({0, 0, 0, large.yaw, 200}, large.plane.units, pivot));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const ShapeArrays& shape : shapes) {
            const GLfloat colour[] = {static_cast<GLfloat>(shape.colour.red / 255),
                                      static_cast<GLfloat>(shape.colour.green / 255),
                                      static_cast<GLfloat>(shape.colour.blue / 255), kPartAlpha};
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
            if (shape.blending) {
                glEnable(GL_BLEND);
            } else {
                glDisable(GL_BLEND);
            }
            glInterleavedArrays(GL_N3F_V3F, 0, shape.normalsAndPositions.data());
            glDrawArrays(shape.mode, 0, static_cast<GLsizei>(shape.normalsAndPositions.size() / 6));
        }
        const QImage frame = target.toImage();
        benchmark::DoNotOptimize(frame.constBits());
    }
    target.release();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    large.view->doneCurrent();
    state.counters["triangles"] = static_cast<double>(trianglesOf(recording.shapes()));
}

void BM_Rebuild(benchmark::State& state) {
    AircraftView large;
    for (auto _ : state) {
        large.turn();
        large.view->renderScene(true);
        const QImage frame = large.view->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// A 4096 x 4096 photo: noise over smooth colours, which JPEG keeps as
// fine detail, as in a photograph of wood grain or fabric.
std::string photoJpeg() {
    static const std::string path = [] {
        constexpr int kSide = 4096;
        QImage image(kSide, kSide, QImage::Format_RGB32);
        std::uint32_t noise = 12345;
        for (int y = 0; y < kSide; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kSide; ++x) {
                noise = noise * 1664525u + 1013904223u;
                const int grain = static_cast<int>(noise >> 26);  // 0..63
                row[x] = qRgb(x / 32 + grain, y / 32 + grain, 96 + grain);
            }
        }
        const std::string file = (bench::benchFolder() / "photo.jpg").string();
        if (!image.save(QString::fromStdString(file), "JPEG", 90)) std::abort();
        return file;
    }();
    return path;
}

// The default aircraft's rebuild, as after a drag's mouse-up, an Open or an
// edit with Render down (`rebuild`), or its replay, as at each step of a
// camera drag: plain, and with the photo on the first wing panel (both
// halves) and on the fuselage. The photo is decoded and sent to the
// renderer once, at the first frame, before the timing; the counter tells
// how many images were sent in all. Drawing the textured pixels costs the
// software renderer's threads a replay as much as a rebuild.
void drawDefaultAircraft(benchmark::State& state, bool photo, bool rebuild) {
    AircraftView aircraft([photo](Plane& plane) {
        newPlane(plane);
        if (!photo) return;
        plane.mainWing.wing(1).setTexture(photoJpeg());
        plane.fuselages.fuselage(1).setTexture(photoJpeg());
    });
    if (photo && aircraft.view->textures().size() != 3) std::abort();
    for (auto _ : state) {
        aircraft.turn();
        aircraft.view->renderScene(rebuild);
        const QImage frame = aircraft.view->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["uploads"] = aircraft.view->textures().uploads();
}

void BM_RebuildDefaultAircraftBaseline(benchmark::State& state) { drawDefaultAircraft(state, false, true); }
void BM_RebuildDefaultAircraftPhotoTextures(benchmark::State& state) { drawDefaultAircraft(state, true, true); }
void BM_ReplayDefaultAircraftBaseline(benchmark::State& state) { drawDefaultAircraft(state, false, false); }
void BM_ReplayDefaultAircraftPhotoTextures(benchmark::State& state) { drawDefaultAircraft(state, true, false); }

// The scene one OpenGL call per vertex attribute, as the view recorded it
// before it gathered the vertices into arrays.
class ImmediateSceneSink : public GlSceneSink {
public:
    using GlSceneSink::GlSceneSink;
    void begin(Primitive primitive) override {
        glBegin(primitive == Primitive::Quads       ? GL_QUADS
                : primitive == Primitive::QuadStrip ? GL_QUAD_STRIP
                                                    : GL_TRIANGLE_STRIP);
    }
    void normal(const Point3D& n) override { glNormal3d(n.x, n.y, n.z); }
    void texCoord(double u, double v) override { glTexCoord2d(u, v); }
    void vertex(const Point3D& p) override { glVertex3d(p.x, p.y, p.z); }
    void end() override { glEnd(); }
};

template <typename Sink>
void recordList(benchmark::State& state) {
    AircraftView large;
    large.view->makeCurrent();
    GlTextureObjects textures;  // none: the large aircraft has no texture
    for (auto _ : state) {
        const GLuint list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        {
            Sink sink(textures);
            drawScene(large.plane, sink);
        }
        glEndList();
        glDeleteLists(list, 1);
    }
    large.view->doneCurrent();
}

void BM_RecordFromArrays(benchmark::State& state) { recordList<GlSceneSink>(state); }
void BM_RecordBaselineImmediateMode(benchmark::State& state) { recordList<ImmediateSceneSink>(state); }

BENCHMARK(BM_ReplayList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplayBaselineDrawArrays)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildDefaultAircraftBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildDefaultAircraftPhotoTextures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplayDefaultAircraftBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplayDefaultAircraftPhotoTextures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordFromArrays)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordBaselineImmediateMode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
