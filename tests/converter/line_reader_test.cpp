// Line reading: line ends, lines of any length, a last line without its end,
// embedded NULs, and sources that deliver a byte at a time.
#include "converter/line_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Delivers at most `step` bytes a call, to cross every buffer boundary.
class TrickleSource : public converter::ByteSource {
 public:
  TrickleSource(std::string text, size_t step) : text_(std::move(text)), step_(step) {}
  size_t read(char* destination, size_t capacity) override {
    size_t count = std::min({step_, capacity, text_.size() - position_});
    std::memcpy(destination, text_.data() + position_, count);
    position_ += count;
    return count;
  }

 private:
  std::string text_;
  size_t step_;
  size_t position_ = 0;
};

std::vector<std::string> read_all(const std::string& text, size_t step) {
  TrickleSource source(text, step);
  converter::LineReader reader(source);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) {
    EXPECT_EQ(line.data()[line.size()], '\0');
    lines.emplace_back(line);
  }
  return lines;
}

TEST(LineReader, SplitsAtLineFeedsOnly) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"empty input", "", {}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF keeps the CR", "a\r\nb\r\n", {"a\r", "b\r"}},
      {"last line without LF", "a\nb", {"a", "b"}},
      {"empty lines", "\n\n", {"", ""}},
      {"embedded NUL stays", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    for (size_t step : {size_t{1}, size_t{3}, size_t{1} << 20}) {
      EXPECT_EQ(read_all(c.text, step), c.lines) << c.name << " step " << step;
    }
  }
}

TEST(LineReader, LongLinesAreWhole) {
  // Far beyond the old 128 characters and beyond one read buffer.
  std::string long_line(300000, 'x');
  std::string text = "short\n" + long_line + "\n" + std::string(127, 'y') + "\nend";
  for (size_t step : {size_t{7}, size_t{1} << 20}) {
    std::vector<std::string> lines = read_all(text, step);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], long_line);
    EXPECT_EQ(lines[2].size(), 127u);
    EXPECT_EQ(lines[3], "end");
  }
}

}  // namespace
