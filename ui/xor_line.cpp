// The exclusive-or line, stepped exactly as the program stepped it.
//
// Faithful: both ends are inverted first, then every step of the pen along
// the major axis inverts one more pixel, so the end pixel is inverted twice
// and a polyline inverts each vertex once. A zero-length segment takes one
// step to the right: its point is left as it was and the pixel to its right
// is inverted. Guarded: projected points may lie millions of pixels off the
// screen, so the steps whose major coordinate is off the screen are skipped
// in closed form instead of being walked; the pixels and the drawing colour
// left behind are those of the full walk.
#include "ui/xor_line.h"

#include <algorithm>
#include <cstdlib>

#include "ui/pointer_guard.h"
#include "ui/screen.h"

namespace ui {

constexpr int XOR_COLOUR = 15;

void xor_move_to(Screen& m, int x, int y) {
  m.vga.move_to(x, y);
  m.pen.x = x;
  m.pen.y = y;
}

void xor_line_to(Screen& m, int x, int y) {
  PointerHidden hidden(m.mouse);
  platform::Vga& vga = m.vga;
  const int px = m.pen.x, py = m.pen.y;
  vga.xor_pixel(px, py, XOR_COLOUR);
  vga.xor_pixel(x, y, XOR_COLOUR);

  long long dx = static_cast<long long>(x) - px, dy = static_cast<long long>(y) - py;
  const int sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
  dx = std::llabs(dx);
  dy = std::llabs(dy);
  const bool x_major = !(dy > dx);
  const long long major = x_major ? dx : dy, minor = x_major ? dy : dx;
  const long long count = major == 0 ? 1 : major;
  const long long major_start = x_major ? px : py, minor_start = x_major ? py : px;
  const int major_step = x_major ? sx : sy, minor_step = x_major ? sy : sx;

  // Step i (1..count) puts the pen at major_start + i * major_step along the
  // major axis; only the steps that land on the screen can change a pixel.
  const long long extent = x_major ? vga.width() : vga.height();
  long long first = 1, last = count;
  if (major_step > 0) {
    first = std::max(first, -major_start);
    last = std::min(last, extent - 1 - major_start);
  } else {
    first = std::max(first, major_start - (extent - 1));
    last = std::min(last, major_start);
  }
  for (long long i = first; i <= last; ++i) {
    // err starts at major / 2 and gains minor per step; each time it passes
    // major it loses major and the pen takes one minor step.
    const __int128 total = static_cast<__int128>(major / 2) + static_cast<__int128>(i) * minor;
    const long long minor_steps = total > major ? static_cast<long long>((total - 1) / major) : 0;
    const long long a = major_start + i * major_step, b = minor_start + minor_steps * minor_step;
    const long long qx = x_major ? a : b, qy = x_major ? b : a;
    // A minor coordinate beyond the int range is as far off the screen as -1.
    const bool far = qx < -1 || qy < -1 || qx > vga.width() || qy > vga.height();
    vga.xor_pixel(far ? -1 : static_cast<int>(qx), far ? -1 : static_cast<int>(qy), XOR_COLOUR);
  }
  // An off-screen pixel reads as 0, so a walk whose last step was off the
  // screen left the drawing colour at 15.
  if (first > last || last < count) vga.set_colour(XOR_COLOUR);
  m.pen.x = x;
  m.pen.y = y;
}

void invert_rectangle(Screen& m, int x1, int y1, int x2, int y2) {
  PointerHidden hidden(m.mouse);
  platform::Vga& vga = m.vga;
  const int colour = vga.colour();
  const int all_bits = vga.mode() == platform::VideoMode::Colour256 ? 255 : 15;
  vga.set_clip(0, 0, vga.width() - 1, vga.height() - 1);
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), vga.width() - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), vga.height() - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) vga.xor_pixel(x, y, all_bits);
  vga.set_colour(colour);
}

}  // namespace ui
