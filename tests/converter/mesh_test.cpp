// The indexed mesh: vertex merging, degenerate triangles, colour groups and
// the mesh box.
#include "converter/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using converter::AddResult;
using converter::Colour;
using converter::MeshBuilder;

const Colour WHITE{1.0f, 1.0f, 1.0f};

// The 12 triangles of the unit cube, corners as the side file gives them.
std::vector<std::array<float, 9>> cube_triangles() {
  const float p[8][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  std::vector<std::array<float, 9>> triangles;
  for (const auto& f : faces) {
    for (const std::array<int, 3>& t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      std::array<float, 9> c;
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) c[3 * i + k] = p[t[i]][k];
      triangles.push_back(c);
    }
  }
  return triangles;
}

TEST(Mesh, ClosedCubeSharesItsEightVertices) {
  MeshBuilder mesh;
  for (const auto& t : cube_triangles()) ASSERT_EQ(mesh.add_triangle(t.data(), WHITE), AddResult::Added);
  EXPECT_EQ(mesh.triangle_count(), 12u);
  EXPECT_EQ(mesh.vertices.count(), 8u);
  EXPECT_EQ(mesh.palette.size(), 1u);
  EXPECT_EQ(mesh.box.lo, (converter::Point{0, 0, 0}));
  EXPECT_EQ(mesh.box.hi, (converter::Point{1, 1, 1}));
}

TEST(Mesh, DegenerateTrianglesAreDroppedAndNotCounted) {
  const float cases[][9] = {
      {0, 0, 0, 0, 0, 0, 1, 1, 1},      // two equal corners
      {0, 0, 0, 1, 1, 1, 2, 2, 2},      // on one line
      {1, 2, 3, 1, 2, 3, 1, 2, 3},      // one point
      {0, 0, 0, -0.0f, 0, 0, 5, 5, 5},  // -0.0 equals 0.0
      // On one line as written: in single precision 0.3f is 3 * 0.1f, where
      // double leaves a sliver.
      {0, 0, 0, 1, 3, 0, 0.1f, 0.3f, 0},
  };
  MeshBuilder mesh;
  for (const auto& c : cases) EXPECT_EQ(mesh.add_triangle(c, WHITE), AddResult::Degenerate);
  EXPECT_EQ(mesh.triangle_count(), 0u);
  EXPECT_EQ(mesh.vertices.count(), 0u);
  EXPECT_EQ(mesh.box.lo[0], converter::EMPTY_BOX_MIN);
}

TEST(Mesh, SmallAndThinTrianglesAreKept) {
  const float cases[][9] = {
      {0, 0, 0, 1e-3f, 0, 0, 0, 1e-3f, 0},  // small
      {0, 0, 0, 1, 3, 0, 0.1f, 0.31f, 0},   // thin
  };
  MeshBuilder mesh;
  for (const auto& c : cases) EXPECT_EQ(mesh.add_triangle(c, WHITE), AddResult::Added);
}

TEST(Mesh, VertexMatchingIsExact) {
  MeshBuilder mesh;
  float nudged = std::nextafter(1.0f, 2.0f);
  const float a[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float b[9] = {nudged, 0, 0, 0, 1, 0, 0, 0, -1};  // differs in the last bit only
  const float c[9] = {-0.0f, 1, 0, 1, 0, 0, 0, 0, 2};    // (-0, 1, 0) is vertex (0, 1, 0)
  mesh.add_triangle(a, WHITE);
  mesh.add_triangle(b, WHITE);
  mesh.add_triangle(c, WHITE);
  const auto& points = mesh.vertices.points();
  ASSERT_EQ(mesh.vertices.count(), 6u);
  EXPECT_EQ(mesh.triangles[1].corner[0], 3u);
  EXPECT_EQ(mesh.triangles[2].corner[0], 1u);
  EXPECT_FALSE(std::signbit(points[1][0]));  // the value first seen stays
  EXPECT_EQ(mesh.triangles[2].corner[1], 0u);
}

TEST(Mesh, ColoursMakeGroupsInFirstSeenOrder) {
  MeshBuilder mesh;
  const float t[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const Colour colours[] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -0.0f, 1}};
  for (const Colour& c : colours) mesh.add_triangle(t, c);
  EXPECT_EQ(mesh.palette.size(), 3u);
  EXPECT_EQ(mesh.triangle_group, (converter::Table<uint32_t>{0, 1, 0, 2, 2}));
}

}  // namespace
