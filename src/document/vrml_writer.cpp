/*
 * Turns the aircraft's parts into the text of a VRML 2.0 world, each part a Transform holding one
 * Shape whose geometry is an IndexedFaceSet of triangles or a Box. A mesh lists its points, then
 * its faces as three point numbers ended by -1; a textured part adds one texture point per point
 * and repeats the same face list as texCoordIndex, so texture point k belongs to point k. Point
 * and face lines are built in stack buffers and handed whole to LineWriter::writeBuiltLine. The
 * routines only write, and the caller must nest them in order.
 */
#include "document/vrml_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "document/project_format.h"

namespace ferlo {

namespace {

// A triangle as three point numbers, counted from 0 in the order the mesh's points were written.
struct Face {
    int a, b, c;
};

// A face's point number at `out`: a blank (or "-"), the digits, a blank.
char* writeVrmlIndex(char* out, int value) {
    *out++ = value < 0 ? '-' : ' ';
    // The 12 characters given to to_chars are more than the at most 10 digits of an int, so the
    // sign, digits and closing blank always fit.
    out = std::to_chars(out, out + 12, std::abs(value)).ptr;
    *out++ = ' ';
    return out;
}

// Copies with no bound: the caller's buffer must have room for `text`.
char* copyText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// A line of three values, each written by `write`, with `separator` between
// them and `end` after them (at most 8 characters each). A world holds
// millions of point and face lines: each is built on the stack with its end.
template <typename Value, typename Write>
void writeLineOfThree(LineWriter& out, const std::array<Value, 3>& values, Write write, std::string_view separator,
                      std::string_view end) {
    // Room for three numbers of at most kVrmlRealRoom characters each, two separators and the end
    // of at most 8 characters each, and the line end.
    char line[3 * kVrmlRealRoom + 3 * 8 + LineWriter::kLineEnd.size()];
    char* at = line;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0) at = copyText(at, separator);
        at = write(at, values[k]);
    }
    out.writeBuiltLine(line, copyText(at, end));
}

void writePoint(LineWriter& out, const Point3D& p, bool last) {
    // Every point but the list's last ends with a comma; for example, the origin gives " 0  0  0,"
    // because writeVrmlReal writes zero as " 0".
    writeLineOfThree<double>(out, {p.x, p.y, p.z}, writeVrmlReal, " ", last ? "" : ",");
}

void writeFace(LineWriter& out, const Face& face, bool lastOfList) {
    // Face {0, 4, 3} that does not close its list becomes " 0 ,  4 ,  3 , -1,"; a closing face
    // drops the final comma.
    writeLineOfThree<int>(out, {face.a, face.b, face.c}, writeVrmlIndex, ", ", lastOfList ? ", -1" : ", -1,");
}

// A face and whether its line ends the list form (", -1" without comma).
struct FaceLine {
    Face face;
    // When true, the face is written with no comma after its -1.
    bool closing = false;
};

void writeFaces(LineWriter& out, const std::vector<FaceLine>& faces) {
    for (const FaceLine& line : faces) writeFace(out, line.face, line.closing);
}

// Opens the IndexedFaceSet and its Coordinate point list; the points must follow, then
// writeCoordIndex, then closeMesh. The crease angle is written as a whole number: 60 for wing
// halves and fins, 70 for fuselages.
void openMesh(LineWriter& out, int creaseAngle) {
    out.writeLine("        geometry IndexedFaceSet");
    out.writeLine("        {");
    out.writeLine("          creaseAngle " + std::to_string(creaseAngle));
    out.writeLine("          coord Coordinate");
    out.writeLine("          {");
    out.writeLine("            point");
    out.writeLine("            [");
}

// Closes the point list and the Coordinate node opened by openMesh before the faces are listed.
void writeCoordIndex(LineWriter& out, const std::vector<FaceLine>& faces) {
    out.writeLine("            ]");
    out.writeLine("          }");
    out.writeLine("          coordIndex");
    out.writeLine("          [");
    writeFaces(out, faces);
    out.writeLine("          ]");
}

// The texture coordinates, their lines written by `writePoints`, and the faces again.
template <typename WritePoints>
void writeTextureBlock(LineWriter& out, WritePoints writePoints, const std::vector<FaceLine>& faces) {
    // Repeats the faces as texCoordIndex, so `writePoints` must write exactly one texture point
    // per mesh point, in the same order as the points.
    out.writeLine("          texCoord TextureCoordinate ");
    out.writeLine("          {");
    out.writeLine("            point");
    out.writeLine("            [");
    writePoints();
    out.writeLine("            ]");
    out.writeLine("        }");
    out.writeLine("          texCoordIndex");
    out.writeLine("          [");
    writeFaces(out, faces);
    out.writeLine("          ]");
}

// solid FALSE makes the viewer draw both sides of each triangle; the brace after it closes the
// IndexedFaceSet.
void closeMesh(LineWriter& out) {
    out.writeLine("          solid FALSE");
    out.writeLine("        }");
}

// The faces between a root ring (points 0..n-1) and a tip ring (n..2n-1),
// the ring closed from point n-1 back to 0. Nothing for fewer than 2 points.
std::vector<FaceLine> ringFaces(int n) {
    std::vector<FaceLine> faces;
    // With no faces, coordIndex is empty, but the points are still written.
    if (n < 2) return faces;
    // Each quad between root points i-1, i and tip points n+i-1, n+i is split into two triangles.
    // This loop and the face after it give the first triangle of every quad; the second loop and
    // the last face give the other. For n = 3 the faces are {0,4,3}, {1,5,4}, {2,3,5}, {0,1,4},
    // {1,2,5}, {2,0,3}: 2n faces in all.
    for (int i = 1; i <= n - 1; ++i) faces.push_back({{i - 1, n + i, n + i - 1}});
    faces.push_back({{n - 1, n, 2 * n - 1}});
    for (int i = 1; i <= n - 1; ++i) faces.push_back({{i - 1, i, n + i}});
    faces.push_back({{n - 1, 0, n}, true});
    return faces;
}

// A wing half or fin: n root points, n tip points, the ring faces, and the
// texture block when the part has a texture.
template <typename RootPoint, typename TipPoint>
void writeTwoRingMesh(LineWriter& out, int n, RootPoint root, TipPoint tip,
                      const std::vector<std::string>* texturePoints) {
    // Root points come first, numbered 0..n-1, then tip points n..2n-1, as ringFaces expects; only
    // the last tip point has no comma.
    openMesh(out, 60);
    for (int i = 1; i <= n; ++i) writePoint(out, root(i), false);
    for (int i = 1; i <= n; ++i) writePoint(out, tip(i), i == n);
    const std::vector<FaceLine> faces = ringFaces(n);
    writeCoordIndex(out, faces);
    // `texturePoints` holds ready-made lines, n for the root and then n for the tip, one per
    // point.
    if (texturePoints) {
        writeTextureBlock(
            out,
            [&] {
                for (const std::string& line : *texturePoints) out.writeLine(line);
            },
            faces);
    }
    closeMesh(out);
}

// Text inside a VRML string: quote and backslash escaped, so that any file name
// keeps the world readable.
std::string quotedText(const std::string& text) {
    std::string quoted;
    for (const char c : text) {
        // For example, a"b becomes a\"b and a\b becomes a\\b.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted;
}

// Number of outline point j of section i, both from 1.
int meshVertex(int i, int j, int nc) { return (i - 1) * nc + (j - 1); }

// Gives the triangles of a fuselage whose points are written section by section, nc outline points
// each. Each band between sections i and i+1 is cut into quads of outline points j and j+1, and
// each quad into two triangles: the first pass gives one triangle of every quad, the second pass
// the other.
std::vector<FaceLine> fuselageFaces(int ns, int nc, bool transparent) {
    std::vector<FaceLine> faces;
    // Fewer than 2 outline points give no faces; fewer than 2 sections leave every loop empty.
    if (nc < 2) return faces;
    // Reserves the full count of 2(ns-1)nc faces; a transparent fuselage uses fewer.
    faces.reserve(2 * static_cast<std::size_t>(std::max(ns - 1, 0)) * static_cast<std::size_t>(nc));
    auto v = [nc](int i, int j) { return meshVertex(i, j, nc); };
    if (transparent) {
        // Keeps only the middle band of the outline: for nc = 8, first = 3 and last = floor(8 - 2)
        // = 6, so quads 3..6 use outline points 3 to 7.
        const int first = static_cast<int>(std::floor(nc / 4.0 + 1));
        const int last = static_cast<int>(std::floor(nc - nc / 4.0));
        for (int i = 1; i <= ns - 1; ++i)
            for (int j = first; j <= last; ++j) faces.push_back({{v(i, j), v(i + 1, j + 1), v(i + 1, j)}});
        for (int i = 1; i <= ns - 1; ++i)
            for (int j = first; j <= last; ++j) faces.push_back({{v(i, j), v(i, j + 1), v(i + 1, j + 1)}});
        return faces;
    }
    for (int i = 1; i <= ns - 1; ++i) {
        for (int j = 1; j <= nc - 1; ++j) faces.push_back({{v(i, j), v(i + 1, j + 1), v(i + 1, j)}});
        // The quad that closes the outline, from point nc back to point 1.
        faces.push_back({{v(i, nc), v(i + 1, 1), v(i + 1, nc)}});
    }
    for (int i = 1; i <= ns - 1; ++i) {
        for (int j = 1; j <= nc - 1; ++j) faces.push_back({{v(i, j), v(i, j + 1), v(i + 1, j + 1)}});
        // The last face of the whole list closes it.
        faces.push_back({{v(i, nc), v(i, 1), v(i + 1, 1)}, true});
    }
    return faces;
}

}  // namespace

char* writeVrmlReal(char* out, double value) {
    // Nothing is written for NaN or an infinity, because the exception is thrown first.
    if (!std::isfinite(value)) throw std::invalid_argument("a number that is not finite cannot be written");
    *out++ = value < 0 ? '-' : ' ';
    // -0.0 is not < 0, so it is written " 0" like zero.
    if (value == 0.0) {
        *out++ = '0';
        return out;
    }
    const double magnitude = std::abs(value);
    char* const digits = out;
    char* end = writeFifteenDigits(digits, magnitude);
    // Text that starts with "0." loses the zero by shifting the rest one place left: "0.25"
    // becomes ".25", and the value reads " .25".
    if (end - digits > 1 && digits[0] == '0' && digits[1] == '.') {
        std::memmove(digits, digits + 1, static_cast<std::size_t>(end - digits - 1));
        --end;
    }
    // Only magnitudes far from 1 take the exponent form: most values need no search.
    if (magnitude < 1e-4 || magnitude >= 1e14) std::replace(digits, end, 'e', 'E');
    return end;
}

std::string vrmlReal(double value) {
    char text[kVrmlRealRoom];
    return std::string(text, writeVrmlReal(text, value));
}

// Opens the outer Transform and its children list, which closeVrmlFile closes, and sets an
// examining viewer with a headlight.
void writeVrmlHeader(LineWriter& out) {
    out.writeLine("#VRML V2.0 utf8");
    out.writeLine(std::string("#File produced with Ferlo V ") + kProjectVersion);
    out.writeLine("Transform");
    out.writeLine("{");
    out.writeLine("  children");
    out.writeLine("  [");
    out.writeLine("    NavigationInfo { headlight TRUE  type    \"EXAMINE\"}");
}

// The part's name goes into a comment line; closeVrmlShape closes the Transform opened here.
void writeVrmlGroup(LineWriter& out, const std::string& name) {
    out.writeLine("    # " + name);
    out.writeLine("    Transform");
    out.writeLine("    {");
}

void writeVrmlTranslation(LineWriter& out, const Point3D& t) {
    // Also opens the children list and the Shape; closeVrmlShape closes the Shape, the children
    // list and the Transform, in that order.
    out.writeLine("      translation " + vrmlReal(t.x) + " " + vrmlReal(t.y) + " " + vrmlReal(t.z));
    out.writeLine("      children");
    out.writeLine("      [");
    out.writeLine("        Shape");
    out.writeLine("        {");
}

void writeVrmlWingMesh(LineWriter& out, const WingSection& half, const std::string& side) {
    const int n = half.nb;
    std::vector<std::string> texturePoints;
    if (!half.texture.filename().empty()) {
        const double sign = side == "right" ? -1.0 : 1.0;
        // Texture point i is (u, 1) at the root and (u, 0) at the tip, with u from texcoord1Get or
        // texcoord2Get; on the right half u is negated, so 0.3 becomes -0.3.
        for (int i = 1; i <= n; ++i) texturePoints.push_back(vrmlReal(sign * half.texcoord1Get(i)) + " 1 ");
        for (int i = 1; i <= n; ++i) texturePoints.push_back(vrmlReal(sign * half.texcoord2Get(i)) + " 0 ");
    }
    writeTwoRingMesh(
        out, n, [&](int i) { return half.point1Get(i); }, [&](int i) { return half.point2Get(i); },
        half.texture.filename().empty() ? nullptr : &texturePoints);
}

void writeVrmlFinMesh(LineWriter& out, const VertWingSection& fin, bool mirror) {
    const int n = fin.nb;
    std::vector<std::string> texturePoints;
    if (!fin.texture_filename().empty()) {
        // Unlike the wing, root points get v = 0 and tip points v = 1, and u is never negated;
        // `mirror` only changes which points are taken.
        for (int i = 1; i <= n; ++i) texturePoints.push_back(vrmlReal(fin.texcoord1Get(i)) + " 0 ");
        for (int i = 1; i <= n; ++i) texturePoints.push_back(vrmlReal(fin.texcoord2Get(i)) + " 1 ");
    }
    writeTwoRingMesh(
        out, n, [&](int i) { return fin.point1Get(i, mirror); }, [&](int i) { return fin.point2Get(i, mirror); },
        fin.texture_filename().empty() ? nullptr : &texturePoints);
}

void writeVrmlFuselageMesh(LineWriter& out, const MeshSections& fuselage, bool mirror) {
    const int ns = fuselage.meshSectionCount();
    const int nc = fuselage.meshPointCount();
    openMesh(out, 70);
    // Point (i, j) gets the number (i-1)·nc + j-1, as fuselageFaces expects; for nc = 8, section
    // 2's first point is 8.
    for (int i = 1; i <= ns; ++i)
        for (int j = 1; j <= nc; ++j) writePoint(out, fuselage.pointGet(j, i, mirror), i == ns && j == nc);
    const std::vector<FaceLine> faces = fuselageFaces(ns, nc, fuselage.transparent);
    writeCoordIndex(out, faces);
    if (!fuselage.texture_filename().empty()) {
        const auto writePoints = [&] {
            for (int i = 1; i <= ns; ++i)
                for (int j = 1; j <= nc; ++j) {
                    // Each texture point is written as u and -v, in the same order as the mesh
                    // points.
                    const Point2D uv = fuselage.texcoordGet(j, i);
                    // Room for two numbers, the blank between them and the line end.
                    char line[2 * kVrmlRealRoom + 1 + LineWriter::kLineEnd.size()];
                    char* at = writeVrmlReal(line, uv.x);
                    *at++ = ' ';
                    out.writeBuiltLine(line, writeVrmlReal(at, -uv.y));
                }
        };
        writeTextureBlock(out, writePoints, faces);
    }
    closeMesh(out);
}

void writeVrmlBox(LineWriter& out, const Point3D& size) {
    out.writeLine("        geometry  Box ");
    out.writeLine("        {");
    out.writeLine("          size" + vrmlReal(size.x) + " " + vrmlReal(size.y) + " " + vrmlReal(size.z));
    out.writeLine("        }");
}

void writeVrmlAppearance(LineWriter& out, const ColorRGB& colour, const std::string& url, bool repeat) {
    out.writeLine("          appearance Appearance");
    out.writeLine("          {");
    out.writeLine("            material Material");
    out.writeLine("            {");
    // Components 0..255 become VRML's 0..1 range: 255 gives 1 and 0 gives 0.
    out.writeLine("              diffuseColor " + vrmlReal(colour.red / 255) + " " + vrmlReal(colour.green / 255) +
                  " " + vrmlReal(colour.blue / 255));
    out.writeLine("              transparency 0");
    out.writeLine("            }");
    // An ImageTexture is written even for a part without texture; its url is then empty.
    out.writeLine("            texture ImageTexture {");
    // `repeat` sets both repeatS and repeatT.
    const std::string flag = repeat ? "TRUE" : "FALSE";
    out.writeLine("            repeatS " + flag);
    out.writeLine("            repeatT " + flag);
    // quotedText escapes a quote or backslash in the file name, so the string stays closed.
    out.writeLine("            url \"" + quotedText(url) + "\"");
    out.writeLine("                       }");
    out.writeLine("          }");
}

void closeVrmlShape(LineWriter& out) {
    out.writeLine("        }");
    out.writeLine("      ]");
    out.writeLine("    }");
}

// Closes the children list and the Transform opened by writeVrmlHeader.
void closeVrmlFile(LineWriter& out) {
    out.writeLine("  ]");
    out.writeLine("}");
}

}  // namespace ferlo
