// The view state: which view is drawn where, and how scene points reach the
// screen.
#pragma once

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
};

}  // namespace views
