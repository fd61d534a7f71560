// Face and vertex normals; see normals.h.
#include "converter/normals.h"

#include <cmath>
#include <new>

namespace converter {
namespace {

constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

double length_of(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double angle_from_lengths(const Vector& a, double la, const Vector& b, double lb) {
  if (la == 0.0 || lb == 0.0) return 0.0;
  double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
  if (c < -1.0) return 180.0;
  if (c > 1.0) return 0.0;
  return std::acos(c) * DEGREES_PER_RADIAN;
}

Vector unit_or_zero(const Vector& v) {
  double length = length_of(v);
  if (length == 0.0) return Vector{0.0, 0.0, 0.0};
  return Vector{v[0] / length, v[1] / length, v[2] / length};
}

}  // namespace

Vector face_normal(const Point& a, const Point& b, const Point& c) {
  double px = static_cast<double>(c[0]) - a[0], py = static_cast<double>(c[1]) - a[1],
         pz = static_cast<double>(c[2]) - a[2];
  double qx = static_cast<double>(b[0]) - a[0], qy = static_cast<double>(b[1]) - a[1],
         qz = static_cast<double>(b[2]) - a[2];
  return unit_or_zero(Vector{py * qz - pz * qy, pz * qx - px * qz, px * qy - py * qx});
}

double angle_between(const Vector& a, const Vector& b) {
  return angle_from_lengths(a, length_of(a), b, length_of(b));
}

bool SmoothingIndex::build(const std::vector<Point>& points, const std::vector<Triangle>& triangles,
                           const GroupTable& table) {
  try {
    const size_t vertex_count = points.size();
    use_begin_.assign(vertex_count + 1, 0);
    for (const Triangle& t : triangles)
      for (uint32_t v : t.corner) ++use_begin_[v + 1];
    for (size_t v = 0; v < vertex_count; ++v) use_begin_[v + 1] += use_begin_[v];
    uses_.resize(use_begin_[vertex_count]);
    std::vector<uint32_t> next(use_begin_.begin(), use_begin_.end() - 1);
    // Front insertion in the old walk is appending in the reversed walk:
    // oldest group first, each group's input order backwards.
    for (const Group& group : table.groups) {
      for (uint32_t i = group.begin + group.count; i-- > group.begin;) {
        uint32_t t = table.x[i].triangle;
        for (uint32_t v : triangles[t].corner) uses_[next[v]++] = t;
      }
    }
    faces_.resize(triangles.size());
    for (size_t t = 0; t < triangles.size(); ++t) {
      const Triangle& tri = triangles[t];
      Vector n = face_normal(points[tri.corner[0]], points[tri.corner[1]], points[tri.corner[2]]);
      faces_[t] = Face{n, length_of(n)};
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool SmoothingIndex::smooth_together(const Face& a, const Face& b, double threshold) const {
  return angle_from_lengths(a.normal, a.length, b.normal, b.length) < threshold;
}

std::array<Vector, 3> SmoothingIndex::vertex_normals(uint32_t t, const std::vector<Triangle>& triangles,
                                                     double threshold) const {
  std::array<Vector, 3> normals;
  const Face& own = faces_[t];
  for (int corner = 0; corner < 3; ++corner) {
    uint32_t v = triangles[t].corner[corner];
    Vector sum{0.0, 0.0, 0.0};
    for (uint32_t i = use_begin_[v]; i < use_begin_[v + 1]; ++i) {
      const Face& other = faces_[uses_[i]];
      if (smooth_together(own, other, threshold)) {
        sum[0] += other.normal[0];
        sum[1] += other.normal[1];
        sum[2] += other.normal[2];
      }
    }
    normals[corner] = unit_or_zero(sum);
  }
  return normals;
}

}  // namespace converter
