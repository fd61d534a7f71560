// The save and load commands: the prompt and the directories, the list of
// scene files, the redraw and the frame counters after a load.
#include "files/file_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "files/file_rows.h"
#include "files/scene_files.h"
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

class FileCommands : public ModellerTest {
 protected:
  void SetUp() override {
    make_directory("SCENES");
    make_directory("MESHES");
    m->paths.set(model::VXD_PATH, "SCENES");
    m->paths.set(model::TXT_PATH, "MESHES");
    add_shape(cube(1), 10, 0);
    set_list(0, {1});
    m->view.group_filter = false;
  }
};

TEST_F(FileCommands, EachSaveGoesToItsDirectoryAndEscapeSavesNothing) {
  t.backend.type("car\n");
  files::save_with_prompt(*m, 30);
  EXPECT_TRUE(file_exists("SCENES/car.vxd"));
  EXPECT_TRUE(file_exists("SCENES/car.vxo"));
  t.backend.type("car\n");
  files::save_with_prompt(*m, 22);
  EXPECT_TRUE(file_exists("MESHES/car.txt"));
  t.backend.key(platform::KEY_ESCAPE);
  files::save_with_prompt(*m, 30);
  EXPECT_EQ(status().substr(0, 29), "Input the file name to save :");
}

TEST_F(FileCommands, LoadListsTheScenesLoadsTheChosenOneAndClearsTheFrames) {
  // The command of the table: automatic redraw on afterwards, even with
  // nothing to load.
  m->view.auto_redraw = false;
  const uint32_t start = t.backend.now;
  uint8_t key = 0;
  bool quit = false;
  for (const auto& row : files::file_rows())
    if (row.row == views::Row::LOAD_SCENE) row.run(*m, views::Press{31, 1, 0, 0, key, quit});
  EXPECT_EQ(status(), "SCENES\\*.vxd No found");
  EXPECT_GE(t.backend.now - start, 1000u);
  EXPECT_TRUE(m->view.auto_redraw);

  ASSERT_EQ(files::save_scene(*m, "SCENES\\CAR", 30), 1);
  add_shape(cube(2), 11, 0);
  m->frames = {4, 2, 2};
  t.backend.key(platform::KEY_ENTER);
  files::load_scene_with_list(*m);
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(m->frames.frame_count, 0);
  EXPECT_EQ(m->frames.current_frame, 0);
  EXPECT_EQ(m->frames.recorded_shape_count, 0);
  EXPECT_GT(count_colour(10, 10, 50, 629, 429), 0) << "the scene is drawn";

  // A set that fails to load keeps the scene, and its frames with it: the
  // triangles are missing ("Loading file error"), so the shape's are not
  // among those read.
  write_file("SCENES/CAR.vxt", "");
  m->frames = {4, 2, 1};
  t.backend.key(platform::KEY_ENTER).key(platform::KEY_ENTER).key(platform::KEY_ENTER);
  files::load_scene_with_list(*m);
  EXPECT_EQ(m->frames.frame_count, 4);
  EXPECT_EQ(m->scene.shape_count, 1);
}

}  // namespace
}  // namespace tests
