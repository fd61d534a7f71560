// Vertex normals for smooth triangles: each corner gets the normalised sum of
// the face normals of the triangles around its vertex that are less than the
// smoothing angle away from its own face. All in double.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "converter/geometry.h"
#include "converter/mesh.h"

namespace converter {

using Vector = std::array<double, 3>;

// (C - A) x (B - A) scaled to unit length, or the zero vector.
Vector face_normal(const Point& a, const Point& b, const Point& c);

// The angle between two vectors in degrees; 0 when either has length 0.
double angle_between(const Vector& a, const Vector& b);

double length_of(const Vector& v);
// v scaled to unit length, or the zero vector when its length is 0.
Vector unit_or_zero(const Vector& v);

// Whether two faces are smoothed together: angle_between of their normals
// below the threshold, decided without acos wherever the cosine is clear.
class AngleTest {
 public:
  explicit AngleTest(double threshold);
  // a and b with their lengths as length_of gives them.
  bool below(const Vector& a, double la, const Vector& b, double lb) const;

  double threshold() const { return threshold_; }
  // Whether every pair is below (a threshold beyond any angle).
  bool always() const { return always_; }
  // Whether the cosine band exists: a cosine above surely_below() is below
  // the threshold for sure, one beneath surely_above() is not.
  bool has_band() const { return bracket_; }
  double surely_below() const { return surely_below_; }
  double surely_above() const { return surely_above_; }

 private:
  double threshold_;
  bool bracket_ = false;
  double surely_below_ = 0.0, surely_above_ = 0.0;
  bool always_ = false;
};

class SmoothingIndex {
 public:
  // Builds every vertex's list of the triangles that use it, in the old
  // program's order: it walked the groups newest first and each group's list
  // in input order, putting each triangle at the front of its corners' lists.
  // `triangle_group` gives each triangle's group in creation order (its
  // colour's palette number). False when memory runs out.
  bool build_uses(size_t vertex_count, const Table<Triangle>& triangles, const Table<uint32_t>& triangle_group,
                  uint32_t group_count);
  // The face normal of every triangle; any time.
  bool build_faces(const Table<Point>& points, const Table<Triangle>& triangles);
  bool build(const MeshBuilder& mesh) {
    return build_uses(mesh.vertices.count(), mesh.triangles, mesh.triangle_group,
                      static_cast<uint32_t>(mesh.palette.size())) &&
           build_faces(mesh.vertices.points(), mesh.triangles);
  }

  size_t vertex_count() const { return use_begin_.empty() ? 0 : use_begin_.size() - 1; }
  // The triangles around vertex v, in the order their normals are summed.
  std::span<const uint32_t> uses_of(uint32_t v) const {
    return {uses_.data() + use_begin_[v], use_begin_[v + 1] - use_begin_[v]};
  }
  const Vector& face(uint32_t t) const { return faces_[t]; }

  // The normal of the corner of triangle t at vertex v, the sum taken face by
  // face in use order: the definition every faster road must match.
  Vector corner_normal(uint32_t t, uint32_t v, const AngleTest& smoothing) const;
  // The unit normals of the three corners of triangle `t`.
  std::array<Vector, 3> vertex_normals(uint32_t t, const Table<Triangle>& triangles, const AngleTest& smoothing) const;
  std::array<Vector, 3> vertex_normals(uint32_t t, const Table<Triangle>& triangles, double threshold) const {
    return vertex_normals(t, triangles, AngleTest(threshold));
  }

 private:
  Table<uint32_t> use_begin_;  // per vertex, into uses_; one extra at the end
  Table<uint32_t> uses_;
  Table<Vector> faces_;
};

class FanIndex;

// The writer's road to the same normals, vertex by vertex:
// - where every face around a vertex is within the threshold of every other
//   (most vertices of a smooth mesh), each corner there gets the same sum over
//   all of them, in the same order: it is computed once and reused;
// - around a vertex of very many faces that do not all go together, a
//   FanIndex finds each corner's faces without visiting the others;
// - anywhere else, each corner's sum is taken face by face.
// The vectors may differ from SmoothingIndex::vertex_normals in their last
// bits around a fan vertex, never in their "%.3f" text (see fan_index.h).
class CornerNormals {
 public:
  // Decides every vertex. False from ok() when memory for the per-vertex
  // cache is not there; the caller then uses SmoothingIndex::vertex_normals
  // itself.
  CornerNormals(const SmoothingIndex& index, const Table<Triangle>& triangles, double threshold);
  ~CornerNormals();
  bool ok() const { return ok_; }
  std::array<Vector, 3> of(uint32_t t);

 private:
  enum : uint8_t { UNKNOWN, ALL_TOGETHER, MIXED, FAN };
  void classify(uint32_t v);
  bool inside_half_cone(std::span<const uint32_t> uses) const;
  bool all_pairs_below(std::span<const uint32_t> uses) const;

  const SmoothingIndex& index_;
  const Table<Triangle>& triangles_;
  AngleTest test_;
  Table<uint8_t> state_;
  Table<Vector> shared_;
  std::unordered_map<uint32_t, std::unique_ptr<FanIndex>> fans_;
  bool ok_ = true;
};

}  // namespace converter
