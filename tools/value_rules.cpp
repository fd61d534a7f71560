// The value rules shared by the R-M-S and duplication panels.
#include "tools/value_rules.h"

#include <cmath>
#include <limits>

#include "ui/status_line.h"

namespace tools {

// Values that fit pass unchanged, so 400 stays 400, while 40000 becomes 40.
int16_t to_rotation(int value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) value %= 360;
  return static_cast<int16_t>(value);
}

// Clamps instead of wrapping: 70000 gives 32767.
int16_t typed_int16(const char* text) {
  const int value = ui::leading_integer(text);
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}

bool finite_or_refused(ui::Screen& m, float value) {
  if (std::isfinite(value)) return true;
  ui::show_status_for(m, 1000, "Value out of range : the value is kept");
  return false;
}

// A scale of 2, a half extent of 4 and an increment of 0.02 give 0.01.
std::optional<float> scale_step_along(float scale, float half_extent, float increment) {
  if (half_extent == 0.0f) return std::nullopt;
  const float step = scale / half_extent * increment;
  // A tiny half extent can make the division overflow, so a nonzero extent alone does not
  // guarantee a usable step.
  if (!std::isfinite(step)) return std::nullopt;
  return step;
}

void show_scale_kept(ui::Screen& m) { ui::show_status_for(m, 1000, "No size along this axis : the scale is kept"); }

}  // namespace tools
