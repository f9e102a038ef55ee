/*
 * Reads typed values line by line from a project or preferences file. Every read goes through
 * nextLine, so each failure is one ReadError naming the file and a line number. Numbers pass
 * readFileNumber's bound first; integers are then rounded and range-checked, and counts are
 * checked by their rule.
 */
#include "base/value_reader.h"

#include <cmath>
#include <limits>

#include "base/file_errors.h"
#include "base/line_writer.h"
#include "base/number_text.h"

namespace ferlo {

ValueReader::ValueReader(std::istream& in, std::string fileName) : lines_(in, std::move(fileName)) {}

void ValueReader::fail(const std::string& what) const { throw ReadError(fileName(), lineNumber(), what); }

std::string_view ValueReader::nextLine() {
    std::string_view line;
    // No line was read, so the error names the line after the last one read.
    if (!lines_.next(line)) throw ReadError(fileName(), lineNumber() + 1, "unexpected end of file");
    return line;
}

std::string ValueReader::readLine() { return std::string(nextLine()); }

void ValueReader::skipKeyword() { nextLine(); }

ParsedNumber readFileNumber(std::string_view text) {
    ParsedNumber number = parseNumberText(text);
    // A parsed value beyond the bound loses its value, so callers see a refusal just as for
    // unparsable text.
    if (number.value && !fitsProjectFile(*number.value)) number = {std::nullopt, NumberFault::TooLarge};
    return number;
}

std::string fileNumberRefusal(std::string_view text, NumberFault fault) {
    switch (fault) {
    case NumberFault::TooLarge: return "the value " + excerpt(text) + " is " + std::string(kBeyondFileLimit);
    case NumberFault::TooNearZero: return "the value " + excerpt(text) + " is " + std::string(kNearerToZeroThanHeld);
    case NumberFault::None:
    case NumberFault::NotANumber: break;
    }
    // None gets the same words as NotANumber.
    return "\"" + excerpt(text) + "\" is not a number";
}

double ValueReader::readDouble() {
    const std::string_view line = nextLine();
    const ParsedNumber number = readFileNumber(line);
    if (!number.value) fail(fileNumberRefusal(line, number.fault));
    return *number.value;
}

std::int64_t ValueReader::readInteger(std::int64_t minimum, std::int64_t maximum) {
    const double value = readDouble();
    // A fraction is rounded to the nearest whole number, halves to even.
    const double whole = std::nearbyint(value);
    // The bounds are int16 or int32 limits, exact as doubles; for int16, 32767.4 rounds to 32767
    // and is taken, while 32767.5 rounds to 32768 and is refused.
    if (whole < static_cast<double>(minimum) || whole > static_cast<double>(maximum)) {
        fail(formatNumber(value) + " does not fit the field");
    }
    return static_cast<std::int64_t>(whole);
}

std::int16_t ValueReader::readInt16() {
    return static_cast<std::int16_t>(
        readInteger(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::int32_t ValueReader::readInt32() {
    return static_cast<std::int32_t>(
        readInteger(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int16_t ValueReader::readCount(const CountRule& rule) {
    const std::int16_t count = readInt16();
    if (!rule.allows(count)) fail(rule.refusal(count));
    return count;
}

bool ValueReader::readBool() {
    const std::string_view line = nextLine();
    // Matched exactly, with no case folding and no trimming of spaces.
    if (line == "#TRUE#") return true;
    if (line == "#FALSE#") return false;
    fail("\"" + excerpt(line) + "\" is not #TRUE# or #FALSE#");
}

std::string ValueReader::readString() {
    const std::string_view line = nextLine();
    // A lone quote is refused, "" gives an empty text, and only the outer quotes are stripped.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
        fail("a text between double quotes was expected");
    }
    std::string value(line.substr(1, line.size() - 2));
    // The writer could not write it back, so no later save would succeed.
    if (!isTextValue(value)) fail("a text cannot hold a line break or a NUL character");
    return value;
}

}  // namespace ferlo
