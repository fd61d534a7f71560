// Face and vertex normals; see normals.h.
#include "converter/normals.h"

#include <cmath>
#include <new>

#include "converter/fan_index.h"

namespace converter {
namespace {

constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

double angle_from_lengths(const Vector& a, double la, const Vector& b, double lb) {
  if (la == 0.0 || lb == 0.0) return 0.0;
  double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
  if (c < -1.0) return 180.0;
  if (c > 1.0) return 0.0;
  return std::acos(c) * DEGREES_PER_RADIAN;
}

}  // namespace

double length_of(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

Vector unit_or_zero(const Vector& v) {
  double length = length_of(v);
  if (length == 0.0) return Vector{0.0, 0.0, 0.0};
  return Vector{v[0] / length, v[1] / length, v[2] / length};
}

Vector face_normal(const Point& a, const Point& b, const Point& c) {
  double px = static_cast<double>(c[0]) - a[0], py = static_cast<double>(c[1]) - a[1],
         pz = static_cast<double>(c[2]) - a[2];
  double qx = static_cast<double>(b[0]) - a[0], qy = static_cast<double>(b[1]) - a[1],
         qz = static_cast<double>(b[2]) - a[2];
  return unit_or_zero(Vector{py * qz - pz * qy, pz * qx - px * qz, px * qy - py * qx});
}

double angle_between(const Vector& a, const Vector& b) { return angle_from_lengths(a, length_of(a), b, length_of(b)); }

bool SmoothingIndex::build_uses(size_t vertex_count, const Table<Triangle>& triangles,
                                const Table<uint32_t>& triangle_group, uint32_t group_count) {
  try {
    use_begin_.assign(vertex_count + 1, 0);
    for (const Triangle& t : triangles)
      for (uint32_t v : t.corner) ++use_begin_[v + 1];
    for (size_t v = 0; v < vertex_count; ++v) use_begin_[v + 1] += use_begin_[v];
    uses_.resize(use_begin_[vertex_count]);
    Table<uint32_t> next(use_begin_.begin(), use_begin_.end() - 1);
    const auto append = [&](uint32_t t) {
      for (uint32_t v : triangles[t].corner) uses_[next[v]++] = t;
    };
    // Front insertion in the old walk is appending in the reversed walk:
    // oldest group first, each group's input order backwards.
    const uint32_t count = static_cast<uint32_t>(triangles.size());
    if (group_count <= 1) {
      for (uint32_t t = count; t-- > 0;) append(t);
    } else {
      std::vector<uint32_t> group_begin(group_count + 1, 0);
      for (uint32_t g : triangle_group) ++group_begin[g + 1];
      for (uint32_t g = 0; g < group_count; ++g) group_begin[g + 1] += group_begin[g];
      Table<uint32_t> order(count);
      for (uint32_t t = count; t-- > 0;) order[group_begin[triangle_group[t]]++] = t;
      for (uint32_t t : order) append(t);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool SmoothingIndex::build_faces(const Table<Point>& points, const Table<Triangle>& triangles) {
  try {
    faces_.resize(triangles.size());
    for (size_t t = 0; t < triangles.size(); ++t) {
      const Triangle& tri = triangles[t];
      faces_[t] = face_normal(points[tri.corner[0]], points[tri.corner[1]], points[tri.corner[2]]);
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
AngleTest::AngleTest(double threshold) : threshold_(threshold) {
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

bool AngleTest::below(const Vector& a, double la, const Vector& b, double lb) const {
  if (always_) return true;
  if (bracket_ && la != 0.0 && lb != 0.0) {
    double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    if (c > surely_below_) return true;
    if (c < surely_above_) return false;
  }
  return angle_from_lengths(a, la, b, lb) < threshold_;
}

Vector SmoothingIndex::corner_normal(uint32_t t, uint32_t v, const AngleTest& test) const {
  const Vector& own = faces_[t];
  const double own_length = length_of(own);
  Vector sum{0.0, 0.0, 0.0};
  for (uint32_t u : uses_of(v)) {
    const Vector& other = faces_[u];
    if (test.below(own, own_length, other, length_of(other))) {
      sum[0] += other[0];
      sum[1] += other[1];
      sum[2] += other[2];
    }
  }
  return unit_or_zero(sum);
}

std::array<Vector, 3> SmoothingIndex::vertex_normals(uint32_t t, const Table<Triangle>& triangles,
                                                     const AngleTest& test) const {
  std::array<Vector, 3> normals;
  for (int corner = 0; corner < 3; ++corner) normals[corner] = corner_normal(t, triangles[t].corner[corner], test);
  return normals;
}

CornerNormals::CornerNormals(const SmoothingIndex& index, const Table<Triangle>& triangles, double threshold)
    : index_(index), triangles_(triangles), test_(threshold) {
  try {
    state_.assign(index.vertex_count(), UNKNOWN);
    shared_.resize(index.vertex_count());
  } catch (const std::bad_alloc&) {
    ok_ = false;
    return;
  }
  // Vertex by vertex, in their order: the faces around neighbouring
  // vertices lie close in memory, where the writer's order would reach them
  // at random.
  for (uint32_t v = 0; v < index.vertex_count(); ++v) classify(v);
}

CornerNormals::~CornerNormals() = default;

// note: a computed angle is within 3e-6 degrees of the true angle between
// the two stored vectors (a few rounding steps in the cosine, which acos
// stretches most near 0). If every face is less than half the threshold
// minus CONE_MARGIN from the mean direction m, any two faces are, by the
// triangle inequality on the sphere, less than the threshold minus twice the
// margin apart, so every pair's computed angle is below the threshold: the
// pairwise test would find the same. Faces of zero length have angle 0 to
// everything and are below anyway.
constexpr double CONE_MARGIN = 1e-3;  // degrees
constexpr size_t CONE_TEST_FROM = 16;
// From this many faces on, a vertex whose faces do not fit the cone gets a
// FanIndex rather than a test of every pair.
constexpr size_t FAN_FROM = 64;

bool CornerNormals::inside_half_cone(std::span<const uint32_t> uses) const {
  if (test_.always()) return true;  // every angle is below the threshold
  const double limit = test_.threshold() * 0.5 - CONE_MARGIN;
  if (!(limit > 0.0)) return false;
  Vector m{0.0, 0.0, 0.0};
  for (uint32_t u : uses) {
    const Vector& n = index_.face(u);
    m[0] += n[0];
    m[1] += n[1];
    m[2] += n[2];
  }
  if (length_of(m) == 0.0) return false;
  for (uint32_t u : uses) {
    if (!(angle_between(m, index_.face(u)) < limit)) return false;
  }
  return true;
}

// The angle test is symmetric (the same products, summed in the same
// order), so testing each pair once, and each face with itself, decides
// every corner at the vertex.
bool CornerNormals::all_pairs_below(std::span<const uint32_t> uses) const {
  std::array<double, FAN_FROM> lengths;
  for (size_t i = 0; i < uses.size(); ++i) lengths[i] = length_of(index_.face(uses[i]));
  for (size_t i = 0; i < uses.size(); ++i) {
    const Vector& a = index_.face(uses[i]);
    for (size_t j = i; j < uses.size(); ++j) {
      if (!test_.below(a, lengths[i], index_.face(uses[j]), lengths[j])) return false;
    }
  }
  return true;
}

void CornerNormals::classify(uint32_t v) {
  const std::span<const uint32_t> uses = index_.uses_of(v);
  bool together = uses.size() >= CONE_TEST_FROM && inside_half_cone(uses);
  if (!together && uses.size() >= FAN_FROM) {
    if (test_.has_band()) {
      try {
        fans_.emplace(v, std::make_unique<FanIndex>(index_, v, test_));
        state_[v] = FAN;
        return;
      } catch (const std::bad_alloc&) {
        // Without the memory for it, the corners are summed one by one.
      }
    }
    state_[v] = MIXED;
    return;
  }
  if (!together && !all_pairs_below(uses)) {
    state_[v] = MIXED;
    return;
  }
  Vector sum{0.0, 0.0, 0.0};
  for (uint32_t u : uses) {
    const Vector& n = index_.face(u);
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
    switch (state_[v]) {
      case ALL_TOGETHER:
        normals[corner] = shared_[v];
        break;
      case FAN:
        normals[corner] = fans_.at(v)->corner_normal(t);
        break;
      default:
        normals[corner] = index_.corner_normal(t, v, test_);
        break;
    }
  }
  return normals;
}

}  // namespace converter
