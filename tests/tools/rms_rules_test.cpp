// The step rules of the rotate-move-scale panel and the local bounds it
// previews.
#include <gtest/gtest.h>

#include "tools/rms_panel.h"

namespace {

// Checks the panel's arithmetic by calling its functions directly, with no scripted input. The
// rotation and scale rules work on plain numbers; only the bounds test builds a scene, with
// triangles written straight into its store.
struct RotationCase {
  int16_t value;
  int increment;
  bool plus;
  int16_t expected;
};

// Passing an end jumps to the other end instead of wrapping modulo 360: 350 + 20 gives 0, not 10,
// and 10 - 20 gives 360, not 350. Exactly 360 is kept, and plus leaves a negative result such as
// -29 alone. 32000 + 32767 does not fit 16 bits, so the limit has to be tested on a wider sum.
TEST(RmsRules, RotationSteps) {
  const RotationCase cases[] = {
      {359, 1, true, 360},     {360, 1, true, 0},           {0, 1, false, 360},  {1, 1, false, 0},
      {350, 20, true, 0},      {10, 20, false, 360},        {-30, 1, true, -29}, {100, -5, true, 95},
      {32000, 32767, true, 0}, {-32000, 32767, false, 360},
  };
  for (const RotationCase& c : cases) {
    int16_t got = c.plus ? tools::rotation_plus(c.value, c.increment) : tools::rotation_minus(c.value, c.increment);
    EXPECT_EQ(got, c.expected) << c.value << (c.plus ? " + " : " - ") << c.increment;
  }
}

// The comparison is signed, so -3 is raised to the floor as well.
TEST(RmsRules, PerAxisScaleHasAFloor) {
  EXPECT_FLOAT_EQ(tools::bounded_scale(0.00005f), tools::MIN_SCALE);
  EXPECT_FLOAT_EQ(tools::bounded_scale(tools::MIN_SCALE), tools::MIN_SCALE);
  EXPECT_FLOAT_EQ(tools::bounded_scale(-3.0f), tools::MIN_SCALE);
  EXPECT_FLOAT_EQ(tools::bounded_scale(0.5f), 0.5f);
}

// The step is scale / extent * increment, here 2 / 4 * 0.02 = 0.01, and a step of 0 is raised to
// MIN_SCALE.
TEST(RmsRules, ScaleStep) {
  EXPECT_FLOAT_EQ(tools::scale_step_for(2.0f, 4.0f, 0.02f, 9.0f), 0.01f);
  EXPECT_FLOAT_EQ(tools::scale_step_for(0.0f, 4.0f, 0.02f, 9.0f), tools::MIN_SCALE);
  // No extent along x: the previous step stays instead of a division by 0.
  EXPECT_FLOAT_EQ(tools::scale_step_for(1.0f, 0.0f, 0.02f, 9.0f), 9.0f);
  // 1e30 / 1e-30 is beyond a float's range, so the previous step, 9, stays.
  EXPECT_FLOAT_EQ(tools::scale_step_for(1e30f, 1e-30f, 1e30f, 9.0f), 9.0f);
}

// end_triangle is exclusive: 1 to 3 covers triangles 1 and 2, whose x values run from -1 to 4. The
// result holds a minimum and a maximum for x, then y, then z.
TEST(RmsRules, LocalBoundsCoverTheShapesOwnTrianglesOnly) {
  model::Scene scene;
  model::give_start_values(scene);
  model::claim_triangle_blocks(scene, 1);
  model::triangle_at(scene.store, 0).v = {9, 9, 9, 9, 9, 9, 9, 9, 9};  // another shape's
  model::triangle_at(scene.store, 1).v = {1, 2, 3, -1, 5, 0, 0, 0, 7};
  model::triangle_at(scene.store, 2).v = {4, -2, 1, 0, 0, 0, 0, 0, 0};
  model::triangle_at(scene.store, 3).v = {-9, -9, -9, -9, -9, -9, -9, -9, -9};  // the next shape's
  model::Shape& s = scene.shapes[1];
  s.first_triangle = 1;
  s.end_triangle = 3;
  EXPECT_EQ(tools::shape_local_bounds(scene, 1), (std::array<float, 6>{-1, 4, -2, 5, 0, 7}));
  s.first_triangle = 60000;  // not in the store
  s.end_triangle = 60001;
  EXPECT_EQ(tools::shape_local_bounds(scene, 1), (std::array<float, 6>{}));
}

}  // namespace
