// POV-Ray's picture: the header with its comments, and every way a file can
// be wrong refused without pixels.
#include "render/ppm_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes count up from 0, so a picture read from the wrong offset differs at once. Six pixels
// give 0 to 17, which takes in a zero byte and both line-end characters: pixel data must not be
// read as text.
std::string pixels(int count) {
  std::string bytes;
  for (int i = 0; i < count * 3; ++i) bytes += char(i);
  return bytes;
}

TEST(PpmPicture, TheHeaderWithPovRaysCommentsAndThePixels) {
  const render::RgbPicture p = render::parse_ppm("P6\n# Created by POV-Ray\n# more\n3 2\n255\n" + pixels(6), 320, 200);
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(std::string(p.rgb.begin(), p.rgb.end()), pixels(6));
}

TEST(PpmPicture, WhatIsNoPictureOfOursIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text PPM", "P3\n3 2\n255\n" + pixels(6)},
      {"16 bits a channel", "P6\n3 2\n65535\n" + pixels(12)},
      {"cut short", "P6\n3 2\n255\n" + pixels(5)},
      {"no size", "P6\n\n255\n" + pixels(6)},
      {"a size that is no number", "P6\n3x 2\n255\n" + pixels(6)},
      {"a size beyond the screen", "P6\n321 2\n255\n" + pixels(642)},
      {"a size beyond any number", "P6\n99999999999999999999 2\n255\n"},
      {"no byte after the header", "P6\n3 2\n255"},
  };
  for (const Case& c : cases) {
    // The limits are 320 by 200. The 16-bit case brings 3 * 2 * 3 * 2 = 36 bytes and the 321-wide
    // one its full 642 pixels, so neither can be refused for its length.
    const render::RgbPicture p = render::parse_ppm(c.bytes, 320, 200);
    EXPECT_NE(p.error, "") << c.what;
    EXPECT_TRUE(p.rgb.empty()) << c.what;
  }
}

}  // namespace
