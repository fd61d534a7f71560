// The group editor through its keys: save, load through the file choice,
// rename, and the group chooser it runs in.
#include "editors/group_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editors/list_modes.h"
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "ui/command_codes.h"
#include "views/group_chooser.h"

namespace tests {
namespace {

using Bytes = std::vector<int>;
using platform::KEY_DOWN;
using platform::KEY_ENTER;
using platform::KEY_ESCAPE;

class GroupEditorTest : public ModellerTest {
 protected:
  GroupEditorTest() {
    m->paths.set(model::VXD_PATH, "VXD");
    make_directory("VXD");
    t.backend.record_status = true;
    m->paths.set(model::TEMP_PATH, "TEMP");  // the frame files of a shape delete
    make_directory("TEMP");
  }
  // The group editor of code 64 with the keys typed, ended by Escape.
  void edit(const std::string& typed, bool then_escape = true) {
    for (char c : typed) t.backend.key(c == '\n' ? uint16_t(KEY_ENTER) : uint16_t(static_cast<unsigned char>(c)));
    if (then_escape) t.backend.key(KEY_ESCAPE);
    run([&] {
      const editors::ListModes modes(*m);
      views::choose_current_group(*m, ui::CODE_GROUP_EDITOR, modes.hooks());
    });
  }
  void down(int n) {
    for (int i = 0; i < n; ++i) t.backend.key(KEY_DOWN);
  }
};

TEST_F(GroupEditorTest, SavedAndLoadedIntoAnotherGroupThroughTheFileChoice) {
  add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 2, model::SHAPE_SPHERE);
  add_shape("Cube2", {0, 2, 0, 2, 0, 2}, 2);
  set_list(2, {201, 1, 2, 210});
  set_group_name(2, "Wheel");
  down(2);
  edit("a", false);
  EXPECT_EQ(status(), "Input POB filename to save {Wheel} :");

  down(2);
  edit("Awheel\n");
  EXPECT_TRUE(file_exists("VXD/wheel.pob"));
  EXPECT_EQ(m->scene.current_group, 0);  // Escape chose no group

  // L lists the files in white, Enter loads the chosen one into the group
  // L was pressed on, and the groups come back with it selected.
  write_file("VXD/other.pob", "not a group file");
  down(4);
  edit("L", false);
  EXPECT_EQ(status(), "Arrow keys to choice [ENTER] to valid [ESC] cancel");
  EXPECT_EQ(pixel(384, 300), 15);
  const std::string first = text(16, 50, 9);
  ASSERT_TRUE(first == "wheel.pob" || first == "other.pob") << first;

  down(4);
  t.backend.key('L');
  if (first != "wheel.pob") t.backend.key(KEY_DOWN);
  t.backend.key(KEY_ENTER);
  edit("\n", false);  // Enter again chooses the group the load was for
  EXPECT_EQ(m->scene.shape_count, 4);
  EXPECT_EQ(list_bytes(4), (Bytes{201, 3, 4, 210, 215}));
  EXPECT_STREQ(m->scene.groups[4].name, "Wheel");
  EXPECT_EQ(m->scene.current_group, 4);
  EXPECT_EQ(m->scene.active_shape, 3);  // the chooser's first shape of the group
  EXPECT_STREQ(m->choices.text(4), "4<2>Wheel");

  // Loading again into the same group is refused; Escape in the file choice
  // goes back to the groups, where Escape leaves.
  down(4);
  t.backend.key('l');
  if (first != "wheel.pob") t.backend.key(KEY_DOWN);
  edit("\n\n");
  EXPECT_TRUE(status_shown("Groupe no Empty (Press a Key)"));
  EXPECT_EQ(m->scene.shape_count, 4);
  edit(std::string("L") + '\x1b');
  EXPECT_EQ(m->scene.shape_count, 4);
}

TEST_F(GroupEditorTest, LoadWithoutGroupFilesSaysSo) {
  edit("L");
  EXPECT_TRUE(status_shown("VXD\\*.pob No found"));
}

TEST_F(GroupEditorTest, RenameTakesOnlyNamesPovRayCanDeclare) {
  const struct {
    const char* typed;
    const char* name;
    const char* message;  // of a refusal
  } CASES[] = {
      {"Wheels_2", "Wheels_2", nullptr},
      {"a", "a", nullptr},
      {"3d", "Old", "3d : a letter, then letters digits _ only (Press a key)"},
      {"_x", "Old", "_x : a letter, then letters digits _ only (Press a key)"},
      {"a-b", "Old", "a-b : a letter, then letters digits _ only (Press a key)"},
      {"Cube", "Old", "Cube : POV-Ray uses this name already (Press a key)"},
      {"union", "Old", "union : POV-Ray uses this name already (Press a key)"},
      {"Jade", "Old", "Jade : POV-Ray uses this name already (Press a key)"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.typed);
    set_group_name(3, "Old");
    down(3);
    // The field starts with the old name: three Backspaces clear it.
    t.backend.key('C').key(platform::KEY_BACKSPACE).key(platform::KEY_BACKSPACE).key(platform::KEY_BACKSPACE);
    t.backend.status_seen.clear();
    edit(std::string(c.typed) + "\n" + (c.message ? "x" : ""));
    EXPECT_STREQ(m->scene.groups[3].name, c.name);
    if (c.message) {
      EXPECT_TRUE(status_shown(c.message));
    }
    EXPECT_TRUE(status_shown("Input the new groupe name (Alpha only No blank):"));
  }
  // "No" (Escape, or an empty answer) gives the group its "GR" name back,
  // and the entry shows the bare name.
  set_group_name(3, "Old");
  down(3);
  t.backend.key('c').key(KEY_ESCAPE);
  edit("", false);
  EXPECT_STREQ(m->scene.groups[3].name, "GR3");
  EXPECT_EQ(text(16, 50, 4), "GR3 ");
}

TEST_F(GroupEditorTest, DeletingAGroupTakesItsShapesAndInstancesAndRedrawsTheGroups) {
  add_shape("A2", {-1, 1, -1, 1, -1, 1}, 2);
  add_shape("B2", {-1, 1, -1, 1, -1, 1}, 2);  // next to A2: found by the second pass
  add_shape("C1", {-1, 1, -1, 1, -1, 1}, 1);
  const int instance = add_shape("Grou4", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_GROUP_INSTANCE);
  shape(instance).texture_value = 2;
  add_shape("D1", {-1, 1, -1, 1, -1, 1}, 1);
  set_list(2, {1, 2});
  set_list(1, {3, 5});
  set_list(0, {4});
  set_group_name(2, "Gone");

  down(2);
  edit("\x53", false);  // the Delete key's value
  EXPECT_EQ(status(), "Delete the Groupe 2  <Y> [<N>]");
  down(2);
  edit("\x53n");
  EXPECT_EQ(m->scene.shape_count, 5);

  down(2);
  t.backend.status_seen.clear();
  edit("\x53y", false);
  EXPECT_EQ(m->scene.shape_count, 2);
  EXPECT_STREQ(shape(1).name, "C1");
  EXPECT_STREQ(shape(2).name, "D1");
  EXPECT_EQ(list_bytes(1), (Bytes{1, 2, 215}));
  EXPECT_EQ(list_bytes(0), (Bytes{215}));
  EXPECT_EQ(list_bytes(2), (Bytes{215}));
  EXPECT_STREQ(m->scene.groups[2].name, "GR2");
  EXPECT_EQ(m->scene.current_group, 1);  // the last group drawn
  EXPECT_STREQ(m->choices.text(2), "2<0>GR2");
  EXPECT_EQ(text(16, 50, 7), "2<0>GR2");

  t.backend.status_seen.clear();
  edit("\x53y");
  EXPECT_TRUE(status_shown("Master groupe no delete function available"));
  EXPECT_EQ(m->scene.shape_count, 2);
}

TEST_F(GroupEditorTest, EnterChoosesTheGroupAsTheGroupLabelDoes) {
  add_shape("A", {-1, 1, -1, 1, -1, 1}, 2);
  down(2);
  edit("\n", false);
  EXPECT_EQ(m->scene.current_group, 2);
  EXPECT_EQ(m->scene.active_shape, 1);
  EXPECT_STREQ(m->icons[111].label, "GR2");
  EXPECT_TRUE(status_shown("S<A>ve groupe <L>oad groupe <C>hange name <Enter> Select <DEL>"));
}

}  // namespace
}  // namespace tests
