// The mouse driver and the composed pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "tests/support/fake_backend.h"

namespace {

using platform::POINTER_SHAPES;

// The tests set a video mode on a fake machine, then reset, show and move the mouse, and judge the
// pointer mostly by the RGB picture that Screen composes from the VGA and the mouse. The sketch
// helper turns a part of that picture into text rows, and fill gives it a known ground colour.
// Other tests read the mouse's own state, or the presents and warps counted by the fake backend.
class MouseTest : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  // The references bind into t, so t has to stay declared before them: members are initialised in
  // declaration order.
  platform::Vga& vga = t.machine.vga;
  platform::Mouse& mouse = t.machine.mouse;

  // One character per pixel of the composed picture around (x, y): '#' where
  // the pointer inverted colour `ground`, '.' where the screen shows.
  std::vector<std::string> sketch(int left, int top, int width, int height, int ground) {
    std::vector<uint8_t> rgb;
    platform::Screen(vga, mouse).compose_rgb(rgb);
    std::vector<std::string> rows;
    // The ground colour comes from the DAC as it is now, so a test that fills the screen passes
    // the same colour number here.
    const auto plain = vga.dac_entry(ground);
    for (int y = top; y < top + height; ++y) {
      std::string row;
      for (int x = left; x < left + width; ++x) {
        // The picture is packed row by row, three bytes a pixel, and this is the index of the
        // pixel's red byte.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(vga.width()) + x) * 3;
        // The 6-bit DAC level is scaled to 8 bits with rounding: 42 gives (42 * 255 + 31) / 63 =
        // 170, and 63 gives 255. Red alone is enough to tell the two apart: ground 1 has red 0 and
        // its inverse, 14, has 255.
        row += rgb[at] == (plain[0] * 255 + 31) / 63 ? '.' : '#';
      }
      rows.push_back(row);
    }
    return rows;
  }

  // The corners are inclusive, hence the - 1. The current colour stays changed afterwards.
  void fill(int colour) {
    vga.set_colour(colour);
    vga.rectangle(platform::Fill::Interior, 0, 0, vga.width() - 1, vga.height() - 1);
  }
};

TEST(PointerShapes, AreTheProgramsOwnWords) {
  // Each word is one row of the 16 x 16 cell, with bit 15 as the leftmost pixel: 0xD800 is
  // 11011000 and so on, the "##.##" row of the arrow.
  const std::array<uint16_t, 16> expected[4] = {
      {0x8000, 0xE000, 0xF800, 0xFE00, 0xD800, 0x0C00, 0x0600, 0x0300, 0, 0, 0, 0, 0, 0, 0, 0},
      {0x0100, 0x0380, 0x07C0, 0x0100, 0x0100, 0x2108, 0x610C, 0xFFFE, 0x610C, 0x2108, 0x0100, 0x0100, 0x07C0, 0x0380,
       0x0100, 0x0000},
      {0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0xFFFE, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100,
       0x0100, 0x0000},
      {0xFFFF, 0xFFFF, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0440, 0x0660, 0x0660, 0x0420, 0x0C30, 0x1818, 0x318C, 0x63C6,
       0xFFFF, 0xFFFF},
  };
  const int hot[4][2] = {{0, 0}, {0, 0}, {8, 8}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(POINTER_SHAPES[i].pointer_mask, expected[i]);
    // A screen mask of all ones leaves the ground untouched by the AND, so the pointer mask alone
    // decides which pixels are inverted.
    for (const uint16_t word : POINTER_SHAPES[i].screen_mask) EXPECT_EQ(word, 0xFFFF);
    EXPECT_EQ(POINTER_SHAPES[i].hot_x, hot[i][0]);
    EXPECT_EQ(POINTER_SHAPES[i].hot_y, hot[i][1]);
  }
}

TEST_F(MouseTest, ArrowIsComposedWithItsTipOnThePosition) {
  vga.set_mode(platform::VideoMode::Colour16);
  fill(1);
  ASSERT_EQ(mouse.reset(), 2);
  mouse.show();
  mouse.move_to(100, 60);
  const std::vector<std::string> expected = {
      "..........",  //
      ".#........",  // the tip at (100, 60)
      ".###......",  //
      ".#####....",  //
      ".#######..",  //
      ".##.##....",  //
      ".....##...",  //
      "......##..",  //
      ".......##.",  //
      "..........",
  };
  EXPECT_EQ(sketch(99, 59, 10, 10, 1), expected);
  // Inverted: colour 1 XOR 15 is 14, yellow.
  std::vector<uint8_t> rgb;
  platform::Screen(vga, mouse).compose_rgb(rgb);
  // Byte offset of pixel (100, 60) in a picture 640 pixels wide: (38400 + 100) * 3 = 115500.
  const std::size_t tip = (60u * 640u + 100u) * 3u;
  EXPECT_EQ((std::vector<uint8_t>(rgb.begin() + tip, rgb.begin() + tip + 3)), (std::vector<uint8_t>{255, 255, 85}));
}

TEST_F(MouseTest, CrossHairHotSpotIsEightEight) {
  vga.set_mode(platform::VideoMode::Colour16);
  mouse.reset();
  mouse.show();
  mouse.set_pointer_shape(platform::POINTER_CROSSHAIR);
  mouse.move_to(200, 100);
  // The cell's top-left is (192, 92): its vertical bar is column 7, its
  // horizontal bar row 7, so the cross meets at (199, 99).
  const std::vector<std::string> rows = sketch(192, 92, 16, 16, 0);
  // 0xFFFE has every bit but bit 0 set, so column 15 stays clear.
  EXPECT_EQ(rows[7], "###############.");
  for (int row : {0, 6, 8, 14}) EXPECT_EQ(rows[static_cast<std::size_t>(row)], ".......#........") << row;
  EXPECT_EQ(rows[15], "................");
}

TEST_F(MouseTest, HourglassAndMoveCrossSitAtTheirTopLeft) {
  vga.set_mode(platform::VideoMode::Colour16);
  mouse.reset();
  mouse.show();
  mouse.move_to(300, 200);
  mouse.set_pointer_shape(platform::POINTER_HOURGLASS);
  std::vector<std::string> rows = sketch(300, 200, 16, 16, 0);
  EXPECT_EQ(rows[0], "################");
  EXPECT_EQ(rows[2], ".##..........##.");
  EXPECT_EQ(rows[15], "################");
  // The pointer is not moved again: the new shape shows at the old position the next time the
  // picture is composed.
  mouse.set_pointer_shape(platform::POINTER_MOVE);
  rows = sketch(300, 200, 16, 16, 0);
  EXPECT_EQ(rows[0], ".......#........");
  EXPECT_EQ(rows[7], "###############.");
}

TEST_F(MouseTest, In256ColoursThePointerInvertsAllEightBits) {
  vga.set_mode(platform::VideoMode::Colour256);
  fill(7);
  mouse.reset();
  mouse.show();
  mouse.move_to(319, 199);  // only the tip fits on the screen
  std::vector<uint8_t> rgb;
  platform::Screen(vga, mouse).compose_rgb(rgb);
  const std::size_t tip = (199u * 320u + 319u) * 3u;
  // 7 XOR 255 is 248, a black entry with red 0. Inverting four bits only would give 8, whose red
  // level 21 comes out as 85.
  EXPECT_EQ(rgb[tip], (vga.dac_entry(7 ^ 255)[0] * 255 + 31) / 63);
}

TEST_F(MouseTest, ThePointerIsNeverInTheFramebuffer) {
  vga.set_mode(platform::VideoMode::Colour16);
  fill(2);
  // The area holds the whole 16 x 16 cell of a pointer at (100, 60), and the first copy is taken
  // before the pointer is shown.
  std::vector<uint8_t> before(vga.image_size(90, 50, 130, 90)), after(before.size());
  ASSERT_TRUE(vga.get_image(90, 50, 130, 90, before));
  mouse.reset();
  mouse.show();
  mouse.move_to(100, 60);
  int x, y, buttons;
  mouse.read(x, y, buttons);  // a poll presents the picture with the pointer
  // Without a present the comparison below would prove nothing about drawing the pointer.
  EXPECT_GE(t.backend.presents, 1);
  ASSERT_TRUE(vga.get_image(90, 50, 130, 90, after));
  EXPECT_EQ(after, before);
}

// The cases fit a counter that reset sets to -1, show raises to 0 at most and hide lowers, the
// pointer being visible at 0. So "rssh" hides after one hide, while "rhhs" goes -1, -3, -2 and
// stays hidden.
TEST_F(MouseTest, ShowAndHideNestLikeTheDriversCounter) {
  struct Case {
    const char* ops;  // r reset, s show, h hide
    bool visible;
  } cases[] = {
      {"r", false},    {"rs", true},     {"rss", true},  {"rssh", false},
      {"rhhs", false}, {"rhhsss", true}, {"rshs", true}, {"rsr", false},
  };
  vga.set_mode(platform::VideoMode::Colour16);
  for (const Case& c : cases) {
    for (const char* op = c.ops; *op; ++op) {
      // Every case begins with r, because the same mouse carries its count from one case to the
      // next.
      if (*op == 'r') mouse.reset();
      if (*op == 's') mouse.show();
      if (*op == 'h') mouse.hide();
    }
    EXPECT_EQ(mouse.visible(), c.visible) << c.ops;
  }
}

TEST_F(MouseTest, ResetCentresAndGivesTheArrow) {
  vga.set_mode(platform::VideoMode::Colour16);
  mouse.set_pointer_shape(platform::POINTER_HOURGLASS);
  // Shape and position are first moved away from their defaults, so that reset has something to
  // undo.
  mouse.move_to(5, 5);
  EXPECT_EQ(mouse.reset(), 2);
  EXPECT_EQ(mouse.x(), 320);
  EXPECT_EQ(mouse.y(), 240);
  EXPECT_EQ(mouse.shape().pointer_mask, POINTER_SHAPES[platform::POINTER_ARROW].pointer_mask);
  t.backend.mouse_button_count = 0;
  EXPECT_EQ(mouse.reset(), -1);
}

TEST_F(MouseTest, PositionsAreClampedToTheCurrentMode) {
  vga.set_mode(platform::VideoMode::Colour16);
  mouse.reset();
  mouse.move_to(10000, -5);
  EXPECT_EQ(mouse.x(), 639);
  EXPECT_EQ(mouse.y(), 0);
  EXPECT_EQ(t.backend.warps, 1);

  vga.set_mode(platform::VideoMode::Colour256);
  // No reset follows the change of mode, so the limit of 319 by 199 has to come from the mode in
  // force at the read.
  t.backend.move(400, 300).press(3);
  int x, y, buttons;
  mouse.read(x, y, buttons);
  EXPECT_EQ(x, 319);
  EXPECT_EQ(y, 199);
  // The move and the press arrive in separate reads: this one brings the position with no button
  // down, the next one the buttons.
  EXPECT_EQ(buttons, 0);
  mouse.read(x, y, buttons);
  EXPECT_EQ(buttons, 3);
}

}  // namespace
