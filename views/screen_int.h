// Float screen positions to the integers the graphics services take.
//
// The program converted by truncation toward zero. Guarded: a projected point
// can lie arbitrarily far away (a huge zoom, a far translation, a NaN read from
// a file), and converting such a float to int is undefined, so it is clamped
// first. The software VGA clips lines of any length in closed form, so the
// clamp only has to keep the value, and small offsets added to it, within int.
#pragma once

#include <cmath>

namespace views {

constexpr float SCREEN_COORDINATE_LIMIT = 1.0e9f;

inline int to_screen_int(float v) {
  if (std::isnan(v)) return 0;
  if (v > SCREEN_COORDINATE_LIMIT) return static_cast<int>(SCREEN_COORDINATE_LIMIT);
  if (v < -SCREEN_COORDINATE_LIMIT) return -static_cast<int>(SCREEN_COORDINATE_LIMIT);
  return static_cast<int>(v);
}

}  // namespace views
