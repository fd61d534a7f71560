// The side file: one record per mesh, world-space vertices in the views'
// order, written anew by each side-file run together with its POV file, CR
// LF line ends.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dosfs.h"
#include "pov/pov_text.h"
#include "pov/scene_writer.h"
#include "pov/shape_body.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

class SideFileTest : public ModellerTest {
 protected:
  // A mesh of one triangle (0,0,0) (1,0,0) (0,1,0).
  int mesh(const char* name) {
    model::Triangle t;
    t.v = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    return add_mesh(name, {t});
  }
  // The record as the run gathers it (saved with CR LF line ends).
  std::string record(int s) {
    pov::PovText out;
    m->pov.side_records = pov::PovText();
    EXPECT_EQ(pov::write_shape_body(writer(), out, s, pov::POV_SIDE_FILE, "SCENE.ptx"), 0);
    EXPECT_EQ(out.str(), "");  // nothing goes into the POV text
    return m->pov.side_records.str();
  }
  static std::vector<float> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<float> v;
    for (float f; in >> f;) v.push_back(f);
    return v;
  }
  static std::vector<std::string> lines(const std::string& text, const std::string& end_of_line = "\n") {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(end_of_line, at)) != std::string::npos; at = end + end_of_line.size())
      out.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "every line is ended";
    return out;
  }
};

TEST_F(SideFileTest, HeaderAndWorldSpaceTriangles) {
  const int s = mesh("Tria0");
  shape(s).scale_x = 2, shape(s).scale_y = 3, shape(s).scale_z = 4;
  shape(s).translation_x = 5, shape(s).translation_y = 6, shape(s).translation_z = 7;
  shape(s).colour_red = 0.5f, shape(s).colour_green = 0.25f, shape(s).colour_blue = 1;
  EXPECT_EQ(record(s),
            "Tria0 No 1.000000 1.500000 0.000000 1  0.500000 0.250000 1.000000\n"
            " 5.000000 6.000000 7.000000 7.000000 6.000000 7.000000 5.000000 9.000000 7.000000\n");
}

TEST_F(SideFileTest, OrbitalMeshIsTranslatedBeforeItIsRotated) {
  // Translation (2, 0, 0) and a quarter turn about Z: a normal mesh stays
  // round x = 2, an orbital one swings round the origin to y = 2.
  struct Case {
    int16_t orbital;
    float x, y;  // where the first vertex lands
  } cases[] = {{0, 2, 0}, {model::ORBITAL, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orbital);
    m->scene.shape_count = 0, m->scene.triangle_count = 0;
    const int s = mesh("Tria0");
    shape(s).scale_x = shape(s).scale_y = shape(s).scale_z = 1;
    shape(s).translation_x = 2;
    shape(s).rotation_z = 90;
    shape(s).orbital = c.orbital;
    const std::vector<std::string> l = lines(record(s));
    ASSERT_EQ(l.size(), 2u);
    const std::vector<float> v = numbers(l[1]);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_NEAR(v[0], c.x, 1e-3);
    EXPECT_NEAR(v[1], c.y, 1e-3);
    EXPECT_NEAR(v[2], 0, 1e-3);
  }
}

TEST_F(SideFileTest, AngleOutsideTheTablesIsReducedFirst) {
  const int s = mesh("Tria0");
  shape(s).scale_x = shape(s).scale_y = shape(s).scale_z = 1;
  shape(s).rotation_z = -270;  // a quarter turn, as the views draw it
  const std::vector<float> v = numbers(lines(record(s))[1]);
  ASSERT_EQ(v.size(), 9u);
  EXPECT_NEAR(v[3], 0, 1e-3);  // (1, 0, 0) turned to (0, 1, 0)
  EXPECT_NEAR(v[4], 1, 1e-3);
}

TEST_F(SideFileTest, MeshOfZeroTrianglesStillHasItsHeader) {
  const int s = add_mesh("$Empty", {});
  shape(s).scale_x = shape(s).scale_y = shape(s).scale_z = 1;
  shape(s).translation_x = 1;
  EXPECT_EQ(record(s), "$Empty No 0.000000 0.000000 0.000000 0  1.000000 1.000000 1.000000\n");
}

TEST_F(SideFileTest, NamesWithBlanksStayOneFieldEach) {
  // The converter reads the header as "%s %s %f ...": a name of two words
  // (kept so by the scene and group files) would shift every number.
  struct Case {
    const char *name, *texture, *header;
  } cases[] = {
      {"My mesh", "No", "My_mesh No "},
      {"$Arch\tleft", "Red Marble", "$Arch_left Red_Marble "},
      {"", "No", "_ No "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    m->scene.shape_count = 0, m->scene.triangle_count = 0;
    const int s = mesh(c.name);
    model::set_text(shape(s).texture_name, c.texture);
    const std::string header = lines(record(s))[0];
    EXPECT_EQ(header.substr(0, std::string(c.header).size()), c.header);
    EXPECT_EQ(numbers(header.substr(std::string(c.header).size())).size(), 7u);
  }
}

TEST_F(SideFileTest, RunWhoseSideFileCannotBeSavedKeepsBothOldFiles) {
  // The POV file is of use only with its side file's meshes: when the side
  // file cannot be made, or the disk takes the POV file but not the larger
  // side file, neither old file is replaced.
  add_viewpoint();
  model::Triangle triangle;
  triangle.v = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  set_list(1, {add_mesh("Tria0", std::vector<model::Triangle>(40, triangle))});
  struct Case {
    const char* what;
    bool side_is_directory;
    const char* message;
  } cases[] = {
      {"a directory in the side file's place", true, "SCENE.ptx : open error"},
      {"a disk with room for the POV file only", false, "SCENE.ptx : write error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder + "/SCENE.ptx");
    write_file("SCENE.POV", "old scene\r\n");
    if (c.side_is_directory)
      std::filesystem::create_directory(folder + "/SCENE.ptx");
    else
      write_file("SCENE.ptx", "old side file\r\n");
    const uint32_t start = t.backend.now;
    int result = 0;
    {
      tests::FileSizeLimit full(2000);  // the POV file is some 700 bytes, its side file 4000
      write(pov::POV_SIDE_FILE, &result);
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(status(), c.message);
    EXPECT_GE(t.backend.now - start, 1000u) << "the message stays on the status line for a second";
    EXPECT_EQ(read_file("SCENE.POV"), "old scene\r\n");
    if (!c.side_is_directory) {
      EXPECT_EQ(read_file("SCENE.ptx"), "old side file\r\n");
    }
  }
  std::filesystem::remove_all(folder + "/SCENE.ptx");
  int result = 0;
  write(pov::POV_SIDE_FILE, &result);
  EXPECT_EQ(result, 1) << "without the limit both are saved";
  EXPECT_GT(read_file("SCENE.ptx").size(), 2000u);
}

TEST_F(SideFileTest, TheSideFileIsReplacedOnlyWithAPovFileWrittenWhole) {
  add_viewpoint();
  set_list(1, {mesh("Tria0")});
  write_file("SCENE.ptx", "old side file\r\n");
  // The POV file cannot be created (a directory has its name), then cannot
  // be written (the disk fills up): the old side file is kept either way.
  std::filesystem::create_directory(folder + "/SCENE.POV");
  int result = 0;
  write(pov::POV_SIDE_FILE, &result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(read_file("SCENE.ptx"), "old side file\r\n");
  std::filesystem::remove(folder + "/SCENE.POV");
  {
    tests::FileSizeLimit full(100);
    write(pov::POV_SIDE_FILE, &result);
  }
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "file: SCENE.POV  write error");
  EXPECT_EQ(read_file("SCENE.ptx"), "old side file\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder + "/SCENE.POV"));
  write(pov::POV_SIDE_FILE, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(read_file("SCENE.ptx").substr(0, 9), "Tria0 No ");
}

TEST_F(SideFileTest, EachRunEmptiesTheSideFileAndAppendsRecordsInListOrder) {
  add_viewpoint();
  const int a = mesh("First"), b = mesh("Second");
  shape(a).scale_x = shape(a).scale_y = shape(a).scale_z = 1;
  shape(b).scale_x = shape(b).scale_y = shape(b).scale_z = 1;
  set_list(1, {b, a});
  for (int run = 0; run < 2; ++run) {
    write(pov::POV_SIDE_FILE);
    const std::vector<std::string> l = lines(read_file("SCENE.ptx"), "\r\n");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].substr(0, 10), "Second No ");
    EXPECT_EQ(l[2].substr(0, 9), "First No ");
  }
  // The inline mode leaves the side file alone.
  write(pov::POV_INLINE);
  EXPECT_EQ(lines(read_file("SCENE.ptx"), "\r\n").size(), 4u);
}

}  // namespace
}  // namespace tests
