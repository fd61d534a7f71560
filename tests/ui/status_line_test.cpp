// The status line, the active shape's summary, the pause and the input field.
#include "ui/status_line.h"

#include <string>

#include "model/groups.h"
#include "model/shape_status.h"
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using StatusLineTest = ModellerTest;

// Drives the status line, the shape summary, the pause and the input field, then reads the text
// cells back and compares them with literal strings. Status text lives on row 28 from column 15 to
// 80, which is 66 cells, so the tests fill or pad that range to show that older text is gone. The
// pause and the input field run on the fake backend: its clock is set by hand, and its keys must
// be queued before the call that reads them.
TEST_F(StatusLineTest, ClearingBlanksSixtySixCellsAndComesBack) {
  m->vga.set_text_position(28, 1);
  m->vga.out_text(std::string(80, 'x'));
  ui::clear_status_line(*m);
  EXPECT_EQ(text(28, 1, 80), std::string(14, 'x') + std::string(66, ' '));
  EXPECT_EQ(m->vga.text_row(), 28);
  EXPECT_EQ(m->vga.text_column(), 15);
  ui::show_status(*m, "Groupe %i", 4);
  EXPECT_EQ(text(28, 15, 9), "Groupe 4 ");
}

TEST_F(StatusLineTest, ShapeSummaryByKind) {
  model::give_start_values(m->scene);
  model::reset_groups(m->scene);
  model::Shape& shape = m->scene.shapes[2];
  model::set_text(shape.name, "Sphe2");
  shape.colour_red = 0.5f;
  shape.colour_green = 0.25f;
  shape.colour_blue = 1.0f;
  shape.group = 3;
  // A group instance takes its group number from this float, while the sphere's summary takes it
  // from the group field. Both are 3 here, so both rows print GR3.
  shape.texture_value = 3.0f;
  const struct {
    const char* name;
    uint16_t kind;
    int shape_count;
    const char* expected;
  } CASES[] = {
      {"sphere", model::SHAPE_SPHERE, 2, " {2/2}{Sphe2}{No}{R0.500G0.250B1.000}{GR3}"},
      {"group instance", model::SHAPE_GROUP_INSTANCE, 2, " {2}{Sphe2}{Groupe : GR3}"},
      {"profile", model::SHAPE_PROFILE, 2, " {2}{Sphe2}{Profil, Use [Spline] icone to generate shape}"},
      {"no shapes", model::SHAPE_SPHERE, 0, ""},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    shape.kind = c.kind;
    // The last row sets the count to 0 while the active shape stays 2. The summary must then be
    // empty, and the 66 blanks show that the profile row's text was wiped.
    m->scene.shape_count = static_cast<uint16_t>(c.shape_count);
    m->scene.active_shape = 2;
    model::show_shape_status(*m, m->scene);
    const std::string expected = c.expected;
    // The group instance text has 25 characters, so 41 blanks must follow. Keep expected texts
    // within 66 characters, or this unsigned subtraction wraps.
    EXPECT_EQ(text(28, 15, 66), expected + std::string(66 - expected.size(), ' '));
  }
}

TEST_F(StatusLineTest, HiddenShapeIsMarkedWithARedH) {
  model::give_start_values(m->scene);
  model::reset_groups(m->scene);
  m->scene.shapes[1].kind = model::SHAPE_CUBE;
  m->scene.shapes[1].hidden = 1;
  m->scene.shape_count = 1;
  m->scene.active_shape = 1;
  model::show_shape_status(*m, m->scene);
  EXPECT_EQ(text(28, 15, 3), "H{1");
  // The H takes the cell that is blank for a visible shape. Colour 4 applies to that cell alone;
  // the brace after it is back to 15.
  EXPECT_EQ(tests::text_cell_colour(m->vga, 28, 15), 4);
  EXPECT_EQ(tests::text_cell_colour(m->vga, 28, 16), 15);
}

TEST_F(StatusLineTest, GroupNumberOutsideTheTableShowsNoName) {
  model::give_start_values(m->scene);
  model::reset_groups(m->scene);
  m->scene.shapes[1].kind = model::SHAPE_GROUP_INSTANCE;
  model::set_text(m->scene.shapes[1].name, "Grou1");
  // Far beyond any group number, so the lookup must yield an empty name instead of reading past
  // the table.
  m->scene.shapes[1].texture_value = 1e9f;
  m->scene.shape_count = 1;
  m->scene.active_shape = 1;
  model::show_shape_status(*m, m->scene);
  EXPECT_EQ(text(28, 15, 22), " {1}{Grou1}{Groupe : }");
}

TEST_F(StatusLineTest, DelayWaitsForTheClock) {
  // The first reading of the clock may itself take a millisecond.
  t.backend.now = 1000;
  ui::delay_ms(*m, 500);
  EXPECT_GE(t.backend.now, 1500u);
  EXPECT_LE(t.backend.now, 1502u);
  // This start is 256 ms before the wrap, so a 400 ms pause ends at 400 - 256 = 144, which is
  // 0x90.
  t.backend.now = 0xFFFFFF00u;  // the clock wraps during the pause
  ui::delay_ms(*m, 400);
  EXPECT_GE(t.backend.now, 0x90u);
  EXPECT_LE(t.backend.now, 0x92u);
}

class InputLineTest : public ModellerTest {
 protected:
  std::string run(int width, const std::string& start, void (*script)(tests::FakeBackend&)) {
    // Queued first, because input_line returns only once it has read the key that ends the input.
    script(t.backend);
    std::string buffer = start;
    ui::input_line(*m, 28, 50, width, 2, buffer);
    // Leftover keys would mean that the field closed too early.
    EXPECT_TRUE(t.backend.script_done());
    return buffer;
  }
};

TEST_F(InputLineTest, Answers) {
  const struct {
    const char* name;
    int width;
    const char* start;
    void (*script)(tests::FakeBackend&);
    const char* answer;
  } CASES[] = {
      {"escape with a default", 5, "30", [](tests::FakeBackend& b) { b.key(platform::KEY_ESCAPE); }, "No"},
      {"enter keeps the default", 5, "30", [](tests::FakeBackend& b) { b.type("\n"); }, "30"},
      {"enter on empty", 5, "", [](tests::FakeBackend& b) { b.type("\n"); }, "No"},
      {"blank ignored", 20, "", [](tests::FakeBackend& b) { b.type("a b\n"); }, "ab"},
      {"extended key appends nothing", 20, "",
       [](tests::FakeBackend& b) { b.type("a").key(platform::KEY_F1).type("b\n"); }, "ab"},
      {"backspace", 20, "abc", [](tests::FakeBackend& b) { b.key(platform::KEY_BACKSPACE).type("d\n"); }, "abd"},
      {"width 20 takes 21", 20, "", [](tests::FakeBackend& b) { b.type("abcdefghijklmnopqrstuvwxyz\n"); },
       "abcdefghijklmnopqrstu"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    // Enter on an empty field and escape both answer "No", and escape does so even over a default.
    // In the width 20 row the letters v to z are read but dropped.
    EXPECT_EQ(run(c.width, c.start, c.script), c.answer);
  }
}

TEST_F(InputLineTest, DrawsTheFieldAndTheTyping) {
  m->vga.set_text_position(28, 40);
  m->vga.out_text(std::string(30, 'x'));
  EXPECT_EQ(run(5, "12", [](tests::FakeBackend& b) { b.type("3\n"); }), "123");
  // The x cells at columns 49 and 56 survive, so a field of width 5 at column 50 blanks six cells,
  // 50 to 55, one more than its width.
  EXPECT_EQ(text(28, 49, 8), "x123   x");
  EXPECT_EQ(m->vga.colour(), 2);
}

TEST_F(InputLineTest, BackspaceInAnEmptyFieldErasesTheCellLeftOfIt) {
  m->vga.set_text_position(28, 40);
  m->vga.out_text(std::string(30, 'x'));
  EXPECT_EQ(run(5, "", [](tests::FakeBackend& b) { b.key(platform::KEY_BACKSPACE).type("\n"); }), "No");
  // Column 49 lies outside the field yet is blanked, while the empty buffer stays empty and so
  // answers "No".
  EXPECT_EQ(text(28, 48, 3), "x  ");
}

}  // namespace
}  // namespace tests
