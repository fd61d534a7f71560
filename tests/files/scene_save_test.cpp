// Saving the scene set: the bytes the program wrote, and a save that fails
// keeping the old set whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "files/file_set.h"
#include "files/scene_files.h"
#include "platform/keyboard.h"
#include "tests/files/scene_files_fixture.h"
#include "tests/support/file_size_limit.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

// One sphere with distinct values in each setting makes a swapped or dropped field show up as a
// different byte. The base name is given with a backslash and the files are read back with a
// slash, so the save must also turn the program's path into one of the platform.
TEST_F(SceneFiles, TheFilesAreTheProgramsOwnToTheByte) {
  const int s = add(model::SHAPE_SPHERE, "Sphe0", {0.02f, 0.02f, 0.02f}, {1, 2, 3});
  shape(s).rotation_y = 45;
  shape(s).colour_index = 4;
  set_list(0, {s});
  m->scene.name_counter = 1;
  ASSERT_EQ(files::save_scene(*m, "VXD\\one", files::SAVE_SCENE_SET), 1);
  // The last line is the shape's box, a low and a high value for each axis: translation 1 with
  // scale 0.02 gives 0.98 and 1.02, then 1.98 and 2.02, 2.98 and 3.02.
  EXPECT_EQ(read_file("VXD/one.vxd"),
            "VEXAV00.51   1 50.000000 0.000000 0.000000 0.000000 0 2\r\n"
            "1\r\n"
            "Sphe0\r\n"
            "0.020000 0.020000 0.020000\r\n"
            "0 45 0\r\n"
            "1.000000 2.000000 3.000000\r\n"
            "1.000000 1.000000 1.000000 4\r\n"
            "No 255.000000\r\n"
            "1 0\r\n"
            "0 2\r\n"
            "0 \r\n"
            "0.980000 1.020000 1.980000 2.020000 2.980000 3.020000\r\n");
  // Corners stay at -1 and 1 although the shape is scaled to 0.02 and moved: the mesh is stored
  // untransformed, and scale and translation stand in the header alone.
  EXPECT_EQ(read_file("VXD/one.vxt"),
            "-1.00000 -1.00000 -1.00000 1.00000 -1.00000 -1.00000 1.00000 1.00000 -1.00000\r\n"
            "-1.00000 -1.00000 1.00000 1.00000 1.00000 1.00000 -1.00000 1.00000 1.00000\r\n"
            "End of file\r\n");
  const std::string names = read_file("VXD/one.vxg");
  EXPECT_EQ(names.substr(0, 20), "Master 0\r\nGR1 0\r\nGR2");
  EXPECT_EQ(names.substr(names.size() - 8), "GR49 0\r\n");
  // 50 groups of 150 bytes make the 7500. List 0 holds shape 1, the end marker 215 (0xd7) and the
  // 0 byte; the list of group 1 starts at offset 150 and is empty, so its marker comes first.
  const std::string lists = read_file("VXD/one.vxo");
  ASSERT_EQ(lists.size(), 7500u);
  // The explicit length keeps the 0 byte in the expected string; without it the string would end
  // at the marker.
  EXPECT_EQ(lists.substr(0, 3), std::string("\x01\xd7\0", 3));
  EXPECT_EQ(lists.substr(150, 2), std::string("\xd7\0", 2));
}

TEST_F(SceneFiles, ASaveThatFailsKeepsTheOldSetWhole) {
  build_scene();
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  const char* FILES[] = {"VXD/car.vxd", "VXD/car.vxt", "VXD/car.vxg", "VXD/car.vxo"};
  std::string old_set;
  for (const char* name : FILES) old_set += read_file(name);
  // The scene must differ from the saved one, or a header wrongly replaced would hold the same
  // bytes and pass the comparison.
  m->scene.zoom = 40.0f;
  const auto entries = [this] {
    return std::distance(fs::directory_iterator(folder + "/VXD"), fs::directory_iterator{});
  };
  const struct {
    const char* name;
    int more_shapes;  // added before the save
    const char* base;
    // In bytes; 0 sets no limit. 7000 lies just below the 7500 bytes of the group lists.
    rlim_t size_limit;
    const char* message;
  } CASES[] = {
      {"the disk fills up at the close of the group lists", 0, "VXD\\car", 7000, "File generation error (Press a key)"},
      // A header of some 30 KB over a triangle file of some 15 KB.
      {"the disk fills up in the header", 150, "VXD\\car", 20000, "File generation error (Press a key)"},
      {"no such folder", 0, "NODIR\\car", 0, "NODIR\\car.vxt open error"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < c.more_shapes; ++s) add_shape("Sphe", {-1, 1, -1, 1, -1, 1});
    // The error waits for a key, so Enter has to be queued before the save starts.
    t.backend.key(platform::KEY_ENTER);
    int result = 0;
    {
      // The limit object lives in this inner block alone, so it is gone before the files are read
      // back.
      std::optional<FileSizeLimit> full;
      if (c.size_limit != 0) full.emplace(c.size_limit);
      run([&] { result = files::save_scene(*m, c.base, files::SAVE_SCENE_SET); });
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(status(), c.message);
    std::string set;
    for (const char* name : FILES) set += read_file(name);
    EXPECT_EQ(set, old_set);
    EXPECT_EQ(entries(), 4) << "no temporary file stays behind";
  }
}

TEST_F(SceneFiles, AReadOnlyFolderKeepsTheOldSet) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  const std::string old_header = read_file("VXD/car.vxd");
  add(model::SHAPE_CUBE, "Cube1", {1, 1, 1}, {0, 0, 0});
  // Existing files can still be listed and read, but no entry can be created or renamed in the
  // folder.
  fs::permissions(folder + "/VXD", fs::perms::owner_read | fs::perms::owner_exec);
  t.backend.key(platform::KEY_ENTER);
  int result = 0;
  run([&] { result = files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET); });
  // Write permission comes back before the checks, whatever the save returned, so that the folder
  // can be cleaned up.
  fs::permissions(folder + "/VXD", fs::perms::owner_all);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "VXD\\car.vxt open error");
  EXPECT_EQ(read_file("VXD/car.vxd"), old_header);
}

// A dot counts as the start of an extension just when it follows the last separator, of either
// kind. "my.dir\\car" therefore gains an extension instead of losing part of its folder, and
// "car.old.vxd" loses only what follows its last dot.
TEST(SetNames, OnlyTheFileNamesExtensionIsReplaced) {
  const struct {
    const char* path;
    const char* expected;
  } CASES[] = {
      {"VXD\\car.vxd", "VXD\\car.pad"},   {"my.dir\\car.vxd", "my.dir\\car.pad"},
      {"my.dir\\car", "my.dir\\car.pad"}, {"./scenes/car.v", "./scenes/car.pad"},
      {"car.old.vxd", "car.old.pad"},
  };
  for (const auto& c : CASES) EXPECT_EQ(files::replace_extension(c.path, "pad"), c.expected) << c.path;
}

}  // namespace
}  // namespace tests
