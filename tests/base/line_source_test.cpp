/*
 * Tests LineSource, excerpt and the line bound that ValueWriter and ValueReader share. LineSource
 * must hand out lines without their "\n" or "\r\n" ends, count them, and stop at the end of input.
 * A line of exactly kMaxLineLength characters reads, while a longer one raises a ReadError after
 * taking little more than the bound from the stream. An error quotes only an excerpt of a long
 * line. CountingBuffer feeds one huge line through a std::streambuf so the test can count how many
 * characters the reader pulled.
 */
#include "base/line_source.h"

#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "base/value_reader.h"
#include "base/value_writer.h"

namespace ferlo {
namespace {

// A stream of `size` characters of `fill` (a line end at its end) that counts
// how many characters were taken from it.
class CountingBuffer : public std::streambuf {
public:
    // block_ is one 4096-character buffer reused for every refill; left_ counts the characters
    // still to hand out.
    CountingBuffer(std::size_t size, char fill) : left_(size), block_(4096, fill) {}
    std::size_t taken() const { return taken_; }

protected:
    // Called by the stream when its get area is empty: it hands out the next block of at most 4096
    // characters, adds them to taken_, and returns eof once all characters have gone. For example,
    // a size of 10000 gives blocks of 4096, 4096 and 1808.
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        const std::size_t n = std::min(left_, block_.size());
        left_ -= n;
        taken_ += n;
        // The final character of the last block becomes the line end, so the stream holds one line
        // of size - 1 fill characters.
        if (left_ == 0) block_[n - 1] = '\n';
        setg(block_.data(), block_.data(), block_.data() + n);
        return traits_type::to_int_type(block_[0]);
    }

private:
    std::size_t left_;
    std::size_t taken_ = 0;
    std::string block_;
};

TEST(LineSource, HandsOutLinesWithoutTheirEndsAcrossRefills) {
    // Lines long enough that some cross the end of the buffer's blocks.
    std::string text;
    // Lengths i * 17 % 4000 run from 0 to 3999, and the ends alternate between "\n" (even i) and
    // "\r\n" (odd i), so both kinds must be stripped; i = 0 gives an empty line.
    for (int i = 0; i < 200; ++i)
        text += std::string(static_cast<std::size_t>(i * 17 % 4000), 'a' + i % 26) + (i % 2 ? "\r\n" : "\n");
    text += "last";
    std::istringstream in(text);
    LineSource lines(in, "t");
    std::string_view line;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(lines.next(line)) << i;
        EXPECT_EQ(line, std::string(static_cast<std::size_t>(i * 17 % 4000), 'a' + i % 26)) << i;
    }
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "last");
    EXPECT_EQ(lines.lineNumber(), 201);
    EXPECT_FALSE(lines.next(line));
    EXPECT_TRUE(lines.atEnd());
}

TEST(LineSource, ALineAtTheBoundReadsAndOneBeyondStopsTheReading) {
    // The bound counts only the characters before the line end, so kMaxLineLength characters
    // followed by "\r\n" still read.
    for (const std::string end : {"\n", "\r\n"}) {
        std::istringstream in("1\n" + std::string(kMaxLineLength, '7') + end + "2" + end);
        LineSource lines(in, "t");
        std::string_view line;
        ASSERT_TRUE(lines.next(line));
        ASSERT_TRUE(lines.next(line));
        EXPECT_EQ(line.size(), kMaxLineLength);
        ASSERT_TRUE(lines.next(line));
        EXPECT_EQ(line, "2");
    }
    // 64 MB on one line: the reading stops within one block past the bound.
    constexpr std::size_t kHuge = 64u << 20;
    // 64 MiB of '7' on a single line, handed out in 4096-character blocks.
    CountingBuffer buffer(kHuge, '7');
    std::istream in(&buffer);
    LineSource lines(in, "huge.flx");
    std::string_view line;
    try {
        lines.next(line);
        ADD_FAILURE() << "a line beyond the bound was read";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.line(), 1);
        EXPECT_EQ(error.reason(), "the line is longer than " + std::to_string(kMaxLineLength) + " characters");
    }
    // The reader may take at most the bound plus 131072 characters, far short of the 64 MiB on
    // offer.
    EXPECT_LE(buffer.taken(), kMaxLineLength + 2 * 65536);
}

TEST(LineSource, AnErrorQuotesAtMostAnExcerptOfItsLine) {
    const std::string longText(kMaxLineLength - 10, 'x');
    // excerpt keeps the first 80 characters and appends "...", and it leaves short text unchanged.
    EXPECT_EQ(excerpt(longText), std::string(80, 'x') + "...");
    EXPECT_EQ(excerpt("short"), "short");
    // Cut before a character of two bytes rather than through it.
    EXPECT_EQ(excerpt(std::string(79, 'x') + "\xC3\xA9" + longText), std::string(79, 'x') + "...");

    // A bad value must be quoted only as an excerpt, both when it is read as a number and when it
    // is read as a flag, which keeps the reason under 120 characters.
    for (const char* kind : {"number", "flag"}) {
        std::istringstream in(longText + "\r\n");
        ValueReader reader(in, "bad.flx");
        try {
            if (std::string_view(kind) == "number") {
                reader.readDouble();
            } else {
                reader.readBool();
            }
            ADD_FAILURE() << kind;
        } catch (const ReadError& error) {
            EXPECT_NE(error.reason().find(excerpt(longText)), std::string::npos) << kind;
            EXPECT_LT(error.reason().size(), 120u) << kind;
        }
    }
}

TEST(ValueWriter, RefusesATextLongerThanALineTheReaderTakes) {
    std::ostringstream out;
    LineWriter lines(out, "t");
    ValueWriter writer(lines);
    // The writer adds two quotes, so this text fills a line of exactly kMaxLineLength; one
    // character more would pass the bound.
    writer.string(std::string(kMaxLineLength - 2, 'n'));
    try {
        writer.string(std::string(kMaxLineLength - 1, 'n'));
        ADD_FAILURE() << "a text beyond the bound was written";
    } catch (const WriteError& error) {
        EXPECT_LT(std::string_view(error.what()).size(), 200u);
    }
    // Only the accepted text reached the output, so reading it back gives that text and then the
    // end.
    std::istringstream in(out.str());
    ValueReader reader(in, "t");
    EXPECT_EQ(reader.readString().size(), kMaxLineLength - 2);
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace ferlo
