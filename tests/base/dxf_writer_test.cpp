/*
 * Tests the DXF writer by checking the exact text it writes. The fixture chains an ostringstream,
 * a LineWriter on it, a pen point and a DxfFile built from both, so each test drives dxfHeader,
 * dxfLine, dxfLineTo or dxfFooter and then reads the stream back. writtenLines splits that text
 * into lines and fails the test on any text left without a CR LF ending. The tests cover number
 * text, entity layout by group code, the layer name limit, how the pen moves within an export and
 * into the next one, and stream failures raised as WriteError.
 */
#include "base/dxf_writer.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_errors.h"

namespace ferlo {
namespace {

class DxfWriterTest : public ::testing::Test {
protected:
    std::ostringstream out;
    // Members are built in declaration order, so out must come before the writer that is given it.
    LineWriter lines{out, "test.dxf"};
    Point3D pen;
    // The tests read pen directly after dxfLineTo calls, so the file updates this member rather
    // than a copy of it.
    DxfFile file{lines, pen};

    std::vector<std::string> writtenLines() const {
        std::vector<std::string> result;
        const std::string text = out.str();
        std::size_t start = 0;
        while (start < text.size()) {
            // For example, "LINE\r\nWing\r\n" splits into "LINE" and "Wing", and the loop ends
            // once start reaches the text's size.
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "a line does not end in CR LF";
                break;
            }
            result.push_back(text.substr(start, end - start));
            // Skips the two bytes of CR LF so the next line starts after them.
            start = end + 2;
        }
        return result;
    }

    int countLines(const std::string& wanted) const {
        int n = 0;
        // The comparison adds 1 for each exact match and 0 otherwise.
        for (const auto& l : writtenLines()) n += (l == wanted);
        return n;
    }
};

TEST_F(DxfWriterTest, EmptyExportIsTheEightLinesOfTheFrame) {
    dxfHeader(file);
    dxfFooter(file);
    // Each group code and each value takes its own CR LF line, so the frame is four code and value
    // pairs.
    EXPECT_EQ(out.str(), " 0 \r\nSECTION\r\n 2 \r\nENTITIES\r\n 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n");
}

TEST_F(DxfWriterTest, NumberForms) {
    const std::pair<double, const char*> cases[] = {
        {0, " 0 "},
        {-12.5, "-12.5 "},
        {1.25, " 1.25 "},
        {700, " 700 "},
        {-0.0, " 0 "},
        {1.0 / 3.0, " 0.3333333333333333 "},
        {-2.0 / 3.0, "-0.6666666666666666 "},
    };
    // A value that is not negative gets a space where a minus sign would go, and every value ends
    // in a space; -0.0 prints as " 0 ", and 1/3 prints 16 significant digits.
    for (const auto& [value, text] : cases) EXPECT_EQ(dxfNumber(value), text) << value;
}

TEST_F(DxfWriterTest, LineEntityLayout) {
    // The arguments are the start x, y, z, then the end x, y, z, then the layer; the start goes
    // under codes 10, 20 and 30 and the end under 11, 21 and 31.
    dxfLine(file, 1, 2, 0, -3.5, 4, 0, "Wing");
    const std::vector<std::string> expected{" 0 ",  "LINE", " 8 ",  "Wing",  " 10 ", " 1 ", " 20 ", " 2 ",
                                            " 30 ", " 0 ",  " 11 ", "-3.5 ", " 21 ", " 4 ", " 31 ", " 0 "};
    EXPECT_EQ(writtenLines(), expected);
}

// Layer names of every length up to 32, one after another along a polyline
// (each line taking its start from the last end); a longer name is refused
// before anything is written.
TEST_F(DxfWriterTest, LayerNamesOfUpTo32Characters) {
    std::vector<std::string> expected;
    for (std::size_t length = 0; length <= 32; ++length) {
        // Each name repeats the letter at length mod 26; for example, length 3 gives "ddd" and
        // length 27 gives 27 copies of 'b'.
        const std::string layer(length, static_cast<char>('a' + length % 26));
        const double x = static_cast<double>(length);
        // For length 2 the start is (2, -2), which is where length 1's line ended, at (1 + 1, -1 -
        // 1).
        dxfLine(file, x, -x, 0, x + 1, -x - 1, 0, layer);
        const std::vector<std::string> entity{
            " 0 ",         "LINE", " 8 ", layer,  " 10 ",           dxfNumber(x), " 20 ",
            dxfNumber(-x), " 30 ", " 0 ", " 11 ", dxfNumber(x + 1), " 21 ",       dxfNumber(-x - 1),
            " 31 ",        " 0 "};
        expected.insert(expected.end(), entity.begin(), entity.end());
    }
    const std::string written = out.str();
    // The output is saved first so the next check can show that the refused name left the text
    // unchanged.
    EXPECT_THROW(dxfLine(file, 33, -33, 0, 34, -34, 0, std::string(33, 'x')), std::invalid_argument);
    EXPECT_EQ(out.str(), written);
    EXPECT_EQ(writtenLines(), expected);
}

// Each line's start is written as its own numbers, whether it is where the
// last line ended (its text then taken over) or not, also after a line that
// failed on its end.
TEST_F(DxfWriterTest, EveryLineWritesItsOwnStart) {
    const Point3D a{1, 2, 0}, b{-12.5, 1.0 / 3.0, 700}, c{0.1, -2.0 / 3.0, 1e-300}, d{5, 6, 7};
    // Some starts equal the previous end, such as a after the segment ending at a; others do not,
    // such as d after c. The start {-12.5, 1/3, 0} differs from b only in z.
    const std::pair<Point3D, Point3D> segments[] = {
        {{-0.0, 0, 0}, a}, {a, b}, {b, c}, {d, a}, {a, c}, {c, d}, {{5, 9, 0}, b}, {{-12.5, 1.0 / 3.0, 0}, b}, {b, a}};
    std::vector<std::string> expected;
    for (const auto& [from, to] : segments) {
        // A call that fails on its NaN end comes just before the last segment, which starts at b
        // and must still write its own start.
        if (from == b && to == a) {
            EXPECT_THROW(dxfLine(file, b.x, b.y, b.z, 4, std::nan(""), 0, "Wing"), std::invalid_argument);
        }
        dxfLine(file, from.x, from.y, from.z, to.x, to.y, to.z, "Wing");
        const std::vector<std::string> entity{" 0 ",  "LINE",
                                              " 8 ",  "Wing",
                                              " 10 ", dxfNumber(from.x),
                                              " 20 ", dxfNumber(from.y),
                                              " 30 ", dxfNumber(from.z),
                                              " 11 ", dxfNumber(to.x),
                                              " 21 ", dxfNumber(to.y),
                                              " 31 ", dxfNumber(to.z)};
        expected.insert(expected.end(), entity.begin(), entity.end());
    }
    EXPECT_EQ(writtenLines(), expected);
}

TEST_F(DxfWriterTest, PolylineOfNPointsGivesNMinusOneLines) {
    const double square[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // The pen-up move only places the pen, so the five points give four LINE entities, all on
    // layer "Fin".
    dxfLineTo(file, square[0][0], square[0][1], 0, false, "NoName");
    for (int i = 1; i < 5; ++i) dxfLineTo(file, square[i][0], square[i][1], 0, true, "Fin");
    EXPECT_EQ(countLines("LINE"), 4);
    EXPECT_EQ(countLines("NoName"), 0);
    EXPECT_EQ(countLines("Fin"), 4);
}

TEST_F(DxfWriterTest, PenUpMoveWritesNothingAndDxfLineLeavesThePen) {
    dxfLineTo(file, 5, 6, 7, false, "NoName");
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(pen, (Point3D{5, 6, 7}));

    // This line is written with its own points, and the pen stays where dxfLineTo last left it.
    dxfLine(file, 100, 100, 0, 200, 200, 0, "Wing");
    EXPECT_EQ(pen, (Point3D{5, 6, 7}));

    // Clears the stream so that the next lines hold only the next entity.
    out.str("");
    dxfLineTo(file, 8, 9, 0, true, "Wing");
    const auto l = writtenLines();
    // Sixteen lines make one entity; indexes 5, 7 and 9 hold the start's x, y and z values.
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[5], " 5 ");  // starts at the last dxfLineTo point, not at the dxfLine's end
    EXPECT_EQ(l[7], " 6 ");
    EXPECT_EQ(l[9], " 7 ");
}

TEST_F(DxfWriterTest, PenCarriesOverFromOneExportToTheNext) {
    dxfHeader(file);
    dxfLineTo(file, 3, 4, 0, false, "NoName");
    dxfFooter(file);
    std::ostringstream second;
    LineWriter secondLines(second, "second.dxf");
    // The second file is given the same pen, so dxfHeader sets its dxfLastPoint to the point the
    // first export left.
    DxfFile next{secondLines, pen};
    dxfHeader(next);
    EXPECT_EQ(next.dxfLastPoint, (Point3D{3, 4, 0}));
}

TEST_F(DxfWriterTest, FailedWriteReachesTheCaller) {
    // Setting badbit makes every later write to the stream fail.
    out.setstate(std::ios::badbit);
    EXPECT_THROW(dxfHeader(file), WriteError);
}

}  // namespace
}  // namespace ferlo
