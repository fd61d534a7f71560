// View commands: the zoom factors of the three views, the iso angle and
// scale prompts with their rules, and the handles that follow the active
// shape.
#include "views/view_commands.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "views/projection.h"

namespace {

using tests::LoopTest;

// Tests the view commands in two ways: as clicks on numbered icon slots handled by the main loop,
// and as direct calls whose prompts are answered by scripted keys. Clicks and keys are queued
// first and take effect when run_loop or run is called. Zoom, pan, view mode and icon states
// persist between the steps of a test, so later expectations build on earlier clicks. Here
// three-view mode divides the zoom of 50 by 4, and each single-view button must bring it back
// exactly.
TEST_F(LoopTest, ThreeViewsAndBackReturnTheZoom) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  click(40);
  ASSERT_TRUE(run_loop());
  EXPECT_FLOAT_EQ(m->scene.zoom, 12.5f);
  EXPECT_EQ(m->icons[41].state, ui::BUTTON_INACTIVE);
  EXPECT_EQ(m->icons[43].state, ui::BUTTON_AREA);
  click(40);  // a second time does not shrink again
  ASSERT_TRUE(run_loop());
  EXPECT_FLOAT_EQ(m->scene.zoom, 12.5f);
  for (int code : {2, 3, 4}) {
    click(40);
    click(code).wait(600);
    ASSERT_TRUE(run_loop());
    EXPECT_FLOAT_EQ(m->scene.zoom, 50.0f) << code;
    // The buttons 2, 3 and 4 select the view modes 1, 2 and 3.
    EXPECT_EQ(m->view.view_mode, code - 1);
    EXPECT_EQ(m->icons[41].state, ui::BUTTON_AREA);
    EXPECT_EQ(m->icons[code].colour, 8);
    EXPECT_EQ(m->icons[40].colour, 6);
  }
  EXPECT_EQ(text(3, 3, 5), "50.00");
}

// Shared by the angle and scale tests, so expected is a float and the angle test casts it to int.
struct PromptCase {
  const char* typed;  // "\x1b" for Escape
  float expected;
};

class IsoAngleTest : public LoopTest, public ::testing::WithParamInterface<PromptCase> {};

// The start angle of 45 is none of the expected results, so a prompt that changed nothing would
// fail. Escape gives 30 and does not keep the 45.
TEST_P(IsoAngleTest, TypedAngleFollowsTheRemainderRule) {
  m->view.iso_angle = 45;
  std::string typed = GetParam().typed;
  for (int i = 0; i < 2; ++i) script().key(platform::KEY_BACKSPACE);  // the field starts with "45"
  answer_prompt(typed);
  run([&] { views::iso_angle_prompt(*m); });
  EXPECT_EQ(m->view.iso_angle, static_cast<int>(GetParam().expected));
}

// The remainder by 360 keeps the sign: 400 gives 40 and -30 stays -30. Text without a number
// counts as 0. 99999999999 leaves 279, whereas wrapping it to 32 bits first would give 151.
INSTANTIATE_TEST_SUITE_P(Angles, IsoAngleTest,
                         ::testing::Values(PromptCase{"400", 40}, PromptCase{"-30", -30}, PromptCase{"720", 0},
                                           PromptCase{"abc", 0}, PromptCase{"\x1b", 30},
                                           PromptCase{"99999999999", 279}));

class ScalePromptTest : public LoopTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ScalePromptTest, TypedScaleHasAFloor) {
  // The pan starts away from zero so that its reset is visible once a scale is confirmed; the
  // reset covers master_pan as well.
  m->scene.view_pan = {1, 2, 3};
  std::string typed = GetParam().typed;
  answer_prompt(typed);
  run([&] { views::scale_prompt(*m); });
  EXPECT_FLOAT_EQ(m->scene.zoom, GetParam().expected);
  if (typed != "\x1b") {
    EXPECT_EQ(m->scene.view_pan, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(m->view.master_pan, (std::array<float, 3>{0, 0, 0}));
  }
}

// Zero, negative, unreadable and non-finite entries all end at the floor of 0.01. A number
// followed by other text counts up to that text, so "12x" is 12, and Escape keeps the zoom of 50.
INSTANTIATE_TEST_SUITE_P(Scales, ScalePromptTest,
                         ::testing::Values(PromptCase{"0", 0.01f}, PromptCase{"-5", 0.01f}, PromptCase{"2.5", 2.5f},
                                           PromptCase{"12x", 12.0f}, PromptCase{"x", 0.01f}, PromptCase{"inf", 0.01f},
                                           PromptCase{"nan", 0.01f}, PromptCase{"\x1b", 50.0f}));

TEST_F(LoopTest, IsometricViewNeedsShapesAndAnAcknowledge) {
  click(119).wait(5);
  ASSERT_TRUE(run_loop());
  EXPECT_FALSE(m->view.oblique_view);  // no shapes: the left click does nothing
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  // At 90 degrees the cosine is 0 and the sine 1, so z is drawn straight up.
  m->view.iso_angle = 90;
  click(119);
  // Slot 146 is the acknowledge button; it must be inactive again once the command has finished.
  click(146).wait(5);
  ASSERT_TRUE(run_loop());
  EXPECT_TRUE(m->view.oblique_view);
  EXPECT_NEAR(m->view.oblique_kx, 0.0f, 1e-3);
  EXPECT_NEAR(m->view.oblique_ky, 1.0f, 1e-3);
  EXPECT_EQ(m->icons[146].state, ui::BUTTON_INACTIVE);
  // Choosing a single view also ends the oblique view.
  click(2).wait(600);
  ASSERT_TRUE(run_loop());
  EXPECT_FALSE(m->view.oblique_view);
}

TEST_F(LoopTest, ZoomIsRefusedInThreeViewsButKeepsTheMasterPan) {
  click(40);
  ASSERT_TRUE(run_loop());
  m->scene.view_pan = {1, 2, 3};
  click(100, 2).wait(600);
  ASSERT_TRUE(run_loop());
  // The refused zoom leaves 12.5 in place, yet the current pan is still copied to master_pan.
  EXPECT_FLOAT_EQ(m->scene.zoom, 12.5f);
  EXPECT_EQ(m->view.master_pan, (std::array<float, 3>{1, 2, 3}));
  click(2).wait(600);
  click(100, 2).wait(600);
  ASSERT_TRUE(run_loop());
  // Leaving three-view mode first restores 50, and the right click on the zoom button then halves
  // it to 25.
  EXPECT_FLOAT_EQ(m->scene.zoom, 25.0f);
}

TEST_F(LoopTest, ZoomingOutNeverReachesZero) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  // Halving is exact for these values, so the steps can be compared with plain equality. The third
  // step would fall below FLT_MIN and must stay there.
  m->scene.zoom = 4.0f * FLT_MIN;
  for (float expected : {2.0f * FLT_MIN, FLT_MIN, FLT_MIN}) {
    run([&] { views::zoom_command(*m, 2); });
    EXPECT_EQ(m->scene.zoom, expected);
  }
}

TEST_F(LoopTest, HandlesFollowTheActiveShapesBox) {
  add_shape("Cube1", {-1, 1, -0.5f, 0.5f, -2, 2});
  views::place_shape_handles(*m);
  // XY: x -1..1 -> 310..410, y 0.5..-0.5 -> 205..255 around (360, 230).
  const ui::IconButton& corner = m->icons[103];
  const ui::IconButton& body = m->icons[95];
  // The corner handle reaches 3 pixels to each side of the box corner at (310, 205).
  EXPECT_EQ((std::array<int, 4>{corner.x1, corner.y1, corner.x2, corner.y2}), (std::array<int, 4>{307, 202, 313, 208}));
  // The body handle spans the full width of the box but stops 4 pixels short of its top and
  // bottom.
  EXPECT_EQ((std::array<int, 4>{body.x1, body.y1, body.x2, body.y2}), (std::array<int, 4>{310, 209, 410, 251}));
  EXPECT_EQ(body.colour, ui::INVISIBLE_COLOUR);
  EXPECT_EQ(body.state, ui::BUTTON_ACTIVE);
  m->view.view_mode = views::VIEW_ZY;
  views::select_view_area(*m, views::VIEW_ZY);
  views::place_shape_handles(*m);
  EXPECT_EQ(m->icons[95].x1, 260);  // z -2 -> 360 - 100
  // Coordinates of this size do not fit an int, and converting them unchecked is undefined, so
  // they have to be limited first.
  m->scene.zoom = 1e30f;
  views::place_shape_handles(*m);  // far off the screen, but no overflow
  EXPECT_LE(m->icons[95].x2, 30000);
}

}  // namespace
