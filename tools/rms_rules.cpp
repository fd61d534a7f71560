// The arithmetic of the rotate-move-scale panel, kept apart from its screen
// so that the rules can be checked alone. Wrap-around and bounds are the
// program's own (360 + 1 gives 0, but 359 + 1 gives 360).
#include "tools/rms_panel.h"
#include "tools/value_rules.h"

namespace tools {

Transform transform_of(const model::Shape& s) {
  return {s.rotation_x, s.rotation_y,    s.rotation_z,    s.scale_x,      s.scale_y,
          s.scale_z,    s.translation_x, s.translation_y, s.translation_z};
}

void store_transform(model::Shape& s, const Transform& t) {
  s.rotation_x = t.rotation_x;
  s.rotation_y = t.rotation_y;
  s.rotation_z = t.rotation_z;
  s.scale_x = t.scale_x;
  s.scale_y = t.scale_y;
  s.scale_z = t.scale_z;
  s.translation_x = t.translation_x;
  s.translation_y = t.translation_y;
  s.translation_z = t.translation_z;
}

int16_t rotation_plus(int16_t value, int increment) {
  int result = value + increment;
  // Deliberate: only a result above 360 wraps, so 360 itself is kept.
  return result > 360 ? int16_t{0} : to_rotation(result);
}

int16_t rotation_minus(int16_t value, int increment) {
  int result = value - increment;
  // Deliberate: below 0 gives 360, not 359.
  return result < 0 ? int16_t{360} : to_rotation(result);
}

float bounded_scale(float value) { return value <= MIN_SCALE ? MIN_SCALE : value; }

float scale_step_for(float scale_x, float hx, float scale_increment, float previous) {
  // A shape without extent along x gives no step to compute.
  const std::optional<float> step = scale_step_along(scale_x, hx, scale_increment);
  if (!step) return previous;
  return *step == 0.0f ? MIN_SCALE : *step;
}

std::array<float, 6> shape_local_bounds(const model::Scene& scene, int shape) {
  const model::Shape& s = scene.shapes[static_cast<std::size_t>(shape)];
  std::array<float, 6> b{};
  unsigned capacity = scene.triangle_capacity();
  if (s.first_triangle >= capacity) return b;
  const auto& seed = model::triangle_at(scene.store, s.first_triangle).v;
  b = {seed[0], seed[0], seed[1], seed[1], seed[2], seed[2]};
  unsigned end = s.end_triangle < capacity ? s.end_triangle : capacity;
  for (unsigned t = s.first_triangle; t < end; ++t) {
    const auto& v = model::triangle_at(scene.store, t).v;
    for (int k = 0; k < 3; ++k) {
      for (int axis = 0; axis < 3; ++axis) {
        float value = v[static_cast<std::size_t>(3 * k + axis)];
        std::size_t lo = static_cast<std::size_t>(2 * axis);
        if (value < b[lo]) b[lo] = value;
        if (value > b[lo + 1]) b[lo + 1] = value;
      }
    }
  }
  return b;
}

}  // namespace tools
