// The rotate-move-scale panel: steps and typed values for the nine transform
// values of the active shape, previewed as an XOR box until OK or Cancel.
#pragma once

#include <array>
#include <cstdint>

#include "model/scene.h"

namespace views {
struct Workspace;
}

namespace tools {

constexpr float MIN_SCALE = 0.0001f;

// The nine values the panel works on.
struct Transform {
  int16_t rotation_x = 0, rotation_y = 0, rotation_z = 0;
  float scale_x = 0, scale_y = 0, scale_z = 0;
  float translation_x = 0, translation_y = 0, translation_z = 0;
  bool operator==(const Transform&) const = default;
};

Transform transform_of(const model::Shape& shape);
void store_transform(model::Shape& shape, const Transform& t);

struct ToolState;

// Runs the panel on the active shape until OK or Cancel (shapes must exist),
// with the increments of `tools`.
void run_rms_panel(views::Workspace& m, ToolState& tools);

// x_min, x_max, y_min, y_max, z_min, z_max of the shape's stored (local)
// vertices; the first vertex seeds all six. All zero for a shape whose
// triangles are not in the store.
std::array<float, 6> shape_local_bounds(const model::Scene& scene, int shape);

// The step rules of the buttons.
// Plus: a result above 360 becomes 0; minus: a result below 0 becomes 360.
int16_t rotation_plus(int16_t value, int increment);
int16_t rotation_minus(int16_t value, int increment);
// Per-axis scale: a result at or below MIN_SCALE becomes MIN_SCALE.
float bounded_scale(float value);
// The scale step of one click: scale_x / hx × scale_increment, MIN_SCALE
// when that is 0; `previous` when the shape has no extent along x.
float scale_step_for(float scale_x, float hx, float scale_increment, float previous);

}  // namespace tools
