// Get and put image: the layout, round trips, refusal and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fake_backend.h"

namespace {

// The tests run a Vga on a machine with a fake backend: set a mode, draw, then compare image bytes
// and pixels with values worked out beforehand. An image is a four-byte header, width then height,
// followed by its rows from the top. image_size depends on the current mode, so the mode is set
// before a buffer is sized.
class VgaImage : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  platform::Vga& vga = t.machine.vga;

  // Pixel (x, y) gets colour (x + 3y) within the mode's colours.
  void paint(int x1, int y1, int x2, int y2, int colours) {
    // Both corners are included, and the current colour is left at that of the last pixel.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        vga.set_colour((x + 3 * y) % colours);
        vga.set_pixel(x, y);
      }
  }
};

TEST_F(VgaImage, SizesOfTheProgramsSaveUnders) {
  vga.set_mode(platform::VideoMode::Colour256);
  // Corners count as part of the image, so 0 to 320 is 321 columns, at one byte each in this mode.
  EXPECT_EQ(vga.image_size(0, 0, 320, 100), 4u + 321u * 101u);  // the picture buffer
  vga.set_mode(platform::VideoMode::Colour16);
  // 270 to 370 is 101 columns; at two pixels per byte that rounds up to 51 bytes per row.
  EXPECT_EQ(vga.image_size(270, 180, 370, 260), 4u + 51u * 81u);  // a yes/no box
  EXPECT_EQ(vga.image_size(370, 260, 270, 180), 4u + 51u * 81u);
  EXPECT_EQ(vga.image_size(0, 0, 0, 0), 5u);
  EXPECT_EQ(vga.image_size(0, 0, 70000, 0), 0u);  // wider than the header can say
  vga.set_mode(platform::VideoMode::Text);
  EXPECT_EQ(vga.image_size(0, 0, 10, 10), 0u);
}

TEST_F(VgaImage, SixteenColourImagesPackTwoPixelsPerByteHighNibbleFirst) {
  vga.set_mode(platform::VideoMode::Colour16);
  paint(10, 20, 12, 21, 16);
  std::vector<uint8_t> image(vga.image_size(10, 20, 12, 21));
  ASSERT_TRUE(vga.get_image(10, 20, 12, 21, image));
  // Row 20: colours 70%16=6, 7, 8; row 21: 9, 10, 11; odd width ends in a 0 nibble.
  EXPECT_EQ(image, (std::vector<uint8_t>{3, 0, 2, 0, 0x67, 0x80, 0x9A, 0xB0}));
}

TEST_F(VgaImage, RoundTripInBothModes) {
  for (const auto& [mode, colours] :
       {std::pair{platform::VideoMode::Colour16, 16}, std::pair{platform::VideoMode::Colour256, 256}}) {
    vga.set_mode(mode);
    paint(0, 0, 40, 30, colours);
    std::vector<uint8_t> image(vga.image_size(5, 3, 37, 30));
    // With image_size given one corner order and get_image the other, both must settle on the same
    // 33 x 28 rectangle.
    ASSERT_TRUE(vga.get_image(37, 30, 5, 3, image));  // corners in either order
    std::vector<uint8_t> expected;
    for (int y = 3; y <= 30; ++y)
      for (int x = 5; x <= 37; ++x) expected.push_back(static_cast<uint8_t>(vga.get_pixel(x, y)));
    vga.set_mode(mode);
    // The target, columns 100 to 132 and rows 50 to 77, lies clear of the painted area.
    vga.put_image(100, 50, image);
    std::vector<uint8_t> got;
    for (int y = 50; y <= 77; ++y)
      for (int x = 100; x <= 132; ++x) got.push_back(static_cast<uint8_t>(vga.get_pixel(x, y)));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(vga.get_pixel(133, 50), 0);
  }
}

TEST_F(VgaImage, ASmallBufferIsRefusedAndLeftAlone) {
  vga.set_mode(platform::VideoMode::Colour16);
  // One byte short of 4 + 51 * 81 = 4135; the 0xAA fill shows up even a header written before the
  // refusal.
  std::vector<uint8_t> buffer(vga.image_size(0, 0, 100, 80) - 1, 0xAA);
  EXPECT_FALSE(vga.get_image(0, 0, 100, 80, buffer));
  EXPECT_EQ(buffer, std::vector<uint8_t>(buffer.size(), 0xAA));
  vga.set_mode(platform::VideoMode::Text);
  std::vector<uint8_t> any(64);
  EXPECT_FALSE(vga.get_image(0, 0, 1, 1, any));
}

TEST_F(VgaImage, OffScreenPixelsReadAsZeroAndArePutNowhere) {
  vga.set_mode(platform::VideoMode::Colour256);
  vga.set_colour(200);
  vga.rectangle(platform::Fill::Interior, 0, 0, 319, 199);
  // A 4 x 4 image of which only columns 318 and 319 of rows 198 and 199 are on the screen.
  std::vector<uint8_t> image(vga.image_size(318, 198, 321, 201));
  ASSERT_TRUE(vga.get_image(318, 198, 321, 201, image));
  EXPECT_EQ(image, (std::vector<uint8_t>{4, 0, 4, 0, 200, 200, 0, 0, 200, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  vga.set_mode(platform::VideoMode::Colour256);
  vga.put_image(-2, -2, image);  // only its bottom-right part lands
  // Image pixel (2, 2) falls here, and it was off the screen when taken, hence 0.
  EXPECT_EQ(vga.get_pixel(0, 0), 0);
  vga.put_image(318, 198, image);
  EXPECT_EQ(vga.get_pixel(319, 199), 200);
  // Nothing is checked afterwards: the call only has to return, though INT32_MAX plus a column
  // would overflow an int.
  vga.put_image(INT32_MAX, INT32_MIN, image);
}

TEST_F(VgaImage, AShortBufferPutsWhatItHas) {
  vga.set_mode(platform::VideoMode::Colour256);
  // The header says 4 x 2, but only five pixels follow.
  const std::vector<uint8_t> image = {4, 0, 2, 0, 1, 2, 3, 4, 5};
  vga.put_image(10, 10, image);
  EXPECT_EQ(vga.get_pixel(13, 10), 4);
  // The fifth pixel opens the second row; the three pixels after it have no data and are not
  // drawn.
  EXPECT_EQ(vga.get_pixel(10, 11), 5);
  EXPECT_EQ(vga.get_pixel(11, 11), 0);
  vga.put_image(10, 10, std::vector<uint8_t>{4, 0, 2});  // not even a header
}

}  // namespace
