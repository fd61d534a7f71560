// Lines, rectangles, pixels and the clip region of the software VGA.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "tests/support/fake_backend.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Draws on the software VGA and reads the result back as a set of lit pixels, which the tests
// compare by size, by corners or with another set. The lit helper scans the whole screen for
// colours other than 0, and line_pixels sets a fresh mode before each line so that nothing from an
// earlier drawing is counted. Later tests read single pixels, the drawing colour and the DAC
// directly.
Pixels lit(const platform::Vga& vga) {
  Pixels out;
  for (int y = 0; y < vga.height(); ++y)
    for (int x = 0; x < vga.width(); ++x)
      if (vga.get_pixel(x, y) != 0) out.insert({x, y});
  return out;
}

// Setting the mode comes first because it empties the screen and restores the drawing colour. The
// style is then given for each line, so none carries over from the call before.
Pixels line_pixels(platform::Vga& vga, int x0, int y0, int x1, int y1, uint16_t style = 0xFFFF) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_line_style(style);
  vga.move_to(x0, y0);
  vga.line_to(x1, y1);
  return lit(vga);
}

class VgaDraw : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  platform::Vga& vga = t.machine.vga;
};

// A connected line has one pixel for each step along its longer axis, plus one: from (3, 4) to
// (40, 11) that is 37 + 1 = 38.
TEST_F(VgaDraw, LinesDrawBothEndsAndConnectedPixels) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    std::size_t pixels;
  } cases[] = {
      {"horizontal", 10, 10, 20, 10, 11}, {"vertical", 5, 30, 5, 2, 29},         {"diagonal", 0, 0, 9, 9, 10},
      {"shallow", 3, 4, 40, 11, 38},      {"steep reversed", 40, 60, 33, 7, 54}, {"point", 7, 7, 7, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pixels p = line_pixels(vga, c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(p.size(), c.pixels);
    EXPECT_TRUE(p.count({c.x0, c.y0}));
    EXPECT_TRUE(p.count({c.x1, c.y1}));
    // The end of the line becomes the current position, where the next line_to would start.
    EXPECT_EQ(vga.x(), c.x1);
    EXPECT_EQ(vga.y(), c.y1);
  }
}

TEST_F(VgaDraw, StyleStartsAtBit15OfEveryLine) {
  // 0xF0F0: four on, four off, from the first pixel of each line_to.
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_line_style(0xF0F0);
  vga.move_to(0, 0);
  vga.line_to(19, 0);
  vga.line_to(19, 9);
  // The 16-bit pattern repeats along the line, so pixels 16 to 19 are on again, just like 0 to 3.
  for (int x = 0; x < 20; ++x) EXPECT_EQ(vga.get_pixel(x, 0) != 0, (x / 4) % 2 == 0) << x;
  // The second line starts again at its own first pixel (19, 0).
  for (int y = 1; y < 10; ++y) EXPECT_EQ(vga.get_pixel(19, y) != 0, (y / 4) % 2 == 0) << y;
}

TEST_F(VgaDraw, ClippingKeepsThePixelsAndStylePhaseOfTheWholeLine) {
  // A line's pixels do not change when it is moved, so the visible part of a
  // line starting far off the screen must be its shifted twin, pattern and all.
  struct Case {
    const char* name;
    int x0, y0, x1, y1, shift_x, shift_y;
  } cases[] = {
      {"starts left", -300, 10, 300, 70, 300, 0},
      {"starts above, steep", 200, -300, 260, 170, 0, 300},
      {"ends right and below", 400, 300, 1000, 700, -400, -300},
      {"starts left, ends below", -20, 100, 300, 490, 20, -11},
  };
  // 0xC2A7 has no shorter repeat within its 16 bits, so a phase that is off by any number of
  // pixels from 1 to 15 shows.
  for (const uint16_t style : {uint16_t{0xFFFF}, uint16_t{0xF0F0}, uint16_t{0xC2A7}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " style " << style);
      const Pixels clipped = line_pixels(vga, c.x0, c.y0, c.x1, c.y1, style);
      // The twin lies wholly on the screen.
      const Pixels twin =
          line_pixels(vga, c.x0 + c.shift_x, c.y0 + c.shift_y, c.x1 + c.shift_x, c.y1 + c.shift_y, style);
      Pixels expected;
      for (const auto& [x, y] : twin) {
        // Moves a pixel of the twin back to where the clipped line has it. In "starts left", the
        // twin's x = 300 becomes 0, and anything left of that is dropped as off the screen.
        const int ox = x - c.shift_x, oy = y - c.shift_y;
        if (ox >= 0 && ox < 640 && oy >= 0 && oy < 480) expected.insert({ox, oy});
      }
      // Guards against a case that misses the screen, where two empty sets would agree.
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(clipped, expected);
    }
  }
}

TEST_F(VgaDraw, HugeCoordinatesAreClippedWithoutWalkingOffScreenPixels) {
  // Projected points of a far shape: a loop over the off-screen pixels would
  // take billions of steps here.
  const Pixels diagonal = line_pixels(vga, -1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
  // The diagonal crosses the screen from (0, 0) to (479, 479), so the height sets the count.
  EXPECT_EQ(diagonal.size(), 480u);
  for (const auto& [x, y] : diagonal) EXPECT_EQ(x, y);

  EXPECT_TRUE(line_pixels(vga, INT_MIN, INT_MIN, INT_MAX, INT_MIN).empty());
  // The span from INT_MIN to INT_MAX is 2^32 - 1, too large for a 32-bit int, yet one pixel in
  // each of the 640 columns must come out.
  EXPECT_EQ(line_pixels(vga, INT_MIN, 5, INT_MAX, 5).size(), 640u);
  EXPECT_EQ(line_pixels(vga, 17, INT_MAX, 17, INT_MIN).size(), 480u);
  line_pixels(vga, INT_MIN, INT_MAX, INT_MAX, INT_MIN);  // must simply not overflow
}

TEST_F(VgaDraw, ClipRegionBoundsEveryDrawing) {
  vga.set_mode(platform::VideoMode::Colour16);
  // Both corners belong to the region: 100 to 199 is 100 columns and 100 to 149 is 50 rows.
  vga.set_clip(100, 100, 199, 149);
  vga.move_to(0, 120);
  vga.line_to(639, 120);
  vga.set_pixel(50, 50);
  vga.rectangle(platform::Fill::Interior, 0, 0, 639, 479);
  const Pixels p = lit(vga);
  EXPECT_EQ(p.size(), 100u * 50u);
  // Pairs are ordered by x and then y, so the first and last in the set are the top-left and
  // bottom-right corners.
  EXPECT_EQ(*p.begin(), std::make_pair(100, 100));
  EXPECT_EQ(*p.rbegin(), std::make_pair(199, 149));
}

TEST_F(VgaDraw, RectangleOutsideTheClipRegionFailsAndDrawsNothing) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_clip(100, 100, 199, 199);
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    bool drawn;
  } cases[] = {
      {"left of it", 10, 120, 99, 130, false},
      {"below it", 120, 200, 130, 479, false},
      {"touching the edge", 10, 120, 100, 130, true},
      {"corners swapped", 150, 150, 120, 110, true},
      {"around it", 0, 0, 639, 479, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const platform::Fill fill : {platform::Fill::Border, platform::Fill::Interior}) {
      const uint64_t before = vga.generation();
      // Success depends on the rectangle's area meeting the clip region, not on a pixel being lit:
      // the border "around it" lies wholly outside the region and still returns true. An x2 of 99
      // misses the region by one column, while 100 touches it.
      EXPECT_EQ(vga.rectangle(fill, c.x1, c.y1, c.x2, c.y2), c.drawn);
      if (!c.drawn) {
        // An unchanged generation shows that a refused rectangle does not even count as a change
        // to the picture.
        EXPECT_EQ(vga.generation(), before);
      }
    }
  }
  // Text mode has no pixels to draw on, so the call is refused there whatever its corners.
  vga.set_mode(platform::VideoMode::Text);
  EXPECT_FALSE(vga.rectangle(platform::Fill::Border, 0, 0, 10, 10));
}

TEST_F(VgaDraw, BorderIsTheOutlineInEitherCornerOrder) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(4);
  ASSERT_TRUE(vga.rectangle(platform::Fill::Border, 14, 13, 10, 10));
  const Pixels p = lit(vga);
  // The sides are 14 - 10 + 1 = 5 and 13 - 10 + 1 = 4, and the four corners are shared: 2 * 5 + 2
  // * 4 - 4 = 14.
  EXPECT_EQ(p.size(), 14u);  // a 5 x 4 outline
  EXPECT_EQ(vga.get_pixel(10, 10), 4);
  EXPECT_EQ(vga.get_pixel(14, 13), 4);
  EXPECT_EQ(vga.get_pixel(12, 11), 0);
}

TEST_F(VgaDraw, XorPixelInvertsAndLeavesTheColourSet) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(9);
  vga.set_pixel(3, 3);
  vga.xor_pixel(3, 3, 15);
  // 9 XOR 15 is 6, and that result also becomes the drawing colour. The same call again gives 6
  // XOR 15 = 9, so the pixel is restored.
  EXPECT_EQ(vga.get_pixel(3, 3), 6);
  EXPECT_EQ(vga.colour(), 6);
  vga.xor_pixel(3, 3, 15);
  EXPECT_EQ(vga.get_pixel(3, 3), 9);
  vga.xor_pixel(-1, 700, 15);  // off the screen: nothing to change
  EXPECT_EQ(vga.get_pixel(-1, 700), -1);
}

TEST_F(VgaDraw, ModesStartFromTheBiosPalette) {
  struct Case {
    int entry;
    std::array<uint8_t, 3> rgb;
  } cases[] = {{0, {0, 0, 0}},     {1, {0, 0, 42}},     {6, {42, 21, 0}},   {7, {42, 42, 42}},
               {8, {21, 21, 21}},  {12, {63, 21, 21}},  {15, {63, 63, 63}}, {16, {0, 0, 0}},
               {31, {63, 63, 63}}, {247, {63, 63, 63}}, {248, {0, 0, 0}},   {255, {0, 0, 0}}};
  for (const platform::VideoMode mode : {platform::VideoMode::Colour16, platform::VideoMode::Colour256}) {
    // Entry 7 is spoiled before each mode is set, so the check below passes only if the mode loads
    // the palette again.
    vga.set_dac_entry(7, 1, 2, 3);
    vga.set_mode(mode);
    for (const Case& c : cases) EXPECT_EQ(vga.dac_entry(c.entry), c.rgb) << c.entry;
  }
  // The loop ends in Colour256, which is the mode these last two checks see.
  EXPECT_EQ(vga.width(), 320);
  EXPECT_EQ(vga.colour(), 15);
}

TEST_F(VgaDraw, DacWritesKeepSixBitsAndStayInTheTable) {
  vga.set_mode(platform::VideoMode::Colour256);
  // Only the low six bits are kept: 69 becomes 5 and 127 becomes 63.
  vga.set_dac_entry(254, 64 + 5, 63, 127);
  EXPECT_EQ(vga.dac_entry(254), (std::array<uint8_t, 3>{5, 63, 63}));
  const uint8_t block[3 * 4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  vga.set_dac_block(254, 4, block);  // entries past 255 do not exist
  EXPECT_EQ(vga.dac_entry(255), (std::array<uint8_t, 3>{4, 5, 6}));
  // The block's first two colours fill entries 254 and 255. The other two are dropped and do not
  // wrap round to entry 0, which stays black.
  EXPECT_EQ(vga.dac_entry(0), (std::array<uint8_t, 3>{0, 0, 0}));
  vga.set_dac_entry(256, 1, 1, 1);
  vga.set_dac_entry(-1, 1, 1, 1);
}

}  // namespace
