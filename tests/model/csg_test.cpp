// The balance of a CSG list and the texts of its entries.
#include "model/csg.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/modeller_test.h"

namespace tests {
namespace {

model::Group group_of(const std::vector<int>& bytes) {
  model::Group g;
  for (std::size_t i = 0; i < bytes.size(); ++i) g.list[i] = static_cast<uint8_t>(bytes[i]);
  return g;
}

TEST(CsgLevel, OpenersCountUpClosersDownTheInverseNeither) {
  const struct {
    std::vector<int> list;
    int level;
  } CASES[] = {
      {{201, 4, 5, 210, 215, 0}, 0},
      {{201, 4, 5, 215, 0}, 1},
      {{204, 4, 215, 0}, 0},
      {{4, 5, 210, 215, 0}, -1},
      {{202, 203, 4, 5, 210, 210, 215, 0}, 0},
      {{205, 209, 4, 211, 212, 213, 214, 215, 0}, -2},  // the markers no key inserts count too
      {{201, 215, 0, 210, 210}, 1},                     // nothing after the 0 byte counts
  };
  for (const auto& c : CASES)
    EXPECT_EQ(model::csg_level(group_of(c.list)), c.level) << ::testing::PrintToString(c.list);
  // A list without its 0 byte is walked to its 150th byte.
  model::Group full;
  full.list.fill(201);
  EXPECT_EQ(model::csg_level(full), 150);
}

class CsgEntries : public ModellerTest {};

TEST_F(CsgEntries, MarkersShowPrefixCheckMarkAndWordShapesTheirNames) {
  add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 1);
  add_shape("Cube2", {-1, 1, -1, 1, -1, 1}, 1);
  set_list(1, {201, 1, 202, 203, 204, 2, 210, 211, 212, 213, 214, 207, 9});
  m->choices.set_text(11, "left from before");
  EXPECT_EQ(model::fill_csg_entries(m->choices, m->scene, 1), 14);
  const char* expected[] = {
      "-- \xFB"
      "Difference",
      "Sphe1",
      "-- \xFB"
      "Intersection",
      "-- \xFB"
      "Union",
      "-- \xFB"
      "Inverse",
      "Cube2",
      "-- \xFB"
      "EndCSG",
      "-- \xFB"
      "EndDif",
      "-- \xFB"
      "EndInt",
      "-- \xFB"
      "EndUni",
      "-- \xFB"
      "EndBlob",
      "-- \xFB",  // 207 has no word
      "",         // 9 names no shape of the scene
      "-- \xFB"
      "EndGroupe"};
  for (int i = 0; i < 14; ++i) EXPECT_STREQ(m->choices.text(i), expected[i]) << "entry " << i;

  m->scene.groups[2].list.fill(0);
  EXPECT_EQ(model::fill_csg_entries(m->choices, m->scene, 2), 0);
  m->scene.groups[2].list.fill(203);
  EXPECT_EQ(model::fill_csg_entries(m->choices, m->scene, 2), 150);
}

}  // namespace
}  // namespace tests
