// Transform: local triangle coordinates to scene coordinates (scale,
// whole-degree rotations from the tables, translation, the orbital order).
// Single precision throughout, as the program computed. The drawing, the POV
// writer and the tools all place a shape with it; views/projection.h takes
// scene coordinates on to the pixels of the views.
#pragma once

#include <array>

#include "model/scene.h"

namespace model {

// Built with this factor, slightly below pi/180: 180 degrees is 3.14116.
constexpr double DEGREE_FACTOR = 0.017450889311451466;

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
// Brings an angle into 0..359 (negative remainders plus 360). Inline: the
// drawing reduces three angles for every vertex it turns.
inline int reduce_angle(int degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const int r = degrees % 360;
  return r < 0 ? r + 360 : r;
}
// Rotates by the shape's angles, each reduced to 0..359 first: the stored
// angles stay as the tools and files left them (390, -30, 360).
Point3 rotate_by_shape(Point3 p, const Shape& shape);
// Scale, then rotate and translate (translate, then rotate when orbital).
Point3 transform_vertex(const Shape& shape, Point3 local);

}  // namespace model
