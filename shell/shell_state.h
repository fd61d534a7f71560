// Values of the shell kept for the whole run (start values as at start-up).
#pragma once

#include <array>
#include <cstdint>

namespace shell {

struct ShellState {
  bool help_mode = false;
  bool animation_page = false;
  bool auto_redraw = true;
  bool group_filter = true;
  bool redraw_pending = false;
  bool grid_shown = false;
  bool saved_grid_shown = false;  // kept by the isometric view for the camera view
  bool move_armed = false;
  std::array<float, 3> master_pan{};
  int16_t saved_view = 1;
  int16_t group_shape_step = 1;
  int pen_x = 0, pen_y = 0;  // where the next exclusive-or line starts
};

}  // namespace shell
