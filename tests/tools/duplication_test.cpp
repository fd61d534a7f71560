// Duplication with increments: the transform of copy k, and the panel driven
// by scripted clicks and typed fields (copies, names, previews, orbital
// rings, the numbers of copies that make none, flat shapes).
#include "tools/duplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "tools/tool_state.h"

namespace {

TEST(CopyTransform, AddsKTimesTheIncrements) {
  tools::Transform source{350, 10, -5, 1.0f, 2.0f, 3.0f, 0.5f, 0.0f, -1.0f};
  tools::Increments inc;
  inc.rotation = {20, -30, 0};
  inc.translation = {1.5f, 0.0f, -0.25f};
  bool out_of_range = false;
  const tools::Transform t = tools::copy_transform(source, inc, {0.1f, 0.0f, -0.5f}, 2, out_of_range);
  EXPECT_EQ(t.rotation_x, 390);  // not reduced
  EXPECT_EQ(t.rotation_y, -50);
  EXPECT_EQ(t.rotation_z, -5);
  EXPECT_FLOAT_EQ(t.translation_x, 3.5f);
  EXPECT_FLOAT_EQ(t.translation_z, -1.5f);
  EXPECT_FLOAT_EQ(t.scale_x, 1.2f);
  EXPECT_FLOAT_EQ(t.scale_y, 2.0f);
  EXPECT_FLOAT_EQ(t.scale_z, 2.0f);
  EXPECT_FALSE(out_of_range);

  // Past a float's range the source's value stays; past 16 bits the angle
  // is brought back modulo 360.
  inc.translation = {3e38f, 0, 0};
  inc.rotation = {32000, 0, 0};
  const tools::Transform far = tools::copy_transform(source, inc, {0, 0, 0}, 3, out_of_range);
  EXPECT_FLOAT_EQ(far.translation_x, 0.5f);
  EXPECT_EQ(far.rotation_x, (350 + 3 * 32000) % 360);
  EXPECT_TRUE(out_of_range);
}

// The panel's buttons, placed by the command, at their centres.
tests::Point panel_button(int slot) {
  struct Box {
    int x1, y1, x2, y2;
  };
  static constexpr Box BOXES[] = {
      {157, 336, 172, 351}, {232, 336, 247, 351}, {307, 336, 322, 351}, {157, 352, 172, 367}, {232, 352, 247, 367},
      {307, 352, 322, 367}, {157, 368, 172, 383}, {232, 368, 247, 383}, {307, 368, 322, 383}, {172, 384, 217, 399},
      {97, 400, 157, 415},  {172, 400, 232, 415}, {247, 400, 307, 415}, {292, 384, 322, 399},
  };
  const Box& b = BOXES[slot - 77];
  return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
}

class Duplication : public tests::LoopTest {
 protected:
  // A unit sphere of two triangles at (3, 0, 0), filed in group 0.
  int sphere(const char* name = "Sphe12") {
    const int s = add(model::SHAPE_SPHERE, name, {1, 1, 1}, {3, 0, 0});
    set_list(0, {s});
    m->scene.active_shape = static_cast<uint16_t>(s);
    return s;
  }
  tests::FakeBackend& press(int slot) {
    const tests::Point p = panel_button(slot);
    return script().move(p.x, p.y).press().release();
  }
  // A field: the keys come while the button is held.
  tests::FakeBackend& field(int slot, const std::string& text) {
    const tests::Point p = panel_button(slot);
    script().move(p.x, p.y).press();
    if (text == "\x1b")
      script().key(platform::KEY_ESCAPE);
    else
      script().type(text).key(platform::KEY_ENTER);
    return script().release();
  }
  void duplicate() {
    run([&] { tools::run_duplication(*m, m->tools); });
  }
  std::string names(int from) const {
    std::string all;
    for (int k = from; k <= m->scene.shape_count; ++k) all += std::string(m->scene.shapes[k].name) + " ";
    return all;
  }
};

TEST_F(Duplication, OneCopyWithoutIncrementsLiesOnTheSource) {
  sphere();
  shape(1).rotation_y = 30;
  shape(2).hidden = 1, shape(2).alpha = 0.7f;  // left by a deletion
  press(88);
  press(89);
  duplicate();
  ASSERT_EQ(m->scene.shape_count, 2);
  EXPECT_EQ(tools::transform_of(shape(2)), tools::transform_of(shape(1)));
  EXPECT_STREQ(shape(2).name, "Sphe0");
  EXPECT_EQ(shape(2).hidden, 0);
  EXPECT_EQ(shape(2).alpha, 0.0f);
  EXPECT_EQ(shape(2).orbital, 0);
  EXPECT_EQ(m->scene.groups[0].list[1], 2);
  EXPECT_EQ(m->scene.active_shape, 2);
  EXPECT_FALSE(m->tools.duplication_orbital);
  for (int slot = 77; slot <= 90; ++slot) EXPECT_EQ(m->icons[slot].state, ui::BUTTON_INACTIVE) << slot;
}

TEST_F(Duplication, TwelveOrbitalCopiesStandAroundTheOrigin) {
  sphere();
  m->scene.name_counter = 40;
  field(90, "12");
  field(81, "30");
  press(86);
  press(88);
  press(89);
  duplicate();
  ASSERT_EQ(m->scene.shape_count, 13);
  EXPECT_EQ(names(2).substr(0, 21), "Sphe40 Sphe41 Sphe42 ");
  EXPECT_STREQ(shape(13).name, "Sphe51");
  EXPECT_EQ(m->scene.active_shape, 13);
  for (int k = 1; k <= 12; ++k) {
    const model::Shape& c = shape(1 + k);
    EXPECT_EQ(c.orbital, model::ORBITAL) << k;
    // Stored as made, O + 30 ... O + 360, though drawn by the remainder.
    EXPECT_EQ(c.rotation_y, 30 * k) << k;
    // Turned about the origin: the drawn box's centre is 3 units away.
    const float cx = (c.bbox[model::X_MIN] + c.bbox[model::X_MAX]) / 2;
    const float cz = (c.bbox[model::Z_MIN] + c.bbox[model::Z_MAX]) / 2;
    EXPECT_NEAR(std::hypot(cx, cz), 3.0f, 0.05f) << k;
  }
  EXPECT_FALSE(m->tools.duplication_orbital);
}

TEST_F(Duplication, APreviewTakesItsCopiesAwayAgain) {
  sphere();
  m->scene.name_counter = 5;
  field(90, "3");
  field(83, "2");
  press(87);
  press(89);
  duplicate();
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(m->scene.triangle_count, 2);
  EXPECT_EQ(m->scene.name_counter, 5);
  EXPECT_EQ(m->scene.active_shape, 1);
  // The copies were made with the source's name, in no group.
  EXPECT_STREQ(shape(4).name, "Sphe12");
  EXPECT_FLOAT_EQ(shape(4).translation_x, 9.0f);
  EXPECT_EQ(m->scene.groups[0].list[1], model::END_GROUP_MARKER);
}

TEST_F(Duplication, NumbersBelowOneMakeNoCopy) {
  for (const char* n : {"0", "-1", "-2", "-32768"}) {
    SCOPED_TRACE(n);
    m->scene.shape_count = 0;
    m->scene.triangle_count = 0;
    sphere();
    field(90, n);
    press(88);
    press(89);
    duplicate();
    EXPECT_EQ(m->scene.shape_count, 1);
  }
}

// A field of 5 characters (a decimal increment) and one of 4 (a whole one):
// what is typed beyond them is not taken.
TEST_F(Duplication, AFieldTakesItsCharactersAndNoMore) {
  sphere();
  field(83, "1.23456");
  field(81, "12345");
  press(88);
  press(89);
  duplicate();
  ASSERT_EQ(m->scene.shape_count, 2);
  EXPECT_FLOAT_EQ(shape(2).translation_x, 3.0f + 1.234f);
  EXPECT_EQ(shape(2).rotation_y, 1234);  // stored as made, drawn as 154
}

TEST_F(Duplication, AScaleStepUsesItsOwnAxisAndAFlatAxisKeepsItsScale) {
  // Half extents 2, 1 and 0: a flat shape.
  const int s = add(model::SHAPE_MESH, "Flat", {2, 1, 0}, {0, 0, 0});
  set_list(0, {s});
  m->scene.active_shape = static_cast<uint16_t>(s);
  field(77, "1");
  field(78, "1");
  field(79, "1");
  press(88);
  press(89);
  duplicate();
  ASSERT_EQ(m->scene.shape_count, 2);
  EXPECT_FLOAT_EQ(shape(2).scale_x, 2.0f + 2.0f / 2.0f);  // half extent 2 grows by 1
  EXPECT_FLOAT_EQ(shape(2).scale_y, 1.0f + 1.0f / 1.0f);
  EXPECT_FLOAT_EQ(shape(2).scale_z, 0.0f);
  EXPECT_TRUE(std::isfinite(shape(2).scale_z));
  EXPECT_EQ(status(), "No size along this axis : the scale is kept");
}

TEST_F(Duplication, AnExtraShapesCopiesKeepItsName) {
  const int s = add(model::SHAPE_EXTRA, "tower", {1, 1, 1}, {0, 0, 0});
  model::set_text(shape(s).definition_name, "tower_of_babel");
  set_list(0, {s});
  m->scene.active_shape = static_cast<uint16_t>(s);
  field(90, "2");
  press(88);
  press(89);
  duplicate();
  EXPECT_EQ(names(2), "tower tower ");
  EXPECT_STREQ(shape(3).definition_name, "tower_of_babel");
  EXPECT_EQ(m->scene.name_counter, 0);
}

TEST_F(Duplication, AFullTableStopsThePassAndTheCommandStartsOnlyWithAFreeSlot) {
  sphere();
  m->scene.shape_count = model::MAX_SHAPES - 1;
  m->scene.active_shape = 1;
  field(90, "3");
  press(88);
  script().key(platform::KEY_ENTER);
  press(89);
  duplicate();
  EXPECT_EQ(m->scene.shape_count, model::MAX_SHAPES);
  EXPECT_EQ(status(), "Maximum number of object = 195");

  duplicate();  // no free slot: nothing is shown, nothing waits
  EXPECT_EQ(m->icons[88].state, ui::BUTTON_INACTIVE);
}

}  // namespace
