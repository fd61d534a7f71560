// The shared fixture of the scene-file tests: a scene of every kind the
// files carry, the bytes of a save as a snapshot of what a set carries, and
// a load that a wait with no key left ends.
#pragma once

#include <string>

#include "files/scene_files.h"
#include "model/groups.h"
#include "tests/support/modeller_test.h"

namespace tests {

class SceneFiles : public ModellerTest {
 protected:
  void SetUp() override { make_directory("VXD"); }

  // One shape of each kind the writer treats apart, groups with CSG markers
  // and blobs, a group instance, the camera, the look-at and a light.
  void build_scene() {
    const int sphere = add(model::SHAPE_SPHERE, "my sphere", {1, 1, 1}, {-3, 0, 0}, {1, 0, 0});
    const int cube = add(model::SHAPE_CUBE, "Cube1", {0.5f, 1, 0.25f}, {-3, 0.5f, 0});
    const int cone = add(model::SHAPE_CONE_Y, "ConY2", {1, 2, 1}, {3, 0, 0});
    const int blob_a = add(model::SHAPE_BLOB_PLUS, "BloP3", {1, 1, 1}, {0, 3, 0});
    const int blob_b = add(model::SHAPE_BLOB_MINUS, "BloM4", {0.5f, 0.5f, 0.5f}, {0.5f, 3, 0});
    const int plane = add(model::SHAPE_PLANE_Y, "PlaY5", {10, 0.01f, 10}, {0, -2, 0});
    const int extra = add(model::SHAPE_EXTRA, "plane", {1, 1, 1}, {0, 0, 4});
    model::set_text(shape(extra).definition_name, "plane");
    write_file("plane.sdf", "box { <-1,-1,-1> <1,1,1> }\n");
    model::set_text(shape(cube).texture_name, "my tex");
    shape(cube).texture_value = 3.0f;
    shape(cone).rotation_x = 30;
    shape(cone).orbital = model::ORBITAL;
    shape(sphere).colour_index = 12;
    add_viewpoint({0, 2, -20}, {0, 0, 0}, {10, 20, -20});
    const int camera = m->scene.shape_count - 2;
    const int instance = add(model::SHAPE_GROUP_INSTANCE, "Grou6", {1, 1, 1}, {6, 0, 0});
    shape(instance).texture_value = 1.0f;
    set_list(1, {model::CSG_DIFFERENCE, sphere, cube, model::CSG_END, cone});
    set_list(2, {blob_a, blob_b, model::BLOB_END, plane, extra});
    set_list(0, {camera, camera + 1, camera + 2, instance});
    set_group_name(1, "Wheels");
    m->scene.groups[2].flag = 7;
    for (int s = 1; s <= m->scene.shape_count; ++s) {
      const bool in_group_1 = s == sphere || s == cube || s == cone;
      const bool in_group_2 = s >= blob_a && s <= extra;
      shape(s).group = static_cast<int16_t>(in_group_1 ? 1 : in_group_2 ? 2 : 0);
    }
    m->scene.zoom = 37.5f;
    m->scene.view_pan = {1.5f, -2.25f, 0.125f};
    m->scene.name_counter = 7;
    m->icons[ui::SLOT_SINGLE_WINDOW].colour = 3;
  }

  // Everything a set carries, as the bytes of a save of the scene.
  std::string snapshot() {
    make_directory("SNAP");
    EXPECT_EQ(files::save_scene(*m, "SNAP\\s", files::SAVE_SCENE_SET), 1);
    return read_file("SNAP/s.vxd") + read_file("SNAP/s.vxt") + read_file("SNAP/s.vxg") + read_file("SNAP/s.vxo");
  }

  std::string pov_text() {
    m->pov = pov::PovState{};
    return write(29);
  }

  int load(const std::string& path = "VXD\\car.vxd", int mode = files::LOAD_SCENE_SET) {
    int result = 0;
    run([&] { result = files::load_scene(*m, path, mode); });
    return result;
  }
};

}  // namespace tests
