// The bounding hierarchy optimiser: when it splits, what the splits leave,
// and the cost it reports.
#include "converter/optimiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "converter/axis_lists.h"
#include "converter/mesh.h"
#include "test_files.h"

namespace {

using converter::Console;

// The triangles go into mesh first; prepare then derives table and costs from them, so triangles
// added afterwards would be in neither.
struct Prepared {
  converter::MeshBuilder mesh;
  converter::GroupTable table;
  converter::CostModel costs;
};

// Returns void because the fatal ASSERT macros need that. A failure leaves only this function, and
// the calling test runs on.
void prepare(Prepared& p) {
  ASSERT_TRUE(converter::build_group_lists(p.mesh, p.table));
  p.costs = converter::start_costs(p.mesh.box, p.mesh.triangle_count(), p.table.groups);
}

// A wavy sheet of small triangles, several colours.
void add_sheet(converter::MeshBuilder& mesh, int size, int colours) {
  // The fixed seed gives the same colours on each run, so a failure can be repeated.
  std::mt19937 random(3);
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      auto h = [](int a, int b) { return static_cast<float>(std::sin(a * 0.7) * std::cos(b * 0.3)); };
      // One triangle per grid cell, at (i, j), (i + 1, j) and (i, j + 1): size 24 gives 576 of
      // them. Neighbouring cells compute equal heights for a common corner.
      float a[9] = {float(i), h(i, j),  float(j),    float(i + 1), h(i + 1, j),
                    float(j), float(i), h(i, j + 1), float(j + 1)};
      converter::Colour c{static_cast<float>(random() % colours), 0.0f, 1.0f};
      mesh.add_triangle(a, c);
    }
}

TEST(Optimiser, SingleTriangleIsFinalAtOnce) {
  Prepared p;
  const float t[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  p.mesh.add_triangle(t, {1, 1, 1});
  prepare(p);
  EXPECT_EQ(converter::evaluate_split(p.table, p.table.groups[0], 0, p.costs.mesh_area, p.costs.cost).cost,
            converter::NO_SPLIT_COST);
  Console console(Console::Mode::Capture);
  ASSERT_TRUE(converter::optimise_groups(p.table, 1, p.costs, console));
  EXPECT_EQ(p.table.groups.size(), 1u);
  EXPECT_TRUE(p.table.groups[0].final);
  // A split would add a line with three blanks before the \r, so this exact text also shows that
  // none took place.
  EXPECT_EQ(console.text(), "Optimizing (index = 1.00)\r");
  EXPECT_DOUBLE_EQ(p.costs.cost, 2.0);  // one group + 1 * A / A
}

TEST(Optimiser, SplitsKeepListsSortedAndCostsConsistent) {
  Prepared p;
  add_sheet(p.mesh, 24, 3);
  prepare(p);
  const size_t start_groups = p.table.groups.size();
  Console console(Console::Mode::Capture);
  ASSERT_TRUE(converter::optimise_groups(p.table, p.mesh.triangle_count(), p.costs, console));
  ASSERT_GT(p.table.groups.size(), start_groups);

  const auto& points = p.mesh.vertices.points();
  // The first operand is cast to double, so the whole sum is formed in double precision before the
  // scaling.
  auto centroid = [&](uint32_t t, int axis) {
    const auto& c = p.mesh.triangles[t].corner;
    return (double(points[c[0]][axis]) + points[c[1]][axis] + points[c[2]][axis]) * (1.0 / 3.0);
  };
  double sum = 0.0;
  uint32_t covered = 0;
  for (const converter::Group& g : p.table.groups) {
    EXPECT_TRUE(g.final);
    ASSERT_GE(g.count, 1u);
    covered += g.count;
    // Multisets rather than sets: a triangle listed twice in one axis list and once in another
    // must show up as a difference.
    std::multiset<uint32_t> sets[3];
    for (uint32_t i = g.begin; i < g.begin + g.count; ++i) {
      sets[0].insert(p.table.x[i].triangle);
      sets[1].insert(p.table.y[i].triangle);
      sets[2].insert(p.table.z[i].triangle);
      // The order holds only inside one group's range, so its first entry is not compared with the
      // entry before it.
      if (i > g.begin) {
        EXPECT_LE(centroid(p.table.x[i - 1].triangle, 0), centroid(p.table.x[i].triangle, 0));
        EXPECT_LE(centroid(p.table.y[i - 1].triangle, 1), centroid(p.table.y[i].triangle, 1));
        EXPECT_LE(centroid(p.table.z[i - 1].triangle, 2), centroid(p.table.z[i].triangle, 2));
      }
      // Every triangle of a split group kept its colour.
      EXPECT_EQ(p.mesh.triangle_group[p.table.x[i].triangle], g.palette);
    }
    EXPECT_EQ(sets[0], sets[1]);
    EXPECT_EQ(sets[0], sets[2]);
    // Works on a copy, so that the stored box can be compared exactly with one computed anew from
    // the lists.
    converter::Group again = g;
    converter::recompute_group(p.table, again);
    EXPECT_EQ(again.box.lo, g.box.lo);
    EXPECT_EQ(again.box.hi, g.box.hi);
    sum += g.count * g.area / p.costs.mesh_area;
  }
  EXPECT_EQ(covered, p.mesh.triangle_count());
  // The optimiser's cost is compared with one summed from nothing: one per group plus count * area
  // / mesh area. The tolerance allows for different rounding.
  EXPECT_NEAR(p.costs.cost, double(p.table.groups.size()) + sum, 1e-9);

  // The last index line shows Base over the final cost.
  char last[64];
  std::snprintf(last, sizeof last, "Optimizing (index = %.2f)   \r", p.costs.base / p.costs.cost);
  const std::string& text = console.text();
  // Without this check a shorter text would wrap the unsigned subtraction below and substr would
  // throw.
  ASSERT_GE(text.size(), std::string(last).size());
  EXPECT_EQ(text.substr(text.size() - std::string(last).size()), last);
}

TEST(Optimiser, BoxWithoutSurfaceNeverSplits) {
  converter::Box point;
  point.lo = point.hi = converter::Point{1, 2, 3};
  converter::Group group;
  // Four triangles, so that the refusal must come from the missing surface and not from too small
  // a count.
  group.count = 4;
  group.box = point;
  converter::CostModel costs = converter::start_costs(point, 4, {group});
  EXPECT_EQ(costs.mesh_area, 0.0);
  EXPECT_EQ(costs.cost, 1.0);
  converter::GroupTable table;
  // The table is empty, so the answer has to be reached without any list entries.
  EXPECT_EQ(converter::evaluate_split(table, group, 0, costs.mesh_area, costs.cost).cost, converter::NO_SPLIT_COST);
}

TEST(Optimiser, EmptyRecordHasADefinedIndex) {
  Prepared p;
  prepare(p);
  EXPECT_EQ(p.costs.base, 1.0);
  EXPECT_EQ(p.costs.cost, 1.0);
  // The first record announces no triangles. The second has one whose corners lie on a line, so
  // its area is zero and it is not counted.
  auto run = converter_test::convert_text("EMPTY No 1 1 1 0  1 1 1\nDEGEN No 1 1 1 1  1 1 1\n 0 0 0 1 1 1 2 2 2\n");
  ASSERT_EQ(run.status, 0);
  // These are plain substring searches, so the record names above must not contain the letters
  // looked for.
  EXPECT_EQ(run.console.find("nan"), std::string::npos);
  EXPECT_EQ(run.console.find("inf"), std::string::npos);
  EXPECT_EQ(run.pov.find("nan"), std::string::npos);
  EXPECT_EQ(run.pov.find("inf"), std::string::npos);
  EXPECT_NE(run.console.find("Triangles = 0, Verticies = 0, Bounding shapes = 0\nBounding index = 1.00\n"),
            std::string::npos);
}

}  // namespace
