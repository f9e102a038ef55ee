#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/file_errors.h"
#include "bench_folder.h"
#include "document/dxf_export.h"
#include "document/project_format.h"
#include "document/project_reading.h"
#include "document/project_saving.h"
#include "document/vrml_export.h"
#include "support/fake_image_converter.h"
#include "support/large_aircraft.h"
#include "surfaces/airfoil.h"

// The document's heavy paths, each next to a plain baseline in the same run,
// on the default aircraft (argument 0) and on the large one (argument 1):
//   createAll                  | the same meshes in a flat pass into plain arrays
//                              | (angles once per fuselage, powers once per
//                              | exponents), the other parts as createAll builds them
//   readProject                | reading the file into memory in one call;
//                              | parsing the numbers of its text in memory
//   saveProject                | copying a file of the same size
//   DXF export of each view,   | one buffered write of the same bytes
//   VRML export                |

namespace {

using namespace ferlo;
namespace fs = std::filesystem;

// The file's bytes read in one call: the least reading a file into memory costs.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// One write of `bytes` through a buffered stream: the least writing a file
// of that size costs.
void writeInOnePiece(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ---- createAll ----

// What the mesh of a fuselage is made from, read once through the public accessors.
struct FlatSection {
    double x, width, height, widest, bias, p1, p2;
};
struct FlatFuselage {
    double shift;
    int points;
    std::vector<FlatSection> sections;
};

FlatFuselage flatFuselage(MeshSections& f) {
    FlatFuselage flat{f.shift, f.nb_cross, {}};
    const std::int16_t selected = f.sel_sec;
    for (int d = 1; d <= f.nb_sections; ++d) {
        f.sel_sec = static_cast<std::int16_t>(d);
        const double height = f.heightGet();
        const double bias = f.bias_curveGet();
        flat.sections.push_back({f.posGet() + f.pos_offset, f.widthGet(), height,
                                 f.elevationGet() + f.elevation_offset + (1 - bias) * height, bias, f.curvatureGet(),
                                 f.curvature2Get()});
    }
    f.sel_sec = selected;
    return flat;
}

double superPower(double value, double p) {
    return value == 0.0 ? 0.0 : std::copysign(std::pow(std::fabs(value), p), value);
}

// The fuselages' mesh points and texture coordinates, one fuselage after the
// other in plain arrays.
struct FlatMeshes {
    std::vector<Point3D> points;
    std::vector<Point2D> texcoords;
};

// The meshes written in one flat pass, with the arithmetic createAll cannot
// do without: per fuselage the points' angles and v, per run of sections of
// the same exponents the angles' powers, per section its scales and u, then
// per point two products and two sums. The points and coordinates are those
// of the fuselages' meshes (the widest line's left end at cos -1 and sin 0).
void flatMeshes(const std::vector<FlatFuselage>& fuselages, FlatMeshes& out) {
    std::vector<double> cosines, sines, across, up, v;
    std::size_t at = 0;
    for (const FlatFuselage& f : fuselages) {
        const auto n = static_cast<std::size_t>(f.points);
        cosines.resize(n);
        sines.resize(n);
        across.resize(n);
        up.resize(n);
        v.resize(n);
        for (std::size_t j = 0; j < n; ++j) {
            const double t = 2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(n);
            cosines[j] = 2 * j == n ? -1.0 : std::cos(t);
            sines[j] = 2 * j == n ? 0.0 : std::sin(t);
            v[j] = static_cast<double>(j) / static_cast<double>(n - 1);
        }
        const std::size_t upperEnd = (n + 1) / 2;  // the points with t below pi
        const double length = f.sections.back().x;
        double upper = 0, lower = 0;
        bool known = false;
        for (const FlatSection& s : f.sections) {
            if (!known || s.p1 != upper || s.p2 != lower) {
                for (std::size_t j = 0; j < n; ++j) {
                    const double p = j < upperEnd ? s.p1 : s.p2;
                    across[j] = superPower(cosines[j], p);
                    up[j] = superPower(sines[j], p);
                }
                upper = s.p1;
                lower = s.p2;
                known = true;
            }
            const double halfWidth = s.width / 2;
            const double upperScale = s.bias * s.height;
            const double lowerScale = (1 - s.bias) * s.height;
            const double u = s.x / length;
            for (std::size_t j = 0; j < n; ++j, ++at) {
                const double scale = j < upperEnd ? upperScale : lowerScale;
                out.points[at] = {s.x, f.shift + halfWidth * across[j], s.widest + scale * up[j]};
                out.texcoords[at] = {u, v[j]};
            }
        }
    }
}

void BM_CreateAll(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    for (auto _ : state) {
        createAll(plane);
        benchmark::DoNotOptimize(plane.fuselages.fuselage(1).pointGet(1, 1));
    }
}

// Whether `flat` holds every fuselage's mesh as createAll built it.
bool sameAsTheMeshes(const FlatMeshes& flat, const FuselageList& list) {
    std::size_t at = 0;
    for (int i = 1; i <= list.nbFuselages(); ++i) {
        const MeshSections& f = list.fuselage(i);
        for (int d = 1; d <= f.meshSectionCount(); ++d) {
            for (int j = 1; j <= f.meshPointCount(); ++j, ++at) {
                if (at >= flat.points.size() || !(flat.points[at] == f.pointGet(j, d)) ||
                    !(flat.texcoords[at] == f.texcoordGet(j, d))) {
                    return false;
                }
            }
        }
    }
    return at == flat.points.size();
}

// The floor of createAll: the fuselages' meshes in the flat pass, the other
// parts rebuilt as createAll rebuilds them.
void BM_CreateAllFlatBaseline(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    std::vector<FlatFuselage> fuselages;
    std::size_t count = 0;
    for (int i = 1; i <= plane.fuselages.nbFuselages(); ++i) {
        fuselages.push_back(flatFuselage(plane.fuselages.fuselage(i)));
        count += fuselages.back().sections.size() * static_cast<std::size_t>(fuselages.back().points);
    }
    FlatMeshes out{std::vector<Point3D>(count), std::vector<Point2D>(count)};
    flatMeshes(fuselages, out);
    if (!sameAsTheMeshes(out, plane.fuselages)) state.SkipWithError("the flat pass computes other meshes");
    for (auto _ : state) {
        flatMeshes(fuselages, out);
        for (int i = 1; i <= plane.mainWing.nbWings; ++i) plane.mainWing.wing(i).create();
        plane.stab.create();
        plane.fin.create();
        plane.equipment.createEquipment();
        benchmark::DoNotOptimize(out.points.data());
        benchmark::DoNotOptimize(out.texcoords.data());
    }
}

// ---- readProject and saveProject ----

fs::path savedProject(const Plane& plane, const std::string& name) {
    const fs::path path = bench::benchFolder() / name;
    testing::FakeImageConverter converter;
    saveProject(plane, path, converter);
    return path;
}

// readProject of `path` onto a new aircraft (not timed) at every iteration;
// the last result.
ProjectReadResult readRepeatedly(benchmark::State& state, Plane& plane, const fs::path& path,
                                 ProjectReadStatus expected) {
    ProjectReadResult result;
    for (auto _ : state) {
        state.PauseTiming();
        newPlane(plane);
        state.ResumeTiming();
        result = readProject(plane, path);
        if (result.status != expected) state.SkipWithError("the project did not read as expected");
    }
    return result;
}

void BM_ReadProject(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const fs::path path = savedProject(plane, "read.flx");
    readRepeatedly(state, plane, path, ProjectReadStatus::Read);
    state.counters["KiB"] = static_cast<double>(fs::file_size(path)) / 1024;
}

void BM_ReadProjectBaseline(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const fs::path path = savedProject(plane, "read_baseline.flx");
    for (auto _ : state) benchmark::DoNotOptimize(fileText(path));
}

// The numbers of a project file's text, each line that holds one parsed
// with std::from_chars (keyword, text and flag lines give none), summed.
double sumOfNumbers(std::string_view text) {
    double sum = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        double value = 0;
        if (std::from_chars(line.data(), line.data() + line.size(), value).ec == std::errc{}) sum += value;
        start = end + 1;
    }
    return sum;
}

// The floor of a read: the file's text in memory, its numbers parsed.
void BM_ReadProjectParseFloor(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const std::string text = fileText(savedProject(plane, "read_floor.flx"));
    for (auto _ : state) benchmark::DoNotOptimize(sumOfNumbers(text));
}

void BM_SaveProject(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const fs::path path = bench::benchFolder() / "save.flx";
    testing::FakeImageConverter converter;
    for (auto _ : state) saveProject(plane, path, converter);
}

void BM_SaveProjectBaseline(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const fs::path from = savedProject(plane, "copy_from.flx");
    const fs::path to = bench::benchFolder() / "copy_to.flx";
    for (auto _ : state) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// ---- DXF and VRML exports: range(0) the aircraft, range(1) the view (0 for the VRML world) ----

fs::path exportOnce(Plane& plane, int view, const fs::path& path) {
    if (view == 0) {
        testing::FakeImageConverter converter;
        testing::RecordingProgress progress;
        exportVRML(plane, path, converter, progress);
    } else {
        exportDXF(plane, static_cast<ViewKind>(view), path);
    }
    return path;
}

std::string exportName(int view) { return view == 0 ? "world.wrl" : "view" + std::to_string(view) + ".dxf"; }

void BM_Export(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const int view = static_cast<int>(state.range(1));
    const fs::path path = bench::benchFolder() / exportName(view);
    for (auto _ : state) exportOnce(plane, view, path);
    state.counters["KiB"] = static_cast<double>(fs::file_size(path)) / 1024;
}

void BM_ExportBaseline(benchmark::State& state) {
    Plane plane;
    testing::makeAircraft(plane, state.range(0) != 0);
    const int view = static_cast<int>(state.range(1));
    const std::string bytes =
        fileText(exportOnce(plane, view, bench::benchFolder() / ("baseline_" + exportName(view))));
    const fs::path path = bench::benchFolder() / ("copy_" + exportName(view));
    for (auto _ : state) writeInOnePiece(path, bytes);
}

// ---- A damaged file with one line of a megabyte ----

// A project whose third line is 1 MB of digits; readProject stops there.
void BM_ReadProjectMegabyteLine(benchmark::State& state) {
    const fs::path path = bench::benchFolder() / "long_line.flx";
    writeInOnePiece(
        path, std::string(kProjectHeaderStart) + kProjectVersion + "\r\n1\r\n" + std::string(1 << 20, '7') + "\r\n");
    Plane plane;
    const ProjectReadResult result = readRepeatedly(state, plane, path, ProjectReadStatus::Failed);
    state.counters["message_chars"] = static_cast<double>(result.message.size());
}

// An airfoil whose second point is 1 MB of digits; readXyAirfoil refuses it.
void BM_ReadAirfoilMegabyteLine(benchmark::State& state) {
    const fs::path path = bench::benchFolder() / "long_line.xy";
    writeInOnePiece(path, "title\n1 0\n0.5 " + std::string(1 << 20, '7') + "\n0 0\n");
    std::size_t messageSize = 0;
    for (auto _ : state) {
        try {
            readXyAirfoil(path.string());
            state.SkipWithError("the damaged airfoil was read");
        } catch (const ReadError& error) {
            messageSize = std::string_view(error.what()).size();
        }
    }
    state.counters["message_chars"] = static_cast<double>(messageSize);
}

void aircraftArgs(benchmark::internal::Benchmark* b) { b->ArgName("large")->Arg(0)->Arg(1); }

void exportArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"large", "view"});
    for (int large = 0; large <= 1; ++large) {
        for (int view = 0; view <= 4; ++view) b->Args({large, view});
    }
}

BENCHMARK(BM_CreateAll)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateAllFlatBaseline)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProject)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProjectBaseline)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProjectParseFloor)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProjectBaseline)->Apply(aircraftArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProjectMegabyteLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAirfoilMegabyteLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Apply(exportArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBaseline)->Apply(exportArgs)->Unit(benchmark::kMillisecond);

}  // namespace
