// Mirror duplication: the placement of the copy, the copy itself (cleared
// fields, name, group list, triangles), Cancel, and the refusals.
#include "tools/mirror.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace {

using tests::Vec;

struct PlacementCase {
  const char* name;
  int axis;
  Vec translation;
  int rotation[3];
  Vec mirrored_translation;
  int mirrored_rotation[3];
};

TEST(MirrorPlacement, NegatesTheAxisAndTurnsTheOtherRotations) {
  const PlacementCase cases[] = {
      {"X", 0, {2, 1, 0}, {10, 30, 45}, {-2, 1, 0}, {10, 330, 315}},
      {"Y", 1, {2, 1, 3}, {10, 30, 45}, {2, -1, 3}, {350, 30, 315}},
      {"Z", 2, {2, 1, 3}, {10, 30, 45}, {2, 1, -3}, {350, 330, 45}},
      {"400 is first 40; 0 becomes 360", 2, {0, 0, 0}, {0, 400, 400}, {0, 0, 0}, {360, 320, 40}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    model::Shape source, copy;
    source.translation_x = c.translation.x, source.translation_y = c.translation.y;
    source.translation_z = c.translation.z;
    source.rotation_x = static_cast<int16_t>(c.rotation[0]), source.rotation_y = static_cast<int16_t>(c.rotation[1]);
    source.rotation_z = static_cast<int16_t>(c.rotation[2]);
    tools::mirror_placement(copy, source, c.axis);
    EXPECT_EQ(copy.translation_x, c.mirrored_translation.x);
    EXPECT_EQ(copy.translation_y, c.mirrored_translation.y);
    EXPECT_EQ(copy.translation_z, c.mirrored_translation.z);
    EXPECT_EQ(copy.rotation_x, c.mirrored_rotation[0]);
    EXPECT_EQ(copy.rotation_y, c.mirrored_rotation[1]);
    EXPECT_EQ(copy.rotation_z, c.mirrored_rotation[2]);
  }
}

class Mirror : public tests::LoopTest {
 protected:
  // A sphere of two triangles at (2, 1, 0), filed in group 3.
  int sphere() {
    const int s = add(model::SHAPE_SPHERE, "Sphe12", {1, 1, 1}, {2, 1, 0});
    shape(s).group = 3;
    set_list(3, {s});
    m->scene.active_shape = static_cast<uint16_t>(s);
    return s;
  }
  // The axis buttons are placed by the command: X, Y, Z, C at their centres.
  tests::FakeBackend& axis(int slot) {
    static constexpr tests::Point CENTRES[] = {{7, 215}, {23, 215}, {40, 215}, {56, 215}};
    const tests::Point p = CENTRES[slot - 138];
    return script().move(p.x, p.y).press().release();
  }
  void mirror() {
    run([&] { tools::run_mirror_duplication(*m); });
  }
};

TEST_F(Mirror, TheCopyStartsCleanAndIsNamedFiledAndDrawn) {
  sphere();
  m->scene.name_counter = 40;
  model::Shape& stale = shape(2);  // a slot freed by a deletion keeps its values
  stale.hidden = 1, stale.alpha = 0.5f, stale.orbital = model::ORBITAL;
  axis(138);
  mirror();
  ASSERT_EQ(m->scene.shape_count, 2);
  const model::Shape& copy = shape(2);
  EXPECT_STREQ(copy.name, "Sphe40");
  EXPECT_EQ(m->scene.name_counter, 41);
  EXPECT_EQ(copy.kind, model::SHAPE_SPHERE);
  EXPECT_EQ(copy.translation_x, -2);
  EXPECT_EQ(copy.hidden, 0);
  EXPECT_EQ(copy.alpha, 0.0f);
  EXPECT_EQ(copy.orbital, 0);
  EXPECT_EQ(copy.group, 3);
  EXPECT_EQ(m->scene.groups[3].list[1], 2);
  EXPECT_EQ(copy.first_triangle, 2);
  EXPECT_EQ(copy.end_triangle, 4);
  EXPECT_EQ(m->scene.triangle_count, 4);
  EXPECT_EQ(model::triangle_at(m->scene.store, 3).v, model::triangle_at(m->scene.store, 1).v);
  // Drawn: its box is the mirrored one, and the drawing keeps the 360 that
  // the mirror made of the source's 0 about Y.
  EXPECT_FLOAT_EQ(copy.bbox[model::X_MIN], -3);
  EXPECT_EQ(copy.rotation_y, 360);
  EXPECT_EQ(m->scene.active_shape, 2);
  EXPECT_STREQ(m->icons[ui::SLOT_SHAPE_LABEL].label, "Sphe40");
  for (int slot = 138; slot <= 141; ++slot) EXPECT_EQ(m->icons[slot].state, ui::BUTTON_INACTIVE) << slot;
}

TEST_F(Mirror, CancelChangesNothing) {
  sphere();
  m->scene.name_counter = 7;
  axis(141);
  mirror();
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(m->scene.triangle_count, 2);
  EXPECT_EQ(m->scene.name_counter, 7);
  EXPECT_EQ(m->scene.groups[3].list[1], model::END_GROUP_MARKER);
  EXPECT_EQ(m->icons[141].state, ui::BUTTON_INACTIVE);
}

TEST_F(Mirror, RefusalsWaitAndChangeNothing) {
  const struct {
    const char* name;
    bool orbital;
    int shapes;
    const char* message;
  } cases[] = {
      {"an orbital shape", true, 1, "Mirror not authorized with orbital shape (Press a key)"},
      {"a full table", false, model::MAX_SHAPES, "Maximum number of object = 195 (Press a key)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m->scene.shape_count = 0;
    m->scene.triangle_count = 0;
    sphere();
    shape(1).orbital = c.orbital ? model::ORBITAL : 0;
    m->scene.shape_count = static_cast<uint16_t>(c.shapes);
    script().key(platform::KEY_ENTER);
    mirror();
    EXPECT_EQ(status(), c.message);
    EXPECT_EQ(m->scene.shape_count, c.shapes);
    EXPECT_TRUE(script().script_done());
  }
}

// The last triangle of the store is never used: a two-triangle copy that
// would reach it is abandoned whole, out of its group list again.
TEST_F(Mirror, AFullStoreAbandonsTheCopy) {
  sphere();
  m->scene.triangle_count = static_cast<uint16_t>(m->scene.triangle_capacity() - 2);
  axis(139);
  script().key(platform::KEY_ENTER);
  mirror();
  EXPECT_EQ(status(), "Maximun number of triangle = 11999");
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(m->scene.triangle_count, m->scene.triangle_capacity() - 2);
  EXPECT_EQ(m->scene.groups[3].list[1], model::END_GROUP_MARKER);
}

}  // namespace
