// The icon strip pictures: the header the program reads (signed size bytes
// with the multiplier 255, the 769-byte colour table), the image layout of
// the 16-colour get-image, a size that fits the picture buffer, and cells
// drawn exactly over the icon table's strip records.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

const char* const STRIPS[] = {"vexaim01.img", "vexaim03.img", "vexaim04.img", "vexaim05.img"};

// The image of (0, 0)-(320, 100) in the 320 x 200 mode: the picture buffer.
constexpr int PICTURE_CAPACITY = 4 + 321 * 101;

struct Picture {
  int size = 0, width = 0, height = 0;
  std::vector<uint8_t> bytes;
  int pixel(int x, int y) const {
    uint8_t pair = bytes[std::size_t(775 + y * ((width + 1) / 2) + x / 2)];
    return x % 2 ? pair & 0x0F : pair >> 4;
  }
};

Picture load(const char* name) {
  Picture p;
  p.bytes = read_bytes(data_path(name));
  if (p.bytes.size() < 775) return p;
  p.size = int(int8_t(p.bytes[0])) * 255 + int(int8_t(p.bytes[1]));
  p.width = p.bytes[771] | p.bytes[772] << 8;
  p.height = p.bytes[773] | p.bytes[774] << 8;
  return p;
}

TEST(StripPictureTest, HeaderAndImageAsTheProgramReadsThem) {
  for (const char* name : STRIPS) {
    SCOPED_TRACE(name);
    Picture p = load(name);
    ASSERT_GE(p.bytes.size(), 775u);
    EXPECT_EQ(p.width, 576);
    EXPECT_EQ(p.height, 29);
    EXPECT_EQ(p.size, 4 + 288 * 29);
    EXPECT_EQ(p.bytes.size(), std::size_t(2 + 769 + p.size));
    EXPECT_LE(p.size, PICTURE_CAPACITY);
    // The standard colours: entry 7 light grey, entry 15 white, on the DAC's 0..63 scale.
    EXPECT_EQ(p.bytes[2 + 7 * 3], 42);
    EXPECT_EQ(p.bytes[2 + 15 * 3 + 2], 63);
  }
}

// Every vertical cell outline (a column black from the cells' top row 1 to
// their bottom row 26, which no pictogram reaches) lies on the edge of a
// record 46..75 of the icon table, and the outer records' edges are outlines.
TEST(StripPictureTest, CellsLieOverTheStripRecords) {
  std::vector<std::string> lines = dos_lines(data_path("VEXA.$$$"));
  ASSERT_EQ(lines.size(), 150u);
  std::set<int> edges;
  std::vector<std::pair<int, int>> records;
  for (int code = 46; code <= 75; ++code) {
    int x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(lines[std::size_t(code)].c_str(), "%i %i %i %i", &x1, &y1, &x2, &y2), 4);
    edges.insert(x1 - 64);
    edges.insert(x2 - 64);
    records.push_back({x1 - 64, x2 - 64});
  }
  for (const char* name : STRIPS) {
    SCOPED_TRACE(name);
    Picture p = load(name);
    ASSERT_EQ(p.bytes.size(), std::size_t(2 + 769 + p.size));
    auto outline = [&](int x) {
      for (int y = 1; y <= 26; ++y)
        if (p.pixel(x, y) != 0) return false;
      return true;
    };
    int outlines = 0;
    for (int x = 0; x < p.width; ++x)
      if (outline(x)) {
        ++outlines;
        EXPECT_TRUE(edges.count(x)) << "a cell outline at x " << x + 64 << " is not the edge of a record";
      }
    EXPECT_GE(outlines, 2 * 15);
    EXPECT_TRUE(outline(records.front().first));
    EXPECT_TRUE(outline(records.back().second));
  }
}

}  // namespace
}  // namespace datagen_tests
