// The picture's place in the window and the way back from a window position
// to a VGA pixel. Whole multiples keep every VGA pixel the same size on the
// host screen; the 4:3 frame keeps the 320 x 200 mode as tall as a CRT showed it.
#include <algorithm>
#include <cstdint>

#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {

constexpr int BASE_WIDTH = 640, BASE_HEIGHT = 480;

Viewport viewport_for(int window_width, int window_height) {
  window_width = std::max(window_width, 1), window_height = std::max(window_height, 1);
  const int scale = std::min(window_width / BASE_WIDTH, window_height / BASE_HEIGHT);
  int width = BASE_WIDTH * scale, height = BASE_HEIGHT * scale;
  if (scale < 1) {
    if (window_width * 3 <= window_height * 4) {
      width = window_width, height = std::max(window_width * 3 / 4, 1);
    } else {
      height = window_height, width = std::max(window_height * 4 / 3, 1);
    }
  }
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

void window_to_pixel(const Viewport& view, int mode_width, int mode_height, int window_x, int window_y, int& x,
                     int& y) {
  const auto map = [](int at, int origin, int size, int pixels) {
    const int64_t offset = static_cast<int64_t>(at) - origin;
    if (offset < 0) return 0;
    return static_cast<int>(std::min<int64_t>(offset * pixels / size, pixels - 1));
  };
  x = map(window_x, view.x, view.width, mode_width);
  y = map(window_y, view.y, view.height, mode_height);
}

// The middle of the window pixels that map back to the pixel, so that the
// round trip holds for fractional scales too.
void pixel_to_window(const Viewport& view, int mode_width, int mode_height, int x, int y, int& window_x,
                     int& window_y) {
  const auto map = [](int pixel, int origin, int size, int pixels) {
    const auto first_at = [&](int64_t p) { return (p * size + pixels - 1) / pixels; };
    const int64_t first = first_at(pixel), last = std::max(first, first_at(pixel + 1) - 1);
    return origin + static_cast<int>((first + last) / 2);
  };
  window_x = map(x, view.x, view.width, mode_width);
  window_y = map(y, view.y, view.height, mode_height);
}

}  // namespace platform::sdl
