// View layout, zoom and scale commands of the main loop. The zoom factors
// are the program's own (× 0.25 into three views, × 4.0 back), so switching
// to three views and back returns the zoom to its value.
#include "views/view_commands.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/shape_status.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/picking.h"
#include "views/projection.h"
#include "views/redraw.h"
#include "views/workspace.h"

namespace views {
namespace {

// Switches the screen between one view, three views and the oblique view, changes the zoom, and
// lays the mouse handles over the active shape. The commands share m.view, m.scene.zoom and the
// button states in m.icons: a layout command settles these first, calls select_view_area once
// view_mode is set, and only then draws the scene. The marker goes on last, over the finished
// picture. While three_view is set the stored zoom is the quartered one, so that flag and the zoom
// have to change together.
constexpr int VIEW_BUTTONS[] = {ui::SLOT_VIEW_XY, ui::SLOT_VIEW_XZ, ui::SLOT_VIEW_ZY, ui::SLOT_THREE_VIEWS,
                                ui::SLOT_ISOMETRIC};
constexpr float MIN_ZOOM = 0.01f;

void set_single_window_states(Workspace& m) {
  m.icons[ui::SLOT_SINGLE_WINDOW].state = ui::BUTTON_AREA;
  for (int slot = ui::SLOT_XY_WINDOW; slot <= ui::SLOT_ZY_WINDOW; ++slot) m.icons[slot].state = ui::BUTTON_INACTIVE;
}

// Does nothing when a single view is already up, so choosing single views repeatedly does not
// multiply the zoom. A zoom of 2.0 is 0.5 in three views and 2.0 again here.
void leave_three_views(Workspace& m) {
  if (!m.view.three_view) return;
  m.scene.zoom *= 4.0f;
  m.view.three_view = false;
}

// Screen positions of a shape's box are far outside the screen when the zoom
// is large; they are kept within the range of the button fields.
int16_t to_button_coordinate(float value) {
  // The negated comparison is what catches NaN, since every ordered comparison with it is false.
  // Stopping at 30000 instead of 32767 leaves room for the few pixels place_shape_handles adds or
  // subtracts afterwards.
  if (!(value > -30000.0f)) return -30000;  // also NaN
  if (value > 30000.0f) return 30000;
  return static_cast<int16_t>(value);
}

}  // namespace

void show_zoom(Workspace& m, bool blank_first) {
  if (blank_first) {
    m.vga.set_text_position(3, 3);
    // Six blanks cover a read-out up to 999.99, so a shorter number leaves no digits of the longer
    // one behind.
    m.vga.out_text("      ");
  }
  m.vga.set_text_position(3, 3);
  m.vga.out_textf("%.2f", static_cast<double>(m.scene.zoom));
}

void set_auto_redraw(Workspace& m) {
  m.view.auto_redraw = true;
  ui::draw_button(m, m.icons[ui::SLOT_AUTO_REDRAW], ui::BUTTON_PRESSED);
}

void draw_view_area(Workspace& m) { ui::draw_button(m, m.icons[ui::SLOT_VIEW_AREA], ui::BUTTON_RAISED); }

void draw_scene_in_view_area(Workspace& m) { draw_scene(m, m.icons[ui::SLOT_VIEW_AREA], nullptr); }

void draw_whole_scene_in_view_area(Workspace& m) {
  m.view.full_draw = true;
  draw_scene_in_view_area(m);
  m.view.full_draw = false;
}

// The marker is an exclusive-or drawing: a second call over the same picture takes it off again.
// The commands therefore call this once after each fresh drawing of the scene.
void toggle_marker(Workspace& m) { toggle_selection_marker(m, m.icons[ui::SLOT_VIEW_AREA], m.scene.active_shape); }

void toggle_marker_in_window(Workspace& m, int slot) {
  toggle_selection_marker(m, m.icons[slot], m.scene.active_shape);
}

// All five buttons are recoloured and redrawn, so the previously chosen one loses its colour
// without being remembered. A code outside the list leaves none highlighted.
void set_view_buttons(Workspace& m, int code) {
  for (int slot : VIEW_BUTTONS) {
    m.icons[slot].colour = static_cast<int16_t>(slot == code ? 8 : 6);
    ui::draw_button(m, m.icons[slot], ui::BUTTON_RAISED);
  }
}

void single_view(Workspace& m, int code) {
  m.view.oblique_view = false;
  set_view_buttons(m, code);
  // Must come before show_zoom and the drawing, which both use the zoom restored here.
  leave_three_views(m);
  show_zoom(m, code == ui::SLOT_VIEW_XY);
  set_single_window_states(m);
  m.view.view_mode = static_cast<int16_t>(code == ui::SLOT_VIEW_XY   ? VIEW_XY
                                          : code == ui::SLOT_VIEW_XZ ? VIEW_XZ
                                                                     : VIEW_ZY);
  select_view_area(m, m.view.view_mode);
  draw_view_area(m);
  if (m.scene.shape_count != 0) {
    draw_whole_scene_in_view_area(m);
    toggle_marker(m);
  }
  ui::show_status_for(m, 500, "Use the 'S' icone if you want center the frame < 0 0 0 >");
}

void three_views(Workspace& m) {
  m.view.oblique_view = false;
  // Quartered only on entry; choosing three views again while they are up keeps the zoom.
  if (!m.view.three_view) m.scene.zoom *= 0.25f;
  m.view.three_view = true;
  set_view_buttons(m, ui::SLOT_THREE_VIEWS);
  show_zoom(m, true);
  ui::draw_button(m, m.icons[ui::SLOT_SINGLE_WINDOW], ui::BUTTON_RAISED);
  m.icons[ui::SLOT_SINGLE_WINDOW].state = ui::BUTTON_INACTIVE;
  for (int slot = ui::SLOT_XY_WINDOW; slot <= ui::SLOT_ZY_WINDOW; ++slot) m.icons[slot].state = ui::BUTTON_AREA;
  m.icons.view_area_slot = ui::SLOT_XY_WINDOW;
  for (int slot = ui::SLOT_XY_WINDOW; slot <= ui::SLOT_ZY_WINDOW; ++slot)
    ui::draw_button(m, m.icons[slot], ui::BUTTON_RAISED);
  if (m.scene.shape_count != 0) {
    // Counts on the three view modes being consecutive. Each pass sets the mode and selects its
    // window before drawing, because the drawing helpers take no view argument.
    for (int view = VIEW_XY; view <= VIEW_ZY; ++view) {
      m.view.view_mode = static_cast<int16_t>(view);
      select_view_area(m, view);
      m.view.full_draw = true;
      draw_scene_in_view_area(m);
      toggle_marker(m);
    }
    m.view.full_draw = false;
  }
  // The loop ends on the ZY view, so XY is made current again before the frame is drawn. This also
  // runs with no shapes, when the loop is skipped.
  m.view.view_mode = VIEW_XY;
  select_view_area(m, VIEW_XY);
  frame_current_window(m);
}

void isometric_view(Workspace& m) {
  // Has to be read before view_mode is overwritten with VIEW_XY below; the same holds for the grid
  // flag, saved before it is cleared.
  m.view.saved_view = m.view.view_mode;
  leave_three_views(m);
  set_view_buttons(m, ui::SLOT_ISOMETRIC);
  show_zoom(m, false);
  set_single_window_states(m);
  m.view.saved_grid_shown = m.view.grid_shown;
  m.view.grid_shown = false;
  // Deliberate: the angle is turned into radians with the single-precision
  // factor the program used, not with pi / 180.
  float radians = static_cast<float>(m.view.iso_angle) * static_cast<float>(model::DEGREE_FACTOR);
  // The cosine and sine are the horizontal and vertical parts of the oblique axis: an angle of 30
  // gives about 0.87 and 0.5. They are set before oblique_view is switched on and the scene drawn.
  m.view.oblique_kx = std::cos(radians);
  m.view.oblique_ky = std::sin(radians);
  m.view.view_mode = VIEW_XY;
  m.view.oblique_view = true;
  select_view_area(m, VIEW_XY);
  draw_view_area(m);
  draw_whole_scene_in_view_area(m);
  ui::show_status(m, "Use R-M-S Only, just for see (XY) with this version");
  bool saved;
  {
    // The inner block ends the hiding as soon as the rectangle is copied, so the pointer is back
    // while the user is asked to acknowledge. It is hidden again for the restore, which is skipped
    // if nothing was saved.
    ui::PointerHidden hidden(m.mouse);
    saved = ui::save_screen_rectangle(m, 68, 265, 400, 434);
  }
  ui::wait_acknowledge(m);
  if (saved) {
    ui::PointerHidden hidden(m.mouse);
    ui::restore_screen_rectangle(m, 68, 265);
  }
}

void iso_angle_prompt(Workspace& m) {
  ui::show_status(m, "Input the new iso angle 0->180 (30): ");
  // The prompt starts from the current angle, and the answer "No" sets 30. Nothing is redrawn
  // here; the new angle is used the next time isometric_view runs.
  std::string answer = std::to_string(m.view.iso_angle);
  ui::input_line(m, 28, 55, 5, 2, answer);
  // Deliberate: C's remainder keeps the sign, so -30 stays -30 and 400
  // becomes 40.
  m.view.iso_angle = static_cast<int16_t>(answer == "No" ? 30 : ui::leading_integer(answer.c_str()) % 360);
}

void zoom_command(Workspace& m, int buttons) {
  if (m.view.oblique_view || m.view.three_view) {
    ui::show_status_for(m, 500, "Not avalaible with 3D iso mode or 2D XYZ ");
  } else {
    bool changed = false;
    if (buttons == 1) {
      changed = zoom_to_rectangle(m) == 1;
    } else if (buttons == 2) {
      // Guarded: some 150 halvings would make the zoom 0, and every view and
      // read-out divides by it; the last halving that leaves a normal float
      // is the furthest one goes.
      if (m.scene.zoom * 0.5f >= FLT_MIN) m.scene.zoom *= 0.5f;
      changed = true;
    }
    if (changed) {
      show_zoom(m, true);
      m.view.full_draw = true;
      draw_view_area(m);
      draw_scene_in_view_area(m);
      if (!m.view.oblique_view) toggle_marker_in_window(m, ui::SLOT_SINGLE_WINDOW);
      m.view.full_draw = false;
      model::show_shape_status(m, m.scene);
    }
  }
  // Reached on every path, even when the command was refused: while group 0 is current, master_pan
  // has to stay equal to view_pan, as it stands in for it when another group is chosen.
  if (m.scene.current_group == 0) m.view.master_pan = m.scene.view_pan;
}

void scale_prompt(Workspace& m) {
  ui::show_status(m, "Input the new scale : ");
  std::string answer;
  ui::input_line(m, 28, 44, 10, 2, answer);
  if (answer == "No") return;
  float zoom = ui::leading_float(answer.c_str());
  // A typed "inf" or "nan" would leave no view to draw; it counts as too
  // small, like 0 and the negative numbers.
  if (!(zoom > 0.0f) || !std::isfinite(zoom)) zoom = MIN_ZOOM;
  // The typed value is used as it is in either layout. The pan is then zeroed, and master_pan with
  // it if group 0 is current, so the two still agree.
  m.scene.zoom = zoom;
  show_zoom(m, true);
  m.scene.view_pan = {0.0f, 0.0f, 0.0f};
  if (m.scene.current_group == 0) m.view.master_pan = {0.0f, 0.0f, 0.0f};
  m.view.full_draw = true;
  if (m.view.three_view) {
    redraw_views(m);
  } else {
    draw_view_area(m);
    draw_scene_in_view_area(m);
    if (!m.view.oblique_view) toggle_marker_in_window(m, ui::SLOT_SINGLE_WINDOW);
  }
  m.view.full_draw = false;
}

void place_shape_handles(Workspace& m) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  const auto& box = shape.bbox;
  int view = m.view.view_mode;
  // The view picks the box axes: XY uses X across and Y up, XZ uses X and Z, ZY uses Z and Y. Each
  // maximum is stored right after its minimum, hence the + 1 below.
  int h = view == VIEW_ZY ? model::Z_MIN : model::X_MIN;
  int v = view == VIEW_XZ ? model::Z_MIN : model::Y_MIN;
  float zoom = m.scene.zoom;
  float ox = m.view.screen_origin_x, oy = m.view.screen_origin_y;
  int left = to_button_coordinate(box[h] * zoom + ox);
  int right = to_button_coordinate(box[h + 1] * zoom + ox);
  // Screen y grows downward, so the top edge comes from the box maximum. With a box from -1 to 1
  // on both axes, zoom 50 and origin (320, 240), the edges are left 270, right 370, top 190,
  // bottom 290. The corner handle then spans 267 to 273 by 187 to 193 and the move box 270 to 370
  // by 194 to 286; starting at top + 4 keeps the two from overlapping.
  int top = to_button_coordinate(oy - box[v + 1] * zoom);
  int bottom = to_button_coordinate(oy - box[v] * zoom);

  ui::IconButton& corner = m.icons[ui::SLOT_SCALE_HANDLE];
  corner.x1 = static_cast<int16_t>(left - 3);
  corner.y1 = static_cast<int16_t>(top - 3);
  corner.x2 = static_cast<int16_t>(left + 3);
  corner.y2 = static_cast<int16_t>(top + 3);
  ui::IconButton& body = m.icons[ui::SLOT_MOVE_BOX];
  body.x1 = static_cast<int16_t>(left);
  body.y1 = static_cast<int16_t>(top + 4);
  body.x2 = static_cast<int16_t>(right);
  body.y2 = static_cast<int16_t>(bottom - 4);
  for (ui::IconButton* handle : {&corner, &body}) {
    handle->colour = ui::INVISIBLE_COLOUR;
    handle->state = ui::BUTTON_ACTIVE;
    model::set_text(handle->label, "+");
  }
  corner.code = ui::SLOT_SCALE_HANDLE;
  body.code = ui::SLOT_MOVE_BOX;
}

}  // namespace views
