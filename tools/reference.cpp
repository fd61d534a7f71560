// The reference shape, centring and alignment.
//
// Faithful: the messages and their pauses, a warning only for an orbital
// active shape, the panel of three toggles that start unselected each time,
// and OK with no axis closing it with the shape redrawn unchanged. Guarded:
// a reference beyond the shapes (a scene loaded since it was chosen) counts
// as none; a deletion moves it with its shape or clears it
// (tools/delete_shape.cpp).
#include "tools/reference.h"

#include "ui/buttons.h"
#include "ui/mouse_poll.h"
#include "ui/panel_buttons.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/workspace.h"

namespace tools {

namespace {

constexpr int ROTATION_BUTTON = 67;
constexpr int OK = 146, CANCEL = 147;

constexpr ui::PanelButton AXES[] = {
    {138, 112, 368, 127, 383, 2, "X"},
    {139, 127, 368, 142, 383, 2, "Y"},
    {140, 142, 368, 157, 383, 2, "Z"},
};

// The check of centring and alignment: false, after the message, without a
// reference; an orbital active shape is only warned about.
bool reference_ready(views::Workspace& m) {
  const model::Scene& scene = m.scene;
  if (scene.reference_shape == 0 || scene.reference_shape > scene.shape_count) {
    ui::show_status_for(m, 400, "In first Select a shape");
    return false;
  }
  if (scene.shapes[scene.active_shape].orbital == model::ORBITAL)
    ui::show_status_for(m, 1000, "Warning : orbital shape selected");
  return true;
}

void draw_active_shape(views::Workspace& m) { views::draw_shape(m, m.icons[ui::SLOT_VIEW_AREA], m.scene.active_shape); }

void hide_panel(views::Workspace& m) {
  ui::hide_panel_buttons(m, AXES);
  m.icons[OK].state = m.icons[CANCEL].state = ui::BUTTON_INACTIVE;
}

void copy_axes(model::Scene& scene, const bool (&selected)[3], bool rotation) {
  model::Shape& to = scene.shapes[scene.active_shape];
  const model::Shape& from = scene.shapes[scene.reference_shape];
  int16_t model::Shape::*const rotations[3] = {&model::Shape::rotation_x, &model::Shape::rotation_y,
                                               &model::Shape::rotation_z};
  float model::Shape::*const translations[3] = {&model::Shape::translation_x, &model::Shape::translation_y,
                                                &model::Shape::translation_z};
  for (int a = 0; a < 3; ++a) {
    if (!selected[a]) continue;
    if (rotation)
      to.*rotations[a] = from.*rotations[a];
    else
      to.*translations[a] = from.*translations[a];
  }
}

}  // namespace

void select_reference_shape(views::Workspace& m) {
  model::Scene& scene = m.scene;
  scene.reference_shape = scene.active_shape;
  ui::clear_status_line(m);
  ui::show_status(m, "Selected reference center shape {%i} : %s (Press a key)", scene.reference_shape,
                  scene.shapes[scene.reference_shape].name);
  ui::wait_click_or_key(m);
}

void centre_on_reference(views::Workspace& m) {
  if (!reference_ready(m)) return;
  model::Scene& scene = m.scene;
  model::Shape& active = scene.shapes[scene.active_shape];
  const model::Shape& reference = scene.shapes[scene.reference_shape];
  active.translation_x = reference.translation_x;
  active.translation_y = reference.translation_y;
  active.translation_z = reference.translation_z;
  draw_active_shape(m);
}

void align_with_reference(views::Workspace& m, int button) {
  if (!reference_ready(m)) return;
  ui::draw_panel(m, 67, 336, 207, 416, 15);
  ui::show_panel_buttons(m, AXES);
  for (int slot : {OK, CANCEL}) {
    m.icons[slot].state = ui::BUTTON_ACTIVE;
    ui::draw_button(m, m.icons[slot], ui::BUTTON_RAISED);
  }

  bool selected[3] = {false, false, false};
  ui::MousePoll mouse(m);
  for (;;) {
    if (!mouse.changed() || mouse.b != 1) continue;
    for (int a = 0; a < 3; ++a) {
      const ui::IconButton& axis = m.icons[AXES[a].slot];
      if (ui::hit_button(axis, mouse.x, mouse.y) == -1) continue;
      selected[a] = !selected[a];
      ui::draw_button(m, axis, selected[a] ? ui::BUTTON_PRESSED : ui::BUTTON_RAISED);
    }
    if (ui::hit_button(m.icons[OK], mouse.x, mouse.y) != -1) {
      copy_axes(m.scene, selected, button == ROTATION_BUTTON);
      hide_panel(m);
      draw_active_shape(m);
      return;
    }
    if (ui::hit_button(m.icons[CANCEL], mouse.x, mouse.y) != -1) {
      hide_panel(m);
      return;
    }
  }
}

}  // namespace tools
