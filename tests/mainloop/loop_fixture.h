// A modeller on the headless machine with a small screen layout of its own:
// a column of buttons on the left, the view window on the right, and the
// three sub-windows inside it. Tests script the mouse and the keys on the
// FakeBackend and run the main loop (or one command) until the script is
// used up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/groups.h"
#include "model/scene.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "shell/main_loop.h"
#include "shell/modeller.h"
#include "tests/support/fake_backend.h"
#include "tests/support/screen_text.h"
#include "views/transform.h"

namespace loop_test {

// The single view window and its three sub-windows.
constexpr int VIEW_X1 = 100, VIEW_Y1 = 40, VIEW_X2 = 620, VIEW_Y2 = 420;

// Codes of the buttons of the left column, top to bottom, 16 pixels each.
constexpr int COLUMN_CODES[] = {2,  3,  4,   40, 119, 100, 145, 102, 93,  115, 148,
                                91, 94, 111, 6,  7,   96,  99,  149, 120, 121, 76};
constexpr int COLUMN_X1 = 4, COLUMN_X2 = 60, COLUMN_Y0 = 40, COLUMN_STEP = 16;

struct Point {
  int x, y;
};

class LoopTest : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  std::unique_ptr<shell::Modeller> owner = std::make_unique<shell::Modeller>(t.machine);
  shell::Modeller& m = *owner;
  shell::LoopState loop;

  void SetUp() override {
    m.vga.set_mode(platform::VideoMode::Colour16);
    m.pictures.picture_buffer.assign(64 * 1024, 0);
    model::give_start_values(m.scene);
    model::reset_groups(m.scene);
    model::claim_triangle_blocks(m.scene, 2);
    for (shell::IconButton& b : m.icons.records) b = shell::IconButton{};
    int y = COLUMN_Y0;
    for (int code : COLUMN_CODES) {
      set_button(code, COLUMN_X1, y, COLUMN_X2, y + COLUMN_STEP - 2, 7, shell::BUTTON_ACTIVE);
      y += COLUMN_STEP;
    }
    m.icons[120].colour = 4;
    m.icons[121].colour = 2;
    set_button(41, VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, shell::BUTTON_AREA);
    int mid_x = (VIEW_X1 + VIEW_X2) / 2, mid_y = (VIEW_Y1 + VIEW_Y2) / 2;
    set_button(42, VIEW_X1, VIEW_Y1, mid_x, mid_y, 0, shell::BUTTON_INACTIVE);
    set_button(43, mid_x + 1, VIEW_Y1, VIEW_X2, mid_y, 0, shell::BUTTON_INACTIVE);
    set_button(44, VIEW_X1, mid_y + 1, mid_x, VIEW_Y2, 0, shell::BUTTON_INACTIVE);
    set_button(146, 4, 440, 60, 458, 7, shell::BUTTON_INACTIVE);
    m.mouse.reset();
    m.mouse.show();
    views::select_view_area(m, views::VIEW_XY);
  }

  void set_button(int slot, int x1, int y1, int x2, int y2, int colour, uint16_t state) {
    shell::IconButton& b = m.icons.records[static_cast<std::size_t>(slot)];
    b.x1 = static_cast<int16_t>(x1);
    b.y1 = static_cast<int16_t>(y1);
    b.x2 = static_cast<int16_t>(x2);
    b.y2 = static_cast<int16_t>(y2);
    b.colour = static_cast<int16_t>(colour);
    b.code = static_cast<int16_t>(slot);
    b.state = state;
  }

  static Point centre(const shell::IconButton& b) { return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}; }
  Point button(int slot) const { return centre(m.icons.records[static_cast<std::size_t>(slot)]); }

  tests::FakeBackend& script() { return t.backend; }
  tests::FakeBackend& click(int slot, unsigned buttons = 1) {
    Point p = button(slot);
    return t.backend.move(p.x, p.y).press(buttons).release();
  }
  // The Yes and No buttons of the yes/no box at (270, 180).
  tests::FakeBackend& answer(bool yes) {
    int x = yes ? 295 : 345;
    return t.backend.move(x, 242).press().release();
  }

  // Types the answer of a prompt and Enter; "\x1b" stands for Escape.
  tests::FakeBackend& answer_prompt(const std::string& typed) {
    if (typed == "\x1b") return t.backend.key(platform::KEY_ESCAPE);
    return t.backend.type(typed).key(platform::KEY_ENTER);
  }

  // Runs passes of the main loop until the script is used up (true) or the
  // loop quits (false).
  bool run_loop() {
    t.backend.end_when_done = true;
    try {
      while (!loop.quit) shell::run_main_loop_pass(m, loop);
    } catch (const platform::SessionEnded&) {
      return true;
    }
    return false;
  }

  // Runs one command until the script is used up or it returns.
  template <typename Command>
  void run(Command command) {
    t.backend.end_when_done = true;
    try {
      command();
    } catch (const platform::SessionEnded&) {
    }
  }

  std::string text(int row, int column, int length) const { return tests::screen_text(m.vga, row, column, length); }

  // A shape with one triangle spanning the given box, already "drawn" (its
  // bbox set), in group `group`.
  int add_shape(const char* name, std::array<float, 6> box, int group = 0, uint16_t kind = model::SHAPE_CUBE) {
    model::Scene& s = m.scene;
    int slot = ++s.shape_count;
    model::Shape& shape = s.shapes[static_cast<std::size_t>(slot)];
    model::set_text(shape.name, name);
    shape.kind = kind;
    shape.group = static_cast<int16_t>(group);
    shape.scale_x = shape.scale_y = shape.scale_z = 1.0f;
    shape.colour_index = 14;
    shape.first_triangle = s.triangle_count;
    model::triangle_at(s.store, s.triangle_count).v = {box[0], box[2], box[4], box[1], box[3],
                                                       box[5], box[0], box[3], box[5]};
    shape.end_triangle = ++s.triangle_count;
    shape.bbox = box;
    s.active_shape = static_cast<uint16_t>(slot);
    return slot;
  }
};

}  // namespace loop_test
