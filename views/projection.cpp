// Scene coordinates to screen pixels: the current view area and its origin,
// the three orthographic views, the oblique view, and the camera's angles and
// perspective.
//
// Faithful: single precision, integer halving of the area, the ZY view's
// opposite sign of the z pan, the camera angles' clamps, replacements of exact
// zeros and rounding. Guarded: angles derived from non-finite positions never
// reach an undefined float-to-int conversion.
#include "views/projection.h"

#include <cmath>

#include "views/workspace.h"

namespace views {

namespace {

constexpr float PERSPECTIVE_FACTOR = 1.33f;
// The reciprocal of PERSPECTIVE_FACTOR as the program stored it.
constexpr float PERSPECTIVE_RECIPROCAL = 0.7518796920776367f;
// Radians to degrees: the single-precision value of pi / 180.
constexpr float RADIANS_PER_DEGREE = 0.01745329238474369f;

// Truncates a finite angle, then rounds up when the fraction exceeds a half;
// limited to 360.
int round_degrees(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  int whole = static_cast<int>(degrees);
  if (degrees - static_cast<float>(whole) > 0.5f) ++whole;
  return whole > 360 ? 360 : whole;
}

float clamp_cosine(float c) {
  if (c >= 1.0f) return 0.99999f;
  if (c <= -1.0f) return -0.99999f;
  return c;
}

}  // namespace

void select_view_area(Workspace& m, int view_mode) {
  int slot = ui::SLOT_SINGLE_WINDOW;
  if (m.view.three_view && view_mode >= VIEW_XY && view_mode <= VIEW_ZY) slot = ui::SLOT_SINGLE_WINDOW + view_mode;
  m.icons.view_area_slot = slot;

  const ui::IconButton& area = m.icons.view_area();
  const int cx = area.x1 + (area.x2 - area.x1) / 2;
  const int cy = area.y1 + (area.y2 - area.y1) / 2;
  const float k = m.scene.zoom;
  const auto& pan = m.scene.view_pan;
  float ox = static_cast<float>(cx), oy = static_cast<float>(cy);
  switch (m.view.view_mode) {
    case VIEW_XZ:
      ox = static_cast<float>(cx) + pan[0] * k;
      oy = static_cast<float>(cy) - pan[2] * k;
      break;
    case VIEW_ZY:
      // Deliberate: the ZY view subtracts the z pan where the XZ view adds
      // it, as the program always centred these two views.
      ox = static_cast<float>(cx) - pan[2] * k;
      oy = static_cast<float>(cy) - pan[1] * k;
      break;
    default:
      ox = static_cast<float>(cx) + pan[0] * k;
      oy = static_cast<float>(cy) - pan[1] * k;
      break;
  }
  m.view.screen_origin_x = ox;
  m.view.screen_origin_y = oy;
}

void project_vertex(const Workspace& m, model::Point3 p, float& sx, float& sy) {
  const float ox = m.view.screen_origin_x, oy = m.view.screen_origin_y, k = m.scene.zoom;
  switch (m.view.view_mode) {
    case VIEW_XZ:
      sx = ox + k * p.x;
      sy = oy - k * p.z;
      return;
    case VIEW_ZY:
      sx = ox + k * p.z;
      sy = oy - k * p.y;
      return;
    default:
      if (m.view.oblique_view) {
        sx = ox + k * (p.x + m.view.oblique_kx * p.z);
        sy = oy - k * (p.y + m.view.oblique_ky * p.z);
      } else {
        sx = ox + k * p.x;
        sy = oy - k * p.y;
      }
      return;
  }
}

bool project_perspective(model::Point3 p, float& x, float& y) {
  int conditions = 0;
  if (p.z >= p.y) ++conditions;
  if (p.z + p.y >= 0.0f) ++conditions;
  if (p.x <= PERSPECTIVE_FACTOR * p.z) ++conditions;
  if (p.x + PERSPECTIVE_FACTOR * p.z >= 0.0f) ++conditions;
  if (p.z > 0.0f) {
    x = p.x / p.z * PERSPECTIVE_FACTOR;
    y = p.y / p.z;
    return conditions == 4;
  }
  // Behind the camera: mirrored and scaled by the distance, never visible.
  x = -(p.z * PERSPECTIVE_RECIPROCAL * p.x);
  y = -(p.z * p.y);
  return false;
}

void compute_camera_angles(model::Point3 camera, model::Point3 lookat, int16_t& angle_x, int16_t& angle_y) {
  float dx = camera.x - lookat.x, dy = camera.y - lookat.y, dz = camera.z - lookat.z;
  float sum = dx * dx + dy * dy + dz * dz;
  if (sum == 0.0f) sum = 0.000001f;
  const float dist = std::sqrt(sum);
  if (dz == 0.0f) dz = 0.001f;
  if (dx == 0.0f) dx = 0.001f;
  if (dy == 0.0f) dy = 0.001f;

  const float h = std::sqrt(dz * dz + dx * dx);
  const float c1 = clamp_cosine(h / dist);
  const float c2 = clamp_cosine(dz / h);
  int p = round_degrees(std::acos(c1) / RADIANS_PER_DEGREE);
  int q = round_degrees(std::acos(c2) / RADIANS_PER_DEGREE);
  if (dx < 0.0f) q = 360 - q;
  if (dy < 0.0f) p = 360 - p;

  angle_x = static_cast<int16_t>(360 - p);
  if (q >= 0 && q <= 180) angle_y = static_cast<int16_t>(180 - q);
  // Deliberate: q = 180 passes both tests, so straight ahead is 360, not 0.
  if (q >= 180 && q <= 360) angle_y = static_cast<int16_t>(540 - q);
}

}  // namespace views
