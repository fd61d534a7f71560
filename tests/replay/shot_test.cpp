// Shots: the picture as a person sees it, pointer included, at the mode's
// own size; and the shots that cannot be written.
#include <gtest/gtest.h>

#include <array>

#include "platform/mouse.h"
#include "session.h"
#include "tests/support/png_picture.h"

namespace {

using platform::Machine;
using platform::replay::ReplayBackend;
using tests::load_png;
using tests::Png;

class Shot : public replay_tests::InTempFolder {};

// A red square, the pointer shown, then input read until the script ends.
int draw_and_wait(Machine& m, ReplayBackend&) {
  m.vga.set_mode(platform::VideoMode::Colour16);
  m.vga.set_colour(4);
  m.vga.rectangle(platform::Fill::Interior, 10, 10, 50, 50);
  m.mouse.reset();
  m.mouse.show();
  for (;;) {
    int x, y, b;
    m.mouse.read(x, y, b);
    if (m.keyboard.key_waiting() && m.keyboard.read_key() == 'm') {
      m.vga.set_mode(platform::VideoMode::Colour256);
      m.vga.set_colour(15);
      m.vga.rectangle(platform::Fill::Interior, 0, 0, 319, 199);
      m.mouse.show();
    }
  }
}

TEST_F(Shot, PictureAndPointerAtTheModesSize) {
  ASSERT_EQ(replay("move 200 100\nshot a.png\nkey m\nmove 30 40\nshot b.png\n", draw_and_wait), 0);
  const Png a = load_png("a.png");
  ASSERT_EQ(a.width, 640);
  ASSERT_EQ(a.height, 480);
  EXPECT_EQ(a.at(20, 20), (std::array<int, 3>{170, 0, 0}));
  // The arrow's hot spot is its tip: row 0 inverts one pixel, row 1 three.
  EXPECT_EQ(a.at(200, 100), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(a.at(201, 100), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(a.at(202, 101), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(a.at(203, 101), (std::array<int, 3>{0, 0, 0}));

  const Png b = load_png("b.png");
  ASSERT_EQ(b.width, 320);
  ASSERT_EQ(b.height, 200);
  EXPECT_EQ(b.at(31, 40), (std::array<int, 3>{255, 255, 255}));
  EXPECT_NE(b.at(30, 40), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(Shot, UnwritableShotIsAScriptErrorAndLeavesNoFile) {
  std::string errors;
  EXPECT_EQ(replay("wait 1\nshot missing/a.png\n", draw_and_wait, &errors), 3);
  EXPECT_NE(errors.find("line 2: \"shot missing/a.png\": cannot create"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST_F(Shot, TextModeHasNoPicture) {
  std::string errors;
  EXPECT_EQ(replay(
                "shot a.png\n",
                [](Machine& m, ReplayBackend&) {
                  for (;;) m.keyboard.key_waiting();
                  return 1;
                },
                &errors),
            3);
  EXPECT_NE(errors.find("text mode"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists("a.png"));
}

}  // namespace
