// Shapes chosen from a list: a triangle file, a profile or an extra shape from
// a directory listing, and a group instance from the group list.
//
// Faithful: the patterns and directories of each code, the names (lower case;
// "Tria" and the counter for a triangle file, the extension kept for a
// profile, cut at the first "." for an extra shape), which defaults each path
// sets, and the order of the group instance's marker toggles, which leaves no
// marker on the screen. Guarded: the name of a new shape is not written into a
// slot past the shape table when the table is already full (the shape count
// test that refuses the shape comes later); an extra shape keeps its file's
// whole base name for its ".sdf" file, which a name longer than the 19
// characters of the name field used to miss.
#include "views/file_shapes.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/groups.h"
#include "model/object_file.h"
#include "model/scene.h"
#include "ui/command_codes.h"
#include "ui/file_list.h"
#include "ui/list_box.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/new_shape.h"
#include "views/redraw.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace views {

namespace {

constexpr const char* GROUP_INSTANCE_MESH = "vexa_obj.017";

}  // namespace

void create_file_shape(Workspace& m, int code) {
  model::Scene& scene = m.scene;
  std::string directory;
  const char* wildcard = nullptr;
  switch (code) {
    case ui::CODE_TRIANGLE_FILE:
      directory = m.paths[model::TXT_PATH];
      wildcard = "\\*.txt";
      break;
    case ui::CODE_PROFILE_FILE:
      directory = m.paths[model::PRO_PATH];
      wildcard = "\\*.pro";
      break;
    case ui::CODE_EXTRA_SHAPE:
      wildcard = "*.sha";  // the bare name in the current directory
      break;
    default:
      return;
  }

  const std::string pattern = directory + wildcard;
  const int count = ui::list_files(m.choices, pattern.c_str());
  if (count == -1) {
    ui::show_status_for(m, 1000, "%s No found", pattern.c_str());
    return;
  }
  ui::ListBox box(m);
  const int choice = box.choose(count, ui::LIST_PLAIN);
  if (choice < 0) return;

  const std::string file_name = ui::chosen_file_name(m.choices, choice);
  if (scene.shape_count < model::MAX_SHAPES)
    model::set_text(scene.shapes[scene.shape_count + 1u].name, file_name.c_str());
  const std::string path = code == ui::CODE_EXTRA_SHAPE ? file_name : directory + "\\" + file_name;
  if (!enter_object_file(m, path.c_str())) return;

  const int slot = scene.active_shape;
  model::Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  shape.colour_red = shape.colour_green = shape.colour_blue = 1.0f;
  shape.colour_index = model::next_colour_index(scene, m.icons.background_colour());
  shape.rotation_x = shape.rotation_y = shape.rotation_z = 0;
  shape.scale_x = shape.scale_y = shape.scale_z = 1.0f / scene.zoom;
  shape.translation_x = shape.translation_y = shape.translation_z = 0.0f;
  shape.group = scene.current_group;
  if (model::append_to_group(m, scene, scene.current_group, static_cast<uint8_t>(slot)) != 1) {
    ui::show_status(m, "Gadd prob");
    ui::wait_key(m);
  }

  if (code == ui::CODE_TRIANGLE_FILE) {
    model::set_text(shape.name, "Tria");
    model::append_name_counter(scene, shape.name);
    shape.kind = model::SHAPE_MESH;
  } else if (code == ui::CODE_EXTRA_SHAPE) {
    shape.kind = model::SHAPE_EXTRA;
    // The definition file's name comes from the whole base name, before the
    // name field cuts it to 19 characters.
    model::set_text(shape.definition_name, file_name.substr(0, file_name.find('.')).c_str());
    if (char* dot = std::strchr(shape.name, '.')) *dot = '\0';
  } else {
    shape.kind = model::SHAPE_PROFILE;
  }

  box.close();
  draw_shape(m, m.icons.view_area(), slot);
}

void create_group_instance(Workspace& m) {
  model::Scene& scene = m.scene;
  model::fill_group_choices(m.choices, scene);
  ui::show_status(m, "Arrow Keys To Select The Groupe for Master [ENTER] Valide");
  const int group = ui::run_list_box(m, model::MAX_GROUPS, ui::LIST_PLAIN);
  if (group <= 0 || group >= model::MAX_GROUPS || scene.groups[static_cast<std::size_t>(group)].list[1] == 0) {
    ui::show_status_for(m, 500, "Master Groupe No Duplicable Or Groupe Empty");
    return;
  }

  toggle_selection_marker(m, m.icons.view_area(), scene.active_shape);
  if (!enter_object_file(m, GROUP_INSTANCE_MESH)) return;
  const int slot = scene.active_shape;
  model::Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  model::set_text(shape.name, "Grou");
  model::append_name_counter(scene, shape.name);
  shape.kind = model::SHAPE_GROUP_INSTANCE;
  place_new_shape(m);
  shape.scale_x *= scene.zoom;
  shape.scale_y *= scene.zoom;
  shape.scale_z *= scene.zoom;
  draw_shape(m, m.icons.view_area(), slot);
  shape.texture_value = static_cast<float>(group);
  redraw_views(m);
  show_shape_label(m, slot);
  // Deliberate: redraw_views has just drawn the new shape's marker, so this
  // last toggle removes it again; the sequence ends without a marker, as the
  // program always left it.
  toggle_selection_marker(m, m.icons.view_area(), slot);
}

}  // namespace views
