// Shapes from listed files and group instances, chosen in the list window.
#include "views/file_shapes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/groups.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Tests shape creation from listed files and from groups: each test queues keys on the fake
// backend, calls one views function and then reads the scene. Files and keys must be in place
// before the call, because the call itself lists the files and consumes the keys. Successful calls
// are judged by the newest slot and its group list, refused ones by the status text and by
// counters that have not moved. The two lines of nine numbers here load as two triangles.
constexpr const char* TETRAHEDRON = "0 0 0 100 0 0 0 100 0\r\n0 0 0 0 100 0 0 0 100\r\n";

class FileShapes : public ModellerTest {
 protected:
  // Slots count from 1, so shape_count is itself the index of the newest shape; this means
  // something only after a shape was created.
  const model::Shape& last() const { return m->scene.shapes[m->scene.shape_count]; }
  // A zero byte ends the list, so nothing behind it counts as a member. The last return covers a
  // list filled to its end without a zero.
  bool in_group_list(int g, int shape) const {
    for (uint8_t b : m->scene.groups[static_cast<std::size_t>(g)].list) {
      if (b == 0) return false;
      if (b == shape) return true;
    }
    return false;
  }
};

TEST_F(FileShapes, EachCodeNamesAndKindsItsShape) {
  struct Case {
    int code;
    const char* file;
    const char* name;
    uint16_t kind;
  } cases[] = {
      {ui::CODE_EXTRA_SHAPE, "Plane.SHA", "plane", model::SHAPE_EXTRA},
      {ui::CODE_PROFILE_FILE, "PRO/vase.pro", "vase.pro", model::SHAPE_PROFILE},
      {ui::CODE_TRIANGLE_FILE, "TXT/GEAR.TXT", "Tria0", model::SHAPE_MESH},
  };
  m->paths.set(model::TXT_PATH, "TXT");
  m->paths.set(model::PRO_PATH, "PRO");
  m->scene.current_group = 4;
  for (const Case& c : cases) {
    write_file(c.file, TETRAHEDRON);
    t.backend.key(platform::KEY_ENTER);
    views::create_file_shape(*m, c.code);
    // The cases share one scene, so the count grows with the case index: 1, 2, 3. A failure stops
    // the test here, as last() would then return the wrong slot.
    ASSERT_EQ(m->scene.shape_count, &c - cases + 1) << c.file;
    const model::Shape& s = last();
    EXPECT_STREQ(s.name, c.name) << c.file;
    EXPECT_EQ(s.kind, c.kind) << c.file;
    // Profiles too are filed in the current group.
    EXPECT_EQ(s.group, 4) << c.file;
    EXPECT_TRUE(in_group_list(4, m->scene.shape_count)) << c.file;
    // The file's y runs from 0 to 100, so a scale of 1/50 makes the shape 2 units tall.
    EXPECT_FLOAT_EQ(s.scale_y, 1.0f / 50.0f) << c.file;
    EXPECT_EQ(s.end_triangle - s.first_triangle, 2) << c.file;
  }
}

// The displayed name is cut to 19 characters while definition_name keeps all 21 of the long one.
// Both end at the first dot, so "a.b.sha" gives "a".
TEST_F(FileShapes, AnExtraShapeKeepsItsWholeBaseNameForItsDefinition) {
  const struct {
    const char* file;
    const char* name;
    const char* definition;
  } CASES[] = {
      {"wing.sha", "wing", "wing"},
      {"longlonglonglongname1.sha", "longlonglonglongnam", "longlonglonglongname1"},
      {"a.b.sha", "a", "a"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.file);
    for (const auto& c2 : CASES) std::filesystem::remove(folder + "/" + c2.file);  // one file to list
    write_file(c.file, TETRAHEDRON);
    t.backend.key(platform::KEY_ENTER);
    views::create_file_shape(*m, ui::CODE_EXTRA_SHAPE);
    EXPECT_STREQ(last().name, c.name);
    EXPECT_STREQ(last().definition_name, c.definition);
  }
}

TEST_F(FileShapes, NothingToListOrEscape) {
  m->paths.set(model::TXT_PATH, "TXT");
  const uint32_t start = t.backend.now;
  views::create_file_shape(*m, ui::CODE_TRIANGLE_FILE);
  EXPECT_EQ(status(), "TXT\\*.txt No found");
  // The clock of the backend must advance by 1000 or more, which shows that the message is held
  // before the call returns.
  EXPECT_GE(t.backend.now - start, 1000u);

  write_file("TXT/a.txt", TETRAHEDRON);
  t.backend.key(platform::KEY_ESCAPE);
  views::create_file_shape(*m, ui::CODE_TRIANGLE_FILE);
  // Escape must also leave name_counter alone, or a cancelled choice would use up a number.
  EXPECT_EQ(m->scene.shape_count, 0);
  EXPECT_EQ(m->scene.name_counter, 0);
}

TEST_F(FileShapes, AFullTableRefusesWithoutTouchingASlotBeyondIt) {
  write_file("wing.sha", TETRAHEDRON);
  // Only the counter is raised; no shapes are added. A creation that went on would write to slot
  // MAX_SHAPES + 1.
  m->scene.shape_count = model::MAX_SHAPES;
  t.backend.key(platform::KEY_ENTER);
  views::create_file_shape(*m, ui::CODE_EXTRA_SHAPE);
  EXPECT_EQ(status(), "Nombre maximun d'objet : 195");
  EXPECT_EQ(m->scene.shape_count, model::MAX_SHAPES);
  EXPECT_EQ(m->scene.triangle_count, 0);
}

TEST_F(FileShapes, GroupInstanceShowsAGroupFromTheMasterGroup) {
  write_file("vexa_obj.017", TETRAHEDRON);
  const int member = add_shape(cube(1.0f), 10, 2);
  ASSERT_EQ(model::append_to_group(*m, m->scene, 2, static_cast<uint8_t>(member)), 1);
  m->scene.name_counter = 7;

  // Groups 0 "Master", 1, 2: two steps down.
  t.backend.key(platform::KEY_DOWN).key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  views::create_group_instance(*m);
  ASSERT_EQ(m->scene.shape_count, 2);
  const model::Shape& g = last();
  EXPECT_STREQ(g.name, "Grou7");
  EXPECT_EQ(g.kind, model::SHAPE_GROUP_INSTANCE);
  // texture_value carries the number of the group being shown, here 2, while the group field says
  // where the instance itself is filed: the master group, 0.
  EXPECT_EQ(g.texture_value, 2.0f);
  EXPECT_EQ(g.group, 0);
  EXPECT_TRUE(in_group_list(0, 2));
  EXPECT_FLOAT_EQ(g.scale_x, 1.0f);
  EXPECT_EQ(m->scene.active_shape, 2);
}

// All three refusals share one message. The list starts on group 0, so Enter alone picks the
// master, and one step down reaches group 1, which has no shapes.
TEST_F(FileShapes, GroupInstanceRefusesTheMasterAnEmptyGroupAndEscape) {
  write_file("vexa_obj.017", TETRAHEDRON);
  struct Case {
    const char* name;
    std::vector<uint16_t> keys;
  } cases[] = {
      {"master", {platform::KEY_ENTER}},
      {"empty group", {platform::KEY_DOWN, platform::KEY_ENTER}},
      {"escape", {platform::KEY_DOWN, platform::KEY_ESCAPE}},
  };
  for (const Case& c : cases) {
    for (uint16_t k : c.keys) t.backend.key(k);
    views::create_group_instance(*m);
    EXPECT_EQ(status(), "Master Groupe No Duplicable Or Groupe Empty") << c.name;
    EXPECT_EQ(m->scene.shape_count, 0) << c.name;
  }
}

TEST_F(FileShapes, GroupChoicesCountTheShapesOfEachGroup) {
  add_shape({}, 1, 0);
  add_shape({}, 1, 4);
  add_shape({}, 1, 4);
  // Each entry reads number<count>name. Two shapes were added to group 4, hence "4<2>GR4", and
  // groups without shapes are listed with a count of 0.
  model::fill_group_choices(m->choices, m->scene);
  EXPECT_STREQ(m->choices.text(0), "0<1>Master");
  EXPECT_STREQ(m->choices.text(4), "4<2>GR4");
  EXPECT_STREQ(m->choices.text(49), "49<0>GR49");
}

}  // namespace
}  // namespace tests
