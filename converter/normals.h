// Vertex normals for smooth triangles: each corner gets the normalised sum of
// the face normals of the triangles around its vertex that are less than the
// smoothing angle away from its own face. All in double.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "converter/axis_lists.h"
#include "converter/geometry.h"

namespace converter {

using Vector = std::array<double, 3>;

// (C - A) x (B - A) scaled to unit length, or the zero vector.
Vector face_normal(const Point& a, const Point& b, const Point& c);

// The angle between two vectors in degrees; 0 when either has length 0.
double angle_between(const Vector& a, const Vector& b);

class SmoothingIndex {
 public:
  // Builds every vertex's list of the triangles that use it, in the old
  // program's order: it walked the groups newest first and each group's list
  // in input order, putting each triangle at the front of its corners' lists.
  // Must run before the lists are sorted. False when memory runs out.
  bool build(const std::vector<Point>& points, const std::vector<Triangle>& triangles, const GroupTable& table);

  // The unit normals of the three corners of triangle `t`.
  std::array<Vector, 3> vertex_normals(uint32_t t, const std::vector<Triangle>& triangles, double threshold) const;

 private:
  struct Face {
    Vector normal;
    double length;  // |normal|, as angle_between computes it
  };
  bool smooth_together(const Face& a, const Face& b, double threshold) const;

  std::vector<uint32_t> use_begin_;  // per vertex, into uses_; one extra at the end
  std::vector<uint32_t> uses_;
  std::vector<Face> faces_;
};

}  // namespace converter
