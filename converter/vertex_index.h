// The vertex table of one record: corners with exactly equal coordinates are
// one vertex, numbered in the order first seen. The old program found them
// through 500 hash buckets of linked lists; an open-addressing table gives the
// same numbering (equal points always met in one bucket there) in constant
// time per corner. Vertex numbers are 32-bit: the old 16-bit ones wrapped
// beyond 65535 vertices and wrote wrong meshes.
#pragma once

#include <cstdint>
#include <vector>

#include "converter/geometry.h"
#include "converter/table.h"

namespace converter {

class VertexIndex {
 public:
  // The number of the vertex at (x, y, z), appending it when new. Equality is
  // float equality: 0.0 and -0.0 are one vertex, which keeps the value first
  // seen; no tolerance is applied.
  uint32_t find_vertex(float x, float y, float z);
  // Starts fetching the slot find_vertex(x, y, z) will look at first, so the
  // three corners of a triangle are looked up with their memory on the way.
  void prefetch(float x, float y, float z) const;

  const Table<Point>& points() const { return points_; }
  uint32_t count() const { return static_cast<uint32_t>(points_.size()); }

  // Drops the lookup table once all corners are in; the points stay, in
  // memory of their own size.
  void release_lookup();

 private:
  void grow();

  // A slot keeps a copy of its point, so a probe touches one cache line.
  struct Slot {
    float x, y, z;
    uint32_t number_plus_one;  // 0 for a free slot
  };

  Table<Point> points_;
  Table<Slot> slots_;
  uint64_t mask_ = 0;
};

}  // namespace converter
