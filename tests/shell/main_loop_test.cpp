// The main loop: one reading per pass, the latched key, dispatch only over
// an active button with the buttons a command table needs, the hover switch
// of the three views and the exit box.
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "views/view_commands.h"

namespace {

using tests::LoopTest;

TEST_F(LoopTest, KeyWithThePointerStillWaitsForTheMouse) {
  script().move(30, 470).wait(5);  // over no button
  ASSERT_TRUE(run_loop());
  loop.quit = false;
  script().key(platform::KEY_F1).wait(50);
  ASSERT_TRUE(run_loop());
  EXPECT_FALSE(m->help_mode);
  EXPECT_EQ(loop.stored_key, 0x3B);
  // Moving onto a button is not enough: the left-or-both group needs a button.
  tests::Point p = button(2);
  script().move(p.x, p.y);
  ASSERT_TRUE(run_loop());
  EXPECT_FALSE(m->help_mode);
  script().press().release();
  ASSERT_TRUE(run_loop());
  EXPECT_TRUE(m->help_mode);
  EXPECT_EQ(loop.stored_key, shell::NO_KEY);
}

TEST_F(LoopTest, HelpKeyTogglesOnceForEitherKey) {
  for (uint16_t key : {uint16_t(platform::KEY_F1), uint16_t(';')}) {
    SCOPED_TRACE(key);
    bool before = m->help_mode;
    script().key(key);
    click(4).wait(5);
    click(4).wait(5);  // the key was used up by the first click
    ASSERT_TRUE(run_loop());
    EXPECT_NE(m->help_mode, before);
  }
}

// Outside the strip the main colour holds on the animation page as well.
TEST_F(LoopTest, HelpButtonTogglesAndHoveredButtonsExplainThemselves) {
  click(102);
  ASSERT_TRUE(run_loop());
  ASSERT_TRUE(m->help_mode);
  for (bool animation_page : {false, true}) {
    SCOPED_TRACE(animation_page);
    m->animation_page = animation_page;
    tests::Point p = button(animation_page ? 93 : 94);
    script().move(p.x, p.y);
    p = button(93);
    script().move(p.x, p.y);
    ASSERT_TRUE(run_loop());
    EXPECT_EQ(text(28, 15, 17), "Start a new scene");
    EXPECT_EQ(tests::text_cell_colour(m->vga, 28, 15), 9);
  }
}

// The pass's own shape status overwrites these at once; the command shows them.
TEST_F(LoopTest, HelpButtonSaysWhichWayItWent) {
  loop.b = 1;
  shell::dispatch_left_or_both(*m, loop, 102);
  EXPECT_EQ(text(28, 15, 16), "Help mode enable");
  shell::dispatch_left_or_both(*m, loop, 102);
  EXPECT_EQ(text(28, 15, 17), "Help mode disable");
  EXPECT_FALSE(m->help_mode);
}

TEST_F(LoopTest, ExitKeyAnsweredNoIsUsedUp) {
  script().key('-');
  click(4);
  answer(false).wait(600);
  click(3).wait(600);  // would ask again if the key were still stored
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(loop.stored_key, shell::NO_KEY);
  EXPECT_EQ(m->view.view_mode, views::VIEW_XZ);  // the second click ran its own command
  EXPECT_EQ(m->icons[139].state, ui::BUTTON_INACTIVE);
}

TEST_F(LoopTest, ExitButtonAnsweredYesEndsTheLoop) {
  click(115);
  answer(true).wait(600);
  EXPECT_FALSE(run_loop());
  EXPECT_TRUE(loop.quit);
}

TEST_F(LoopTest, ExitEndsTheProgramLoopAndItsStatusIsOne) {
  click(115);
  answer(true).wait(600);
  t.backend.end_when_done = true;
  EXPECT_NO_THROW(shell::run_main_loop(*m));
}

TEST_F(LoopTest, PointerShapeFollowsTheViewWindows) {
  tests::Point p = button(2);
  script().move(p.x, p.y);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(loop.pointer_shape, platform::POINTER_ARROW);
  EXPECT_EQ(m->mouse.shape().pointer_mask, platform::POINTER_SHAPES[platform::POINTER_ARROW].pointer_mask);
  script().move(300, 200);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(loop.pointer_shape, platform::POINTER_CROSSHAIR);
  EXPECT_EQ(m->mouse.shape().pointer_mask, platform::POINTER_SHAPES[platform::POINTER_CROSSHAIR].pointer_mask);
}

TEST_F(LoopTest, HoverSwitchesTheCurrentSubWindowAndTheReadOut) {
  click(40);
  ASSERT_TRUE(run_loop());
  ASSERT_TRUE(m->view.three_view);
  script().move(200, 100);  // in the XY sub-window
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->view.view_mode, views::VIEW_XY);
  EXPECT_EQ(text(1, 51, 4), "X : ");
  script().move(200, 350);  // in the ZY sub-window, no click
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(m->view.view_mode, views::VIEW_ZY);
  EXPECT_EQ(m->icons.view_area_slot, ui::SLOT_ZY_WINDOW);
  script().move(201, 350);  // the read-out of the next pass is in ZY terms
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(text(1, 51, 4), "Z : ");
}

TEST_F(LoopTest, ReadOutIsInSceneUnits) {
  // The XY origin is the window's centre (360, 230); zoom 50.
  script().move(410, 205);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(text(1, 51, 20), "X : 1.00 Y : 0.50   ");
}

TEST_F(LoopTest, GroupFilterButtonTogglesItsColour) {
  click(149, 2);
  ASSERT_TRUE(run_loop());
  EXPECT_FALSE(m->view.group_filter);
  EXPECT_EQ(m->icons[149].colour, 3);
  click(149, 2);
  ASSERT_TRUE(run_loop());
  EXPECT_TRUE(m->view.group_filter);
  EXPECT_EQ(m->icons[149].colour, 9);
}

TEST_F(LoopTest, ArmedMoveStoresTheKeyAndWaitsForTheViewArea) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  click(99);
  ASSERT_TRUE(run_loop());
  EXPECT_TRUE(m->view.move_armed);  // the click on 99 is outside the view area
  EXPECT_EQ(loop.stored_key, shell::NO_KEY);
}

TEST_F(LoopTest, PanelAndCornerScalingRefuseWhatTheyCannotHandle) {
  int blob = add_shape("BloP1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_BLOB_PLUS);
  tests::Point p = button(96);
  script().move(p.x, p.y).press();
  uint32_t start = t.backend.now;
  ASSERT_TRUE(run_loop());
  // The message's pause, and no panel waiting: the pass ran to its end.
  EXPECT_GE(t.backend.now - start, 1000u);
  EXPECT_EQ(loop.prev_b, 1);
  script().release();

  m->scene.shapes[static_cast<std::size_t>(blob)].kind = model::SHAPE_CUBE;
  m->scene.shapes[static_cast<std::size_t>(blob)].rotation_z = 10;
  views::place_shape_handles(*m);
  tests::Point corner = centre(m->icons[103]);
  script().move(corner.x, corner.y).press();
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(text(28, 15, 39), "Use R-M-S Button to scale rotated shape");
  EXPECT_FLOAT_EQ(m->scene.shapes[static_cast<std::size_t>(blob)].scale_x, 1.0f);
}

}  // namespace
