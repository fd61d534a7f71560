// The rotate-move-scale panel driven by scripted clicks: steps, typed values,
// increments that outlive the panel, OK, Cancel and the shape buttons.
#include "tools/rms_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace {

constexpr int PANEL_CODES[] = {8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18,  19, 20,
                               21, 33, 34, 35, 36, 37, 38, 39, 142, 143, 146, 147};

class PanelTest : public tests::LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    int i = 0;
    for (int code : PANEL_CODES) {
      int x = 68 + 28 * (i % 5), y = 337 + 16 * (i / 5);
      set_button(code, x, y, x + 26, y + 14, 7, ui::BUTTON_INACTIVE);
      ++i;
    }
  }

  // A 100-unit mesh from -50 to 50 on every axis, at scale 1.
  int add_mesh(const char* name) {
    int slot = add_shape(name, {-50, 50, -50, 50, -50, 50}, 0, model::SHAPE_MESH);
    return slot;
  }

  tests::FakeBackend& left(int code) { return click(code, 1); }
  // A right click that opens a prompt; the keys come while the button is held.
  tests::FakeBackend& typed(int code, const std::string& text) {
    tests::Point p = button(code);
    script().move(p.x, p.y).press(2);
    if (text == "\x1b")
      script().key(platform::KEY_ESCAPE);
    else
      script().type(text).key(platform::KEY_ENTER);
    return script().release();
  }

  void run_panel() {
    run([&] { tools::run_rms_panel(*m, m->tools); });
  }
  const model::Shape& shape(int slot) const { return m->scene.shapes[static_cast<std::size_t>(slot)]; }
};

// The shape's drawing after OK brings its angles into 0..359, so the panel's
// own values show in what a further click makes of them.
TEST_F(PanelTest, RotationStepsWrapAt360AndOkStoresThem) {
  add_mesh("Mesh1");
  m->scene.shapes[1].rotation_x = 359;
  m->scene.shapes[1].rotation_y = 0;
  m->scene.shapes[1].rotation_z = 360;
  left(16);
  left(17);  // 359 -> 360 -> 359 (had + given 0, - would give 360)
  left(19);
  left(19);  // 0 -> 360 -> 359
  left(20);  // 360 -> 0
  left(146);
  run_panel();
  EXPECT_EQ(shape(1).rotation_x, 359);
  EXPECT_EQ(shape(1).rotation_y, 359);
  EXPECT_EQ(shape(1).rotation_z, 0);
  EXPECT_EQ(m->icons[16].state, ui::BUTTON_INACTIVE);
}

TEST_F(PanelTest, TypedValuesFollowTheirConversions) {
  add_mesh("Mesh1");
  typed(16, "725");
  typed(18, "-30");
  left(19);  // -30 - 1 is below 0: 360 (a 330 would give 329)
  typed(10, "1.5");
  typed(34, "2.5");  // half extent 2.5 of a -50..50 mesh
  typed(36, "0");    // 0 leaves the scale alone
  typed(12, "\x1b");
  left(146);
  run_panel();
  EXPECT_EQ(shape(1).rotation_x, 5);
  EXPECT_EQ(shape(1).rotation_y, 360);  // kept by the drawing after the panel
  EXPECT_FLOAT_EQ(shape(1).translation_x, 1.5f);
  EXPECT_FLOAT_EQ(shape(1).scale_x, 0.05f);
  EXPECT_FLOAT_EQ(shape(1).scale_y, 1.0f);
  EXPECT_FLOAT_EQ(shape(1).translation_y, 0.0f);
}

// The text field takes at most 20 characters: a 1 with twenty zeros is
// read as a 1 with nineteen.
TEST_F(PanelTest, ATypedValueTakesTwentyCharactersAtMost) {
  add_mesh("Mesh1");
  typed(10, "1" + std::string(20, '0'));
  left(146);
  run_panel();
  EXPECT_FLOAT_EQ(shape(1).translation_x, 1e19f);
}

TEST_F(PanelTest, TypedSizeOfAFlatShapeIsRefused) {
  add_shape("Flat", {-1, 1, 0, 0, -1, 1}, 0, model::SHAPE_MESH);
  typed(36, "3").wait(1100);
  left(146);
  run_panel();
  EXPECT_FLOAT_EQ(shape(1).scale_y, 1.0f);
  EXPECT_TRUE(std::isfinite(shape(1).scale_y));
}

TEST_F(PanelTest, TypedNumbersThatAreNoNumbersAreRefused) {
  add_mesh("Mesh1");
  m->scene.shapes[1].translation_x = 1.0f;
  typed(10, "inf").wait(1100);
  typed(36, "nan").wait(1100);
  typed(38, "3e38").wait(1100);  // a size whose scale overflows
  tests::Point p = button(9);
  script().move(p.x, p.y).press().type("-inf").key(platform::KEY_ENTER).release().wait(1100);
  left(146);
  run_panel();
  EXPECT_FLOAT_EQ(shape(1).translation_x, 1.0f);
  EXPECT_FLOAT_EQ(shape(1).scale_y, 1.0f);
  EXPECT_FLOAT_EQ(shape(1).scale_z, 1.0f);
  EXPECT_FLOAT_EQ(m->tools.translation_increment, 0.05f);
}

TEST_F(PanelTest, ScaleButtonsBoundedPerAxisButNotTogether) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  m->scene.shapes[1].scale_x = m->scene.shapes[1].scale_y = m->scene.shapes[1].scale_z = 0.01f;
  // scale_step = scale_x / hx * 0.02 = 0.01 / 0.01 * 0.02 = 0.02
  left(35);  // 0.01 - 0.02 -> the floor
  left(146);
  run_panel();
  EXPECT_FLOAT_EQ(shape(1).scale_x, tools::MIN_SCALE);
  EXPECT_FLOAT_EQ(shape(1).scale_y, 0.01f);

  m->scene.shapes[1].scale_x = 0.01f;
  left(142);
  left(146);
  run_panel();
  EXPECT_NEAR(shape(1).scale_x, -0.01f, 1e-7);
  EXPECT_NEAR(shape(1).scale_y, -0.01f, 1e-7);
  EXPECT_NEAR(shape(1).scale_z, -0.01f, 1e-7);
}

TEST_F(PanelTest, CancelDropsTheValuesButTheShapeLeftBehindKeepsThem) {
  add_mesh("Mesh1");
  add_mesh("Mesh2");  // active, the last shape
  left(10);           // Mesh2 x + 0.05
  left(6);            // next: wraps to Mesh1, Mesh2 keeps its change
  left(12);           // Mesh1 y + 0.05, dropped by Cancel
  left(147);
  run_panel();
  EXPECT_FLOAT_EQ(shape(2).translation_x, 0.05f);
  EXPECT_FLOAT_EQ(shape(1).translation_y, 0.0f);
  EXPECT_EQ(m->scene.active_shape, 1);
  EXPECT_STREQ(m->icons[94].label, "Mesh1");

  left(7);  // previous of shape 1 is the last shape
  left(146);
  run_panel();
  EXPECT_EQ(m->scene.active_shape, 2);
}

TEST_F(PanelTest, IncrementsOutliveThePanel) {
  add_mesh("Mesh1");
  tests::Point p = button(8);
  script().move(p.x, p.y).press().type("5").key(platform::KEY_ENTER).release();
  p = button(9);
  script().move(p.x, p.y).press().type("0.5").key(platform::KEY_ENTER).release();
  p = button(9);
  script().move(p.x - 1, p.y).press().key(platform::KEY_ESCAPE).release();  // Escape keeps it
  left(146);
  run_panel();
  EXPECT_EQ(m->tools.rotation_increment, 5);
  EXPECT_FLOAT_EQ(m->tools.translation_increment, 0.5f);
  left(16);
  left(11);
  left(146);
  run_panel();
  EXPECT_EQ(shape(1).rotation_x, 5);
  EXPECT_FLOAT_EQ(shape(1).translation_x, -0.5f);
}

// The main loop's checks before the panel: a blob is refused with a pause,
// an orbital shape only warned about. The panel's frame (left edge x = 67,
// outside the view area) shows whether it opened.
TEST_F(PanelTest, MainLoopRefusesBlobsAndOnlyWarnsForOrbitalShapes) {
  int slot = add_shape("BloP1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_BLOB_MINUS);
  click(96);
  uint32_t start = t.backend.now;
  ASSERT_TRUE(run_loop());
  EXPECT_GE(t.backend.now - start, 1000u);
  EXPECT_NE(m->vga.get_pixel(67, 380), 14);

  m->scene.shapes[static_cast<std::size_t>(slot)].kind = model::SHAPE_MESH;
  m->scene.shapes[static_cast<std::size_t>(slot)].orbital = model::ORBITAL;
  click(96);
  left(10);
  left(146);
  start = t.backend.now;
  ASSERT_TRUE(run_loop());
  EXPECT_GE(t.backend.now - start, 1000u);
  EXPECT_EQ(m->vga.get_pixel(67, 380), 14);
  EXPECT_FLOAT_EQ(shape(slot).translation_x, 0.05f);
}

TEST_F(PanelTest, HeldButtonActsOnceAndBothButtonsNotAtAll) {
  add_mesh("Mesh1");
  tests::Point p = button(16);
  script().move(p.x, p.y).press().wait(200).release();
  script().press(3).release();
  left(146);
  run_panel();
  EXPECT_EQ(shape(1).rotation_x, 1);
}

}  // namespace
