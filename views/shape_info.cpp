// The information window of the active shape, and its renaming. The window
// is drawn over a saved rectangle and leaves the screen as it found it.
#include <string>

#include "model/extent.h"
#include "model/scene.h"
#include "ui/panel_buttons.h"
#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/picking.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace views {

void show_shape_info(Workspace& m) {
  model::Scene& scene = m.scene;
  int slot = scene.active_shape;
  model::Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  bool saved;
  {
    ui::PointerHidden hidden(m.mouse);
    saved = ui::save_screen_rectangle(m, 68, 265, 400, 434);
    ui::draw_panel(m, 68, 265, 400, 424, 0);
  }
  model::ShapeExtent extent = model::measure_shape_extent(m, scene, slot);
  int used = shape.end_triangle - shape.first_triangle + (shape.first_triangle == 0 ? 1 : 0);
  // A group number from a damaged file must not reach past the table.
  const char* group_name = shape.group >= 0 && shape.group < model::MAX_GROUPS
                               ? scene.groups[static_cast<std::size_t>(shape.group)].name
                               : "";
  platform::Vga& vga = m.vga;
  vga.set_text_colour(15);
  int row = 18;
  auto line = [&](auto... args) {
    vga.set_text_position(row++, 11);
    vga.out_textf(args...);
  };
  line("Triangle : [%i]at[%i] [%i]/[%i]", shape.first_triangle, shape.end_triangle, scene.triangle_count,
       int(scene.block_count) * model::TRIANGLES_PER_BLOCK);
  line("Shapes {%i} : %s Status : %i ", slot, shape.name, shape.kind);
  line("Rot  : %i %i %i %s", shape.rotation_x, shape.rotation_y, shape.rotation_z,
       shape.orbital == model::ORBITAL ? "Orbital" : "No Orbital");
  line("Trans: %.4f %.4f %.4f", double(shape.translation_x), double(shape.translation_y), double(shape.translation_z));
  line("Scale: %.4f %.4f %.4f", double(extent.hx), double(extent.hy), double(extent.hz));
  line("Color: %.3f %.3f %.3f %.3f", double(shape.colour_red), double(shape.colour_green), double(shape.colour_blue),
       double(shape.alpha));
  line("texture : %s", shape.texture_name);
  line("Nb of triangle used : %i", used);
  line("Shape in Groupe <%i> %s", shape.group, group_name);

  ui::clear_status_line(m);
  if (shape.kind == model::SHAPE_EXTRA) {
    ui::show_status(m, "Extra POV primitive, Shape name : %s (Press a Key)", shape.name);
    ui::wait_key(m);
  } else {
    ui::show_status(m, "Input the new shape name or ESC : ");
    std::string name = shape.name;
    ui::input_line(m, 28, 50, 7, 3, name);
    if (name != "No") model::set_text(shape.name, name.c_str());
  }
  // The label takes the name only: in the XZ and ZY views it may wear
  // another colour than the shape's, which picking leaves it.
  show_label(m, shape.name, m.icons[ui::SLOT_SHAPE_LABEL].colour);
  if (saved) {
    ui::PointerHidden hidden(m.mouse);
    ui::restore_screen_rectangle(m, 68, 265);
  }
}

}  // namespace views
