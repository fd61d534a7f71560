// New scene, the group display step and stepping through the shapes of the
// current group.
#include "shell/scene_commands.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "views/group_chooser.h"
#include "views/shape_label.h"

namespace {

using tests::LoopTest;
using tests::VIEW_X1;
using tests::VIEW_Y1;

TEST_F(LoopTest, NewSceneAskedYesEmptiesTheSceneAndKeepsTheView) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  add_shape("Cube2", {-1, 1, -1, 1, -1, 1});
  m->scene.current_group = 0;
  m->scene.zoom = 20.0f;
  m->animation_page = true;
  m->frames.frame_count = 3;
  m->frames.current_frame = 2;
  m->frames.recorded_shape_count = 2;
  click(93);
  answer(false).wait(600);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->scene.shape_count, 2);
  click(93);
  answer(true).wait(600);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->scene.shape_count, 0);
  EXPECT_EQ(m->scene.active_shape, 0);
  EXPECT_EQ(m->scene.triangle_count, 0);
  EXPECT_FALSE(m->animation_page);
  EXPECT_EQ(m->frames.frame_count, 0);
  EXPECT_EQ(m->frames.current_frame, 0);
  EXPECT_EQ(m->frames.recorded_shape_count, 0);
  EXPECT_EQ(text(29, 1, 8), "0/0     ");
  EXPECT_FLOAT_EQ(m->scene.zoom, 20.0f);
  EXPECT_STREQ(m->icons[111].label, "Master");
}

struct StepCase {
  const char* typed;
  int expected;
};

class GroupStepTest : public LoopTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GroupStepTest, StepIsAtLeastOne) {
  m->view.group_shape_step = 7;
  std::string typed = GetParam().typed;
  answer_prompt(typed);
  run([&] { shell::set_group_display_step(*m); });
  EXPECT_EQ(m->view.group_shape_step, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, GroupStepTest,
                         ::testing::Values(StepCase{"3", 3}, StepCase{"0", 1}, StepCase{"-4", 1}, StepCase{"\x1b", 1},
                                           StepCase{"99999999999", 32767}));

TEST_F(LoopTest, StepThroughTheCurrentGroupWrapsAround) {
  add_shape("A", {-1, 1, -1, 1, -1, 1}, 0);
  add_shape("B", {-1, 1, -1, 1, -1, 1}, 2);
  add_shape("C", {-1, 1, -1, 1, -1, 1}, 0);
  m->scene.active_shape = 3;
  shell::step_shape_in_group(*m, +1);
  EXPECT_EQ(m->scene.active_shape, 1);
  EXPECT_STREQ(m->icons[94].label, "A");
  shell::step_shape_in_group(*m, -1);
  EXPECT_EQ(m->scene.active_shape, 3);
  shell::step_shape_in_group(*m, -1);
  EXPECT_EQ(m->scene.active_shape, 1);
  m->scene.current_group = 2;
  shell::step_shape_in_group(*m, +1);
  EXPECT_EQ(m->scene.active_shape, 2);
  shell::step_shape_in_group(*m, +1);  // alone in its group
  EXPECT_EQ(m->scene.active_shape, 2);
}

TEST_F(LoopTest, StepInThreeViewsKeepsTheCurrentSubWindow) {
  add_shape("A", {-1, 1, -1, 1, 2, 3});
  add_shape("B", {0.5f, 1, 0.5f, 1, -1, -0.5f});
  click(40);
  script().move(200, 350);  // the ZY sub-window
  ASSERT_TRUE(run_loop());
  ASSERT_EQ(m->view.view_mode, views::VIEW_ZY);
  views::update_shape_label(*m);
  std::vector<uint8_t> before = m->vga.pixels();
  shell::step_shape_in_group(*m, +1);
  // From B (the last shape) forward to A, whose marker in the XY window
  // (centre (230, 135), 12.5 pixels a unit) has its bottom edge y = -1
  // along y 147 from x 217.
  EXPECT_EQ(m->vga.get_pixel(225, 147), 15);
  shell::step_shape_in_group(*m, -1);  // back: every marker drawn and taken off twice
  EXPECT_EQ(m->view.view_mode, views::VIEW_ZY);
  EXPECT_EQ(m->icons.view_area_slot, ui::SLOT_ZY_WINDOW);
  EXPECT_EQ(m->vga.pixels(), before);
}

TEST_F(LoopTest, StepInAnEmptyGroupSaysSoAndKeepsTheShape) {
  add_shape("A", {-1, 1, -1, 1, -1, 1}, 0);
  m->scene.current_group = 5;
  for (int direction : {+1, -1}) {
    shell::step_shape_in_group(*m, direction);
    EXPECT_EQ(m->scene.active_shape, 1);
    EXPECT_EQ(text(28, 15, 26), "No Shape found in groupe 5");
  }
}

TEST_F(LoopTest, ColourSwatchColoursTheShapeOrTheBackground) {
  add_shape("A", {-1, 1, -1, 1, -1, 1});
  click(120);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->scene.shapes[1].colour_index, 4);
  EXPECT_EQ(m->scene.current_colour, 4);
  EXPECT_EQ(m->icons[94].colour, 4);
  click(121, 2);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->icons[41].colour, 2);
  EXPECT_EQ(m->scene.shapes[1].colour_index, 4);
  // With the automatic redraw on, the view is repainted in the new
  // background at once; with it off, only at the next redraw.
  EXPECT_EQ(m->vga.get_pixel(VIEW_X1 + 20, VIEW_Y1 + 20), 2);
  m->view.auto_redraw = false;
  click(120, 2);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->icons[41].colour, 4);
  EXPECT_EQ(m->vga.get_pixel(VIEW_X1 + 20, VIEW_Y1 + 20), 2);
  EXPECT_TRUE(m->view.redraw_pending);
}

}  // namespace

namespace {

using tests::LoopTest;

TEST_F(LoopTest, ChoosingAGroupSelectsItsFirstShapeAndPrintsItsName) {
  add_shape("A", {-1, 1, -1, 1, -1, 1}, 0);
  add_shape("B", {-1, 1, -1, 1, -1, 1}, 2);
  add_shape("C", {-1, 1, -1, 1, -1, 1}, 2);
  m->scene.active_shape = 1;
  m->scene.view_pan = {1, 2, 3};
  script().key(platform::KEY_DOWN).key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  t.backend.record_status = true;
  run([&] { views::choose_current_group(*m, 111); });
  EXPECT_TRUE(status_shown("Arrow Keys To Select The Actif Groupe [ENTER] Valide"));
  EXPECT_EQ(m->scene.current_group, 2);
  EXPECT_EQ(m->scene.active_shape, 2);
  EXPECT_STREQ(m->icons[111].label, "GR2");
  EXPECT_STREQ(m->icons[94].label, "B");
  EXPECT_EQ(m->scene.view_pan, (std::array<float, 3>{0, 0, 0}));  // the group filter is on
  // Nine blanks from column 10, then the name, over the title's columns.
  EXPECT_EQ(text(1, 10, 12), "         GR2");
  EXPECT_EQ(tests::text_cell_colour(m->vga, 1, 19), 9);

  // A group without shapes leaves no shape active (the list starts on entry 0).
  script().key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  run([&] { views::choose_current_group(*m, 111); });
  EXPECT_EQ(m->scene.current_group, 1);
  EXPECT_EQ(m->scene.active_shape, 0);
  EXPECT_EQ(text(1, 10, 12), "         GR1");
}

TEST_F(LoopTest, ShapeListChoosesAShapeOrReserved) {
  add_shape("A", {-1, 1, -1, 1, -1, 1}, 0);
  add_shape("B", {-1, 1, -1, 1, -1, 1}, 4);
  m->scene.active_shape = 1;
  script().key(platform::KEY_DOWN).key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  run([&] { shell::choose_shape_from_list(*m); });
  EXPECT_STREQ(m->choices.text(2), "(4)-B");
  EXPECT_EQ(m->scene.active_shape, 2);
  EXPECT_EQ(m->scene.current_group, 4);  // the group filter follows the shape
  EXPECT_STREQ(m->icons[111].label, "GR4");

  script().key(platform::KEY_ENTER);  // entry 0, "Reserved"
  run([&] { shell::choose_shape_from_list(*m); });
  EXPECT_EQ(m->scene.active_shape, 0);
  EXPECT_EQ(m->scene.current_group, 0);
}

}  // namespace

namespace {

using tests::LoopTest;

TEST_F(LoopTest, ListBoxFillsItsSevenRows) {
  script().wait(5);  // the script runs out while the list waits for a key
  run([&] { views::choose_current_group(*m, 111); });
  EXPECT_EQ(text(16, 50, 9), "0<0>Maste");
  EXPECT_EQ(text(22, 50, 7), "6<0>GR6");
}

}  // namespace
