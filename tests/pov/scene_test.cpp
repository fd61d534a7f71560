// The whole POV file: banner, includes, camera and look-at with their
// defaults and messages, lights, declared groups, the master section with its
// instances, group names as identifiers, line ends and failures.
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "pov/scene_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Camera lines that do not depend on the scene. The tests put the location before them and the
// look-at after, so a change to the writer's fixed camera text is made here once.
const std::string CAMERA_TAIL =
    "        direction       <0 0 1.0>\n        up              <0 1 0>\n        right           <1.3333 0 0 >\n";
// Ends right after the closing brace, with no line end: each instance block begins with its own,
// so in a scene without instances this is also the end of the file.
const std::string MASTER_START =
    "\n/*+++++++++++++++++ Start Master ++++++++++++++++++++++++++*/\n\ncomposite { \n\tMaster\n\t}";

class SceneTest : public ModellerTest {};

// Goes through the three waits one at a time: with n keys scripted, the run gets past n messages
// and ends at the next one. With one key, for example, the camera message is answered and the
// Look_At message is left on the status line.
TEST_F(SceneTest, EmptySceneGivesTheDefaultsAndAsksThreeTimes) {
  // Each missing definition is shown and waits for a key or a click.
  const char* messages[] = {"No camera definition found, use  <0 0 -200> (Press a key)",
                            "No Look_At definition found, use <0 0 0>  (Press a key)",
                            "No Light definition found (Press a key)"};
  for (int keys = 0; keys < 3; ++keys) {
    SCOPED_TRACE(keys);
    for (int k = 0; k < keys; ++k) t.backend.key(platform::KEY_ENTER);
    // A wait with no scripted input left ends the session by throwing, so the message nobody
    // answered is still there to compare.
    EXPECT_THROW(write(pov::POV_INLINE), platform::SessionEnded);
    EXPECT_EQ(status(), messages[keys]);
  }
  for (int k = 0; k < 3; ++k) t.backend.key(platform::KEY_ENTER);
  int result = 0;
  EXPECT_EQ(
      write(pov::POV_INLINE, &result),
      "/* VEXA V1.00 */"
      "\n#default { texture { ambient .4 diffuse .6}}\n#include \"colors.inc\"\n#include \"shapes.inc\""
      "\n\ncamera { \n        location        <0.00000 0.00000 -200.00000>\n" +
          CAMERA_TAIL + "        look_at <0.00000 0.00000 0.00000>\n}\n" +
          "\n/*********************************/\n/*Master*/\n#declare Master =  composite\n{\n} /*End composite*/" +
          MASTER_START);
  // Missing definitions are replaced by defaults and do not count as a failure: the run still
  // reports 1, as for a complete scene.
  EXPECT_EQ(result, 1);
}

// A batch of frames reports without stopping: the same file, the same
// messages and pauses, no key or click waited for; a missing .sdf and an
// unbalanced structure, which wait for a key on the screen, do not stop it
// either.
TEST_F(SceneTest, AReportWithoutWaitsWritesTheSameFileWithoutStopping) {
  // The reference run. Its three keys answer the camera, look-at and light messages of the still
  // empty scene.
  for (int k = 0; k < 3; ++k) t.backend.key(platform::KEY_ENTER);
  const std::string with_waits = write(pov::POV_INLINE);
  // All three keys must be used up here, or a leftover one could answer a wait in the batch run
  // below and hide it.
  ASSERT_TRUE(t.backend.script_done());
  // The new list of group 0 brings a missing .sdf, a hidden shape and a structure error into one
  // run. None of the shapes is a camera, look-at or light, so the three defaults are still
  // reported as well.
  const int hidden = add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  shape(hidden).hidden = 1;
  set_list(0, {add(model::SHAPE_EXTRA, "nosdf", {1, 1, 1}, {0, 0, 0}), model::CSG_UNION, hidden});

  // The writer is put together by hand because write() waits for keys; only the report differs,
  // while the scene and the POV state are the fixture's own.
  pov::ScreenReport batch(*m, pov::Waits::SKIP);
  pov::Writer writer{m->scene, m->pov, batch};
  const uint32_t before = t.backend.now;
  EXPECT_EQ(pov::write_pov_file(writer, "FRAME.POV", pov::POV_INLINE), 1);  // no key: the session would end
  EXPECT_EQ(status(), "CSG Structure Error level 1 in Groupe 0  (Press a Key)");
  EXPECT_GE(t.backend.now - before, 500u);  // the hidden shape's warning keeps its pause
  const std::string frame = unix_lines(read_file("FRAME.POV"));
  // Only the part before the first #declare can be compared, since group 0 was empty in the first
  // run and has a list in the second. That part holds the banner, the includes and the default
  // camera.
  EXPECT_EQ(frame.substr(0, with_waits.find("#declare")), with_waits.substr(0, with_waits.find("#declare")));
}

TEST_F(SceneTest, LinesEndInCarriageReturnAndLineFeed) {
  add_viewpoint();
  write(pov::POV_INLINE);
  // The raw file is read because the text the other tests compare has bare line feeds.
  const std::string raw = read_file("SCENE.POV");
  std::size_t lf = 0, crlf = 0;
  // Counts every line feed, and separately those with a carriage return just before them. Equal
  // counts mean that no bare line feed is left; the test on i keeps the look back inside the
  // string.
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (raw[i] == '\n') ++lf, crlf += i > 0 && raw[i - 1] == '\r';
  // Guards the comparison below, which an empty file would pass with 0 equal to 0.
  EXPECT_GT(lf, 10u);
  EXPECT_EQ(crlf, lf);
}

// The second camera must win over the first. Its box runs from 4 to 6, 1 to 3 and -12 to -8, so
// the location is the middle of each pair: 5, 2, -10.
TEST_F(SceneTest, LastCameraAndLookAtWinAtTheCentresOfTheirBoxes) {
  add(model::SHAPE_CAMERA, "Camera", {1, 1, 1}, {1, 2, -30});
  add(model::SHAPE_LOOKAT, "Lookat", {1, 1, 1}, {0, 1, 0});
  const int second = add(model::SHAPE_CAMERA, "Camera", {1, 1, 1}, {0, 0, 0});
  shape(second).bbox = {4, 6, 1, 3, -12, -8};  // the box wins, not the translation
  shape(second).hidden = 1;                    // and hidden is not looked at
  // A light is needed so that the run does not stop at the missing light message, for which no key
  // is scripted.
  add(model::SHAPE_LIGHT, "Ligh0", {1, 1, 1}, {0, 10, 0});
  EXPECT_EQ(section(write(pov::POV_INLINE), "\n\ncamera", "}\n"),
            "\n\ncamera { \n        location        <5.00000 2.00000 -10.00000>\n" + CAMERA_TAIL +
                "        look_at <0.00000 1.00000 0.00000>\n}\n");
}

// The lights have different scales and one is hidden, yet both are written, with only place and
// colour taken from the shape. The second is given no colour and comes out white.
TEST_F(SceneTest, LightsStandAtTheirPlacesInShapeOrder) {
  add(model::SHAPE_CAMERA, "Camera", {1, 1, 1}, {0, 0, -30});
  add(model::SHAPE_LOOKAT, "Lookat", {1, 1, 1}, {0, 0, 0});
  add(model::SHAPE_LIGHT, "Ligh0", {0.5f, 2, 3}, {1, 2, 3}, {1, 0.5f, 0});
  const int hidden = add(model::SHAPE_LIGHT, "Ligh1", {1, 1, 1}, {-4, 5, -6});
  shape(hidden).hidden = 1;
  // The section runs from the camera's closing brace to the next banner, so a third light or a
  // changed order would fail the comparison too.
  EXPECT_EQ(section(write(pov::POV_INLINE), "}\n\nobject {", "\n/****"),
            "}\n"
            "\nobject {\n\tlight_source { <1.00000 2.00000 3.00000> color red 1.00000 green 0.50000 blue 0.00000 }\n}"
            "\nobject {\n\tlight_source { <-4.00000 5.00000 -6.00000> color red 1.00000 green 1.00000 blue 1.00000 }\n}"
            "\n/****");
}

TEST_F(SceneTest, IncludesFollowTheTextureLibrariesInUse) {
  struct Case {
    const char* name;
    float values[2];
    uint16_t second_kind;
    const char* includes;
  } cases[] = {
      {"none", {255, 255}, model::SHAPE_SPHERE, "\n#include \"colors.inc\"\n#include \"shapes.inc\"\n\ncamera"},
      {"standard_at_0",
       {0, 255},
       model::SHAPE_SPHERE,
       "\n#include \"colors.inc\"\n#include \"shapes.inc\"\n#include \"textures.inc\"\n\ncamera"},
      {"all_three",
       {2, 1},
       model::SHAPE_SPHERE,
       "\n#include \"colors.inc\"\n#include \"user.inc\"\n#include \"shapes.inc\"\n#include \"stones.inc\"\n\ncamera"},
      // A group instance's value is the group it shows, not a library.
      {"instance_skipped",
       {255, 0},
       model::SHAPE_GROUP_INSTANCE,
       "\n#include \"colors.inc\"\n#include \"shapes.inc\"\n\ncamera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene, so the shapes of the case before must go, or their libraries
    // would be included again.
    m->scene.shape_count = 0, m->scene.triangle_count = 0;
    add_viewpoint();
    shape(add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0})).texture_value = c.values[0];
    shape(add(c.second_kind, "Other", {1, 1, 1}, {0, 0, 0})).texture_value = c.values[1];
    // Compares everything from the first include to the camera, so a superfluous include fails as
    // well as a missing one.
    EXPECT_EQ(section(write(pov::POV_INLINE), "\n#include", "\n\ncamera"), c.includes);
  }
}

// Four instances are added and one block is expected. The scale is written as twice the shape's
// own, so 0.5, 1, 1.5 become 1, 2, 3, and the block gives scale, rotation and translation in that
// order.
TEST_F(SceneTest, MasterSectionNamesGroupZeroAndTheVisibleInstances) {
  add_viewpoint();
  const int s = add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  set_list(1, {s});
  const int hidden = add(model::SHAPE_GROUP_INSTANCE, "Grou0", {1, 1, 1}, {9, 9, 9});
  shape(hidden).texture_value = 1;
  shape(hidden).hidden = 1;
  const int shown = add(model::SHAPE_GROUP_INSTANCE, "Grou1", {0.5f, 1, 1.5f}, {3, 0, 0});
  shape(shown).texture_value = 1.7f;  // truncated to group 1
  shape(shown).rotation_y = 45;
  const int empty = add(model::SHAPE_GROUP_INSTANCE, "Grou2", {1, 1, 1}, {0, 0, 0});
  shape(empty).texture_value = 2;  // an empty group is not declared
  const int damaged = add(model::SHAPE_GROUP_INSTANCE, "Grou3", {1, 1, 1}, {0, 0, 0});
  // A value that leads to no declared group must drop the instance, not put an undeclared name
  // into the master section.
  shape(damaged).texture_value = 255;
  const std::string text = write(pov::POV_INLINE);
  // Compares up to the end of the file, so any text for the hidden, empty or damaged instance
  // would show.
  EXPECT_EQ(text.substr(text.find("\n/*++")),
            MASTER_START +
                "\n/*********************************/\ncomposite { \n\tGR1\n\tscale < 1.00000 2.00000 3.00000>"
                "\n\trotate < 0.0 45 0.0>\n\ttranslate < 3.00000 0.00000 0.00000> \n\t}");
  EXPECT_EQ(text.find("#declare GR2"), std::string::npos);
}

// "union" is a POV-Ray keyword and "Cube" is an identifier the include declares. The prefix has to
// appear both where the group is declared and where it is used, or the master section would name
// something undeclared. The comment line above the declaration keeps the plain name.
TEST_F(SceneTest, GroupNamesPovRayCannotTakeGetThePrefixInDeclareAndMaster) {
  add_viewpoint();
  const int s = add(model::SHAPE_CUBE, "Cube0", {1, 1, 1}, {0, 0, 0});
  set_list(0, {1, 2, 3});
  set_list(1, {s});
  set_group_name(0, "union");
  set_group_name(1, "Cube");
  const int instance = add(model::SHAPE_GROUP_INSTANCE, "Grou0", {0.5f, 0.5f, 0.5f}, {0, 0, 0});
  shape(instance).texture_value = 1;
  const std::string text = write(pov::POV_INLINE);
  EXPECT_NE(text.find("\n/*union*/\n#declare Grp_union =  composite"), std::string::npos);
  EXPECT_NE(text.find("\n/*Cube*/\n#declare Grp_Cube =  composite"), std::string::npos);
  EXPECT_NE(text.find("\ncomposite { \n\tGrp_union\n\t}"), std::string::npos);
  EXPECT_NE(text.find("\ncomposite { \n\tGrp_Cube\n\tscale"), std::string::npos);
  EXPECT_NE(text.find("intersection { Cube"), std::string::npos) << "the include's Cube is still free to use";
}

// The box is kept in the POV state between runs. The sphere alone reaches 1, or 1.1 with the
// margin of 0.1; the 11.1 in x comes from the mesh of the first run, which stands at 10 and
// reaches 11. The bounds are written behind comment slashes, so they do not affect the render.
TEST_F(SceneTest, RunningBoxCarriesIntoTheNextFile) {
  add_viewpoint();
  const int mesh = add(model::SHAPE_MESH, "Tria0", {1, 1, 1}, {10, 0, 0});
  set_list(1, {mesh});
  write(pov::POV_INLINE);  // a mesh of its own has a real box and leaves the running box as it is
  set_list(1, {add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0})});
  EXPECT_NE(
      write(pov::POV_INLINE).find("// bounded_by { box { <-1.10000 -1.10000 -1.10000> <11.10000 1.10000 1.10000>}}"),
      std::string::npos);
}

// Three cases fail at opening and one while writing. Each must return -1, name the path as it was
// passed, backslash included, and leave the folder as it was.
TEST_F(SceneTest, FailedSaveNamesTheFileAndKeepsTheOldOne) {
  add_viewpoint();
  std::filesystem::create_directory(folder + "/DIR.POV");
  std::filesystem::create_symlink("/dev/full", folder + "/FULL.POV");
  const struct {
    const char* name;
    const char* path;
    rlim_t size_limit;  // 0: none
    const char* message;
  } CASES[] = {
      {"no such folder", "NODIR\\SCENE.POV", 0, "file: NODIR\\SCENE.POV  open error"},
      {"a directory in its place", "DIR.POV", 0, "file: DIR.POV  open error"},
      {"a link to /dev/full", "FULL.POV", 0, "file: FULL.POV  open error"},
      {"the disk fills up", "SCENE.POV", 200, "file: SCENE.POV  write error"},
  };
  write_file("SCENE.POV", "the old scene\r\n");
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    const uint32_t before = t.backend.now;
    int result = 0;
    {
      // The optional applies the limit to the one case that needs it, and the block lifts it
      // before the checks. At 200 bytes the file can be opened but not written whole, hence "write
      // error".
      std::optional<tests::FileSizeLimit> full;
      if (c.size_limit != 0) full.emplace(c.size_limit);
      result = pov::write_pov_file(writer(), c.path, pov::POV_INLINE);
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(status(), c.message);
    EXPECT_GE(t.backend.now - before, 1000u) << "the message stays for a second";
  }
  EXPECT_EQ(read_file("SCENE.POV"), "the old scene\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/DIR.POV"));
  // The three entries are DIR.POV, FULL.POV and SCENE.POV.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3) << "no temporary file is left";
}

TEST_F(SceneTest, ReadOnlyFolderKeepsTheOldFile) {
  // Permission bits do not stop root, so the save would succeed and the test would fail for no
  // fault of the writer.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; a read-only mount shows it instead";
  std::filesystem::create_directory(folder + "/RO");
  write_file("RO/SCENE.POV", "the old scene\r\n");
  // The execute bit stays so that files inside can still be reached; without the write bit no new
  // file can be created there.
  std::filesystem::permissions(folder + "/RO", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // EXPECT and not ASSERT, so that a failure still reaches the line that gives the permissions
  // back.
  EXPECT_EQ(pov::write_pov_file(writer(), "RO\\SCENE.POV", pov::POV_INLINE), -1);
  EXPECT_EQ(status(), "file: RO\\SCENE.POV  open error");
  // Without the write permission the folder's contents could not be deleted afterwards.
  std::filesystem::permissions(folder + "/RO", std::filesystem::perms::owner_all);
  EXPECT_EQ(read_file("RO/SCENE.POV"), "the old scene\r\n");
}

}  // namespace
}  // namespace tests
