// Projection: scene coordinates to the pixels of the views. The current view
// area and its origin, the three orthographic views, the oblique view, and
// the camera's angles and perspective. Single precision throughout, as the
// program computed.
#pragma once

#include <cstdint>

#include "model/transform.h"

namespace views {

struct Workspace;

constexpr float CAMERA_ZOOM = 400.0f;

void select_view_area(Workspace& m, int view_mode);
// Scene point to screen (floats; drawing truncates toward zero).
void project_vertex(const Workspace& m, model::Point3 p, float& sx, float& sy);

void compute_camera_angles(model::Point3 camera, model::Point3 lookat, int16_t& angle_x, int16_t& angle_y);
// Camera-space point to the perspective plane; false when not visible.
bool project_perspective(model::Point3 p, float& x, float& y);

}  // namespace views
