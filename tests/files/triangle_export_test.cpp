// The triangle text export: scene coordinates and colours, what the full
// drawing leaves out, the file read back as one mesh, and a save that fails.
#include "files/triangle_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "files/scene_files.h"
#include "model/object_file.h"
#include "platform/keyboard.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

class TriangleExport : public ModellerTest {
 protected:
  void SetUp() override { make_directory("TXT"); }
  // Each triangle is one line of the export, so the number of line feeds is the number of
  // triangles. The check is an EXPECT because a fatal ASSERT cannot stand in a function that
  // returns a value.
  int export_lines(const char* base = "TXT\\out") {
    EXPECT_EQ(files::save_scene(*m, base, files::SAVE_TRIANGLE_EXPORT), 1);
    const std::string text = read_file("TXT/out.txt");
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

// Translation 2 moves the corners at x -0.5 and 0.5 to 1.5 and 2.5, while y and z keep theirs.
// Such halves are exact both in five decimals and in a float, which is why the meshes can be
// compared for equality at the end.
TEST_F(TriangleExport, TheUnitCubeInSceneCoordinatesReadsBackAsTheSameMesh) {
  const std::vector<model::Triangle> unit = cube(0.5f);
  const int s = add_mesh("Cube0", unit);
  shape(s).scale_x = shape(s).scale_y = shape(s).scale_z = 1.0f;
  shape(s).translation_x = 2.0f;
  shape(s).colour_green = 0.5f;
  ASSERT_EQ(export_lines(), 12);
  std::istringstream first(read_file("TXT/out.txt"));
  std::string line;
  std::getline(first, line);
  // getline removes just the line feed, so the carriage return is still there.
  EXPECT_EQ(line,
            "1.50000 -0.50000 -0.50000 2.50000 -0.50000 -0.50000 2.50000 0.50000 -0.50000 1.00000 0.50000 "
            "1.00000\r");

  ASSERT_TRUE(model::load_object_file(*m, m->scene, "TXT\\out.txt"));
  // Loading makes the new shape the active one. Its corners are back around the origin, so the
  // offset of 2 is no longer in the mesh.
  const model::Shape& mesh = shape(m->scene.active_shape);
  ASSERT_EQ(mesh.end_triangle - mesh.first_triangle, 12);
  for (int t = 0; t < 12; ++t)
    EXPECT_EQ(model::triangle_at(m->scene.store, mesh.first_triangle + t).v, unit[t].v) << "triangle " << t;
}

// The steps build on each other's settings, so their order matters. The first count is a, b, the
// instance's own mesh and, through group 1 named by its texture_value, a once more: 48 lines.
TEST_F(TriangleExport, OnlyWhatTheFullDrawingDrawsIsExported) {
  const int a = add_shape(cube(1), 10, 1);
  const int b = add_shape(cube(1), 11, 2);
  const int instance = add_shape(cube(1), 12, 0);
  shape(instance).kind = model::SHAPE_GROUP_INSTANCE;
  shape(instance).texture_value = 1.0f;
  set_list(1, {a});
  m->view.group_filter = false;
  EXPECT_EQ(export_lines(), 12 + 12 + 12 + 12) << "the instance gives its own mesh and its group's";
  // Of the 12 triangles of a member, numbers 0, 5 and 10 are taken, which gives 3. Shapes drawn on
  // their own stay complete.
  m->view.group_shape_step = 5;
  EXPECT_EQ(export_lines(), 12 + 12 + 12 + 3) << "every fifth triangle of the members";
  m->view.group_shape_step = 1;
  shape(b).hidden = 1;
  EXPECT_EQ(export_lines(), 12 + 12 + 12);
  // With the filter on, just shape a belongs to the current group; the instance is left out along
  // with the copy it would draw.
  m->view.group_filter = true;
  m->scene.current_group = 1;
  EXPECT_EQ(export_lines(), 12);
  m->scene.fastdraw_enabled = 1;
  EXPECT_EQ(export_lines(), 12) << "the fast drawing is never taken";
}

TEST_F(TriangleExport, AnExportThatFailsKeepsTheOldFile) {
  add_shape(cube(1), 10, 0);
  m->view.group_filter = false;
  ASSERT_EQ(export_lines(), 12);
  const std::string old_file = read_file("TXT/out.txt");
  // 21 cubes give 252 lines of over 90 bytes each, far beyond the limit of 5000, while the old
  // file with its 12 lines fits. The larger scene also makes a replaced file differ from the old
  // one.
  for (int s = 0; s < 20; ++s) add_shape(cube(1), 10, 0);
  const struct {
    const char* base;
    rlim_t size_limit;
    const char* message;
  } CASES[] = {
      {"TXT\\out", 5000, "File generation error (Press a key)"},
      {"NODIR\\out", 0, "NODIR\\out.txt open error"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.base);
    t.backend.key(platform::KEY_ENTER);
    int result = 0;
    {
      std::optional<FileSizeLimit> full;
      if (c.size_limit != 0) full.emplace(c.size_limit);
      run([&] { result = files::save_scene(*m, c.base, files::SAVE_TRIANGLE_EXPORT); });
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(status(), c.message);
    // The old file is checked in the missing-folder case too, where the export was aimed
    // elsewhere.
    EXPECT_EQ(read_file("TXT/out.txt"), old_file);
  }
}

}  // namespace
}  // namespace tests
