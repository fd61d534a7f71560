// Transform and projection: local triangle coordinates to scene coordinates
// (scale, whole-degree rotations from the tables, translation, the orbital
// order) and scene coordinates to the pixels of the views. Single precision
// throughout, as the program computed.
#pragma once

#include <array>

#include "model/scene.h"

namespace shell {
struct Modeller;
}

namespace views {

// Built with this factor, slightly below pi/180: 180 degrees is 3.14116.
constexpr double DEGREE_FACTOR = 0.017450889311451466;
constexpr float CAMERA_ZOOM = 400.0f;

struct TrigTables {
  std::array<float, 361> sin;
  std::array<float, 361> cos;
};
// Entry d holds sin and cos of d whole degrees; built once.
const TrigTables& trig_tables();

struct Point3 {
  float x, y, z;
};

// Rotates about Z, then X, then Y; angles 0..360.
Point3 rotate_point(Point3 p, int rx, int ry, int rz);
// Brings an angle into 0..359 (negative remainders plus 360).
int reduce_angle(int degrees);
// Scale, then rotate and translate (translate, then rotate when orbital).
Point3 transform_vertex(const model::Shape& shape, Point3 local);

void select_view_area(shell::Modeller& m, int view_mode);
// Scene point to screen (floats; drawing truncates toward zero).
void project_vertex(const shell::Modeller& m, Point3 p, float& sx, float& sy);

void compute_camera_angles(Point3 camera, Point3 lookat, int16_t& angle_x, int16_t& angle_y);
// Camera-space point to the perspective plane; false when not visible.
bool project_perspective(Point3 p, float& x, float& y);

}  // namespace views
