// Mirror duplication.
//
// Faithful: the refusals (an orbital shape, a full table) with their waits,
// the four buttons and their places, the rotations reduced modulo 360 before
// 360 minus them is taken (so 0 becomes 360), and a copy abandoned whole when
// the store cannot take its triangles. The copy's name, filing and triangles
// are the shared copy's (tools/shape_copy.h). Mended: the copy starts from
// cleared fields (model::clear_left_over_fields), so a slot freed by a
// deletion does not hand on a hidden flag, a transparency or an orbital
// placement.
#include "tools/mirror.h"

#include "model/object_file.h"
#include "tools/shape_copy.h"
#include "ui/buttons.h"
#include "ui/mouse_poll.h"
#include "ui/panel_buttons.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/picking.h"
#include "views/shape_label.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace tools {

namespace {

constexpr int CANCEL = 3;

constexpr ui::PanelButton BUTTONS[] = {
    {138, 0, 208, 15, 223, 5, "X"},
    {139, 15, 208, 32, 223, 5, "Y"},
    {140, 33, 208, 48, 223, 5, "Z"},
    {141, 49, 208, 63, 223, 5, "C"},
};

// The button clicked with the left button: 0, 1, 2 for X, Y, Z, or CANCEL.
int wait_for_axis(views::Workspace& m) {
  ui::MousePoll mouse(m, true);
  for (;;) {
    if (!mouse.changed()) continue;
    for (int i = 0; i < 4; ++i)
      if (mouse.b == 1 && ui::hit_button(m.icons[BUTTONS[i].slot], mouse.x, mouse.y) != -1) return i;
  }
}

int16_t turned_back(int16_t rotation) { return static_cast<int16_t>(360 - rotation); }

void copy_shared_values(model::Scene& scene, model::Shape& c, const model::Shape& o) {
  copy_source_fields(c, o);
  c.colour_index = o.colour_index;
  c.scale_x = o.scale_x;
  c.scale_y = o.scale_y;
  c.scale_z = o.scale_z;
  c.group = o.group;
  name_copy(scene, c, o);
}

}  // namespace

void mirror_placement(model::Shape& c, const model::Shape& o, int axis) {
  c.translation_x = o.translation_x;
  c.translation_y = o.translation_y;
  c.translation_z = o.translation_z;
  c.rotation_x = static_cast<int16_t>(o.rotation_x % 360);
  c.rotation_y = static_cast<int16_t>(o.rotation_y % 360);
  c.rotation_z = static_cast<int16_t>(o.rotation_z % 360);
  if (axis == 0) {
    c.translation_x = -c.translation_x;
    c.rotation_y = turned_back(c.rotation_y);
    c.rotation_z = turned_back(c.rotation_z);
  } else if (axis == 1) {
    c.translation_y = -c.translation_y;
    c.rotation_x = turned_back(c.rotation_x);
    c.rotation_z = turned_back(c.rotation_z);
  } else {
    c.translation_z = -c.translation_z;
    c.rotation_x = turned_back(c.rotation_x);
    c.rotation_y = turned_back(c.rotation_y);
  }
}

void run_mirror_duplication(views::Workspace& m) {
  model::Scene& scene = m.scene;
  if (scene.shape_count == 0) return;
  const int o = scene.active_shape;
  const model::Shape& source = scene.shapes[static_cast<std::size_t>(o)];
  if (source.orbital == model::ORBITAL) {
    ui::show_status(m, "Mirror not authorized with orbital shape (Press a key)");
    ui::wait_click_or_key(m);
    return;
  }
  if (scene.shape_count + 1 > model::MAX_SHAPES) {
    ui::show_status(m, "Maximum number of object = %i (Press a key)", MAX_SHAPES_SHOWN);
    ui::wait_click_or_key(m);
    return;
  }
  const int c = ++scene.shape_count;
  model::Shape& copy = scene.shapes[static_cast<std::size_t>(c)];

  views::toggle_marker(m);
  ui::show_panel_buttons(m, BUTTONS);
  ui::show_status(m, "Select the X Y Z  axis or C (Cancel)");
  views::wait_buttons_released(m);
  const int axis = wait_for_axis(m);
  if (axis == CANCEL) {
    --scene.shape_count;
    ui::hide_panel_buttons(m, BUTTONS);
    return;
  }
  model::clear_left_over_fields(copy);
  mirror_placement(copy, source, axis);
  copy_shared_values(scene, copy, source);
  file_copy(m, scene, c);
  if (!copy_triangles(m, scene, o, c)) {
    unfile_copy(scene, c);
    --scene.shape_count;
    ui::hide_panel_buttons(m, BUTTONS);
    return;
  }
  views::draw_shape(m, m.icons[ui::SLOT_VIEW_AREA], c);
  scene.active_shape = static_cast<uint16_t>(c);
  views::update_shape_label(m);
  ui::hide_panel_buttons(m, BUTTONS);
}

}  // namespace tools
