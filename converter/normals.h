// Vertex normals for smooth triangles: each corner gets the normalised sum of
// the face normals of the triangles around its vertex that are less than the
// smoothing angle away from its own face. All in double.
#pragma once

#include <array>
#include <cstddef>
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
  bool build_uses(size_t vertex_count, const std::vector<Triangle>& triangles, const GroupTable& table);
  // The face normal of every triangle; any time after build_uses.
  bool build_faces(const std::vector<Point>& points, const std::vector<Triangle>& triangles);
  bool build(const std::vector<Point>& points, const std::vector<Triangle>& triangles, const GroupTable& table) {
    return build_uses(points.size(), triangles, table) && build_faces(points, triangles);
  }

  // Whether two faces are smoothed together: angle_between of their normals
  // below the threshold.
  class AngleTest {
   public:
    explicit AngleTest(double threshold);
    bool below(const Vector& a, double la, const Vector& b, double lb) const;

   private:
    double threshold_;
    bool bracket_ = false;  // a sure band around the cosine of the threshold
    double surely_below_ = 0.0, surely_above_ = 0.0;
    bool always_ = false;
  };

  // The unit normals of the three corners of triangle `t`.
  std::array<Vector, 3> vertex_normals(uint32_t t, const std::vector<Triangle>& triangles,
                                       const AngleTest& smoothing) const;
  std::array<Vector, 3> vertex_normals(uint32_t t, const std::vector<Triangle>& triangles, double threshold) const {
    return vertex_normals(t, triangles, AngleTest(threshold));
  }

 private:
  friend class CornerNormals;
  Vector corner_normal(uint32_t t, uint32_t v, const AngleTest& smoothing) const;

  struct Face {
    Vector normal;
    double length;  // |normal|, as angle_between computes it
  };
  std::vector<uint32_t> use_begin_;  // per vertex, into uses_; one extra at the end
  std::vector<uint32_t> uses_;
  std::vector<Face> faces_;
};

// The writer's road to the same normals. Where every face around a vertex is
// within the threshold of every other (most vertices of a smooth mesh), each
// corner there gets the same sum over all of them, in the same order: it is
// computed once for the vertex, from half the comparisons, and reused.
class CornerNormals {
 public:
  // False from ok() when memory for the per-vertex cache is not there; the
  // caller then uses SmoothingIndex::vertex_normals itself.
  CornerNormals(const SmoothingIndex& index, const std::vector<Triangle>& triangles, double threshold);
  bool ok() const { return ok_; }
  std::array<Vector, 3> of(uint32_t t);

 private:
  enum : uint8_t { UNKNOWN, ALL_TOGETHER, MIXED };
  void classify(uint32_t v);
  bool inside_half_cone(uint32_t begin, uint32_t end) const;

  const SmoothingIndex& index_;
  const std::vector<Triangle>& triangles_;
  SmoothingIndex::AngleTest test_;
  double threshold_;
  std::vector<uint8_t> state_;
  std::vector<Vector> shared_;
  bool ok_ = true;
};

}  // namespace converter
