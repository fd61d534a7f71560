// Local triangle coordinates to scene coordinates: the degree tables, the
// rotation in the fixed order Z, X, Y, and the two orders of a shape's
// transform (normal and orbital).
//
// Faithful: single precision throughout, the tables built with the program's
// DEGREE_FACTOR (so 90 degrees is not exactly a quarter turn). Guarded: the
// tables are never indexed outside 0..360, whatever angle a caller passes.
#include "model/transform.h"

#include <cmath>

namespace model {

const TrigTables& trig_tables() {
  static const TrigTables tables = [] {
    TrigTables t{};
    for (int d = 0; d <= 360; ++d) {
      t.sin[static_cast<std::size_t>(d)] = static_cast<float>(std::sin(d * DEGREE_FACTOR));
      t.cos[static_cast<std::size_t>(d)] = static_cast<float>(std::cos(d * DEGREE_FACTOR));
    }
    return t;
  }();
  return tables;
}

namespace {

// 360 is a table entry of its own (not quite the identity); only angles the
// tables do not hold are reduced.
std::size_t table_index(int degrees) {
  return static_cast<std::size_t>(degrees >= 0 && degrees <= 360 ? degrees : reduce_angle(degrees));
}

}  // namespace

Point3 rotate_point(Point3 p, int rx, int ry, int rz) {
  if (rx == 0 && ry == 0 && rz == 0) return p;
  const TrigTables& t = trig_tables();
  const float cz = t.cos[table_index(rz)], sz = t.sin[table_index(rz)];
  const float cx = t.cos[table_index(rx)], sx = t.sin[table_index(rx)];
  const float cy = t.cos[table_index(ry)], sy = t.sin[table_index(ry)];

  const float x1 = cz * p.x - sz * p.y;
  const float y1 = cz * p.y + sz * p.x;
  const float y2 = cx * y1 - sx * p.z;
  const float z2 = cx * p.z + sx * y1;
  const float z3 = cy * z2 - sy * x1;
  const float x3 = sy * z2 + cy * x1;
  return {x3, y2, z3};
}

Point3 rotate_by_shape(Point3 p, const Shape& shape) {
  return rotate_point(p, reduce_angle(shape.rotation_x), reduce_angle(shape.rotation_y),
                      reduce_angle(shape.rotation_z));
}

Point3 transform_vertex(const Shape& shape, Point3 local) {
  Point3 p{local.x * shape.scale_x, local.y * shape.scale_y, local.z * shape.scale_z};
  if (shape.orbital == 0) {
    p = rotate_by_shape(p, shape);
    return {p.x + shape.translation_x, p.y + shape.translation_y, p.z + shape.translation_z};
  }
  // An orbital shape turns about the scene origin, not about its own centre.
  p = {p.x + shape.translation_x, p.y + shape.translation_y, p.z + shape.translation_z};
  return rotate_by_shape(p, shape);
}

}  // namespace model
