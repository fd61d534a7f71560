// Catalogue shapes: every row's name, kind and group, the notes and their
// pauses, the single camera and look-at, the colour steps and the refusals.
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "model/groups.h"
#include "tests/support/modeller_test.h"
#include "views/new_shape.h"

namespace tests {
namespace {

// Creates catalogue shapes through views::create_primitive and checks the scene, the status text
// and the fake clock afterwards. The constructor first writes a small mesh for the files named in
// the table, so creation loads from the test's own folder. A scene lasts for a whole test, so
// slots, name numbers and colours depend on the order of the calls. Tests that expect an error
// queue a key beforehand.
class Catalogue : public ModellerTest {
 protected:
  Catalogue() {
    // A small tetrahedron for every mesh file of the table.
    std::set<std::string> files;
    // A set, so a mesh file shared by several rows is written once.
    for (const model::CatalogueEntry& e : model::catalogue()) files.insert(e.mesh_file);
    // Three triangles spanning 100 units on the three axes: at scale 1/50 the box is 2 wide, and a
    // created shape adds 3 to the triangle count.
    for (const std::string& f : files)
      write_file(f, "0 0 0 100 0 0 0 100 0\r\n0 0 0 0 100 0 0 0 100\r\n0 0 0 100 0 0 0 0 100\r\n");
  }
  int group_list_count(int g, int shape) const {
    int n = 0;
    for (uint8_t b : m->scene.groups[static_cast<std::size_t>(g)].list) {
      // A zero byte ends the list, so whatever lies behind it is not counted.
      if (b == 0) break;
      if (b == shape) ++n;
    }
    return n;
  }
};

TEST_F(Catalogue, EveryRowMakesItsShape) {
  struct Row {
    int code;
    const char* name;
    uint16_t kind;
    int group;
  } rows[] = {
      {46, "Sphe0", model::SHAPE_SPHERE, 3},
      {47, "QSph1", model::SHAPE_ELLIPSOID, 3},
      {48, "Cube2", model::SHAPE_CUBE, 3},
      {49, "CylX3", model::SHAPE_CYLINDER_X, 3},
      {50, "CylY4", model::SHAPE_CYLINDER_Y, 3},
      {51, "CylZ5", model::SHAPE_CYLINDER_Z, 3},
      {52, "ConX6", model::SHAPE_CONE_X, 3},
      {53, "ConY7", model::SHAPE_CONE_Y, 3},
      {54, "ConZ8", model::SHAPE_CONE_Z, 3},
      {55, "PlaZ9", model::SHAPE_PLANE_Z, 3},
      {56, "PlaY10", model::SHAPE_PLANE_Y, 3},
      {57, "PlaX11", model::SHAPE_PLANE_X, 3},
      {58, "Pyra12", model::SHAPE_PYRAMID, 3},
      {59, "Toru13", model::SHAPE_TORUS, 3},
      {60, "BloP14", model::SHAPE_BLOB_PLUS, 3},
      {61, "BloM15", model::SHAPE_BLOB_MINUS, 3},
      // The kinds above 29 go to the master group.
      {72, "Ligh16", model::SHAPE_LIGHT, 0},
      {73, "Camera", model::SHAPE_CAMERA, 0},
      {74, "Lookat", model::SHAPE_LOOKAT, 0},
  };
  m->scene.current_group = 3;
  // The order of the rows matters: the number in a name is the count of shapes made before it, so
  // the seventeenth is Ligh16. Camera and look-at carry no number and land in slots 18 and 19.
  for (const Row& r : rows) {
    views::create_primitive(*m, r.code, 1);
    const int slot = m->scene.shape_count;
    ASSERT_EQ(m->scene.active_shape, slot) << r.code;
    const model::Shape& s = m->scene.shapes[static_cast<std::size_t>(slot)];
    EXPECT_STREQ(s.name, r.name) << r.code;
    EXPECT_EQ(s.kind, r.kind) << r.code;
    EXPECT_EQ(s.group, r.group) << r.code;
    // Exactly one entry: zero would lose the shape from its group, and two would list it twice.
    EXPECT_EQ(group_list_count(r.group, slot), 1) << r.code;
    EXPECT_FLOAT_EQ(s.scale_x, 1.0f / 50.0f) << r.code;
    EXPECT_EQ(s.colour_red, 1.0f) << r.code;
    EXPECT_STREQ(s.texture_name, "No") << r.code;
    // Drawn: the box is that of the 100-unit mesh at scale 1/50.
    EXPECT_FLOAT_EQ(s.bbox[model::X_MAX] - s.bbox[model::X_MIN], 2.0f) << r.code;
  }
  EXPECT_EQ(m->scene.camera_shape, 18);
  EXPECT_EQ(m->scene.lookat_shape, 19);
}

TEST_F(Catalogue, NotesAndPauses) {
  struct Case {
    int code;
    std::string message;
    uint32_t pause;
  } cases[] = {
      {55, "Use the SHA Plane definition for use in CSG structure", 1000},
      {59, "Warning : Shape not completely inplemented in a Z axis", 500},
      {72, "Master groupe Shape: {3} assign to Master Groupe", 1000},
      {46, "Loading vexa_obj.001", 0},
  };
  // The cases share one scene, so the light is the third shape, and that is the {3} in its
  // message.
  for (const Case& c : cases) {
    m->vga.set_mode(platform::VideoMode::Colour16);
    const uint32_t start = t.backend.now;
    views::create_primitive(*m, c.code, 1);
    // The loading message remains only where no note follows; a note replaces it.
    EXPECT_EQ(status(), c.message) << c.code;
    EXPECT_GE(t.backend.now - start, c.pause) << c.code;
    // The upper bound catches a pause that is too long, or one given to a shape that should have
    // none.
    EXPECT_LT(t.backend.now - start, c.pause + 100) << c.code;
  }
}

TEST_F(Catalogue, ASecondCameraChangesNothing) {
  views::create_primitive(*m, 73, 1);
  views::create_primitive(*m, 46, 1);
  const int shapes = m->scene.shape_count, triangles = m->scene.triangle_count;
  views::create_primitive(*m, 73, 1);
  views::create_primitive(*m, 74, 1);
  views::create_primitive(*m, 74, 1);
  // The camera is slot 1 and the sphere slot 2. Of the four later calls up to here and below, only
  // the first look-at adds a shape, in slot 3.
  EXPECT_EQ(m->scene.shape_count, shapes + 1);
  EXPECT_EQ(m->scene.camera_shape, 1);
  EXPECT_EQ(m->scene.lookat_shape, 3);
  views::create_primitive(*m, 73, 1);
  // Asking for the camera again does not select the existing one in slot 1; the look-at stays
  // active.
  EXPECT_EQ(m->scene.active_shape, 3);
  EXPECT_EQ(m->scene.triangle_count, triangles + 3);
}

TEST_F(Catalogue, OtherButtonsAndCodesDoNothing) {
  // Code 46 is valid but needs button 1. Codes 45 and 75 lie just outside the range of shape
  // codes, and 62 falls in the gap between 61 and 72.
  for (auto [code, button] : {std::pair{46, 2}, std::pair{46, 3}, std::pair{62, 1}, std::pair{45, 1}, std::pair{75, 1}})
    views::create_primitive(*m, code, button);
  EXPECT_EQ(m->scene.shape_count, 0);
  EXPECT_EQ(m->scene.triangle_count, 0);
}

TEST_F(Catalogue, AutomaticColourTakesTwoStepsPerShape) {
  m->scene.auto_colour = 1;
  m->scene.current_colour = 1;
  m->icons.records[ui::SLOT_SINGLE_WINDOW].colour = 4;  // the background is skipped
  // From 1 two steps give 3. From 3 the first step passes over 4 to 5 and the second gives 6; then
  // 8 and 10.
  const int expected[] = {3, 6, 8, 10};
  for (int colour : expected) {
    views::create_primitive(*m, 48, 1);
    EXPECT_EQ(m->scene.shapes[m->scene.active_shape].colour_index, colour);
  }
}

TEST_F(Catalogue, AMissingMeshCreatesNothing) {
  std::remove((folder + "/vexa_obj.013").c_str());
  t.backend.key(platform::KEY_ENTER);
  views::create_primitive(*m, 58, 1);
  EXPECT_EQ(status(), "vexa_obj.013 open error");
  EXPECT_EQ(m->scene.shape_count, 0);
  // The name number is not used up by a failed load, so the next shape would still be numbered 0.
  EXPECT_EQ(m->scene.name_counter, 0);
}

TEST_F(Catalogue, AFullGroupListStillGivesTheShapeItsGroup) {
  auto& list = m->scene.groups[2].list;
  // 148 entries, the end marker and the closing zero leave no room to insert a shape.
  for (int i = 0; i < 148; ++i) list[static_cast<std::size_t>(i)] = 201;
  list[148] = model::END_GROUP_MARKER;
  list[149] = 0;
  m->scene.current_group = 2;
  t.backend.key(platform::KEY_ENTER);
  views::create_primitive(*m, 46, 1);
  EXPECT_EQ(status(), "Gadd prob");
  EXPECT_TRUE(t.backend.script_done()) << "a key was awaited";
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(m->scene.shapes[1].group, 2);
  // The shape's group field says 2 although the list does not hold it, so the two can disagree
  // after this error.
  EXPECT_EQ(group_list_count(2, 1), 0);
}

}  // namespace
}  // namespace tests
