// View layout, zoom and scale commands of the main loop. The zoom factors
// are the program's own (× 0.25 into three views, × 4.0 back), so switching
// to three views and back returns the zoom to its value.
#include "shell/view_commands.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/buttons.h"
#include "shell/modeller.h"
#include "shell/pictures.h"
#include "shell/pointer_guard.h"
#include "shell/status_line.h"
#include "views/draw.h"
#include "views/picking.h"
#include "views/redraw.h"
#include "views/transform.h"

namespace shell {
namespace {

constexpr int VIEW_BUTTONS[] = {SLOT_VIEW_XY, SLOT_VIEW_XZ, SLOT_VIEW_ZY, SLOT_THREE_VIEWS, SLOT_ISOMETRIC};
constexpr float MIN_ZOOM = 0.01f;

void set_single_window_states(Modeller& m) {
  m.icons[SLOT_SINGLE_WINDOW].state = BUTTON_AREA;
  for (int slot = SLOT_XY_WINDOW; slot <= SLOT_ZY_WINDOW; ++slot) m.icons[slot].state = BUTTON_INACTIVE;
}

void leave_three_views(Modeller& m) {
  if (!m.view.three_view) return;
  m.scene.zoom *= 4.0f;
  m.view.three_view = false;
}

// Screen positions of a shape's box are far outside the screen when the zoom
// is large; they are kept within the range of the button fields.
int16_t to_button_coordinate(float value) {
  if (!(value > -30000.0f)) return -30000;  // also NaN
  if (value > 30000.0f) return 30000;
  return static_cast<int16_t>(value);
}

}  // namespace

int leading_integer(const char* text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float leading_float(const char* text) { return std::strtof(text, nullptr); }

void show_zoom(Modeller& m, bool blank_first) {
  if (blank_first) {
    m.vga.set_text_position(3, 3);
    m.vga.out_text("      ");
  }
  m.vga.set_text_position(3, 3);
  m.vga.out_textf("%.2f", static_cast<double>(m.scene.zoom));
}

void draw_view_area(Modeller& m) { draw_button(m, m.icons[SLOT_VIEW_AREA], BUTTON_RAISED); }

void draw_scene_in_view_area(Modeller& m) { views::draw_scene(m, m.icons[SLOT_VIEW_AREA], nullptr); }

void toggle_marker(Modeller& m) { views::toggle_selection_marker(m, m.icons[SLOT_VIEW_AREA], m.scene.active_shape); }

void toggle_marker_in_window(Modeller& m, int slot) {
  views::toggle_selection_marker(m, m.icons[slot], m.scene.active_shape);
}

void set_view_buttons(Modeller& m, int code) {
  for (int slot : VIEW_BUTTONS) {
    m.icons[slot].colour = static_cast<int16_t>(slot == code ? 8 : 6);
    draw_button(m, m.icons[slot], BUTTON_RAISED);
  }
}

void single_view(Modeller& m, int code) {
  m.view.oblique_view = false;
  set_view_buttons(m, code);
  leave_three_views(m);
  show_zoom(m, code == SLOT_VIEW_XY);
  set_single_window_states(m);
  m.view.view_mode = static_cast<int16_t>(code == SLOT_VIEW_XY   ? views::VIEW_XY
                                          : code == SLOT_VIEW_XZ ? views::VIEW_XZ
                                                                 : views::VIEW_ZY);
  views::select_view_area(m, m.view.view_mode);
  draw_view_area(m);
  if (m.scene.shape_count != 0) {
    m.view.full_draw = true;
    draw_scene_in_view_area(m);
    m.view.full_draw = false;
    toggle_marker(m);
  }
  show_status_for(m, 500, "Use the 'S' icone if you want center the frame < 0 0 0 >");
}

void three_views(Modeller& m) {
  m.view.oblique_view = false;
  if (!m.view.three_view) m.scene.zoom *= 0.25f;
  m.view.three_view = true;
  set_view_buttons(m, SLOT_THREE_VIEWS);
  show_zoom(m, true);
  draw_button(m, m.icons[SLOT_SINGLE_WINDOW], BUTTON_RAISED);
  m.icons[SLOT_SINGLE_WINDOW].state = BUTTON_INACTIVE;
  for (int slot = SLOT_XY_WINDOW; slot <= SLOT_ZY_WINDOW; ++slot) m.icons[slot].state = BUTTON_AREA;
  m.icons.view_area_slot = SLOT_XY_WINDOW;
  for (int slot = SLOT_XY_WINDOW; slot <= SLOT_ZY_WINDOW; ++slot) draw_button(m, m.icons[slot], BUTTON_RAISED);
  if (m.scene.shape_count != 0) {
    for (int view = views::VIEW_XY; view <= views::VIEW_ZY; ++view) {
      m.view.view_mode = static_cast<int16_t>(view);
      views::select_view_area(m, view);
      m.view.full_draw = true;
      draw_scene_in_view_area(m);
      toggle_marker(m);
    }
    m.view.full_draw = false;
  }
  m.view.view_mode = views::VIEW_XY;
  views::select_view_area(m, views::VIEW_XY);
  views::frame_current_window(m);
}

void isometric_view(Modeller& m) {
  m.shell.saved_view = m.view.view_mode;
  leave_three_views(m);
  set_view_buttons(m, SLOT_ISOMETRIC);
  show_zoom(m, false);
  set_single_window_states(m);
  m.shell.saved_grid_shown = m.shell.grid_shown;
  m.shell.grid_shown = false;
  // Deliberate: the angle is turned into radians with the single-precision
  // factor the program used, not with pi / 180.
  float radians = static_cast<float>(m.view.iso_angle) * static_cast<float>(views::DEGREE_FACTOR);
  m.view.oblique_kx = std::cos(radians);
  m.view.oblique_ky = std::sin(radians);
  m.view.view_mode = views::VIEW_XY;
  m.view.oblique_view = true;
  views::select_view_area(m, views::VIEW_XY);
  draw_view_area(m);
  m.view.full_draw = true;
  draw_scene_in_view_area(m);
  m.view.full_draw = false;
  show_status(m, "Use R-M-S Only, just for see (XY) with this version");
  bool saved;
  {
    PointerHidden hidden(m.mouse);
    saved = save_screen_rectangle(m, 68, 265, 400, 434);
  }
  wait_acknowledge(m);
  if (saved) {
    PointerHidden hidden(m.mouse);
    restore_screen_rectangle(m, 68, 265);
  }
}

void iso_angle_prompt(Modeller& m) {
  show_status(m, "Input the new iso angle 0->180 (30): ");
  std::string answer = std::to_string(m.view.iso_angle);
  input_line(m, 28, 55, 5, 2, answer);
  // Deliberate: C's remainder keeps the sign, so -30 stays -30 and 400
  // becomes 40.
  m.view.iso_angle = static_cast<int16_t>(answer == "No" ? 30 : leading_integer(answer.c_str()) % 360);
}

void zoom_command(Modeller& m, int buttons) {
  if (m.view.oblique_view || m.view.three_view) {
    show_status_for(m, 500, "Not avalaible with 3D iso mode or 2D XYZ ");
  } else {
    bool changed = false;
    if (buttons == 1) {
      changed = views::zoom_to_rectangle(m) == 1;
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
      if (!m.view.oblique_view) toggle_marker_in_window(m, SLOT_SINGLE_WINDOW);
      m.view.full_draw = false;
      show_shape_status(m);
    }
  }
  if (m.scene.current_group == 0) m.shell.master_pan = m.scene.view_pan;
}

void scale_prompt(Modeller& m) {
  show_status(m, "Input the new scale : ");
  std::string answer;
  input_line(m, 28, 44, 10, 2, answer);
  if (answer == "No") return;
  float zoom = leading_float(answer.c_str());
  // A typed "inf" or "nan" would leave no view to draw; it counts as too
  // small, like 0 and the negative numbers.
  if (!(zoom > 0.0f) || !std::isfinite(zoom)) zoom = MIN_ZOOM;
  m.scene.zoom = zoom;
  show_zoom(m, true);
  m.scene.view_pan = {0.0f, 0.0f, 0.0f};
  if (m.scene.current_group == 0) m.shell.master_pan = {0.0f, 0.0f, 0.0f};
  m.view.full_draw = true;
  if (m.view.three_view) {
    views::redraw_views(m);
  } else {
    draw_view_area(m);
    draw_scene_in_view_area(m);
    if (!m.view.oblique_view) toggle_marker_in_window(m, SLOT_SINGLE_WINDOW);
  }
  m.view.full_draw = false;
}

void place_shape_handles(Modeller& m) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  const auto& box = shape.bbox;
  int view = m.view.view_mode;
  int h = view == views::VIEW_ZY ? model::Z_MIN : model::X_MIN;
  int v = view == views::VIEW_XZ ? model::Z_MIN : model::Y_MIN;
  float zoom = m.scene.zoom;
  float ox = m.view.screen_origin_x, oy = m.view.screen_origin_y;
  int left = to_button_coordinate(box[h] * zoom + ox);
  int right = to_button_coordinate(box[h + 1] * zoom + ox);
  int top = to_button_coordinate(oy - box[v + 1] * zoom);
  int bottom = to_button_coordinate(oy - box[v] * zoom);

  IconButton& corner = m.icons[SLOT_SCALE_HANDLE];
  corner.x1 = static_cast<int16_t>(left - 3);
  corner.y1 = static_cast<int16_t>(top - 3);
  corner.x2 = static_cast<int16_t>(left + 3);
  corner.y2 = static_cast<int16_t>(top + 3);
  IconButton& body = m.icons[SLOT_MOVE_BOX];
  body.x1 = static_cast<int16_t>(left);
  body.y1 = static_cast<int16_t>(top + 4);
  body.x2 = static_cast<int16_t>(right);
  body.y2 = static_cast<int16_t>(bottom - 4);
  for (IconButton* handle : {&corner, &body}) {
    handle->colour = INVISIBLE_COLOUR;
    handle->state = BUTTON_ACTIVE;
    model::set_text(handle->label, "+");
  }
  corner.code = SLOT_SCALE_HANDLE;
  body.code = SLOT_MOVE_BOX;
}

}  // namespace shell
