// The active shape's summary on the status line: its number, name, texture,
// colour and group; a group instance's group; a profile's hint; a red "H"
// for a hidden shape.
//
// Faithful: the texts and positions are the program's own. Guarded: a group
// number that lies outside the 50 groups (a damaged scene file) shows a blank
// group name instead of reading past the group table.
#include "model/shape_status.h"

#include "ui/pointer_guard.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace model {

namespace {

const char* group_name_or_blank(const Scene& scene, int group) {
  if (group < 0 || group >= MAX_GROUPS) return "";
  return scene.groups[static_cast<std::size_t>(group)].name;
}

}  // namespace

void show_shape_status(ui::Screen& m, const Scene& scene) {
  const Shape& shape = scene.shapes[scene.active_shape % SHAPE_TABLE_SIZE];
  ui::clear_status_line(m);
  ui::PointerHidden hidden(m.mouse);
  platform::Vga& vga = m.vga;
  if (scene.shape_count != 0 && shape.kind != SHAPE_PROFILE && shape.kind != SHAPE_GROUP_INSTANCE) {
    vga.out_textf(" {%i/%i}{%.19s}{%.19s}{R%.3fG%.3fB%.3f}{%.8s}", scene.active_shape, scene.shape_count, shape.name,
                  shape.texture_name, shape.colour_red, shape.colour_green, shape.colour_blue,
                  group_name_or_blank(scene, shape.group));
  }
  if (shape.kind == SHAPE_GROUP_INSTANCE) {
    // The group an instance shows is kept in its texture value.
    const float shown = shape.texture_value;
    const int group = shown > -1.0f && shown < float(MAX_GROUPS) ? static_cast<int>(shown) : -1;
    vga.out_textf(" {%i}{%.19s}{Groupe : %.8s}", scene.active_shape, shape.name, group_name_or_blank(scene, group));
  }
  if (shape.kind == SHAPE_PROFILE)
    vga.out_textf(" {%i}{%.19s}{Profil, Use [Spline] icone to generate shape}", scene.active_shape, shape.name);
  if (shape.hidden == 1) {
    const int text_colour = vga.text_colour();
    vga.set_text_position(ui::STATUS_ROW, ui::STATUS_COLUMN);
    vga.set_text_colour(4);
    vga.out_text("H");
    vga.set_text_colour(text_colour);
  }
}

}  // namespace model
