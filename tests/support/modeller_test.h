// The shared fixture of the modeller's tests: a fresh modeller on the headless
// machine in the 640 x 480 mode, with the buffers, the scene store's start
// values and the ten triangle blocks of start-up, in a temporary working
// folder of its own (the modeller opens files by bare names there). With
// VEXA_KEEP_TEST_FILES set in the environment the folder is kept, to look at
// the files and pictures a test made.
//
//   class Draw : public tests::ModellerTest {};        // the views' layout
//   TEST_F(Draw, ...) { add_shape(cube(1), 14); views::draw_scene(*m, ...); }
//
//   using tests::LoopTest;                              // the main loop's layout
//   TEST_F(LoopTest, ...) { click(102); ASSERT_TRUE(run_loop()); ... }
//
// The views' layout (the constructor's):
//
//   +--------------------------- 41 (10,50)-(629,429) ---+
//   |  42 XY (10,50)-(319,239)  |  43 XZ (320,50)-(629,239)|
//   |  44 ZY (10,240)-(319,429) |                          |
//   +----------------------------------------------------+
//   centre of 41: (319, 239); of 42: (164, 144); labels 94 and 111 below
//
// The main loop's layout (use_main_loop_layout, LoopTest): a column of
// buttons on the left (COLUMN_CODES, top to bottom, 16 pixels each), the
// view window (100,40)-(620,420) on the right with its three sub-windows,
// and the acknowledge button 146.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/scene.h"
#include "platform/backend.h"
#include "pov/report.h"
#include "pov/writer.h"
#include "shell/main_loop.h"
#include "shell/modeller.h"
#include "tests/support/fake_backend.h"
#include "tests/support/screen_text.h"

namespace tests {

// The single view window of the main loop's layout.
constexpr int VIEW_X1 = 100, VIEW_Y1 = 40, VIEW_X2 = 620, VIEW_Y2 = 420;
constexpr int COLUMN_CODES[] = {2,  3,  4,   40, 119, 100, 145, 102, 93,  115, 148,
                                91, 94, 111, 6,  7,   96,  99,  149, 120, 121, 76};
constexpr int COLUMN_X1 = 4, COLUMN_X2 = 60, COLUMN_Y0 = 40, COLUMN_STEP = 16;

struct Point {
  int x, y;
};

struct Vec {
  float x, y, z;
};

class ModellerTest : public ::testing::Test {
 protected:
  ModellerTest();
  ~ModellerTest() override;

  // The main loop's layout instead of the views'.
  void use_main_loop_layout();
  void set_button(int slot, int x1, int y1, int x2, int y2, int colour, uint16_t state);

  // Files of the temporary folder; write_file makes the folders on the way.
  void write_file(const std::string& name, const std::string& bytes);
  std::string read_file(const std::string& name) const;
  bool file_exists(const std::string& name) const;
  void make_directory(const std::string& name);
  // A graphics font "helv" in which every printable character but the blank
  // is a 3 x 10 block of ink with an advance of 4 pixels.
  static std::string block_font();

  // The screen.
  std::string text(int row, int column, int length) const { return tests::screen_text(m->vga, row, column, length); }
  // The status line as text, trailing blanks removed.
  std::string status() const;
  int pixel(int x, int y) const { return m->vga.get_pixel(x, y); }
  const std::vector<uint8_t>& pixels() const { return m->vga.pixels(); }
  // Pixels of one colour inside a rectangle (inclusive corners).
  int count_colour(int colour, int x1, int y1, int x2, int y2) const;

  // Shapes, each in the next slot and made active.
  // The given local triangles appended to the store, as a loader would leave
  // them (scale 1, no rotation), as a mesh named "Test".
  int add_shape(const std::vector<model::Triangle>& triangles, int colour, int group = 0);
  // One triangle spanning the box, already "drawn" (its bbox set).
  int add_shape(const char* name, std::array<float, 6> box, int group = 0, uint16_t kind = model::SHAPE_CUBE);
  // A shape of `kind` whose extent is exactly the half sizes and centre: two
  // triangles reaching the corners of the cube -1..1, scaled by the half
  // sizes and moved to the centre; its bbox is the same box. In no group list.
  int add(uint16_t kind, const char* name, Vec half, Vec centre, Vec colour = {1, 1, 1});
  // A mesh from the given local triangles (scale 1, no translation).
  int add_mesh(const char* name, const std::vector<model::Triangle>& triangles);
  // Twelve triangles of the cube from -h to h on each axis.
  static std::vector<model::Triangle> cube(float h);
  model::Shape& shape(int slot) { return m->scene.shapes[static_cast<std::size_t>(slot)]; }
  // The group's list: the entries, then the end marker and 0.
  void set_list(int group, std::initializer_list<int> entries);
  // The group's list up to its 0 byte, which is left out.
  std::vector<int> list_bytes(int group) const;
  // With t.backend.record_status set: a presented picture showed `message`
  // on the status line (a message for a pause, or while a command waited).
  bool status_shown(const std::string& message) const;
  void set_group_name(int group, const char* name);
  // Camera, look-at and light, so that the POV writer asks nothing.
  void add_viewpoint(Vec camera = {0, 0, -20}, Vec look_at = {0, 0, 0}, Vec light = {0, 20, -20});

  // The POV writer on the modeller, reporting on its screen with the waits.
  pov::Writer& writer();
  // write_pov_file into "SCENE.POV" of the folder; the text with CR LF as '\n'.
  std::string write(int mode, int* result = nullptr);
  // The text of one group as write_group makes it.
  std::string group_text(int group, int mode);

  // Input. The script runs out, and the session ends, at the next poll of
  // the mouse or the keyboard after its last step.
  tests::FakeBackend& script() { return t.backend; }
  static Point centre(const ui::IconButton& b) { return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}; }
  Point button(int slot) const { return centre(m->icons.records[static_cast<std::size_t>(slot)]); }
  tests::FakeBackend& click(int slot, unsigned buttons = 1);
  // The Yes and No buttons of the yes/no box at (270, 180).
  tests::FakeBackend& answer(bool yes);
  // Types the answer of a prompt and Enter; "\x1b" stands for Escape.
  tests::FakeBackend& answer_prompt(const std::string& typed);
  // Runs passes of the main loop until the script is used up (true) or the
  // loop quits (false).
  bool run_loop();
  // Runs one command until the script is used up or it returns.
  template <typename Command>
  void run(Command command) {
    t.backend.end_when_done = true;
    try {
      command();
    } catch (const platform::SessionEnded&) {
    }
  }

  tests::FakeMachine t;
  std::unique_ptr<shell::Modeller> m;
  shell::LoopState loop;
  std::string folder;

 private:
  // The next slot with the triangles appended to the store.
  int append_shape(const std::vector<model::Triangle>& triangles);

  std::string previous_folder_;
  std::unique_ptr<pov::ScreenReport> report_;
  std::unique_ptr<pov::Writer> writer_;
};

// The shared fixture in the main loop's layout.
class LoopTest : public ModellerTest {
 protected:
  void SetUp() override { use_main_loop_layout(); }
};

// The text from the first `from` up to and including the next `to`.
std::string section(const std::string& text, const std::string& from, const std::string& to);
// DOS text with its CR LF line ends as '\n'.
std::string unix_lines(const std::string& dos_text);

}  // namespace tests
