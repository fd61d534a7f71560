// The shape information window: its counts and the renaming, where "No"
// (Escape or an empty entry) keeps the name.
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "views/picking.h"

namespace {

using tests::LoopTest;

struct RenameCase {
  const char* typed;  // "\x1b" for Escape, "" for Enter alone
  const char* expected;
};

class RenameTest : public LoopTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(RenameTest, NewNameUnlessNo) {
  add_shape("Sphe1", {-1, 1, -1, 1, -1, 1});
  std::string typed = GetParam().typed;
  for (int i = 0; i < 5; ++i) script().key(platform::KEY_BACKSPACE);  // the field starts with the name
  if (typed == "\x1b")
    script().key(platform::KEY_ESCAPE);
  else
    script().type(typed).key(platform::KEY_ENTER);
  run([&] { views::show_shape_info(*m); });
  EXPECT_STREQ(m->scene.shapes[1].name, GetParam().expected);
  EXPECT_STREQ(m->icons[94].label, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, RenameTest,
                         ::testing::Values(RenameCase{"Ball", "Ball"}, RenameCase{"\x1b", "Sphe1"},
                                           RenameCase{"", "Sphe1"}, RenameCase{"No", "Sphe1"},
                                           RenameCase{"LongName12", "LongName"}));

TEST_F(LoopTest, InfoCountsTheFirstShapesTrianglesPlusOne) {
  int slot = add_shape("Mesh1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_MESH);
  m->scene.shapes[static_cast<std::size_t>(slot)].end_triangle = 100;
  m->scene.triangle_count = 100;
  // The window is read while the name prompt waits for a key.
  std::string used, orbital;
  script().wait(1);
  t.backend.end_when_done = true;
  try {
    views::show_shape_info(*m);
  } catch (const platform::SessionEnded&) {
    used = text(25, 11, 25);
    orbital = text(20, 11, 25);
  }
  EXPECT_EQ(used, "Nb of triangle used : 101");
  EXPECT_EQ(orbital, "Rot  : 0 0 0 No Orbital  ");
}

TEST_F(LoopTest, RenamingKeepsTheLabelColour) {
  add_shape("Sphe1", {-1, 1, -1, 1, -1, 1});
  m->scene.shapes[1].colour_index = 12;
  m->icons[94].colour = 5;  // as picking in the XZ view leaves it
  for (int i = 0; i < 5; ++i) script().key(platform::KEY_BACKSPACE);
  script().type("Ball").key(platform::KEY_ENTER);
  run([&] { views::show_shape_info(*m); });
  EXPECT_STREQ(m->icons[94].label, "Ball");
  EXPECT_EQ(m->icons[94].colour, 5);
}

TEST_F(LoopTest, ExtraShapeCannotBeRenamed) {
  add_shape("plane", {-1, 1, -1, 1, 0, 0}, 0, model::SHAPE_EXTRA);
  script().type("x");
  run([&] { views::show_shape_info(*m); });
  EXPECT_STREQ(m->scene.shapes[1].name, "plane");
  EXPECT_TRUE(t.backend.script_done());
}

}  // namespace
