// The catalogue meshes and the example shapes: the triangle file format the
// loader reads, each primitive filling the box the POV primitive of its kind
// fills (after the loader centres it), triangles facing outwards on the
// closed solids, profiles the Spline command can take its dots from, and
// animation files that match their own headers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

struct Expected {
  const char* file;
  double half[3];    // half extents along X, Y, Z about the origin
  int fewest, most;  // triangles
  bool closed;
};

const Expected CATALOGUE[] = {
    {"vexa_obj.001", {50, 50, 50}, 80, 120, true},  // sphere
    {"vexa_obj.002", {50, 50, 50}, 12, 12, true},   // cube
    {"vexa_obj.004", {50, 50, 50}, 24, 48, true},   // cylinders X, Y, Z
    {"vexa_obj.005", {50, 50, 50}, 24, 48, true},
    {"vexa_obj.006", {50, 50, 50}, 24, 48, true},
    {"vexa_obj.007", {50, 50, 50}, 24, 48, true},  // cones X, Y, Z
    {"vexa_obj.008", {50, 50, 50}, 24, 48, true},
    {"vexa_obj.009", {50, 50, 50}, 24, 48, true},
    {"vexa_obj.010", {50, 50, 0}, 2, 32, false},      // plane across Z
    {"vexa_obj.011", {50, 0, 50}, 2, 32, false},      // plane across Y
    {"vexa_obj.012", {0, 50, 50}, 2, 32, false},      // plane across X
    {"vexa_obj.013", {50, 50, 50}, 6, 6, true},       // pyramid
    {"vexa_obj.014", {50, 15, 50}, 100, 150, true},   // torus: outer radius 50, tube 15
    {"vexa_obj.017", {0.5, 0.5, 0.5}, 4, 60, false},  // group instance: one unit, its POV scale 1
    // the other markers: any size, small
    {"vexa_obj.027", {0, 0, 0}, 4, 60, false},
    {"vexa_obj.028", {0, 0, 0}, 4, 60, false},
    {"vexa_obj.029", {0, 0, 0}, 4, 60, false},
};

// Six times the signed volume: positive when every triangle faces outwards.
double signed_volume(const std::vector<MeshTriangle>& mesh) {
  double sum = 0;
  for (const MeshTriangle& t : mesh)
    sum += t[0] * (t[4] * t[8] - t[5] * t[7]) - t[1] * (t[3] * t[8] - t[5] * t[6]) + t[2] * (t[3] * t[7] - t[4] * t[6]);
  return sum;
}

TEST(CatalogueTest, EachPrimitiveFillsItsBox) {
  for (const Expected& e : CATALOGUE) {
    SCOPED_TRACE(e.file);
    std::vector<MeshTriangle> mesh = read_mesh(data_path(e.file));
    EXPECT_GE(int(mesh.size()), e.fewest);
    EXPECT_LE(int(mesh.size()), e.most);
    Box box = bounds(mesh);
    for (int axis = 0; axis < 3; ++axis) {
      if (e.half[0] == 0 && e.half[1] == 0 && e.half[2] == 0) {
        EXPECT_LE(box.high[axis] - box.low[axis], 100.0) << "marker larger than a primitive";
        continue;
      }
      EXPECT_NEAR(box.low[axis], -e.half[axis], 1e-4) << "axis " << axis;
      EXPECT_NEAR(box.high[axis], e.half[axis], 1e-4) << "axis " << axis;
    }
    if (e.closed) {
      EXPECT_GT(signed_volume(mesh), 0) << "triangles face inwards";
    }
  }
}

// The POV cone is a unit cone with its point at +0.5 on its axis and its base
// at -0.5: the mesh's only vertex at +50 on the axis is the apex on the axis,
// and the base reaches the full radius at -50.
TEST(CatalogueTest, ConesPointToThePlusEndOfTheirAxis) {
  const char* files[3] = {"vexa_obj.007", "vexa_obj.008", "vexa_obj.009"};
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE(files[axis]);
    double widest_base = 0;
    for (const MeshTriangle& t : read_mesh(data_path(files[axis])))
      for (int v = 0; v < 3; ++v) {
        double along = t[std::size_t(3 * v + axis)];
        double u = t[std::size_t(3 * v + (axis + 1) % 3)], w = t[std::size_t(3 * v + (axis + 2) % 3)];
        if (along > 49.999)
          EXPECT_NEAR(std::hypot(u, w), 0, 1e-4) << "a point at the tip off the axis";
        else
          EXPECT_NEAR(along, -50, 1e-4) << "a cone has only its apex and its base";
        if (along < -49.999) widest_base = std::max(widest_base, std::hypot(u, w));
      }
    EXPECT_NEAR(widest_base, 50, 1e-4);
  }
}

TEST(CatalogueTest, PyramidApexTowardsPlusY) {
  for (const MeshTriangle& t : read_mesh(data_path("vexa_obj.013")))
    for (int v = 0; v < 3; ++v)
      if (t[std::size_t(3 * v + 1)] > -50 + 1e-4) {
        EXPECT_NEAR(t[std::size_t(3 * v)], 0, 1e-4);
        EXPECT_NEAR(t[std::size_t(3 * v + 1)], 50, 1e-4);
        EXPECT_NEAR(t[std::size_t(3 * v + 2)], 0, 1e-4);
      }
}

// Every example mesh reads; profiles are chains of segments (a triangle whose
// second and third vertices are the same point, each segment starting where
// the last one ended) symmetric about the Y axis, so centring keeps the axis.
TEST(ExampleFilesTest, MeshesAndProfilesRead) {
  namespace fs = std::filesystem;
  int meshes = 0, profiles = 0;
  for (const char* folder : {"TXT", "PRO", ""})
    for (const auto& entry : fs::directory_iterator(data_path(folder))) {
      std::string extension = entry.path().extension().string();
      if (extension != ".txt" && extension != ".pro" && extension != ".sha") continue;
      if (entry.path().filename() == "README.txt") continue;
      SCOPED_TRACE(entry.path().string());
      std::vector<MeshTriangle> mesh = read_mesh(entry.path().string());
      ++meshes;
      if (extension == ".sha") {
        EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".sdf"))) << "no POV text";
      }
      if (extension != ".pro") continue;
      ++profiles;
      for (std::size_t i = 0; i < mesh.size(); ++i) {
        for (int c = 0; c < 3; ++c)
          EXPECT_EQ(mesh[i][std::size_t(3 + c)], mesh[i][std::size_t(6 + c)]) << "segment " << i;
        if (i > 0) {
          for (int c = 0; c < 3; ++c)
            EXPECT_EQ(mesh[i][std::size_t(c)], mesh[i - 1][std::size_t(3 + c)]) << "segment " << i;
        }
        EXPECT_EQ(mesh[i][2], 0);
      }
      Box box = bounds(mesh);
      EXPECT_NEAR(box.low[0], -box.high[0], 1e-4);
      EXPECT_LE(mesh.size(), 99u) << "more dots than the profile buffer holds";
    }
  EXPECT_GE(meshes, 6);
  EXPECT_GE(profiles, 1);
}

// The effect and value files: their keyword, a line count that matches the
// frame lines, the stated number of values on every frame line.
TEST(ExampleFilesTest, AnimationFilesMatchTheirHeaders) {
  struct File {
    const char* name;
    const char* keyword;
    bool effect;
  };
  for (const File& f : {File{"TXT/bounce.eff", "VEXA_EFFECT", true}, File{"TXT/fade.eff", "VEXA_EFFECT", true},
                        File{"TXT/spin.val", "VEXA_VALUE", false}}) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> lines = dos_lines(data_path(f.name));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], f.keyword);
    bool ok = false;
    std::vector<double> head = numbers(lines[2], ok);
    ASSERT_TRUE(ok && head.size() == 4) << lines[2];
    EXPECT_EQ(lines.size(), std::size_t(3 + head[0]));
    std::size_t per_line = f.effect ? std::size_t(head[1]) : 1;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      std::vector<double> values = numbers(lines[i], ok);
      EXPECT_TRUE(ok && values.size() == per_line) << "line " << i + 1;
    }
  }
}

}  // namespace
}  // namespace datagen_tests
