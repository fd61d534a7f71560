// Angles and vertex normals: which neighbours a corner is smoothed with.
#include "converter/normals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "converter/fan_index.h"
#include "converter/mesh.h"

namespace {

using converter::Vector;

TEST(Normals, AngleBetween) {
  struct Case {
    const char* name;
    Vector a, b;
    double degrees;
  };
  const Case cases[] = {
      {"same direction", {0, 0, 2}, {0, 0, 1}, 0.0},
      {"right angle", {1, 0, 0}, {0, 3, 0}, 90.0},
      {"opposite", {0, 1, 0}, {0, -1, 0}, 180.0},
      {"zero vector first", {0, 0, 0}, {1, 0, 0}, 0.0},
      {"zero vector second", {1, 0, 0}, {0, 0, 0}, 0.0},
      {"sixty degrees", {1, 0, 0}, {0.5, std::sqrt(3.0) / 2, 0}, 60.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(converter::angle_between(c.a, c.b), c.degrees, 1e-9) << c.name;
}

TEST(Normals, FaceNormalOrientation) {
  // (C - A) x (B - A): counter-clockwise corners seen from +z give -z.
  Vector n = converter::face_normal({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(n, (Vector{0, 0, -1}));
}

struct Fold {
  converter::MeshBuilder mesh;
  converter::SmoothingIndex smoothing;
};

// Two triangles sharing the edge from (0,0,0) to (0,1,0), consistently
// wound: the first in the plane z = 0 with normal (0,0,1), the second
// folded about the edge so that its normal is (sin r, 0, cos r).
//
//        (0,1,0)
//         /|\     the shared edge is the upright
//  second/ | \ first
//       /  |  \   (seen along z)
//  third --+-- (1,0,0)
//      (0,0,0)
void build_fold(Fold& fold, const float third[3]) {
  const float first[9] = {0, 0, 0, 0, 1, 0, 1, 0, 0};
  const float second[9] = {0, 1, 0, 0, 0, 0, third[0], third[1], third[2]};
  fold.mesh.add_triangle(first, {1, 1, 1});
  fold.mesh.add_triangle(second, {1, 1, 1});
  ASSERT_TRUE(fold.smoothing.build(fold.mesh));
}

void build_fold(Fold& fold, double degrees) {
  double r = degrees * 3.14159265358979323846 / 180.0;
  const float third[3] = {static_cast<float>(-std::cos(r)), 0, static_cast<float>(std::sin(r))};
  build_fold(fold, third);
}

TEST(Normals, CornersBetweenFacesAtThresholdSixty) {
  struct Case {
    const char* name;
    double fold;
    bool smoothed;
  };
  for (Case c : {Case{"90 degrees keeps the face normal", 90.0, false}, Case{"30 degrees is smoothed", 30.0, true}}) {
    Fold fold;
    build_fold(fold, c.fold);
    const auto& p = fold.mesh.vertices.points();
    Vector own = converter::face_normal(p[0], p[1], p[2]);
    const auto& t = fold.mesh.triangles[1].corner;
    Vector other = converter::face_normal(p[t[0]], p[t[1]], p[t[2]]);
    EXPECT_NEAR(converter::angle_between(own, other), c.fold, 1e-4) << c.name;
    Vector expected = own;
    if (c.smoothed) {
      Vector sum{own[0] + other[0], own[1] + other[1], own[2] + other[2]};
      double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
      expected = {sum[0] / length, sum[1] / length, sum[2] / length};
    }
    auto normals = fold.smoothing.vertex_normals(0, fold.mesh.triangles, 60.0);
    // Corners 0 and 1 are on the shared edge; corner 2 is the triangle's own.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(normals[0][k], expected[k], 1e-15) << c.name;
      EXPECT_NEAR(normals[1][k], expected[k], 1e-15) << c.name;
      EXPECT_EQ(normals[2][k], own[k]) << c.name;
    }
  }
}

TEST(Normals, OppositeFacesAreNeverSmoothedTogether) {
  // The second triangle lies on the first, wound the other way round.
  Fold fold;
  const float third[3] = {1, 0, 0};
  build_fold(fold, third);
  const auto& p = fold.mesh.vertices.points();
  Vector own = converter::face_normal(p[0], p[1], p[2]);
  for (double threshold : {60.0, 179.9, 180.0}) {
    auto normals = fold.smoothing.vertex_normals(0, fold.mesh.triangles, threshold);
    EXPECT_EQ(normals[0], own) << threshold;
  }
}

TEST(Normals, SharedVertexNormalsEqualTheCornerByCornerOnes) {
  // A closed cylinder: smooth sides, sharp rims, a flat cap with a centre
  // and a shallow cone on top whose faces tilt about 20 degrees from the
  // axis, so opposite faces are 40.117 degrees apart: thresholds around it
  // decide its apex by the pairs or by the cone of directions, and must
  // agree with the corner-by-corner sums either way.
  converter::MeshBuilder mesh;
  const int segments = 40;
  auto rim = [](int j, float y) {
    double a = 2 * 3.14159265358979 * (j % segments) / segments;
    return converter::Point{static_cast<float>(std::cos(a)), y, static_cast<float>(std::sin(a))};
  };
  auto add = [&](converter::Point a, converter::Point b, converter::Point c) {
    const float corners[9] = {a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]};
    mesh.add_triangle(corners, {1, 1, 1});
  };
  for (int j = 0; j < segments; ++j) {
    add(rim(j, 0), rim(j + 1, 0), rim(j + 1, 2));
    add(rim(j, 0), rim(j + 1, 2), rim(j, 2));
    add({0, 0, 0}, rim(j + 1, 0), rim(j, 0));
    add({0, 2.364f, 0}, rim(j, 2), rim(j + 1, 2));
  }
  converter::SmoothingIndex index;
  ASSERT_TRUE(index.build(mesh));
  for (double threshold : {10.0, 40.0, 40.11, 40.118, 40.12, 41.0, 60.0, 100.0, 200.0}) {
    converter::CornerNormals shared(index, mesh.triangles, threshold);
    ASSERT_TRUE(shared.ok());
    for (uint32_t t = 0; t < mesh.triangle_count(); ++t)
      ASSERT_EQ(shared.of(t), index.vertex_normals(t, mesh.triangles, threshold)) << threshold << " " << t;
  }
}

std::string text_of(const Vector& v) {
  char text[128];
  std::snprintf(text, sizeof text, "<%.3f %.3f %.3f>", v[0], v[1], v[2]);
  return text;
}

TEST(Normals, VertexOfManyFacesGivesTheTextOfTheFaceByFaceSums) {
  // Hundreds of faces round one centre vertex, in shapes where no cone of
  // half the angle holds them: a zigzag fan (the rim up and down from face to
  // face, so the normals go all the way round), the apex of a sharp cone, a
  // fan whose faces come in two nearly flat folds, and a fan flat on one
  // side, where sums of normals straight up have components of exactly 0,
  // whose sign only the face-by-face sum can tell.
  struct Shape {
    const char* name;
    int faces;
    float (*height)(int i, int faces);
    float apex;
  };
  const Shape shapes[] = {
      {"zigzag fan", 400, [](int i, int) { return i % 2 == 0 ? 0.25f : -0.25f; }, 0.0f},
      {"sharp cone", 300, [](int, int) { return 0.0f; }, 2.5f},
      {"two folds", 256, [](int i, int) { return i % 2 == 0 ? 0.02f : -0.02f; }, 0.0f},
      {"half flat", 200, [](int i, int n) { return i % n < n / 2 ? 0.0f
                                                   : i % 2 == 0  ? 0.25f
                                                                 : -0.25f; }, 0.0f},
  };
  for (const Shape& shape : shapes) {
    converter::MeshBuilder mesh;
    auto rim = [&](int i) {
      double a = 2 * 3.14159265358979 * (i % shape.faces) / shape.faces;
      return converter::Point{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)),
                              shape.height(i, shape.faces)};
    };
    for (int i = 0; i < shape.faces; ++i) {
      converter::Point a{0, 0, shape.apex}, b = rim(i), c = rim(i + 1);
      const float corners[9] = {a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]};
      ASSERT_EQ(mesh.add_triangle(corners, {1, 1, 1}), converter::AddResult::Added);
    }
    converter::SmoothingIndex index;
    ASSERT_TRUE(index.build(mesh));
    for (double threshold : {1.0, 10.0, 45.0, 60.0, 90.0, 135.0, 179.5}) {
      converter::CornerNormals shared(index, mesh.triangles, threshold);
      ASSERT_TRUE(shared.ok());
      for (uint32_t t = 0; t < mesh.triangle_count(); ++t) {
        auto fast = shared.of(t);
        auto exact = index.vertex_normals(t, mesh.triangles, threshold);
        for (int corner = 0; corner < 3; ++corner)
          ASSERT_EQ(text_of(fast[corner]), text_of(exact[corner]))
              << shape.name << ", threshold " << threshold << ", triangle " << t << ", corner " << corner;
      }
    }
  }
}

TEST(Normals, TextHoldsOnlyWhereNoRoundingPointIsNear) {
  struct Case {
    const char* name;
    double value, bound;
    bool holds;
  };
  const Case cases[] = {
      {"well inside a step", 0.5123, 1e-9, true},
      {"negative, well inside", -0.7071, 1e-9, true},
      {"just above a rounding point", 0.0125 + 1e-8, 1e-9, true},
      {"bound reaching the rounding point", 0.0125 + 1e-8, 2e-8, false},
      {"on the rounding point", 0.0125, 1e-15, false},
      {"below the rounding point by less than the slack", 0.0125 - 1e-13, 1e-15, false},
      {"near 0: 0.000 or -0.000", 1e-13, 1e-15, false},
      {"exactly 0", 0.0, 0.0, false},
      {"tiny but sure", 0.0004, 1e-9, true},
      {"tiny negative but sure", -0.0004, 1e-9, true},
      {"near -0.0005", -0.0005 - 1e-10, 1e-9, false},
      {"at 1", 1.0, 1e-9, true},
  };
  for (const Case& c : cases) {
    // Every component is put through the test; the other two are harmless.
    for (int k = 0; k < 3; ++k) {
      Vector v{0.3, 0.3, 0.3};
      v[k] = c.value;
      EXPECT_EQ(converter::text_holds_within(v, c.bound), c.holds) << c.name << " in component " << k;
    }
  }
}

TEST(Normals, AngleTestAgreesWithAngleBetween) {
  // Pairs at random angles and pairs right at the threshold, where only the
  // exact computation can decide.
  std::mt19937 random(11);
  std::normal_distribution<double> normal(0.0, 1.0);
  for (double threshold : {0.5, 30.0, 60.0, 90.0, 179.0, 180.0, 200.0}) {
    converter::AngleTest test(threshold);
    for (int i = 0; i < 20000; ++i) {
      Vector a{normal(random), normal(random), normal(random)};
      Vector b{normal(random), normal(random), normal(random)};
      if (i % 2 == 0) {
        // Turn a towards b so that they are `threshold` apart, give or take
        // a few units in the last place.
        double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        Vector u{a[0] / la, a[1] / la, a[2] / la};
        double d = b[0] * u[0] + b[1] * u[1] + b[2] * u[2];
        Vector w{b[0] - d * u[0], b[1] - d * u[1], b[2] - d * u[2]};
        double lw = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        double r = std::nextafter(threshold, i % 4 == 0 ? 0.0 : 360.0) / 57.29577951308232;
        for (int k = 0; k < 3; ++k) b[k] = std::cos(r) * u[k] + std::sin(r) * w[k] / lw;
      }
      double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
      double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
      ASSERT_EQ(test.below(a, la, b, lb), converter::angle_between(a, b) < threshold) << threshold << " " << i;
    }
  }
}

}  // namespace
