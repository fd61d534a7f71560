// Loading the scene set and its animation variant: a round trip through
// save, New scene and load, the old header, the limits, and every damaged
// set leaving the scene in memory as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

TEST_F(SceneFiles, ASavedSceneLoadsBackAsItWasAndWritesTheSamePovFile) {
  build_scene();
  const std::string before = snapshot();
  const std::string pov_before = pov_text();
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  EXPECT_EQ(status(), "close file 0 VXD\\car.vxo");

  const int count = m->scene.shape_count;
  model::reset_scene(m->scene);
  m->icons[ui::SLOT_SINGLE_WINDOW].colour = 0;
  // What the files do not carry stays as the slots hold it.
  shape(2).alpha = 0.5f;
  shape(3).hidden = 1;
  ASSERT_EQ(load(), count + 1);

  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(m->icons.background_colour(), 3);
  EXPECT_EQ(m->scene.active_shape, count);
  EXPECT_STREQ(shape(1).name, "my sphere");
  EXPECT_STREQ(shape(2).texture_name, "my tex");
  EXPECT_STREQ(shape(7).definition_name, "plane");
  EXPECT_STREQ(shape(1).definition_name, "");
  EXPECT_EQ(m->scene.camera_shape, 8);
  EXPECT_EQ(m->scene.lookat_shape, 9);
  EXPECT_FLOAT_EQ(shape(2).alpha, 0.5f);
  EXPECT_EQ(shape(3).hidden, 1);
  shape(2).alpha = 0.0f;
  shape(3).hidden = 0;
  EXPECT_EQ(pov_text(), pov_before);
}

TEST_F(SceneFiles, TheAnimationSetCarriesItsVersionAndFrameCount) {
  build_scene();
  m->frames.frame_count = 12;
  const std::string before = snapshot();
  ASSERT_EQ(files::save_scene(*m, "VXD\\walk", files::ANIMATION_SET), 1);
  EXPECT_EQ(read_file("VXD/walk.pad").substr(0, 30), "VEXAV0.90    11 12  37.500000 ");
  for (const char* name : {"VXD/walk.pat", "VXD/walk.pag", "VXD/walk.pao"}) EXPECT_TRUE(file_exists(name)) << name;

  model::reset_scene(m->scene);
  m->frames.frame_count = 0;
  // The listed name's own extension gives way to ".pad".
  ASSERT_EQ(load("VXD\\walk.vxd", files::ANIMATION_SET), 12);
  EXPECT_EQ(m->frames.frame_count, 12);
  EXPECT_EQ(snapshot(), before);
}

// Files written by hand: LF line ends, an old version without the name
// counter, the group lines and the group files; every shape goes into the
// master group in slot order.
TEST_F(SceneFiles, AnOldHeaderFilesEveryShapeInTheMasterGroup) {
  const std::string record =
      "Sphe0\n1 1 1\n0 0 0\n0 0 0\n1 1 1 4\nNo 255\n1 0\n0 1\n-1 1 -1 1 -1 1\n"
      "Cube1\n2 2 2\n0 90 0\n5 0 0\n1 0 0 2\nNo 255\n3 0\n1 2\n3 7 -1 1 -2 2\n";
  write_file("VXD/old.vxd", "VEXAV00.40   2 25.0 0 0 0 1 2\n" + record);
  write_file("VXD/old.vxt", "-1 -1 -1 1 1 1 -1 1 1\n0 0 0 1 0 0 0 1 0\nEnd of file\n");
  set_group_name(3, "Left");
  set_list(3, {9, 10});
  ASSERT_EQ(load("VXD\\old.vxd"), 3);
  EXPECT_EQ(m->scene.groups[0].list[0], 1);
  EXPECT_EQ(m->scene.groups[0].list[1], 2);
  EXPECT_EQ(m->scene.groups[0].list[2], model::END_GROUP_MARKER);
  EXPECT_EQ(shape(2).group, 0);
  EXPECT_EQ(m->scene.groups[3].list[0], model::END_GROUP_MARKER) << "no list of the scene before is left";
  EXPECT_FLOAT_EQ(m->scene.zoom, 25.0f);
  EXPECT_EQ(m->icons.background_colour(), 1);
  EXPECT_EQ(shape(2).end_triangle, 2);
}

TEST_F(SceneFiles, ATriangleFileWithoutItsEndLoadsAllItsTrianglesAndSaysSo) {
  add(model::SHAPE_CUBE, "Cube0", {1, 1, 1}, {0, 0, 0});
  set_list(0, {1});
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  std::string triangles = read_file("VXD/car.vxt");
  write_file("VXD/car.vxt", triangles.substr(0, triangles.find("End of file")));
  model::reset_scene(m->scene);
  t.backend.key(platform::KEY_ENTER);
  ASSERT_EQ(load(), 2);
  EXPECT_EQ(m->scene.triangle_count, 2);
  // A short line is stored with the numbers of the line before.
  write_file("VXD/car.vxt", "1 2 3 4 5 6 7 8 9\n0.5 0.5\nEnd of file\n");
  t.backend.key(platform::KEY_ENTER);
  ASSERT_EQ(load(), 2);
  EXPECT_EQ(model::triangle_at(m->scene.store, 1).v, (std::array<float, 9>{0.5f, 0.5f, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SceneFiles, OneHundredNinetyFourShapesLoadAndOneMoreIsRefused) {
  for (int s = 0; s < model::MAX_SHAPES; ++s) add(model::SHAPE_SPHERE, "Sphe", {1, 1, 1}, {0, 0, 0});
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  model::reset_scene(m->scene);
  ASSERT_EQ(load(), 195);

  std::string header = read_file("VXD/car.vxd");
  header.replace(header.find(" 194 "), 5, " 195 ");
  write_file("VXD/car.vxd", header);
  model::reset_scene(m->scene);
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(load(), -1);
  EXPECT_EQ(status(), "file: VXD\\car.vxd too big for this version 195 shape/194");
  EXPECT_EQ(m->scene.shape_count, 0);
  // The header's first line alone is enough to say so.
  write_file("VXD/car.vxd", "VEXAV00.51   200 50 0 0 0 0 0\n");
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(load(), -1);
  EXPECT_EQ(status(), "file: VXD\\car.vxd too big for this version 200 shape/194");
}

// Every way a set can be damaged: the load says so and the scene in memory
// is exactly as it was.
TEST_F(SceneFiles, ADamagedSetIsRefusedAndTheSceneStaysAsItWas) {
  build_scene();
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  const std::string header = read_file("VXD/car.vxd"), lists = read_file("VXD/car.vxo");
  const std::string triangles = read_file("VXD/car.vxt"), names = read_file("VXD/car.vxg");
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  std::string no_end = lists;
  no_end.replace(300, 150, std::string(150, '\x05'));
  const struct {
    const char* name;
    const char* file;
    std::string bytes;  // none: the file is removed
    const char* message;
  } CASES[] = {
      {"no header", "car.vxd", {}, "VXD\\car.vxd open error"},
      {"no triangles", "car.vxt", {}, "VXD\\car.vxt open error"},
      {"no group lists", "car.vxo", {}, "VXD\\car.vxo open error"},
      {"no group names", "car.vxg", {}, "VXD\\car.vxg open error"},
      {"a header cut short", "car.vxd", header.substr(0, header.rfind("\r\n", header.size() - 3) + 2),
       "VXD\\car.vxd line #112: end of file (Press a key)"},
      {"a negative shape count", "car.vxd", replaced(header, " 11 ", " -1 "),
       "VXD\\car.vxd line #1: shape count -1 (Press a key)"},
      {"a zoom of 0", "car.vxd", replaced(header, "37.500000", "0"),
       "VXD\\car.vxd line #1: zoom 0.000000 (Press a key)"},
      {"an unknown kind", "car.vxd", replaced(header, "\r\n1 0\r\n", "\r\n2 0\r\n"),
       "VXD\\car.vxd line #9: unknown kind 2 (Press a key)"},
      {"a group of 50", "car.vxd", replaced(header, "\r\n1 \r\n", "\r\n50 \r\n"),
       "VXD\\car.vxd line #11: no groupe 50 (Press a key)"},
      {"a number that is not finite", "car.vxd",
       replaced(header, "\r\n1.000000 1.000000 1.000000\r\n", "\r\nnan 1 1\r\n"),
       "VXD\\car.vxd line #4: bad number (Press a key)"},
      {"a place beyond 1e30", "car.vxd", replaced(header, "\r\n-3.000000 0.000000 0.000000\r\n", "\r\n-1e31 0 0\r\n"),
       "VXD\\car.vxd line #6: bad number (Press a key)"},
      {"triangles past those read", "car.vxt", triangles.substr(triangles.find('\n') + 1),
       "VXD\\car.vxd line #110: triangles 20-22 of 21 (Press a key)"},
      {"a list cut short", "car.vxo", lists.substr(0, 7499), "VXD\\car.vxo groupe 49: cut short (Press a key)"},
      {"a list without its end", "car.vxo", no_end, "VXD\\car.vxo groupe 2: no end (Press a key)"},
      {"a list with an unknown byte", "car.vxo", replaced(lists, "\xd2", "\xdc"),
       "VXD\\car.vxo groupe 1: unknown byte 220 (Press a key)"},
  };
  const std::string before = snapshot();
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    write_file("VXD/car.vxd", header);
    write_file("VXD/car.vxo", lists);
    write_file("VXD/car.vxt", triangles);
    write_file("VXD/car.vxg", names);
    if (c.bytes.empty())
      fs::remove(folder + "/VXD/" + c.file);
    else
      write_file(std::string("VXD/") + c.file, c.bytes);
    t.backend.key(platform::KEY_ENTER);
    EXPECT_EQ(load(), -1);
    EXPECT_EQ(status(), c.message);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(m->icons.background_colour(), 3);
  }
}

// Deleting the last shape can leave a second copy of its number in a list
// (the program's own list deletion); such a set still loads, without it.
TEST_F(SceneFiles, AListEntryPastTheLastShapeIsLeftOut) {
  build_scene();
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  std::string lists = read_file("VXD/car.vxo");
  const std::size_t at = lists.find('\x0b');
  ASSERT_NE(at, std::string::npos);
  lists.insert(at + 1, "\x0c");
  lists.pop_back();
  write_file("VXD/car.vxo", lists);
  EXPECT_EQ(load(), 12);
  const auto& list = m->scene.groups[0].list;
  EXPECT_EQ(std::count(list.begin(), std::find(list.begin(), list.end(), 0), 12), 0);
  EXPECT_EQ(std::count(list.begin(), std::find(list.begin(), list.end(), 0), 11), 1);
}

// New scene, Save: the empty set loads over a scene as an empty scene.
TEST_F(SceneFiles, AnEmptySetLoadsAsAnEmptyScene) {
  ASSERT_EQ(files::save_scene(*m, "VXD\\empty", files::SAVE_SCENE_SET), 1);
  const std::string empty = snapshot();
  build_scene();
  t.backend.key(platform::KEY_ENTER);
  ASSERT_EQ(load("VXD\\empty.vxd"), 1);
  EXPECT_EQ(m->scene.shape_count, 0);
  EXPECT_EQ(m->scene.active_shape, 0);
  EXPECT_EQ(m->scene.camera_shape, 0);
  EXPECT_EQ(snapshot(), empty);
}

TEST_F(SceneFiles, TrianglesBeyondTheStoreKeepTheScene) {
  add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  set_list(0, {1});
  ASSERT_EQ(files::save_scene(*m, "VXD\\car", files::SAVE_SCENE_SET), 1);
  std::string many;
  for (int t = 0; t <= 12000; ++t) many += "0 0 0 1 0 0 0 1 0\n";
  write_file("VXD/car.vxt", many + "End of file\n");
  add(model::SHAPE_CUBE, "Cube1", {1, 1, 1}, {0, 0, 0});
  const std::string before = snapshot();
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(load(), -1);
  EXPECT_EQ(status(), "Maximun number of triangle : 1200  (Press a Key)");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(m->scene.fastdraw_enabled, 1) << "only the copy of the scene took the switch-off";
}

// Sets written by hand in every form the program's conversions read: the
// header without its padding or its triangle count, numbers as C reads them
// (exponents, hexadecimal, octal "%i", signs), tabs and runs of blanks, LF or
// CR LF, no last line end, twelve numbers on a triangle line.
TEST_F(SceneFiles, HandWrittenSetsInEveryFormTheConversionsReadLoad) {
  const std::string names = [] {
    std::string text = "Master 0\n";
    for (int g = 1; g < 50; ++g) text += "GR" + std::to_string(g) + " 0\n";
    return text;
  }();
  // Group lines as "%s %i" takes them: a blank line sets nothing, a name
  // without its flag keeps the flag, a name with a blank stays whole and
  // one longer than 8 characters is cut.
  const std::string odd_names = "Master 0\n\nwheels\nBig box 7\nTrailer_left 0x10\n";
  std::string lists(7500, '\0');
  lists[0] = 1, lists[1] = '\xd7';
  for (int g = 1; g < 50; ++g) lists[150 * g] = '\xd7';
  const std::string record = "Box1\n2 2 2\n0 45 0\n1 2 3\n1 0 0 4\nNo 255\n3 0\n0 2\n0 \n-1 1 -1 1 -1 1\n";
  const std::string triangles = "-1 -1 -1 1 1 1 -1 1 1\n0 0 0 1 0 0 0 1 0\nEnd of file\n";
  const struct {
    const char* name;
    std::string header, triangles;
    std::string names = {};
    std::string lists = {};
    float box_z_max = 1;
  } CASES[] = {
      {"as written", "VEXAV00.51   1 50.000000 0.000000 0.000000 0.000000 3 2\n1\n" + record, triangles},
      {"no padding, no triangle count", "VEXAV00.51 1 50 0 0 0 3\n1\n" + record, triangles},
      {"tabs and runs of blanks", "  VEXAV00.51\t1   50\t0 0 0\t3 2  \n 1 \n" + record, triangles},
      {"C's number forms",
       "VEXAV00.51 +1 5e1 0x0p0 -0 .0 0x3 2\n01\n" +
           std::string("Box1\n0x1p1 2. +2e0\n0 0x2D -0\n1e0 2 3\n1 0 0 04\nNo 2.55e2\n3 0\n0 02\n0\n-1 1 -1 1 -1 1\n"),
       "-1 -1 -1 1 1 1 -1 1 1 0.5 0.5 0.5\n+0 0e0 0 1 0 0 0 1. 0\nEnd of file"},
      {"CR LF, no last line end",
       "VEXAV00.51 1 50 0 0 0 3 2\r\n1\r\n" +
           [&] {
             std::string r;
             for (char c : record) c == '\n' ? r += "\r\n" : r += c;
             return r.substr(0, r.size() - 2);
           }(),
       "-1 -1 -1 1 1 1 -1 1 1\r\n0 0 0 1 0 0 0 1 0\r\nEnd of file\r\n"},
      {"group names in every form", "VEXAV00.51 1 50 0 0 0 3 2\n1\n" + record, triangles, odd_names},
      // A box far off is a line longer than the old 128-character buffer;
      // the bytes after a list's 0 carry nothing.
      {"a long box line, bytes after the lists' ends",
       "VEXAV00.51 1 50 0 0 0 3 2\n1\n" + record.substr(0, record.rfind('\n', record.size() - 2) + 1) +
           "-10000000000001.000000 -999999999999.000000 -10000000000001.000000 -999999999999.000000 "
           "-10000000000001.000000 -999999999999.000000\n",
       triangles,
       {},
       [&] {
         std::string tails = lists;
         for (int g = 0; g < 50; ++g) tails.replace(150 * g + 3, 100, 100, '\x07');
         return tails;
       }(),
       -999999999999.0f},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    write_file("VXD/hand.vxd", c.header);
    write_file("VXD/hand.vxt", c.triangles);
    write_file("VXD/hand.vxg", c.names.empty() ? names : c.names);
    write_file("VXD/hand.vxo", c.lists.empty() ? lists : c.lists);
    model::reset_scene(m->scene);
    m->scene.groups[2].flag = 5;
    ASSERT_EQ(load("VXD\\hand.vxd"), 2) << status();
    const model::Shape& s = shape(1);
    EXPECT_STREQ(s.name, "Box1");
    EXPECT_FLOAT_EQ(s.scale_x, 2.0f);
    EXPECT_EQ(s.rotation_y, 45);
    EXPECT_FLOAT_EQ(s.translation_z, 3.0f);
    EXPECT_EQ(s.colour_index, 4);
    EXPECT_FLOAT_EQ(s.texture_value, 255.0f);
    EXPECT_EQ(s.kind, model::SHAPE_CUBE);
    EXPECT_EQ(s.end_triangle, 2);
    EXPECT_FLOAT_EQ(m->scene.zoom, 50.0f);
    EXPECT_EQ(m->icons.background_colour(), 3);
    EXPECT_EQ(m->scene.name_counter, 1);
    EXPECT_EQ(m->scene.triangle_count, 2);
    EXPECT_FLOAT_EQ(model::triangle_at(m->scene.store, 1).v[7], 1.0f);
    EXPECT_EQ(list_bytes(0), (std::vector<int>{1, 215}));
    EXPECT_FLOAT_EQ(s.bbox[model::Z_MAX], c.box_z_max);
    if (c.names.empty()) continue;
    EXPECT_STREQ(m->scene.groups[1].name, "GR1");
    EXPECT_STREQ(m->scene.groups[2].name, "wheels");
    EXPECT_EQ(m->scene.groups[2].flag, 5);
    EXPECT_STREQ(m->scene.groups[3].name, "Big box");
    EXPECT_EQ(m->scene.groups[3].flag, 7);
    EXPECT_STREQ(m->scene.groups[4].name, "Trailer_");
    EXPECT_EQ(m->scene.groups[4].flag, 16);
  }
}

}  // namespace
}  // namespace tests
