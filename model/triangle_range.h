// The triangles a shape owns, kept inside the store: a range that a damaged
// scene file made run past the claimed blocks ends at the store's end.
#pragma once

#include <algorithm>

#include "model/scene.h"

namespace model {

struct TriangleRange {
  unsigned first = 0, end = 0;
  unsigned count() const { return end > first ? end - first : 0; }
};

inline TriangleRange triangle_range(const Scene& scene, const Shape& shape) {
  const unsigned capacity =
      std::min<unsigned>(scene.triangle_capacity(), unsigned(scene.store.blocks.size()) * TRIANGLES_PER_BLOCK);
  TriangleRange r{shape.first_triangle, std::min<unsigned>(shape.end_triangle, capacity)};
  if (r.end < r.first) r.end = r.first;
  return r;
}

}  // namespace model
