/*
 * Tests the number text conversions. formatNumber writes the shortest locale-free text that reads
 * back to the same double. The fast paths in NumberText and writeFifteenDigits must match
 * std::to_chars character for character, and parseNumber must match std::from_chars bit for bit.
 * Values that are not finite are refused. parseNumberText reports why a text fails: it is not a
 * number, it is too large, or it is too near zero. Seeded random runs of many thousands of values
 * check the fast paths against the general conversions.
 */
#include "base/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ferlo {
namespace {

// A value and the exact text formatNumber must give for it.
struct FormatCase {
    double value;
    const char* text;
};

// Among the cases, -0.0 loses its sign and 1e-5 is written in fixed form rather than with an
// exponent.
TEST(NumberText, FormatsShortestLocaleFreeText) {
    const FormatCase cases[] = {
        {0.0, "0"},           {-0.0, "0"},       {-12.5, "-12.5"},
        {1.25, "1.25"},       {700.0, "700"},    {0.13, "0.13"},
        {-0.5, "-0.5"},       {1e-5, "0.00001"}, {1.0 / 3.0, "0.3333333333333333"},
        {254.0 / 25.4, "10"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(NumberText, EveryFormattedValueReadsBackExactly) {
    // The double just above 1.0 needs 17 significant digits to read back; 1e300 and -1e-300 test
    // the far ends of the range.
    const double values[] = {0.1,     1.0 / 3.0, 2.0 / 3.0 * 1e7, 123456.789,
                             -1e-300, 1e300,     0.065 / 0.13,    std::nextafter(1.0, 2.0)};
    for (double v : values) {
        const auto back = parseNumber(formatNumber(v));
        ASSERT_TRUE(back.has_value()) << formatNumber(v);
        EXPECT_EQ(*back, v) << formatNumber(v);
    }
}

// Short plain decimals take a path of their own: it must give the value the
// general reading gives, to the last bit, and keep the sign of a zero.
TEST(NumberText, ShortDecimalsReadAsTheGeneralReadingReadsThem) {
    // The texts include a point with no digits after it, a point with no digits before it, 15
    // significant digits, and many zeros after the point.
    const char* texts[] = {"0.1", "0.3", "-12.5",        "123456789012345", "99999.9999999999", "0.000000000000001",
                           "5.",  "-.7", "1.7976931348", "0.1234567890123", "600.0000000000001"};
    for (const char* text : texts) {
        double general = 0;
        // std::from_chars is the general reading and serves as the reference; the bit patterns are
        // compared so that a zero's sign or a last-bit difference shows.
        std::from_chars(text, text + std::strlen(text), general);
        const auto parsed = parseNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(general)) << text;
    }
    EXPECT_TRUE(std::signbit(*parseNumber("-0")));
    EXPECT_TRUE(std::signbit(*parseNumber("-0.0")));
    // Seed 7 makes the run repeatable. Each value is a 53-bit integer scaled by 2^-k with k from 0
    // to 59, so it is held exactly and its text must read back equal.
    std::mt19937_64 random(7);
    for (int i = 0; i < 10000; ++i) {
        const double value = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60));
        const std::string text = formatNumber(value);
        EXPECT_EQ(parseNumber(text), value) << text;
    }
}

// Whole numbers and short decimals, and their neighbours, are written
// without the general conversion: the text must be the conversion's to the
// last character, for the shortest text and for 15 significant digits.
TEST(NumberText, FastFormsWriteWhatTheGeneralConversionWrites) {
    std::mt19937_64 random(11);
    std::vector<double> values = {0.5,
                                  1e-4,
                                  9.9999999999999e-5,
                                  1e-6,
                                  5e-7,
                                  999999999.999999,
                                  1e9,
                                  1e15 - 1,
                                  1e15,
                                  1e15 + 2,
                                  123456789012345.6,
                                  0.1 + 0.2,
                                  9.9999999999999995,
                                  0.30000000000000004,
                                  1.0000000000000002,
                                  60.84999999999999,
                                  1e-320,
                                  1.7976931348623157e308};
    for (int i = 0; i < 200000; ++i) {
        // random() % 23 - 8 runs from -8 to 14, so scale is a power of ten from 1e-8 to 1e14.
        const double scale = std::pow(10.0, static_cast<int>(random() % 23) - 8);
        // An integer in [-1000000, 999999] divided by 10^0 to 10^7; the two nextafter neighbours
        // are values just off a short decimal.
        const double shortDecimal = static_cast<double>(static_cast<std::int64_t>(random() % 2000000) - 1000000) /
                                    std::pow(10.0, static_cast<int>(random() % 8));
        values.push_back(shortDecimal);
        values.push_back(std::nextafter(shortDecimal, 0.0));
        values.push_back(std::nextafter(shortDecimal, 1e300));
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) * scale);
        // The mask clears the sign bit and one exponent bit, so the exponent never reaches all
        // ones and every value is a finite double of at least 0.
        values.push_back(std::bit_cast<double>(random() & 0x7fefffffffffffffULL));
    }
    char expected[64];
    char written[64];
    for (const double value : values) {
        const char* end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed).ptr;
        // The fast shortest form is compared only where the fixed text is at most 24 characters
        // and the value is not zero.
        if (value != 0 && end - expected <= 24) {
            ASSERT_EQ(NumberText(value).view(), std::string_view(expected, end)) << value;
        }
        // writeFifteenDigits returns the end of what it wrote, and that text must equal to_chars
        // with 15 significant digits in general form for every value.
        end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::general, 15).ptr;
        ASSERT_EQ(std::string_view(written, writeFifteenDigits(written, value)), std::string_view(expected, end))
            << value;
    }
}

TEST(NumberText, RefusesValuesThatAreNotFinite) {
    EXPECT_THROW(formatNumber(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(formatNumber(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

// The spellings include spaces around the number, a trailing '\r', a plus sign, a missing digit
// before the point, and an upper-case E.
TEST(NumberText, ParsesEverySpellingAFileMayHold) {
    const std::pair<const char*, double> cases[] = {
        {".5", 0.5},      {"-.25", -0.25},   {"1E-05", 1e-5}, {"+3", 3.0},
        {" 700 ", 700.0}, {"2.5e+2", 250.0}, {"-0", 0.0},     {"16\r", 16.0},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = parseNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
}

TEST(NumberText, RefusesTextThatIsNotANumber) {
    // Besides junk, these include spelled infinities and NaNs, hex, a comma as the decimal sign,
    // doubled signs, and an exponent out of range; each must also give a fault other than None.
    const char* cases[] = {"",       " ",    "abc", "1,5",   "1.5x", "inf",    "-Infinity", "NAN",
                           "nan(1)", "0x10", "+-1", "1e999", "--1",  "#TRUE#", "1.2.3",     "1e5e5"};
    for (const char* text : cases) {
        EXPECT_FALSE(parseNumber(text).has_value()) << text;
        EXPECT_NE(parseNumberText(text).fault, NumberFault::None) << text;
    }
}

// A number a double cannot hold is told from text that is no number, and a
// value beyond the largest double from one nearer to 0 than the smallest:
// by where its first digit other than 0 stands, whatever the exponent
// alone says. Zero in any spelling and the smallest doubles are values.
TEST(NumberText, TellsANumberTooLargeFromOneTooNearZero) {
    // manyDigits is 1e400, so "e-50" still leaves 1e350; manyZeros is 1e-401, so "e50" still
    // leaves 1e-351.
    const std::string manyDigits = "1" + std::string(400, '0');
    const std::string manyZeros = "0." + std::string(400, '0') + "1";
    struct Case {
        std::string text;
        NumberFault fault;
    };
    // Zero is a value whatever its exponent. 4.9e-324 and 1e-310 are subnormal doubles and so are
    // values. Trailing junk, or an exponent with no digits before it, makes NotANumber however far
    // the exponent reaches.
    const Case cases[] = {
        {"1e400", NumberFault::TooLarge},
        {"-1.5E+309", NumberFault::TooLarge},
        {manyDigits + "e-50", NumberFault::TooLarge},
        {"1e99999999999999999999", NumberFault::TooLarge},
        {"1e-400", NumberFault::TooNearZero},
        {"-2e-324", NumberFault::TooNearZero},
        {"0.00012e-320", NumberFault::TooNearZero},
        {manyZeros + "e50", NumberFault::TooNearZero},
        {"1e-99999999999999999999", NumberFault::TooNearZero},
        {"0e-400", NumberFault::None},
        {"-0.000e999", NumberFault::None},
        {"4.9e-324", NumberFault::None},
        {"1e-310", NumberFault::None},
        {"1e400x", NumberFault::NotANumber},
        {"e-400", NumberFault::NotANumber},
    };
    for (const Case& c : cases) {
        const ParsedNumber parsed = parseNumberText(c.text);
        EXPECT_EQ(parsed.fault, c.fault) << c.text;
        // A value is present exactly when there is no fault, and parseNumber gives the same
        // optional.
        EXPECT_EQ(parsed.value.has_value(), c.fault == NumberFault::None) << c.text;
        EXPECT_EQ(parseNumber(c.text), parsed.value) << c.text;
    }
}

}  // namespace
}  // namespace ferlo
