// The quantiser: a picture of few colours keeps them exactly, a picture of
// many gets a table of at most the entries allowed whose dithering keeps the
// picture's colours on average, the fixed colours keep their entries, and a
// request it cannot meet is refused.
#include "ui/picture_quantiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// 8 bits from the DAC's 6, as the screen shows them.
int to_8_bits(int dac) { return dac << 2 | dac >> 4; }

TEST(PictureQuantiser, FewColoursComeThroughExactlyFromDarkToLight) {
  // Left half red, right half blue, a white spot: colours on the DAC's grid.
  const int w = 40, h = 20;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool spot = x == 30 && y == 10;
      rgb.insert(rgb.end(), spot        ? std::initializer_list<uint8_t>{255, 255, 255}
                            : x < w / 2 ? std::initializer_list<uint8_t>{255, 0, 0}
                                        : std::initializer_list<uint8_t>{0, 0, 255});
    }
  const ui::QuantisedPicture q = ui::quantise_picture(rgb, w, h, {});
  ASSERT_EQ(q.error, "");
  ASSERT_EQ(q.colours.size(), 3u);
  EXPECT_EQ(q.colours[0], (ui::DacColour{0, 0, 63}));  // blue is the darkest
  EXPECT_EQ(q.colours[1], (ui::DacColour{63, 0, 0}));
  EXPECT_EQ(q.colours[2], (ui::DacColour{63, 63, 63}));
  ASSERT_EQ(q.pixels.size(), std::size_t(w * h));
  EXPECT_EQ(q.pixels[0], 1);
  EXPECT_EQ(q.pixels[w - 1], 0);
  EXPECT_EQ(q.pixels[10 * w + 30], 2);
}

TEST(PictureQuantiser, ManyColoursAreDitheredIntoTheTable) {
  // A smooth field of far more than 256 colours.
  const int w = 320, h = 200;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgb.insert(rgb.end(), {uint8_t(x * 255 / (w - 1)), uint8_t(y * 255 / (h - 1)), uint8_t((x + y) * 255 / (w + h))});
  const std::vector<ui::DacColour> fixed{{0, 0, 0}, {63, 63, 63}};
  const ui::QuantisedPicture q = ui::quantise_picture(rgb, w, h, {fixed, 200});
  ASSERT_EQ(q.error, "");
  ASSERT_LE(q.colours.size(), 200u);
  EXPECT_EQ(q.colours[0], fixed[0]);
  EXPECT_EQ(q.colours[1], fixed[1]);
  std::set<int> used;
  for (uint8_t p : q.pixels) {
    EXPECT_LT(p, q.colours.size());
    used.insert(p);
  }
  EXPECT_GT(used.size(), 100u);
  // Each 8 x 8 block's average is the picture's within a few levels, and
  // neighbouring pixels differ: the dithering mixes entries. Not at the
  // picture's border, where it is left out.
  int mixed_blocks = 0;
  for (int by = 8; by + 16 <= h; by += 8)
    for (int bx = 8; bx + 16 <= w; bx += 8) {
      double shown[3] = {}, wanted[3] = {};
      std::set<int> entries;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) {
          const std::size_t i = std::size_t(y) * w + std::size_t(x);
          entries.insert(q.pixels[i]);
          for (int c = 0; c < 3; ++c) {
            shown[c] += to_8_bits(q.colours[q.pixels[i]][std::size_t(c)]);
            wanted[c] += rgb[3 * i + std::size_t(c)];
          }
        }
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(shown[c] / 64, wanted[c] / 64, 6.0) << bx << ", " << by;
      mixed_blocks += entries.size() > 1;
    }
  EXPECT_GT(mixed_blocks, 800);
}

TEST(PictureQuantiser, RequestsItCannotMeetAreRefused) {
  const std::vector<uint8_t> rgb(3 * 4, 128);
  const std::vector<ui::DacColour> sixteen(16, ui::DacColour{1, 2, 3});
  struct Case {
    const char* what;
    int width, height;
    ui::QuantiseRequest request;
  } cases[] = {
      {"more pixels than given", 4, 2, {}},
      {"no pixels", 0, 0, {}},
      {"a table beyond the DAC", 2, 2, {{}, 257}},
      {"no entry left beside the fixed ones", 2, 2, {sixteen, 16}},
  };
  for (const Case& c : cases) {
    const ui::QuantisedPicture q = ui::quantise_picture(rgb, c.width, c.height, c.request);
    EXPECT_NE(q.error, "") << c.what;
    EXPECT_TRUE(q.pixels.empty() && q.colours.empty()) << c.what;
  }
}

}  // namespace
