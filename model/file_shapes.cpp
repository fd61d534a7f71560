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
#include "model/file_shapes.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/groups.h"
#include "model/list_window.h"
#include "model/object_file.h"
#include "model/scene.h"
#include "shell/list_box.h"
#include "shell/modeller.h"
#include "shell/paths_io.h"
#include "shell/status_line.h"
#include "views/draw.h"
#include "views/redraw.h"
#include "views/shape_label.h"

namespace model {

namespace {

constexpr const char* GROUP_INSTANCE_MESH = "vexa_obj.017";

std::string lower_case(const char* text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void create_file_shape(shell::Modeller& m, int code) {
  Scene& scene = m.scene;
  std::string directory;
  const char* wildcard = nullptr;
  switch (code) {
    case CODE_TRIANGLE_FILE:
      directory = m.paths[shell::TXT_PATH];
      wildcard = "\\*.txt";
      break;
    case CODE_PROFILE_FILE:
      directory = m.paths[shell::PRO_PATH];
      wildcard = "\\*.pro";
      break;
    case CODE_EXTRA_SHAPE:
      wildcard = "*.sha";  // the bare name in the current directory
      break;
    default:
      return;
  }

  const std::string pattern = directory + wildcard;
  const int count = shell::list_files(m.choices, pattern.c_str());
  if (count == -1) {
    shell::show_status_for(m, 1000, "%s No found", pattern.c_str());
    return;
  }
  shell::ListBox box(m);
  const int choice = box.choose(count, LIST_PLAIN);
  if (choice < 0) return;

  const std::string file_name = lower_case(m.choices.text(choice));
  if (scene.shape_count < MAX_SHAPES) set_text(scene.shapes[scene.shape_count + 1u].name, file_name.c_str());
  const std::string path = code == CODE_EXTRA_SHAPE ? file_name : directory + "\\" + file_name;
  if (!load_object_file(m, path.c_str())) return;

  const int slot = scene.active_shape;
  Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  shape.colour_red = shape.colour_green = shape.colour_blue = 1.0f;
  shape.colour_index = next_colour_index(scene, m.icons.background_colour());
  shape.rotation_x = shape.rotation_y = shape.rotation_z = 0;
  shape.scale_x = shape.scale_y = shape.scale_z = 1.0f / scene.zoom;
  shape.translation_x = shape.translation_y = shape.translation_z = 0.0f;
  shape.group = scene.current_group;
  if (append_to_group(m, scene.current_group, static_cast<uint8_t>(slot)) != 1) {
    shell::show_status(m, "Gadd prob");
    shell::wait_key(m);
  }

  if (code == CODE_TRIANGLE_FILE) {
    set_text(shape.name, "Tria");
    append_name_counter(scene, shape.name);
    shape.kind = SHAPE_MESH;
  } else if (code == CODE_EXTRA_SHAPE) {
    shape.kind = SHAPE_EXTRA;
    // The definition file's name comes from the whole base name, before the
    // name field cuts it to 19 characters.
    set_text(shape.definition_name, file_name.substr(0, file_name.find('.')).c_str());
    if (char* dot = std::strchr(shape.name, '.')) *dot = '\0';
  } else {
    shape.kind = SHAPE_PROFILE;
  }

  box.close();
  views::draw_shape(m, m.icons.view_area(), slot);
}

void create_group_instance(shell::Modeller& m) {
  Scene& scene = m.scene;
  fill_group_choices(m);
  shell::show_status(m, "Arrow Keys To Select The Groupe for Master [ENTER] Valide");
  const int group = shell::run_list_box(m, MAX_GROUPS, LIST_PLAIN);
  if (group <= 0 || group >= MAX_GROUPS || scene.groups[static_cast<std::size_t>(group)].list[1] == 0) {
    shell::show_status_for(m, 500, "Master Groupe No Duplicable Or Groupe Empty");
    return;
  }

  views::toggle_selection_marker(m, m.icons.view_area(), scene.active_shape);
  if (!load_object_file(m, GROUP_INSTANCE_MESH)) return;
  const int slot = scene.active_shape;
  Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  set_text(shape.name, "Grou");
  append_name_counter(scene, shape.name);
  shape.kind = SHAPE_GROUP_INSTANCE;
  apply_new_shape_defaults(m);
  shape.scale_x *= scene.zoom;
  shape.scale_y *= scene.zoom;
  shape.scale_z *= scene.zoom;
  views::draw_shape(m, m.icons.view_area(), slot);
  shape.texture_value = static_cast<float>(group);
  views::redraw_views(m);
  views::show_shape_label(m, slot);
  // Deliberate: redraw_views has just drawn the new shape's marker, so this
  // last toggle removes it again; the sequence ends without a marker, as the
  // program always left it.
  views::toggle_selection_marker(m, m.icons.view_area(), slot);
}

}  // namespace model
