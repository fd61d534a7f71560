// The new mesh of a generation, in the program's order: the slot and its
// first colour, the bands, then the finishing with the second colour, the
// group, the values of a plain mesh, the centring and the drawing.
//
// Faithful: the colour index is taken twice (so with the automatic colour on
// the shape is two steps on), the extrusion files its group at the start and
// the sweep whitens its colours there, the bands' outlines use colour 6 and
// the pan-free view centre. Mended: both triangles of a band turn the same
// way, so a swept or extruded mesh smooths in vexa2pov. Guarded: a store
// that fills up during a generation stops it and says so once the shape is
// finished with the triangles made so far (it used to drop the remaining
// bands silently); a full table now stays on the status line for a second,
// since the redraw that follows writes over it at once; the new mesh starts
// visible and opaque, whatever a deletion left in its slot.
#include "profiles/new_mesh.h"

#include <cstdio>

#include "model/groups.h"
#include "model/object_file.h"
#include "ui/buttons.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/screen_int.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace profiles {

namespace {

constexpr int TABLE_SIZE_SHOWN = 195;  // "Maximun number of object" shows the table's size
constexpr int BAND_COLOUR = 6;

}  // namespace

void apply_fast_draw_rule(views::Workspace& m) {
  model::Scene& scene = m.scene;
  if (scene.triangle_count > scene.fastdraw_threshold && scene.fastdraw_enabled) {
    ui::show_status(m, "Fastdraw mode disable");
    scene.fastdraw_enabled = 0;
  }
}

bool NewMesh::start(Generation generation) {
  model::Scene& scene = m_.scene;
  if (scene.shape_count + 1 > model::MAX_SHAPES) {
    ui::show_status_for(m_, 1000, "Maximun number of object : %i", TABLE_SIZE_SHOWN);
    return false;
  }
  slot_ = ++scene.shape_count;
  scene.active_shape = static_cast<uint16_t>(slot_);
  scene.shape_defined = true;
  model::Shape& shape = scene.shapes[static_cast<std::size_t>(slot_)];
  model::clear_left_over_fields(shape);
  shape.colour_index = model::next_colour_index(scene, m_.icons.background_colour());
  if (generation == Generation::EXTRUSION)
    shape.group = scene.current_group;
  else
    shape.colour_red = shape.colour_green = shape.colour_blue = 1.0f;
  ui::IconButton& label = m_.icons[ui::SLOT_SHAPE_LABEL];
  std::snprintf(label.label, sizeof label.label, "%.8s", shape.name);
  shape.first_triangle = scene.triangle_count;
  m_.vga.set_colour(BAND_COLOUR);
  const ui::IconButton& area = m_.icons.view_area();
  m_.vga.set_clip(area.x1, area.y1, area.x2, area.y2);
  return true;
}

void NewMesh::add_bands(std::span<const model::Point3> previous, std::span<const model::Point3> current) {
  for (std::size_t k = 0; k + 1 < previous.size() && !store_full_; ++k) {
    append(previous[k], current[k + 1], previous[k + 1]);
    // The second triangle turns the same way as the first: given as (k,
    // k + 1 current, k current) it faced the other way, and the converter,
    // which smooths only faces that point alike, left every band faceted.
    append(previous[k], current[k], current[k + 1]);
  }
}

void NewMesh::append(const model::Point3& a, const model::Point3& b, const model::Point3& c) {
  model::Scene& scene = m_.scene;
  if (scene.triangle_count >= scene.triangle_capacity()) {
    store_full_ = true;
    return;
  }
  model::triangle_at(scene.store, scene.triangle_count).v = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
  ++scene.triangle_count;
  outline(a, b, c);
}

void NewMesh::outline(const model::Point3& a, const model::Point3& b, const model::Point3& c) {
  const float k = m_.scene.zoom;
  auto sx = [&](const model::Point3& p) { return views::to_screen_int(static_cast<float>(centre_.x) + p.x * k); };
  auto sy = [&](const model::Point3& p) { return views::to_screen_int(static_cast<float>(centre_.y) - p.y * k); };
  ui::PointerHidden hidden(m_.mouse);
  platform::Vga& vga = m_.vga;
  vga.move_to(sx(a), sy(a));
  vga.line_to(sx(b), sy(b));
  vga.line_to(sx(c), sy(c));
  vga.line_to(sx(a), sy(a));
}

void NewMesh::finish() {
  model::Scene& scene = m_.scene;
  apply_fast_draw_rule(m_);
  model::Shape& shape = scene.shapes[static_cast<std::size_t>(slot_)];
  shape.end_triangle = scene.triangle_count;
  shape.colour_index = model::next_colour_index(scene, m_.icons.background_colour());
  model::set_text(shape.texture_name, "No");
  shape.orbital = 0;
  if (model::append_to_group(m_, scene, scene.current_group, static_cast<uint8_t>(slot_)) != 1) {
    ui::show_status(m_, "Gadd prob");
    ui::wait_key(m_);
  }
  shape.kind = model::SHAPE_MESH;
  shape.group = scene.current_group;
  shape.colour_red = shape.colour_green = shape.colour_blue = 1.0f;
  shape.rotation_x = shape.rotation_y = shape.rotation_z = 0;
  shape.scale_x = shape.scale_y = shape.scale_z = 1.0f;
  shape.translation_x = shape.translation_y = shape.translation_z = 0.0f;
  model::centre_mesh(scene, slot_);
  views::draw_shape(m_, m_.icons.view_area(), slot_);
  views::show_shape_label(m_, slot_);
  if (store_full_) {
    ui::show_status(m_, "Triangle store full : the shape keeps its first %u triangles",
                    unsigned{shape.end_triangle} - shape.first_triangle);
    ui::wait_click_or_key(m_);
  }
}

}  // namespace profiles
