// Small pure pieces: the side file's name, group names as identifiers, and
// the extent of a shape.
#include <string>

#include "model/extent.h"
#include "pov/identifiers.h"
#include "pov/scene_writer.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

TEST(SideFileName, ReplacesTheExtensionOfTheFileName) {
  struct Case {
    const char* pov;
    const char* side;
  } cases[] = {
      {"SCENE.pov", "SCENE.ptx"},
      {"POV\\SCENE.POV", "POV\\SCENE.ptx"},
      {"my.scenes\\car.pov", "my.scenes\\car.ptx"},  // a dot in a directory is no extension
      {"my.scenes\\car", "my.scenes\\car.ptx"},
      {"scene", "scene.ptx"},
      {"a.b.pov", "a.b.ptx"},
      {"..\\pov/scene.pov", "..\\pov/scene.ptx"},
      {"very_long_directory_name\\and_a_long_scene_name.pov", "very_long_directory_name\\and_a_long_scene_name.ptx"},
  };
  for (const Case& c : cases) EXPECT_EQ(pov::side_file_name(c.pov), c.side) << c.pov;
}

TEST(GroupIdentifier, PrefixOnlyWhatPovRayCannotTake) {
  struct Case {
    const char* name;
    const char* id;
  } cases[] = {
      {"Master", "Master"},
      {"GR12", "GR12"},
      {"car_2", "car_2"},  // usable as they are
      {"3d", "Grp_3d"},
      {"_x", "Grp__x"},
      {"my-car", "Grp_my_car"},  // not identifiers
      {"a b", "Grp_a_b"},
      {"\x82t\x82", "Grp__t_"},
      {"", "Grp_"},
      {"union", "Grp_union"},
      {"x", "Grp_x"},
      {"red", "Grp_red"},  // reserved words
      {"Cube", "Grp_Cube"},
      {"Red", "Grp_Red"},
      {"Jade", "Grp_Jade"},  // names of the includes
      {"T_Stone1", "Grp_T_Stone1"},
      {"Sphere", "Grp_Sphere"},
      {"pi", "Grp_pi"},
      {"Cube2", "Cube2"},
      {"RED", "RED"},
  };
  for (const Case& c : cases) EXPECT_EQ(pov::group_identifier(c.name), c.id) << c.name;
}

class SceneIdentifierTest : public ModellerTest {};

TEST_F(SceneIdentifierTest, NoTwoDeclaredGroupsShareAnIdentifier) {
  const int s = add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  struct Case {
    int group;
    const char* name;
    bool declared;
    const char* id;
  } cases[] = {
      {0, "car", false, "car"},  // group 0 is declared even when empty
      {1, "my-car", true, "Grp_my_car"}, {2, "my.car", true, "Grp_my_car_2"},
      {3, "car", true, "car_3"},         {4, "car_3", true, "car_3_4"},
      {5, "solo", false, "solo"},        {6, "solo", true, "solo"},  // group 5 is not declared, so not in the way
  };
  for (const Case& c : cases) {
    set_group_name(c.group, c.name);
    if (c.declared) set_list(c.group, {s});
  }
  for (const Case& c : cases) EXPECT_EQ(pov::group_identifier(m->scene, c.group), c.id) << c.group;
  // The instance names the declaration of its own group.
  add_viewpoint();
  const int instance = add(model::SHAPE_GROUP_INSTANCE, "Grou0", {1, 1, 1}, {0, 0, 0});
  shape(instance).texture_value = 2;
  const std::string text = write(pov::POV_INLINE);
  EXPECT_NE(text.find("\n#declare Grp_my_car_2 =  composite"), std::string::npos);
  EXPECT_NE(text.find("\ncomposite { \n\tGrp_my_car_2\n\tscale"), std::string::npos);
}

class ExtentTest : public ModellerTest {};

TEST_F(ExtentTest, ScaleAndTranslationButNoRotation) {
  model::Triangle t;
  t.v = {-1, 0, 2, 3, -4, 2, 1, 1, 6};
  const int s = add_mesh("Tria0", {t});
  shape(s).scale_x = 2, shape(s).scale_y = -1, shape(s).scale_z = 0.5f;
  shape(s).translation_x = 10, shape(s).translation_y = 20, shape(s).translation_z = 30;
  shape(s).rotation_z = 90;
  const pov::ShapeExtent e = pov::compute_shape_extent(writer(), s);
  // x: -2..6 + 10, y: -1..4 + 20, z: 1..3 + 30
  EXPECT_FLOAT_EQ(e.hx, 4);
  EXPECT_FLOAT_EQ(e.cx, 12);
  EXPECT_FLOAT_EQ(e.hy, 2.5f);
  EXPECT_FLOAT_EQ(e.cy, 21.5f);
  EXPECT_FLOAT_EQ(e.hz, 1);
  EXPECT_FLOAT_EQ(e.cz, 32);
  EXPECT_FLOAT_EQ(m->pov.extent.cx, 12);  // it becomes the current extent
  EXPECT_EQ(status(), "");                // "Compute right scale ..." is cleared again
}

TEST_F(ExtentTest, ShapeWithoutTrianglesIsAPointAtItsTranslation) {
  add(model::SHAPE_SPHERE, "Sphe0", {3, 3, 3}, {7, 7, 7});  // triangles before it in the store
  const int s = add_mesh("Empty", {});
  shape(s).translation_x = 1, shape(s).translation_y = -2, shape(s).translation_z = 3;
  const pov::ShapeExtent e = model::shape_extent(m->scene, s);
  EXPECT_EQ(e.hx, 0);
  EXPECT_EQ(e.hy, 0);
  EXPECT_EQ(e.hz, 0);
  EXPECT_EQ(e.cx, 1);
  EXPECT_EQ(e.cy, -2);
  EXPECT_EQ(e.cz, 3);
}

TEST_F(ExtentTest, RangePastTheStoreStopsAtItsEnd) {
  const int s = add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  shape(s).end_triangle = 60000;  // as a damaged file could leave it
  const pov::ShapeExtent e = model::shape_extent(m->scene, s);
  EXPECT_GE(e.hx, 1);
  EXPECT_EQ(model::shape_extent(m->scene, -1).hx, 0);
  EXPECT_EQ(model::shape_extent(m->scene, model::SHAPE_TABLE_SIZE).hx, 0);
}

}  // namespace
}  // namespace tests
