// Exclusive-or segments cut to a margin around the screen (see xor_segment.h).
#include "views/xor_segment.h"

#include <cmath>

#include "ui/xor_line.h"
#include "views/workspace.h"

namespace views {

namespace {

// Draws exclusive-or segments, first shortening those that leave a rectangle 1024 pixels wider
// than the screen on each side: 639 + 1024 = 1663 and 479 + 1024 = 1503. Segments wholly inside
// keep their exact end points.
constexpr double MARGIN_LEFT = -1024, MARGIN_TOP = -1024, MARGIN_RIGHT = 1663, MARGIN_BOTTOM = 1503;

bool inside(int x, int y) { return x >= MARGIN_LEFT && x <= MARGIN_RIGHT && y >= MARGIN_TOP && y <= MARGIN_BOTTOM; }

// Liang-Barsky: false when the segment misses the margin rectangle.
bool cut(double& x0, double& y0, double& x1, double& y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - MARGIN_LEFT, MARGIN_RIGHT - x0, y0 - MARGIN_TOP, MARGIN_BOTTOM - y0};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: there is no crossing to compute, and dividing would be by zero.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    // A negative p enters through the edge and raises t0, a positive one leaves and lowers t1.
    // From (0, 0) to (10000, 0), t1 becomes 0.1663 and the end (1663, 0).
    if (p[i] < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy, bx = x0 + t1 * dx, by = y0 + t1 * dy;
  x0 = ax, y0 = ay, x1 = bx, y1 = by;
  return true;
}

}  // namespace

void xor_segment(Workspace& m, int x0, int y0, int x1, int y1) {
  if (!inside(x0, y0) || !inside(x1, y1)) {
    double ax = x0, ay = y0, bx = x1, by = y1;
    if (!cut(ax, ay, bx, by)) return;
    x0 = static_cast<int>(std::lround(ax)), y0 = static_cast<int>(std::lround(ay));
    x1 = static_cast<int>(std::lround(bx)), y1 = static_cast<int>(std::lround(by));
  }
  ui::xor_move_to(m, x0, y0);
  ui::xor_line_to(m, x1, y1);
}

}  // namespace views
