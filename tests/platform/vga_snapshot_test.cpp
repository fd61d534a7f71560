// The snapshot of the whole screen: after another mode, everything it held
// comes back, the drawing state too, so drawing goes on as if nothing was
// shown in between.
#include <gtest/gtest.h>

#include "tests/support/fake_backend.h"

namespace {

TEST(VgaSnapshot, AnotherModeInBetweenLeavesNoTrace) {
  tests::FakeMachine t;
  platform::Vga& vga = t.machine.vga;
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(4);
  vga.rectangle(platform::Fill::Interior, 10, 10, 50, 30);
  vga.set_dac_entry(3, 1, 2, 3);
  vga.set_clip(100, 100, 200, 200);
  vga.set_line_style(0xF0F0);
  vga.move_to(120, 130);
  vga.set_colour(9);
  vga.set_text_colour(12);
  vga.set_text_position(28, 15);
  const std::vector<uint8_t> pixels = vga.pixels();
  const std::array<uint8_t, 768> dac = vga.dac();
  const platform::Vga::Snapshot snapshot = vga.snapshot();

  vga.set_mode(platform::VideoMode::Colour256);
  vga.set_dac_entry(3, 60, 60, 60);
  vga.rectangle(platform::Fill::Interior, 0, 0, 319, 199);
  const uint64_t generation = vga.generation();
  vga.restore(snapshot);

  EXPECT_EQ(vga.mode(), platform::VideoMode::Colour16);
  EXPECT_EQ(vga.width(), 640);
  EXPECT_EQ(vga.pixels(), pixels);
  EXPECT_EQ(vga.dac(), dac);
  EXPECT_NE(vga.generation(), generation) << "the front end must present the screen again";
  EXPECT_EQ(vga.colour(), 9);
  EXPECT_EQ(vga.text_colour(), 12);
  EXPECT_EQ(vga.text_row(), 28);
  EXPECT_EQ(vga.text_column(), 15);
  EXPECT_EQ(vga.x(), 120);
  EXPECT_EQ(vga.y(), 130);
  // The clip region and the line style: a dashed line from the position,
  // cut at the region's edge.
  vga.line_to(300, 130);
  EXPECT_EQ(vga.get_pixel(120, 130), 9);
  EXPECT_EQ(vga.get_pixel(124, 130), 0);
  EXPECT_EQ(vga.get_pixel(200, 130), 9);
  EXPECT_EQ(vga.get_pixel(201, 130), 0);
}

}  // namespace
