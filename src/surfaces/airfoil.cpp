/*
 * Measures an airfoil's relative thickness, divides its heights by it, and reads airfoil points
 * from ".xy" files. In readXyAirfoil, parseXyPoints yields the points with the line of each; then
 * the chord extent is checked, measureAirfoilThickness gives the thickness, and divideHeights
 * normalises the heights. Every result is checked against the project-file limit before anything
 * is returned.
 */
#include "surfaces/airfoil.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <string_view>

#include "base/file_errors.h"
#include "base/input_file.h"
#include "base/line_source.h"
#include "base/number_text.h"
#include "base/value_reader.h"

namespace ferlo {

namespace {

// Marks an opposite point that was not found.
constexpr double kNotFound = 1000000.0;

// A distance still at kNotFound means no point qualified; z is then 0.
struct Neighbour {
    double z = 0.0;
    double distance = kNotFound;
};

// Among points first..last, the one whose x is nearest to x (the first of
// equal candidates wins), optionally skipping points whose z equals `skipZ`.
Neighbour nearestByX(const AirfoilPoints& airfoil, std::size_t first, std::size_t last, double x, const double* skipZ) {
    Neighbour best;
    for (std::size_t j = first; j <= last; ++j) {
        // Skipping by height, not by index, drops every point that shares the first neighbour's
        // height.
        if (skipZ != nullptr && airfoil[j].z == *skipZ) continue;
        const double distance = std::fabs(airfoil[j].x - x);
        if (distance < best.distance) best = {airfoil[j].z, distance};
    }
    return best;
}

// Under the default rounding mode halves go to even: 0.125 gives 12.5, then 12, then 0.12.
double roundToHundredths(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace

// Built once, on the first call; entries 1 to 16 run from the trailing edge along the negative
// heights to the nose and back along the positive ones.
const AirfoilPoints& builtInAirfoil() {
    static const AirfoilPoints table{
        {0, 0, 0},       {1, 0, 0},        {0.6, 0, -0.06}, {0.3, 0, -0.065}, {0.225, 0, -0.0625}, {0.15, 0, -0.06},
        {0.1, 0, -0.05}, {0.05, 0, -0.04}, {0, 0, -0.005},  {0, 0, 0.005},    {0.05, 0, 0.04},     {0.1, 0, 0.05},
        {0.15, 0, 0.06}, {0.2, 0, 0.0625}, {0.3, 0, 0.065}, {0.6, 0, 0.06},   {1, 0, 0},
    };
    return table;
}

AirfoilThickness measureAirfoilThickness(const AirfoilPoints& airfoil) {
    // An empty or one-entry vector gives 0: the loop does nothing, the sentinels make the extent
    // negative, and nothing is returned.
    const std::size_t nb = airfoil.empty() ? 0 : airfoil.size() - 1;
    double maxX = -1000.0;
    double minX = 1000.0;
    double maxT = 0.0;
    for (std::size_t i = 1; i <= nb; ++i) {
        const Point3D& p = airfoil[i];
        // Only later points are searched, so a point of the first surface
        // finds its opposite point on the second one.
        if (i + 2 < nb) {
            // The guard leaves at least two candidates; the direct neighbour i + 1 is never one.
            const Neighbour first = nearestByX(airfoil, i + 2, nb, p.x, nullptr);
            const Neighbour second = nearestByX(airfoil, i + 2, nb, p.x, &first.z);
            const double sum = first.distance + second.distance;
            // Skipped when no second height exists, or when both candidates lie exactly at p.x,
            // which would divide by zero.
            if (second.distance < kNotFound && sum > 0.0) {
                // Each height is weighted by the other's distance: z 0.06 at 0.01 and z 0.05 at
                // 0.03 give 0.0575. In the built-in table point 3 (x 0.3, z -0.065) meets point 14
                // at distance 0, a gap of 0.13 and the table's thickness.
                const double opposite = (first.z * second.distance + second.z * first.distance) / sum;
                maxT = std::max(maxT, std::fabs(p.z - opposite));
            }
        }
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
    }
    const double extent = maxX - minX;
    // Negated so that a NaN extent fails too.
    if (!(extent > 0.0)) return {};
    const double thickness = roundToHundredths(maxT / extent);
    if (!std::isfinite(thickness)) return {};
    return {true, thickness};
}

void divideHeights(AirfoilPoints& airfoil, double thickness) {
    if (thickness == 0.0) return;
    // With thickness 0.13 a height of 0.065 becomes 0.5.
    for (std::size_t i = 1; i < airfoil.size(); ++i) airfoil[i].z /= thickness;
}

namespace {

// The points of an ".xy" file as they stand, with the line of each.
struct XyPoints {
    // Entry 0 of both vectors is a placeholder, so points[i] and lines[i] share the point number.
    AirfoilPoints points{Point3D{}};
    std::vector<int> lines{0};
    int lastLine = 0;
};

XyPoints parseXyPoints(const std::string& path) {
    InputFile file(path);
    LineSource lines(file.stream(), path);

    XyPoints read;
    std::string_view line;
    // Bound to lastLine so that errors raised after the loop report the last line read.
    int& lineNumber = read.lastLine;
    // The first line is the title and is never parsed.
    if (lines.next(line)) lineNumber = lines.lineNumber();  // the title

    bool haveX = false;
    double x = 0.0;
    while (lines.next(line)) {
        lineNumber = lines.lineNumber();
        std::string_view rest = line;
        while (!rest.empty()) {
            // Runs of separators count as one, so no empty token is parsed.
            const std::size_t start = rest.find_first_not_of(" \t\r,");
            if (start == std::string_view::npos) break;
            rest.remove_prefix(start);
            const std::size_t end = std::min(rest.find_first_of(" \t\r,"), rest.size());
            const std::string_view token = rest.substr(0, end);
            rest.remove_prefix(end);
            const ParsedNumber number = readFileNumber(token);
            if (!number.value) throw ReadError(path, lineNumber, fileNumberRefusal(token, number.fault));
            // Numbers alternate x, z across line ends, so a pair may span two lines; the point
            // keeps the line of its z.
            if (!haveX) {
                x = *number.value;
            } else {
                // Entry 0 is unused: with this point the airfoil has size() points.
                if (!kAirfoilPointCount.allows(static_cast<double>(read.points.size()))) {
                    throw ReadError(path, lineNumber,
                                    "the airfoil has more than " + std::to_string(kAirfoilPointCount.most) + " points");
                }
                read.points.push_back({x, 0.0, *number.value});
                read.lines.push_back(lineNumber);
            }
            haveX = !haveX;
        }
    }
    // An odd count of numbers leaves an x without its z.
    if (haveX) throw ReadError(path, lineNumber, "the last point has no height");
    if (read.points.size() - 1 < static_cast<std::size_t>(kMinXyAirfoilPoints)) {
        throw ReadError(path, lineNumber,
                        "an airfoil needs at least " + std::to_string(kMinXyAirfoilPoints) + " points");
    }
    return read;
}

}  // namespace

XyAirfoil readXyAirfoil(const std::string& path) {
    XyPoints read = parseXyPoints(path);
    const auto [least, most] = std::minmax_element(read.points.begin() + 1, read.points.end(),
                                                   [](const Point3D& a, const Point3D& b) { return a.x < b.x; });
    const double extent = most->x - least->x;
    if (!(extent >= kMinAirfoilChordExtent)) {
        throw ReadError(path, read.lastLine, "the points span only " + formatNumber(extent) + " along the chord");
    }
    const AirfoilThickness thickness = measureAirfoilThickness(read.points);
    if (!thickness.measurable || !fitsProjectFile(thickness.value)) {
        throw ReadError(path, read.lastLine, "the airfoil's relative thickness is " + std::string(kBeyondFileLimit));
    }
    divideHeights(read.points, thickness.value);
    for (std::size_t i = 1; i < read.points.size(); ++i) {
        // Reported at the point's own line, kept in lines.
        if (!fitsProjectFile(read.points[i].z)) {
            throw ReadError(
                path, read.lines[i],
                "the height divided by the airfoil's relative thickness is " + std::string(kBeyondFileLimit));
        }
    }
    return {std::move(read.points), thickness.value};
}

}  // namespace ferlo
