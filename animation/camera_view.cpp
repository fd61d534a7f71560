// Opening the camera view from the main screen, and drawing the view through
// the camera.
//
// Faithful: the two refusals in their order (a missing camera is "at
// <0 0 0>", slot 0 being all zero), the master group's XY view with the pan
// kept and cleared, three views left with the zoom multiplied back, the
// active shape kept, the views' buttons and a full redraw after; the camera
// view drawn at CAMERA_ZOOM over a window cleared in the view area's colour,
// with the grid off, camera and look-at left out (the drawing knows them).
#include "animation/camera_view.h"

#include "ui/buttons.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/projection.h"
#include "views/redraw.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace animation {

namespace {

const model::Shape& slot_shape(const model::Scene& scene, int slot) {
  return scene.shapes[static_cast<std::size_t>(slot) % model::SHAPE_TABLE_SIZE];
}

model::Point3 place_of(const model::Shape& s) { return {s.translation_x, s.translation_y, s.translation_z}; }

// The single window as the view area, as the view buttons leave it.
void use_single_window(views::Workspace& m) {
  m.icons[ui::SLOT_SINGLE_WINDOW].state = ui::BUTTON_AREA;
  for (int slot = ui::SLOT_XY_WINDOW; slot <= ui::SLOT_ZY_WINDOW; ++slot) m.icons[slot].state = ui::BUTTON_INACTIVE;
  m.icons.view_area_slot = ui::SLOT_SINGLE_WINDOW;
}

}  // namespace

void open_camera_view(views::Workspace& m) {
  model::Scene& scene = m.scene;
  const model::Shape& camera = slot_shape(scene, scene.camera_shape);
  if (camera.translation_x == 0.0f && camera.translation_y == 0.0f && camera.translation_z == 0.0f) {
    ui::clear_status_line(m);
    ui::show_status_for(m, 2000, "Warning : Camera at <0 0 0> Move the camera before 3D view");
    return;
  }
  if (scene.camera_shape == 0 || scene.lookat_shape == 0) {
    ui::show_status_for(m, 500, "In first place the camera and the look at");
    return;
  }

  views::ViewState& view = m.view;
  view.saved_view = view.view_mode;
  view.master_pan = scene.view_pan;
  scene.view_pan = {0.0f, 0.0f, 0.0f};
  view.view_mode = views::VIEW_XY;
  view.oblique_view = false;
  scene.current_group = 0;
  if (view.three_view) {
    view.three_view = false;
    scene.zoom *= 4.0f;
    views::show_zoom(m, false);
    use_single_window(m);
  }
  views::select_view_area(m, views::VIEW_XY);
  views::draw_view_area(m);

  const uint16_t active = scene.active_shape;
  camera_view_editor(m);
  scene.active_shape = active;

  view.view_mode = view.saved_view;
  scene.view_pan = view.master_pan;
  views::select_view_area(m, view.view_mode);
  views::draw_view_area(m);
  views::set_view_buttons(m, view.view_mode == views::VIEW_XZ   ? ui::SLOT_VIEW_XZ
                             : view.view_mode == views::VIEW_ZY ? ui::SLOT_VIEW_ZY
                                                                : ui::SLOT_VIEW_XY);
  view.full_draw = true;
  views::redraw_views(m);
  view.full_draw = false;
}

void draw_camera_view(views::Workspace& m) {
  model::Scene& scene = m.scene;
  views::ViewState& view = m.view;
  views::compute_camera_angles(place_of(slot_shape(scene, scene.camera_shape)),
                               place_of(slot_shape(scene, scene.lookat_shape)), view.camera_angle_x,
                               view.camera_angle_y);
  const float zoom = scene.zoom;
  scene.zoom = views::CAMERA_ZOOM;
  view.camera_view = true;

  const ui::IconButton& window = m.icons[ui::SLOT_SINGLE_WINDOW];
  {
    ui::PointerHidden hidden(m.mouse);
    m.vga.set_clip(0, 0, 639, 479);
    m.vga.set_colour(m.icons.view_area().colour);
    m.vga.rectangle(platform::Fill::Interior, window.x1, window.y1, window.x2, window.y2);
  }
  const bool grid = view.grid_shown;
  view.grid_shown = false;
  view.full_draw = true;
  views::draw_scene(m, window, nullptr);
  view.full_draw = false;
  view.grid_shown = grid;

  view.camera_view = false;
  view.view_mode = views::VIEW_XY;
  scene.zoom = zoom;
}

}  // namespace animation
