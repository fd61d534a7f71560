// Deleting a shape: the slots, triangles and group lists closed up, every
// frame rewritten without its record, the camera, look-at and reference
// following their shapes, and frames that cannot be read or written stopping
// the deletion before anything changes.
#include "tools/delete_shape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/frame_file.h"
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace {

class DeleteShape : public tests::ModellerTest {
 protected:
  DeleteShape() {
    m->paths.set(model::TEMP_PATH, "TEMP");
    make_directory("TEMP");
  }

  // Shapes 1..n named S1..Sn, shape k with k triangles, at x = k, in group 1
  // (listed in slot order) and in group 0 in reverse.
  void shapes(int n) {
    for (int k = 1; k <= n; ++k) {
      std::vector<model::Triangle> triangles(static_cast<std::size_t>(k));
      for (model::Triangle& t : triangles) t.v.fill(static_cast<float>(k));
      add_mesh(("S" + std::to_string(k)).c_str(), triangles);
      shape(k).translation_x = static_cast<float>(k);
      shape(k).group = 1;
    }
    m->frames.recorded_shape_count = static_cast<uint16_t>(n);
  }

  // Frames 0..last on disk, shape k at x = 10 f + k in frame f; the scene
  // holds the current frame's values.
  void frames(int last, int current) {
    m->frames.frame_count = static_cast<int16_t>(last);
    m->frames.current_frame = static_cast<int16_t>(current);
    for (int f = 0; f <= last; ++f) {
      for (int k = 1; k <= m->scene.shape_count; ++k) shape(k).translation_x = static_cast<float>(10 * f + k);
      ASSERT_EQ(files::write_frame(*m, f), 1);
    }
    for (int k = 1; k <= m->scene.shape_count; ++k) shape(k).translation_x = static_cast<float>(10 * current + k);
  }

  // The x of every record of frame f.
  std::vector<float> frame_xs(int f) {
    std::vector<files::FrameRecord> records;
    EXPECT_EQ(files::read_frame_records(*m, f, records), 1);
    std::vector<float> xs;
    for (const files::FrameRecord& r : records) xs.push_back(r.translation[0]);
    return xs;
  }

  int remove(int slot, bool without_question = true) {
    int result = -1;
    run([&] { result = tools::delete_shape(*m, static_cast<uint16_t>(slot), without_question); });
    return result;
  }

  std::string names() const {
    std::string all;
    for (int k = 1; k <= m->scene.shape_count; ++k) all += std::string(m->scene.shapes[k].name) + " ";
    return all;
  }
};

TEST_F(DeleteShape, TheMiddleShapeLeavesTheSlotsTrianglesListsAndEveryFrame) {
  shapes(5);
  set_list(0, {5, 4, 3, 2, 1});
  set_list(1, {1, 2, model::CSG_UNION, 3, 4, 5, model::CSG_END});
  frames(3, 2);
  ASSERT_EQ(remove(3), 1);

  EXPECT_EQ(m->scene.shape_count, 4);
  EXPECT_EQ(names(), "S1 S2 S4 S5 ");
  EXPECT_EQ(m->scene.active_shape, 3);
  EXPECT_EQ(std::string(m->icons[ui::SLOT_SHAPE_LABEL].label), "S4");
  // Triangles 1, 2, 3 3 3, 4 4 4 4, 5 ...: the threes are gone.
  EXPECT_EQ(m->scene.triangle_count, 12);
  EXPECT_EQ(shape(3).first_triangle, 3);
  EXPECT_EQ(shape(3).end_triangle, 7);
  EXPECT_EQ(shape(4).first_triangle, 7);
  EXPECT_EQ(shape(4).end_triangle, 12);
  for (unsigned t = 3; t < 12; ++t) EXPECT_EQ(model::triangle_at(m->scene.store, t).v[0], t < 7 ? 4 : 5) << t;
  const auto& l0 = m->scene.groups[0].list;
  const auto& l1 = m->scene.groups[1].list;
  EXPECT_EQ(std::vector<int>(l0.begin(), l0.begin() + 6), (std::vector<int>{4, 3, 2, 1, model::END_GROUP_MARKER, 0}));
  EXPECT_EQ(std::vector<int>(l1.begin(), l1.begin() + 8),
            (std::vector<int>{1, 2, model::CSG_UNION, 3, 4, model::CSG_END, model::END_GROUP_MARKER, 0}));
  // The scene holds the current frame (2); every frame file lost its third
  // record and kept the others' values.
  EXPECT_EQ(shape(3).translation_x, 24);
  EXPECT_EQ(m->frames.recorded_shape_count, 4);
  for (int f = 0; f <= 3; ++f) {
    const float b = static_cast<float>(10 * f);
    EXPECT_EQ(frame_xs(f), (std::vector<float>{b + 1, b + 2, b + 4, b + 5})) << "frame " << f;
  }
  EXPECT_EQ(status(), "clear : Shape {S3} Number {3} Frame {3}");
}

TEST_F(DeleteShape, TheLastAndTheOnlyShape) {
  shapes(3);
  frames(0, 0);
  ASSERT_EQ(remove(3), 1);
  EXPECT_EQ(m->scene.active_shape, 2);
  EXPECT_EQ(m->scene.triangle_count, 3);
  EXPECT_EQ(frame_xs(0), (std::vector<float>{1, 2}));

  m->scene.shape_count = 0;
  shapes(1);
  ASSERT_EQ(remove(1), 1);
  EXPECT_EQ(m->scene.shape_count, 0);
  EXPECT_EQ(m->scene.triangle_count, 0);
  EXPECT_EQ(m->scene.active_shape, 0);
  EXPECT_EQ(std::string(m->icons[ui::SLOT_SHAPE_LABEL].label), " ");
  EXPECT_EQ(read_file("TEMP/0000"), "");
  EXPECT_EQ(remove(1), 0);
}

TEST_F(DeleteShape, CameraLookAtAndReferenceFollowTheirShapes) {
  // The camera is shape 2, the look-at shape 3.
  const struct {
    const char* name;
    int deleted, reference;
    int camera, lookat, reference_after;
  } cases[] = {
      {"the camera's predecessor", 1, 4, 1, 2, 3}, {"the camera itself", 2, 4, 0, 2, 3},
      {"the look-at itself", 3, 4, 2, 0, 3},       {"the reference itself", 4, 4, 2, 3, 0},
      {"a shape after them all", 5, 4, 2, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m->scene.shape_count = 0;
    m->scene.triangle_count = 0;
    shapes(5);
    shape(2).kind = model::SHAPE_CAMERA;
    shape(3).kind = model::SHAPE_LOOKAT;
    m->scene.camera_shape = 2;
    m->scene.lookat_shape = 3;
    m->scene.reference_shape = static_cast<uint16_t>(c.reference);
    ASSERT_EQ(remove(c.deleted), 1);
    EXPECT_EQ(m->scene.camera_shape, c.camera);
    EXPECT_EQ(m->scene.lookat_shape, c.lookat);
    EXPECT_EQ(m->scene.reference_shape, c.reference_after);
  }
}

TEST_F(DeleteShape, TheQuestionAnsweredNoDeletesNothing) {
  shapes(2);
  answer(false);
  EXPECT_EQ(remove(1, false), 0);
  EXPECT_EQ(m->scene.shape_count, 2);
  answer(true);
  EXPECT_EQ(remove(1, false), 1);
  EXPECT_EQ(names(), "S2 ");
}

// Frame 1 cannot be read, or frame 2 (the current one, which is not read)
// cannot be written after frames 0 and 1 were: the deletion stops, and the
// scene and the frame files are as they were.
TEST_F(DeleteShape, AFrameThatCannotBeReadOrWrittenStopsItBeforeAnythingChanges) {
  const struct {
    const char* name;
    const char* blocked;
    const char* message;
  } cases[] = {
      {"frame 1 unreadable", "TEMP/0001", "TEMP\\0001 open error"},
      {"frame 2 unwritable", "TEMP/0002", "TEMP\\0002 open error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m->scene.shape_count = 0;
    m->scene.triangle_count = 0;
    shapes(3);
    set_list(1, {1, 2, 3});
    frames(3, 2);
    std::filesystem::remove(folder + "/" + c.blocked);
    make_directory(c.blocked);
    std::vector<std::string> before;
    for (const char* f : {"TEMP/0000", "TEMP/0001", "TEMP/0003"}) before.push_back(read_file(f));
    const model::Scene scene_before = m->scene;
    script().key(platform::KEY_ENTER);
    EXPECT_EQ(remove(2), 0);
    EXPECT_EQ(status(), c.message);
    EXPECT_EQ(m->scene.shape_count, 3);
    EXPECT_EQ(m->scene.triangle_count, scene_before.triangle_count);
    EXPECT_EQ(names(), "S1 S2 S3 ");
    EXPECT_EQ(m->scene.groups[1].list, scene_before.groups[1].list);
    EXPECT_EQ(m->frames.recorded_shape_count, 3);
    int i = 0;
    for (const char* f : {"TEMP/0000", "TEMP/0001", "TEMP/0003"}) EXPECT_EQ(read_file(f), before[i++]) << f;
    std::filesystem::remove(folder + "/" + c.blocked);
  }
}

// Without an animation the work frame is only a copy of the scene: a TEMP
// folder that is missing is reported, and the shape is deleted all the same.
TEST_F(DeleteShape, WithoutAnimationAMissingTempFolderDoesNotStopIt) {
  shapes(2);
  m->paths.set(model::TEMP_PATH, "NOTEMP");
  script().key(platform::KEY_ENTER);
  EXPECT_EQ(remove(1), 1);
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(names(), "S2 ");
}

// Shapes made since the frames were last brought up to date are not in the
// frame files yet: they keep their present values there.
TEST_F(DeleteShape, ShapesNotYetInTheFramesKeepTheirValuesThere) {
  shapes(2);
  frames(1, 0);
  add_mesh("S3", {model::Triangle{}});
  shape(3).translation_x = 7;
  ASSERT_EQ(remove(1), 1);
  EXPECT_EQ(frame_xs(1), (std::vector<float>{12, 7}));
}

}  // namespace
