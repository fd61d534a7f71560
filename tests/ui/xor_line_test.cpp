// The exclusive-or line: which pixels it inverts, and that a second drawing
// gives the screen back.
#include "ui/xor_line.h"

#include <map>
#include <utility>

#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using XorLineTest = ModellerTest;

// Draws segments with xor_move_to followed by xor_line_to and compares the screen with what
// inversion by 15 should leave. A pixel inverted twice is unchanged, so an even count of
// inversions is invisible and a repeated drawing restores the picture. Short segments are checked
// at their ends and by undoing them; long ones that leave the screen are checked pixel by pixel
// against a plain reference walk.
struct Segment {
  const char* name;
  int x0, y0, x1, y1;
};

constexpr Segment SEGMENTS[] = {
    {"horizontal", 10, 10, 20, 10},  {"vertical up", 30, 40, 30, 25}, {"shallow", 5, 5, 60, 17},
    {"steep left", 100, 10, 90, 70}, {"diagonal", 50, 50, 40, 40},
};

TEST_F(XorLineTest, InvertsTheStartOnceLeavesTheEndAndUndoesItself) {
  for (const Segment& s : SEGMENTS) {
    SCOPED_TRACE(s.name);
    const auto before = pixels();
    ui::xor_move_to(*m, s.x0, s.y0);
    ui::xor_line_to(*m, s.x1, s.y1);
    EXPECT_EQ(pixel(s.x0, s.y0), 15);
    EXPECT_EQ(pixel(s.x1, s.y1), 0);
    EXPECT_EQ(m->pen.x, s.x1);
    EXPECT_EQ(m->pen.y, s.y1);
    // The pen now stands at the end, so it has to go back to the start. Retracing from the end
    // would invert the end and leave the start, and the screen would not be restored.
    ui::xor_move_to(*m, s.x0, s.y0);
    ui::xor_line_to(*m, s.x1, s.y1);
    EXPECT_EQ(pixels(), before);
  }
}

// Start and end are the same pixel, so its two inversions cancel. The walk still takes one step,
// to x = 11, but the pen stays at 10.
TEST_F(XorLineTest, ZeroLengthSegmentInvertsThePixelToItsRight) {
  ui::xor_move_to(*m, 10, 10);
  ui::xor_line_to(*m, 10, 10);
  EXPECT_EQ(pixel(10, 10), 0);
  EXPECT_EQ(pixel(11, 10), 15);
  EXPECT_EQ(m->pen.x, 10);
  EXPECT_EQ(m->pen.y, 10);
}

TEST_F(XorLineTest, PolylineInvertsEachVertexOnce) {
  m->vga.set_colour(3);
  m->vga.rectangle(platform::Fill::Interior, 0, 0, 200, 200);
  const auto before = pixels();
  // The path is closed: a segment leaves its end alone and the next one inverts it as its start,
  // so the final return to (20, 20) does not invert that corner again.
  const std::pair<int, int> corners[] = {{20, 20}, {120, 30}, {70, 150}, {20, 20}};
  for (int pass = 0; pass < 2; ++pass) {
    ui::xor_move_to(*m, corners[0].first, corners[0].second);
    for (int i = 1; i < 4; ++i) ui::xor_line_to(*m, corners[i].first, corners[i].second);
    if (pass == 0) {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(pixel(corners[i].first, corners[i].second), 3 ^ 15) << i;
    }
  }
  EXPECT_EQ(pixels(), before);
}

// The walk as the program stepped it, pixel by pixel, counting inversions.
std::map<std::pair<long long, long long>, int> reference_walk(int x0, int y0, int x1, int y1) {
  std::map<std::pair<long long, long long>, int> flips;
  long long px = x0, py = y0;
  ++flips[{px, py}];
  // The end is counted here and again by the last step of the walk, which makes it even. The start
  // is counted once.
  ++flips[{x1, y1}];
  long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
  // A zero difference counts as positive, which is why an empty segment steps to the right.
  const int sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
  dx = dx < 0 ? -dx : dx;
  dy = dy < 0 ? -dy : dy;
  const bool x_major = !(dy > dx);
  const long long major = x_major ? dx : dy, minor = x_major ? dy : dx;
  long long err = major / 2;
  for (long long i = 0; i < (major == 0 ? 1 : major); ++i) {
    if (x_major)
      px += sx;
    else
      py += sy;
    err += minor;
    // From (5, 5) to (60, 17) the major length is 55 and the minor 12: err goes 27, 39, 51, 63, so
    // the third step is the first to move y, and err drops to 8.
    if (err > major) {
      err -= major;
      if (x_major)
        py += sy;
      else
        px += sx;
    }
    ++flips[{px, py}];
  }
  return flips;
}

TEST_F(XorLineTest, SegmentsReachingFarOffTheScreenInvertTheSamePixels) {
  constexpr Segment FAR[] = {
      {"far left, shallow", -3000, 5, 2000, 300},
      {"far above, steep", 100, -100000, 200, 900},
      {"right to left", 5639, 470, -5000, 20},
      {"both ends off", -70000, -20, 70000, 480},
  };
  for (const Segment& s : FAR) {
    SCOPED_TRACE(s.name);
    m->vga.set_mode(platform::VideoMode::Colour16);
    ui::xor_move_to(*m, s.x0, s.y0);
    ui::xor_line_to(*m, s.x1, s.y1);
    std::vector<uint8_t> expected(640 * 480, 0);
    for (const auto& [point, count] : reference_walk(s.x0, s.y0, s.x1, s.y1)) {
      const auto [x, y] = point;
      // Points off the screen are dropped only after the full walk, so the expected pixels keep
      // the rounding of the unclipped line.
      if (x >= 0 && x < 640 && y >= 0 && y < 480 && count % 2 == 1)
        expected[static_cast<std::size_t>(y * 640 + x)] = 15;
    }
    EXPECT_EQ(pixels(), expected);
  }
}

}  // namespace
}  // namespace tests
