// Bounded lines: every byte read is progress, a line longer than the limit
// is told apart and never held, and a failed read is not the end.
#include "platform/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dosfs.h"

namespace {

using Reader = platform::LineReader;

struct Line {
  Reader::Result result;
  std::string text;
  bool operator==(const Line&) const = default;
};

std::vector<Line> read_all(std::FILE* file, std::size_t limit) {
  Reader reader(file, limit);
  std::vector<Line> lines;
  std::string text;
  for (Reader::Result got; (got = reader.next(text)) != Reader::END;) {
    lines.push_back({got, text});
    if (got == Reader::READ_ERROR) break;
  }
  return lines;
}

TEST(LineReader, LinesOfATextFile) {
  const std::string nul("a\0b", 3);
  const struct {
    const char* name;
    std::string bytes;
    std::vector<Line> lines;
  } CASES[] = {
      {"CR LF and LF", "one\r\ntwo\nthree", {{Reader::LINE, "one"}, {Reader::LINE, "two"}, {Reader::LINE, "three"}}},
      {"empty lines", "\n\r\n", {{Reader::LINE, ""}, {Reader::LINE, ""}}},
      {"empty file", "", {}},
      {"exactly the limit", "12345\n", {{Reader::LINE, "12345"}}},
      {"one over, then on", "123456\nnext\n", {{Reader::TOO_LONG, "12345"}, {Reader::LINE, "next"}}},
      {"too long at the end", "1234567890", {{Reader::TOO_LONG, "12345"}}},
      {"NUL is a byte like any", nul + "\n", {{Reader::LINE, nul}}},
      {"Ctrl-Z ends a text file",
       "a\nb\x1a"
       "c\n",
       {{Reader::LINE, "a"}, {Reader::LINE, "b"}}},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    platform::File file = platform::open_memory_text(c.bytes);
    EXPECT_EQ(read_all(file.get(), 5), c.lines);
  }
}

TEST(LineReader, LineNumbersAndLineEnds) {
  platform::File file = platform::open_memory_text("a\n" + std::string(100, 'x') + "\nlast");
  Reader reader(file.get(), 10);
  std::string line;
  EXPECT_EQ(reader.next(line), Reader::LINE);
  EXPECT_TRUE(reader.ended_with_newline());
  EXPECT_EQ(reader.next(line), Reader::TOO_LONG);
  EXPECT_EQ(reader.line_number(), 2);
  EXPECT_EQ(reader.next(line), Reader::LINE);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(reader.line_number(), 3);
  EXPECT_FALSE(reader.ended_with_newline());
  EXPECT_EQ(reader.next(line), Reader::END);
}

TEST(LineReader, LongLinesAcrossBlocksAreSkippedWhole) {
  // Lines that straddle the reader's 64 KB blocks, longer and shorter than
  // the limit.
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes += std::string(static_cast<std::size_t>(i) * 9000, 'a' + i % 26) + "\n";
  platform::File file = platform::open_memory_text(bytes);
  const std::vector<Line> lines = read_all(file.get(), 100000);
  ASSERT_EQ(lines.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].result, i * 9000 > 100000 ? Reader::TOO_LONG : Reader::LINE);
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].text.size(),
              std::min<std::size_t>(static_cast<std::size_t>(i) * 9000, 100000));
  }
}

TEST(LineReader, AReadErrorIsNotTheEnd) {
  // Opened by the host, a directory gives a stream whose reads fail.
  char pattern[] = "/tmp/vexa_lines_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::FILE* directory = std::fopen(pattern, "rb");
  ASSERT_NE(directory, nullptr);
  {
    Reader reader(directory);
    std::string line;
    EXPECT_EQ(reader.next(line), Reader::READ_ERROR);
    EXPECT_EQ(reader.next(line), Reader::READ_ERROR);
  }  // the reader ends before the stream it reads
  std::fclose(directory);
  std::filesystem::remove(pattern);
}

TEST(LineReader, TheStreamIsLeftUnbufferedAfterTheReader) {
  platform::File file = platform::open_memory_text("one\ntwo\n");
  {
    Reader reader(file.get());
    std::string line;
    ASSERT_EQ(reader.next(line), Reader::LINE);
  }
  // The reader's buffer is gone; the stream no longer points into it (the
  // sanitizers would see a read through it).
  EXPECT_EQ(std::fgetc(file.get()), EOF);
}

}  // namespace
