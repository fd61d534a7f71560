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

double angle_between(const Vector& a, const Vector& b) { return angle_from_lengths(a, length_of(a), b, length_of(b)); }

bool SmoothingIndex::build_uses(size_t vertex_count, const std::vector<Triangle>& triangles, const GroupTable& table) {
  try {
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
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool SmoothingIndex::build_faces(const std::vector<Point>& points, const std::vector<Triangle>& triangles) {
  try {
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

// note: the angle is acos(c) in degrees and acos falls as c rises, so a
// cosine clearly above cos(threshold) is surely below the threshold and one
// clearly beneath it surely not. The band of 1e-9 is millions of times wider
// than the rounding of c, acos and the degree factor together; only cosines
// inside the band take the exact road, so the answer is always the one
// angle_between gives, at a fraction of the cost of acos per pair.
SmoothingIndex::AngleTest::AngleTest(double threshold) : threshold_(threshold) {
  constexpr double BAND = 1e-9;
  if (threshold > 180.5) {
    always_ = true;  // angles never exceed 180 (plus rounding)
  } else if (threshold > 0.0 && threshold < 180.0) {
    double c = std::cos(threshold / DEGREES_PER_RADIAN);
    bracket_ = true;
    surely_below_ = c + BAND;
    surely_above_ = c - BAND;
  }
}

bool SmoothingIndex::AngleTest::below(const Vector& a, double la, const Vector& b, double lb) const {
  if (always_) return true;
  if (bracket_ && la != 0.0 && lb != 0.0) {
    double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    if (c > surely_below_) return true;
    if (c < surely_above_) return false;
  }
  return angle_from_lengths(a, la, b, lb) < threshold_;
}

Vector SmoothingIndex::corner_normal(uint32_t t, uint32_t v, const AngleTest& test) const {
  const Face& own = faces_[t];
  Vector sum{0.0, 0.0, 0.0};
  for (uint32_t i = use_begin_[v]; i < use_begin_[v + 1]; ++i) {
    const Face& other = faces_[uses_[i]];
    if (test.below(own.normal, own.length, other.normal, other.length)) {
      sum[0] += other.normal[0];
      sum[1] += other.normal[1];
      sum[2] += other.normal[2];
    }
  }
  return unit_or_zero(sum);
}

std::array<Vector, 3> SmoothingIndex::vertex_normals(uint32_t t, const std::vector<Triangle>& triangles,
                                                     const AngleTest& test) const {
  std::array<Vector, 3> normals;
  for (int corner = 0; corner < 3; ++corner) normals[corner] = corner_normal(t, triangles[t].corner[corner], test);
  return normals;
}

CornerNormals::CornerNormals(const SmoothingIndex& index, const std::vector<Triangle>& triangles, double threshold)
    : index_(index), triangles_(triangles), test_(threshold), threshold_(threshold) {
  try {
    size_t vertex_count = index.use_begin_.empty() ? 0 : index.use_begin_.size() - 1;
    state_.assign(vertex_count, UNKNOWN);
    shared_.resize(vertex_count);
  } catch (const std::bad_alloc&) {
    ok_ = false;
  }
}

// note: a computed angle is within 3e-6 degrees of the true angle between
// the two stored vectors (a few rounding steps in the cosine, which acos
// stretches most near 0). If every face is less than half the threshold
// minus CONE_MARGIN from the mean direction m, any two faces are, by the
// triangle inequality on the sphere, less than the threshold minus twice the
// margin apart, so every pair's computed angle is below the threshold: the
// pairwise test would find the same. Faces of zero length have angle 0 to
// everything and are below anyway.
constexpr double CONE_MARGIN = 1e-3;  // degrees
constexpr uint32_t CONE_TEST_FROM = 16;

bool CornerNormals::inside_half_cone(uint32_t begin, uint32_t end) const {
  if (threshold_ > 180.5) return true;  // every angle is below it
  const double limit = threshold_ * 0.5 - CONE_MARGIN;
  if (!(limit > 0.0)) return false;
  const auto& faces = index_.faces_;
  Vector m{0.0, 0.0, 0.0};
  for (uint32_t i = begin; i < end; ++i) {
    const Vector& n = faces[index_.uses_[i]].normal;
    m[0] += n[0];
    m[1] += n[1];
    m[2] += n[2];
  }
  if (length_of(m) == 0.0) return false;
  for (uint32_t i = begin; i < end; ++i) {
    if (!(angle_between(m, faces[index_.uses_[i]].normal) < limit)) return false;
  }
  return true;
}

// The angle test is symmetric (the same products, summed in the same
// order), so testing each pair once, and each face with itself, decides
// every corner at the vertex. Around a vertex of many faces that all point
// nearly one way, the cone test above decides it without the pairs.
void CornerNormals::classify(uint32_t v) {
  const auto& faces = index_.faces_;
  const uint32_t begin = index_.use_begin_[v], end = index_.use_begin_[v + 1];
  const bool together = end - begin >= CONE_TEST_FROM && inside_half_cone(begin, end);
  for (uint32_t i = together ? end : begin; i < end; ++i) {
    const SmoothingIndex::Face& a = faces[index_.uses_[i]];
    for (uint32_t j = i; j < end; ++j) {
      const SmoothingIndex::Face& b = faces[index_.uses_[j]];
      if (!test_.below(a.normal, a.length, b.normal, b.length)) {
        state_[v] = MIXED;
        return;
      }
    }
  }
  Vector sum{0.0, 0.0, 0.0};
  for (uint32_t i = begin; i < end; ++i) {
    const Vector& n = faces[index_.uses_[i]].normal;
    sum[0] += n[0];
    sum[1] += n[1];
    sum[2] += n[2];
  }
  shared_[v] = unit_or_zero(sum);
  state_[v] = ALL_TOGETHER;
}

std::array<Vector, 3> CornerNormals::of(uint32_t t) {
  std::array<Vector, 3> normals;
  for (int corner = 0; corner < 3; ++corner) {
    uint32_t v = triangles_[t].corner[corner];
    if (state_[v] == UNKNOWN) classify(v);
    normals[corner] = state_[v] == ALL_TOGETHER ? shared_[v] : index_.corner_normal(t, v, test_);
  }
  return normals;
}

}  // namespace converter
