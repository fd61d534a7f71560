// The view state: which view is drawn where, how scene points reach the
// screen, and the display flags that the drawing reads and the commands set.
// Start values as at start-up; they last for the whole run.
#pragma once

#include <array>
#include <cstdint>

namespace views {

enum ViewMode : int16_t { VIEW_XY = 1, VIEW_XZ = 2, VIEW_ZY = 3 };

struct ViewState {
  int16_t view_mode = VIEW_XY;
  bool three_view = false;
  bool oblique_view = false;
  int16_t iso_angle = 30;
  float oblique_kx = 0, oblique_ky = 0;
  bool camera_view = false;
  int16_t camera_angle_x = 0, camera_angle_y = 0;
  float screen_origin_x = 0, screen_origin_y = 0;  // screen_origin
  bool full_draw = false;

  bool auto_redraw = true;      // button 148: redraw every view after an editing command
  bool group_filter = true;     // button 149: only the current group's shapes are drawn and picked
  bool redraw_pending = false;  // an editing command asks for a full redraw at the end of its dispatch
  bool grid_shown = false;
  bool saved_grid_shown = false;      // kept by the isometric view for the camera view
  bool move_armed = false;            // button 99: the next left click in the view area moves the active shape
  std::array<float, 3> master_pan{};  // view_pan kept for group 0 while another group is current
  int16_t saved_view = 1;             // view_mode kept by the isometric and camera views
  int16_t group_shape_step = 1;       // group instances and fast redraws draw every n-th triangle
};

}  // namespace views
