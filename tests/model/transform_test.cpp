// Rotation tables, rotate_point and the two orders of transform_vertex.
#include <gtest/gtest.h>

#include <cmath>

#include "model/scene.h"
#include "views/projection.h"

namespace {

using model::Point3;

TEST(TrigTables, BuiltWithTheProgramsFactor) {
  const model::TrigTables& t = model::trig_tables();
  EXPECT_EQ(t.sin[90], static_cast<float>(std::sin(90 * model::DEGREE_FACTOR)));
  EXPECT_NEAR(t.cos[90], 0.000216289f, 1e-9f);
  // 360 is not quite a whole turn.
  EXPECT_LT(t.cos[360], 1.0f);
  EXPECT_NEAR(t.sin[360], -0.000865155f, 1e-9f);
  EXPECT_EQ(t.cos[0], 1.0f);
  EXPECT_EQ(t.sin[0], 0.0f);
}

TEST(ReduceAngle, IntoZeroTo359) {
  struct Case {
    int in, out;
  } cases[] = {{0, 0}, {359, 359}, {360, 0}, {725, 5}, {-30, 330}, {-360, 0}, {-725, 355}};
  for (const Case& c : cases) EXPECT_EQ(model::reduce_angle(c.in), c.out) << c.in;
}

TEST(RotatePoint, OrderZThenXThenY) {
  struct Case {
    const char* name;
    Point3 p;
    int rx, ry, rz;
    Point3 expected;
  } cases[] = {
      // About Z by 90: x goes to y, leaving cos(90) of it behind.
      {"z90", {1, 0, 0}, 0, 0, 90, {0.000216289f, 1.0f, 0}},
      // Z (none), X (x unchanged), then Y turns x towards -z.
      {"x90 y90", {1, 0, 0}, 90, 90, 0, {0.000216289f, 0, -1.0f}},
      // Z first: (0,1,0) -> (-1,0,0); X then leaves x; Y turns it towards +z.
      {"z90 then y90", {0, 1, 0}, 0, 90, 90, {-0.000216289f, 0.000216289f, 1.0f}},
      // X by 90 turns y towards z.
      {"x90", {0, 1, 0}, 90, 0, 0, {0, 0.000216289f, 1.0f}},
  };
  for (const Case& c : cases) {
    const Point3 r = model::rotate_point(c.p, c.rx, c.ry, c.rz);
    EXPECT_NEAR(r.x, c.expected.x, 2e-7f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 2e-7f) << c.name;
    EXPECT_NEAR(r.z, c.expected.z, 2e-7f) << c.name;
  }
}

TEST(RotatePoint, NoAnglesLeavesThePointExactly) {
  const Point3 p{1.25f, -3.5f, 1e-30f};
  const Point3 r = model::rotate_point(p, 0, 0, 0);
  EXPECT_EQ(r.x, p.x);
  EXPECT_EQ(r.y, p.y);
  EXPECT_EQ(r.z, p.z);
}

TEST(RotatePoint, AnglesOutsideTheTablesAreReduced) {
  const Point3 p{1, 2, 3};
  struct Case {
    int given, same_as;
  } cases[] = {{-90, 270}, {450, 90}, {-1, 359}, {32767, 7}};
  for (const Case& c : cases) {
    const Point3 a = model::rotate_point(p, c.given, c.given, c.given);
    const Point3 b = model::rotate_point(p, c.same_as, c.same_as, c.same_as);
    EXPECT_EQ(a.x, b.x) << c.given;
    EXPECT_EQ(a.y, b.y) << c.given;
    EXPECT_EQ(a.z, b.z) << c.given;
  }
}

TEST(TransformVertex, OrbitalTurnsAboutTheOrigin) {
  model::Shape s;
  s.scale_x = s.scale_y = s.scale_z = 1.0f;
  s.translation_x = 2.0f;
  s.rotation_z = 90;
  const Point3 normal = model::transform_vertex(s, {0, 0, 0});
  EXPECT_FLOAT_EQ(normal.x, 2.0f);
  EXPECT_FLOAT_EQ(normal.y, 0.0f);

  s.orbital = model::ORBITAL;
  const Point3 orbital = model::transform_vertex(s, {0, 0, 0});
  EXPECT_NEAR(orbital.x, 0.0f, 0.001f);
  EXPECT_NEAR(orbital.y, 2.0f, 1e-6f);
}

TEST(TransformVertex, ScalesBeforeRotating) {
  model::Shape s;
  s.scale_x = 3.0f, s.scale_y = 1.0f, s.scale_z = 1.0f;
  s.rotation_z = 90;
  s.translation_z = 5.0f;
  // x scaled by 3 first, then turned onto y.
  const Point3 r = model::transform_vertex(s, {1, 0, 0});
  EXPECT_NEAR(r.y, 3.0f, 1e-6f);
  EXPECT_NEAR(r.x, 3.0f * 0.000216289f, 1e-6f);
  EXPECT_FLOAT_EQ(r.z, 5.0f);
}

}  // namespace
