// The rings of the extrusion and the sweep: the angles of the steps, the
// number of steps, the running scale and translation.
#include "profiles/sweep.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using model::Point3;
using profiles::PanelValues;

// The tolerance of 1e-4 on each axis leaves room for float rounding. A failed axis does not stop
// the test, so one call can report all three.
void expect_near(Point3 a, Point3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Every Y angle the sweep hands to the rotation, in order.
std::vector<int> y_angles(const PanelValues& v, float* steps = nullptr) {
  const std::array<Point3, 2> dots{{{1, 0, 0}, {1, 1, 0}}};
  std::array<Point3, 2> previous{}, current{};
  // The constructor already puts the first ring, at the start angle, into current, so the list
  // begins one step later: from 0 by 20 its first angle is 20. Both arrays must be as long as dots
  // and outlive the sweep, as next_ring goes on writing to them.
  profiles::Sweep sweep(v, dots, previous, current);
  if (steps) *steps = sweep.steps();
  std::vector<int> angles;
  while (sweep.next_ring() && angles.size() < 1000) angles.push_back(sweep.y_angle());
  return angles;
}

// Includes the end when the step lands on it: every(20, 360, 20) gives 18 angles. The step must be
// above zero, or the loop does not end.
std::vector<int> every(int from, int to, int step) {
  std::vector<int> out;
  for (int a = from; a <= to; a += step) out.push_back(a);
  return out;
}

TEST(Sweep, TheStepsGoFromTheStartToTheEndAngleAndTheLastIsCut) {
  struct Case {
    const char* name;
    int16_t start, end, step;
    std::vector<int> angles;
    float steps;
  };
  // The number of steps is (end - start) / step, kept as a fraction with its sign: 90 / 40 is
  // 2.25, though three rings follow because 120 is cut to 90. Start 100 and end 90 give -10 / 20 =
  // -0.5 and no further ring. Angles past 360 are reported unreduced: 370, 390, then 410 cut to
  // 400.
  const Case cases[] = {
      {"a whole turn", 0, 360, 20, every(20, 360, 20), 18.0f},
      {"the last step cut to the end", 0, 90, 40, {40, 80, 90}, 2.25f},
      {"end 0 is read as 360", 0, 0, 20, every(20, 360, 20), 18.0f},
      {"start at the end", 90, 90, 20, {}, 0.0f},
      {"start above the end", 100, 90, 20, {}, -0.5f},
      {"a negative start", -30, 30, 20, {-10, 10, 30}, 3.0f},
      {"past 360 up to an end above it", 350, 400, 20, {370, 390, 400}, 2.5f},
  };
  for (const Case& c : cases) {
    PanelValues v;
    v.start_angle = c.start, v.end_angle = c.end, v.step = c.step;
    float steps = 0;
    EXPECT_EQ(y_angles(v, &steps), c.angles) << c.name;
    EXPECT_FLOAT_EQ(steps, c.steps) << c.name;
  }
}

// The rings at their steps' angles, reduced into the tables' range: a
// negative start, a sweep past 360, and a whole turn that closes exactly.
TEST(Sweep, EveryRingIsWhereItsAngleSaysAndAWholeTurnCloses) {
  const std::array<Point3, 2> dots{{{1, 0, 0}, {1.5f, 1, 0.5f}}};
  auto last_rings = [&](int16_t start, int16_t end, std::array<Point3, 2>& first) {
    PanelValues v;
    v.start_angle = start, v.end_angle = end;
    std::array<Point3, 2> previous{}, current{};
    profiles::Sweep sweep(v, dots, previous, current);
    // Copied before the loop, which overwrites the constructor's ring in current.
    first = current;
    while (sweep.next_ring()) {
    }
    return current;
  };
  std::array<Point3, 2> first{};
  std::array<Point3, 2> last = last_rings(-30, 30, first);
  expect_near(first[1], model::rotate_point(dots[1], 0, 330, 0), "start -30");
  expect_near(last[1], model::rotate_point(dots[1], 0, 30, 0), "end 30");
  last = last_rings(350, 400, first);
  expect_near(last[1], model::rotate_point(dots[1], 0, 40, 0), "end 400");
  last = last_rings(0, 360, first);
  for (std::size_t k = 0; k < 2; ++k) {
    // Compared exactly, without the tolerance: 360 has to give the same floats as 0, or a seam
    // would stay between the last ring and the first.
    EXPECT_EQ(last[k].x, first[k].x);
    EXPECT_EQ(last[k].z, first[k].z);
  }
}

TEST(Sweep, TheFirstRingTurnsByTheStartAngleAndTheXAndZSteps) {
  PanelValues v;
  v.start_angle = -90;  // as 270
  v.step_x = 10, v.step_z = 20;
  const std::array<Point3, 1> dots{{{1, 2, 3}}};
  std::array<Point3, 1> previous{}, current{};
  profiles::Sweep sweep(v, dots, previous, current);
  // The X and Z steps count once before any next_ring, so this ring stands at 10 and 20, not at 0.
  expect_near(current[0], model::rotate_point(dots[0], 10, 270, 20), "first ring");
  ASSERT_TRUE(sweep.next_ring());
  expect_near(previous[0], model::rotate_point(dots[0], 10, 270, 20), "the first ring moved on");
  // The X and Z angles change before the ring: twice the steps already.
  expect_near(current[0], model::rotate_point(dots[0], 20, 290, 40), "second ring");
}

TEST(Sweep, ScaleEndZeroCollapsesTheLastRingOntoTheTranslation) {
  PanelValues v;
  v.scale_end = {0, 0, 0};
  v.trans_end = {0, 9, 0};
  const std::array<Point3, 3> dots{{{1, 0, 0}, {2, 1, 0}, {3, 2, 1}}};
  std::array<Point3, 3> previous{}, current{};
  profiles::Sweep sweep(v, dots, previous, current);
  int rings = 0;
  while (sweep.next_ring()) ++rings;
  // The defaults give 360 / 20 = 18 rings, and the scale reaches 0 exactly at the last one, where
  // only the translation is left of each dot.
  EXPECT_EQ(rings, 18);
  for (const Point3& p : current) expect_near(p, Point3{0, 9, 0}, "collapsed");
}

TEST(Sweep, ARunningScaleBelowZeroStopsAtZero) {
  PanelValues v;
  v.scale_end = {-1, -1, -1};  // -2/18 a step: 0 after nine steps, and it stays there
  const std::array<Point3, 2> dots{{{1, 0, 0}, {2, 1, 0}}};
  std::array<Point3, 2> previous{}, current{};
  profiles::Sweep sweep(v, dots, previous, current);
  // The scale after i steps is 1 - i * 2/18, which is 0 at the ninth ring and would be -1/9 at the
  // tenth, the first ring to show the stop.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(sweep.next_ring());
  for (const Point3& p : current) expect_near(p, {0, 0, 0}, "tenth ring");
  while (sweep.next_ring()) {
  }
  for (const Point3& p : current) expect_near(p, {0, 0, 0}, "last ring, not turned inside out");
}

TEST(Extrusion, TheCopyIsScaledAndMovedAndGoes100AlongZByDefault) {
  const std::array<Point3, 2> dots{{{1, 2, 0}, {3, 4, 0}}};
  std::array<Point3, 2> previous{}, current{};
  PanelValues v;
  profiles::extrusion_rings(v, dots, previous, current);
  expect_near(previous[1], dots[1], "the profile itself");
  expect_near(current[1], {3, 4, 100}, "the default depth");
  v.scale_end = {2, 3, 1};
  v.trans_end = {0, -1, 0};
  profiles::extrusion_rings(v, dots, previous, current);
  // Dot (1, 2, 0) becomes (1 * 2, 2 * 3 - 1, 0) = (2, 5, 0). Moving before scaling would give y =
  // (2 - 1) * 3 = 3.
  expect_near(current[0], {2, 5, 0}, "scaled, then moved, no default depth");
}

}  // namespace
