// New shapes on the screen, in the program's order: the file's triangles, the
// old marker off, the label; for a catalogue shape its name, its note, its
// defaults, its drawing and marker, and its group.
//
// Faithful: the camera and the look-at exist at most once and carry no
// counter in their names; the plane and torus notes keep their pauses.
#include "views/new_shape.h"

#include "model/catalogue.h"
#include "model/object_file.h"
#include "ui/command_codes.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace views {

bool enter_object_file(Workspace& m, const char* path) {
  model::Scene& scene = m.scene;
  const int previous = scene.active_shape;
  const bool marked = previous != 0 && scene.shape_defined;
  if (!model::load_object_file(m, scene, path)) return false;
  if (marked) toggle_selection_marker(m, m.icons.view_area(), previous);
  show_shape_label(m, scene.active_shape);
  return true;
}

void place_new_shape(Workspace& m) {
  model::Scene& scene = m.scene;
  const int slot = scene.active_shape;
  const model::Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  model::set_new_shape_defaults(m, scene);
  // The label shows the last slot's name in the active shape's colour; the
  // two are the same slot for every shape this runs for.
  show_label(m, scene.shapes[scene.shape_count].name, shape.colour_index);
  draw_shape(m, m.icons.view_area(), slot);
  toggle_selection_marker(m, m.icons.view_area(), slot);
  model::file_new_shape(m, scene);
}

void create_primitive(Workspace& m, int code, int button) {
  model::Scene& scene = m.scene;
  const model::CatalogueEntry* entry = model::find_catalogue_entry(code);
  if (button != 1 || entry == nullptr) return;
  if (code == ui::CODE_CAMERA && scene.camera_shape != 0) return;
  if (code == ui::CODE_LOOKAT && scene.lookat_shape != 0) return;

  if (!enter_object_file(m, entry->mesh_file)) return;
  model::Shape& shape = scene.shapes[scene.active_shape];
  model::set_text(shape.name, entry->label);
  if (code == ui::CODE_CAMERA) {
    scene.camera_shape = scene.active_shape;
  } else if (code == ui::CODE_LOOKAT) {
    scene.lookat_shape = scene.active_shape;
  } else {
    model::append_name_counter(scene, shape.name);
  }
  shape.kind = entry->kind;
  if (entry->message != nullptr) ui::show_status_for(m, entry->pause_ms, "%s", entry->message);
  place_new_shape(m);
}

}  // namespace views
