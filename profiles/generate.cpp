// The generator's command in the program's order: the set-up in the single
// XY view, the dots, the panel, the generation, the end.
//
// Faithful: the zoom × 4.0 out of the three views, the view origin at the
// centre of the single window without pan, the screen under the panel kept
// in picture_buffer, the next free slot named "Spli" and the counter at the
// set-up, the dots of a free capture turned into scene units only when a
// generation starts, the fast-draw rule applied again at the end. Mended:
// the view is drawn in full at the end in the view the command returns to
// (Quit's redraw included), not in the generator's own.
#include "profiles/generate.h"

#include <span>

#include "model/object_file.h"
#include "profiles/capture.h"
#include "profiles/new_mesh.h"
#include "profiles/panel.h"
#include "profiles/sweep.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/projection.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace profiles {

namespace {

constexpr int SLOT_THREE_VIEW_LABEL = 116;  // deselected with the sub-windows

ViewCentre set_up_single_xy_view(views::Workspace& m) {
  if (m.view.three_view) {
    m.scene.zoom *= 4.0f;
    m.view.three_view = false;
  }
  views::show_zoom(m, false);
  m.icons[ui::SLOT_SINGLE_WINDOW].state = ui::BUTTON_AREA;
  for (int slot : {int{ui::SLOT_XY_WINDOW}, int{ui::SLOT_XZ_WINDOW}, int{ui::SLOT_ZY_WINDOW}, SLOT_THREE_VIEW_LABEL})
    m.icons[slot].state = ui::BUTTON_INACTIVE;
  m.view.view_mode = views::VIEW_XY;
  m.icons.view_area_slot = ui::SLOT_SINGLE_WINDOW;
  const ui::IconButton& area = m.icons[ui::SLOT_SINGLE_WINDOW];
  const ViewCentre centre{area.x1 + (area.x2 - area.x1) / 2, area.y1 + (area.y2 - area.y1) / 2};
  m.view.screen_origin_x = static_cast<float>(centre.x);
  m.view.screen_origin_y = static_cast<float>(centre.y);
  m.vga.set_clip(area.x1, area.y1, area.x2, area.y2);
  ui::draw_button(m, area, ui::BUTTON_RAISED);
  views::draw_grid(m, area);
  return centre;
}

void name_next_slot(model::Scene& scene) {
  if (scene.shape_count + 1 >= model::SHAPE_TABLE_SIZE) return;
  char(&name)[model::SHAPE_NAME_SIZE] = scene.shapes[scene.shape_count + 1u].name;
  model::set_text(name, "Spli");
  model::append_name_counter(scene, name);
}

void to_scene_units(views::Workspace& m, std::span<model::Point3> dots, ViewCentre c) {
  const float k = m.scene.zoom;
  for (model::Point3& p : dots) p = {(p.x - static_cast<float>(c.x)) / k, (static_cast<float>(c.y) - p.y) / k, p.z};
}

void generate(views::Workspace& m, ProfileState& state, int count, const PanelValues& values, PanelChoice choice,
              int mode, ViewCentre centre) {
  ui::restore_screen_rectangle(m, PANEL_X1, PANEL_Y1);
  ui::show_status(m, "Generation ...");
  NewMesh mesh(m, centre);
  if (!mesh.start(choice == PanelChoice::EXTRUDE ? Generation::EXTRUSION : Generation::SWEEP)) return;
  const std::size_t n = static_cast<std::size_t>(count);
  const std::span<model::Point3> dots(state.profile.data(), n);
  const std::span<model::Point3> previous(state.previous_ring.data(), n), current(state.current_ring.data(), n);
  if (mode == FREE_PROFILE) to_scene_units(m, dots, centre);
  if (choice == PanelChoice::EXTRUDE) {
    extrusion_rings(values, dots, previous, current);
    mesh.add_bands(previous, current);
  } else {
    Sweep sweep(values, dots, previous, current);
    while (!mesh.store_full() && sweep.next_ring()) mesh.add_bands(previous, current);
  }
  mesh.finish();
}

// The generator draws in its own view (no pan, the zoom out of the three
// views), so the fast-draw positions it leaves behind belong to that view;
// the scene is drawn in full once the view is set up again, so that the
// redraws that follow show every shape where the view puts it. The status
// line keeps the command's last message through it.
void redraw_in_restored_view(views::Workspace& m) {
  const bool kept = ui::save_screen_rectangle(m, 0, ui::STATUS_LINE_TOP, 639, ui::STATUS_LINE_BOTTOM);
  views::draw_view_area(m);
  views::draw_whole_scene_in_view_area(m);
  if (kept) ui::restore_screen_rectangle(m, 0, ui::STATUS_LINE_TOP);
}

void end_command(views::Workspace& m) {
  m.vga.set_clip(0, 0, 639, 479);
  views::select_view_area(m, m.view.view_mode);
  redraw_in_restored_view(m);
  close_panel_buttons(m);
  apply_fast_draw_rule(m);
  m.vga.set_clip(0, 0, 639, 479);
}

}  // namespace

void generate_from_profile(views::Workspace& m, ProfileState& state, int mode) {
  if (!dot_buffers_claimed(state)) return;
  if (mode == PROFILE_SHAPE && m.scene.shapes[m.scene.active_shape].kind != model::SHAPE_PROFILE) {
    ui::show_status_for(m, 500, "In first select a 'PRO file'");
    return;
  }
  const ViewCentre centre = set_up_single_xy_view(m);
  int count = 0;
  if (mode == FREE_PROFILE) {
    count = capture_free_profile(m, state, centre);
  } else {
    views::draw_shape(m, m.icons.view_area(), m.scene.active_shape);
    count = profile_shape_dots(m, state);
  }
  ui::save_screen_rectangle(m, PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2);
  name_next_slot(m.scene);

  PanelValues values;
  const PanelChoice choice = run_panel(m, values, count);
  if (choice != PanelChoice::QUIT) generate(m, state, count, values, choice, mode, centre);
  end_command(m);
}

}  // namespace profiles
