// Measures a shape from its triangles in single precision, as the program did:
// each vertex per axis as stored value x scale + translation, the first vertex
// seeding minimum and maximum, half extent (max - min) x 0.5 and centre
// min + (max - min) x 0.5.
//
// Guards: a shape without triangles used to be seeded from whatever triangle
// its range started at; here it measures as a point at its translation. A
// triangle range that runs past the store (a damaged scene file) is cut at the
// store's end rather than read past it.
#include "model/extent.h"

#include <algorithm>

#include "model/triangle_range.h"
#include "ui/status_line.h"

namespace model {

ShapeExtent shape_extent(const Scene& scene, int shape) {
  ShapeExtent e;
  if (shape < 0 || shape >= SHAPE_TABLE_SIZE) return e;
  const Shape& s = scene.shapes[static_cast<std::size_t>(shape)];
  const TriangleRange range = triangle_range(scene, s);
  const unsigned first = range.first, end = range.end;
  if (first >= end) {
    e.cx = s.translation_x;
    e.cy = s.translation_y;
    e.cz = s.translation_z;
    return e;
  }
  const float scale[3] = {s.scale_x, s.scale_y, s.scale_z};
  const float offset[3] = {s.translation_x, s.translation_y, s.translation_z};
  float lo[3], hi[3];
  const Triangle& seed = triangle_at(scene.store, first);
  for (int a = 0; a < 3; ++a) lo[a] = hi[a] = seed.v[static_cast<std::size_t>(a)] * scale[a] + offset[a];
  for (unsigned t = first; t < end; ++t) {
    const Triangle& tri = triangle_at(scene.store, t);
    for (int vertex = 0; vertex < 3; ++vertex) {
      for (int a = 0; a < 3; ++a) {
        const float value = tri.v[static_cast<std::size_t>(vertex * 3 + a)] * scale[a] + offset[a];
        lo[a] = std::min(lo[a], value);
        hi[a] = std::max(hi[a], value);
      }
    }
  }
  float* half[3] = {&e.hx, &e.hy, &e.hz};
  float* centre[3] = {&e.cx, &e.cy, &e.cz};
  for (int a = 0; a < 3; ++a) {
    *half[a] = (hi[a] - lo[a]) * 0.5f;
    *centre[a] = lo[a] + (hi[a] - lo[a]) * 0.5f;
  }
  return e;
}

ShapeExtent measure_shape_extent(ui::Screen& m, const Scene& scene, int shape) {
  ui::show_status(m, "Compute right scale ...");
  const ShapeExtent extent = shape_extent(scene, shape);
  ui::clear_status_line(m);
  return extent;
}

}  // namespace model
