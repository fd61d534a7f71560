// Corner normals around a vertex of very many faces; see fan_index.h.
//
// note on the bound: any way of adding m numbers in double, where no number
// passes through more than h additions, ends within gamma(h) * (the sum of
// their absolute values) of the exact sum, gamma(h) = h u / (1 - h u) with
// u = 2^-53. The old program's sum passes each normal through at most m - 1
// additions, the tree's through at most height_ + terms. Both being that
// close to the same exact sum, they are within E of each other, E the sum of
// the two bounds; and the unit vectors of two sums E apart differ by at most
// 2 E / |sum| per component, plus the few units in the last place of each
// normalisation. If no "%.3f" rounding point and no sign change lies within
// that of a component, both vectors print alike.
#include "converter/fan_index.h"

#include <algorithm>
#include <cmath>

namespace converter {
namespace {

constexpr uint32_t LEAF_SIZE = 8;
constexpr double UNIT_ROUNDOFF = 0x1p-53;
// What the rounding of a node's cosine bounds (a few units in the last place
// of numbers near 1) can miss; far below the test's band of 1e-9.
constexpr double COSINE_SLACK = 1e-12;
// Slack on the text check, far beyond the rounding of the check itself.
constexpr double TEXT_SLACK = 1e-12;

double gamma(double additions) {
  const double nu = additions * UNIT_ROUNDOFF;
  return nu / (1.0 - nu);
}

void add(Vector& to, const Vector& v) {
  to[0] += v[0];
  to[1] += v[1];
  to[2] += v[2];
}

void add_magnitude(Vector& to, const Vector& v) {
  to[0] += std::fabs(v[0]);
  to[1] += std::fabs(v[1]);
  to[2] += std::fabs(v[2]);
}

// Whether every value in [low, high] prints alike with "%.3f".
bool prints_alike(double low, double high) {
  if (!(low > 0.0 || high < 0.0)) return false;
  const double a = low * 1000.0 + 0.5, b = high * 1000.0 + 0.5;
  return std::floor(a) == std::floor(b) && a != std::floor(a);
}

}  // namespace

bool text_holds_within(const Vector& normal, double bound) {
  for (int k = 0; k < 3; ++k)
    if (!prints_alike(normal[k] - bound - TEXT_SLACK, normal[k] + bound + TEXT_SLACK)) return false;
  return true;
}

FanIndex::FanIndex(const SmoothingIndex& index, uint32_t vertex, const AngleTest& test)
    : index_(index), vertex_(vertex), test_(test) {
  const std::span<const uint32_t> uses = index.uses_of(vertex);
  normals_.reserve(uses.size());
  for (uint32_t u : uses) {
    const Vector& n = index.face(u);
    if (length_of(n) == 0.0) {
      ++zero_faces_;
    } else {
      normals_.push_back(n);
    }
  }
  // A face of zero normal is below the angle of every face, so its corner
  // sums them all, in use order.
  if (zero_faces_ > 0) {
    Vector sum{0.0, 0.0, 0.0};
    for (uint32_t u : uses) add(sum, index.face(u));
    zero_face_normal_ = unit_or_zero(sum);
  }
  nodes_.reserve(2 * (normals_.size() / LEAF_SIZE + 1));
  if (!normals_.empty()) build(0, static_cast<uint32_t>(normals_.size()), height_);
}

// Splits the normals at the median of the component that varies most, so
// that the boxes of directions shrink fast.
uint32_t FanIndex::build(uint32_t begin, uint32_t count, int& height) {
  const uint32_t at = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back(Node{});
  Node node{};
  node.begin = begin;
  node.count = count;
  node.lo = normals_[begin];
  node.hi = normals_[begin];
  for (uint32_t i = begin; i < begin + count; ++i) {
    for (int k = 0; k < 3; ++k) {
      node.lo[k] = std::min(node.lo[k], normals_[i][k]);
      node.hi[k] = std::max(node.hi[k], normals_[i][k]);
    }
  }
  if (count <= LEAF_SIZE) {
    node.sum = {0.0, 0.0, 0.0};
    node.magnitude = {0.0, 0.0, 0.0};
    for (uint32_t i = begin; i < begin + count; ++i) {
      add(node.sum, normals_[i]);
      add_magnitude(node.magnitude, normals_[i]);
    }
    height = static_cast<int>(count);
  } else {
    int axis = 0;
    for (int k = 1; k < 3; ++k)
      if (node.hi[k] - node.lo[k] > node.hi[axis] - node.lo[axis]) axis = k;
    const uint32_t half = count / 2;
    std::nth_element(normals_.begin() + begin, normals_.begin() + begin + half, normals_.begin() + begin + count,
                     [axis](const Vector& a, const Vector& b) { return a[axis] < b[axis]; });
    int first_height = 0, second_height = 0;
    build(begin, half, first_height);
    node.second_child = build(begin + half, count - half, second_height);
    const Node& first = nodes_[at + 1];
    const Node& second = nodes_[node.second_child];
    node.sum = first.sum;
    add(node.sum, second.sum);
    node.magnitude = first.magnitude;
    add(node.magnitude, second.magnitude);
    height = std::max(first_height, second_height) + 1;
  }
  nodes_[at] = node;
  return at;
}

FanIndex::Found FanIndex::find(const Vector& own, double own_length) const {
  Found found;
  found.faces = zero_faces_;  // they add zero vectors
  if (nodes_.empty()) return found;
  const Vector direction{own[0] / own_length, own[1] / own_length, own[2] / own_length};
  uint32_t stack[128];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Node& node = nodes_[stack[--depth]];
    double low = 0.0, high = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double a = direction[k] * node.lo[k], b = direction[k] * node.hi[k];
      low += std::min(a, b);
      high += std::max(a, b);
    }
    if (low - COSINE_SLACK > test_.surely_below()) {
      add(found.sum, node.sum);
      add_magnitude(found.magnitude, node.magnitude);
      found.faces += node.count;
      ++found.terms;
    } else if (high + COSINE_SLACK < test_.surely_above()) {
      // every face here is beyond the angle
    } else if (node.second_child == 0) {
      for (uint32_t i = node.begin; i < node.begin + node.count; ++i) {
        const Vector& n = normals_[i];
        if (test_.below(own, own_length, n, length_of(n))) {
          add(found.sum, n);
          add_magnitude(found.magnitude, n);
          ++found.faces;
          ++found.terms;
        }
      }
    } else {
      stack[depth++] = node.second_child;
      stack[depth++] = static_cast<uint32_t>(&node - nodes_.data()) + 1;
    }
  }
  return found;
}

bool FanIndex::text_is_certain(const Found& found, const Vector& normal) const {
  const double additions = static_cast<double>(found.faces) + static_cast<double>(height_ + found.terms);
  const double spread = (gamma(static_cast<double>(found.faces)) + gamma(additions)) * 1.001;
  const double apart =
      spread * (found.magnitude[0] + found.magnitude[1] + found.magnitude[2]);  // bounds |old sum - this sum|
  const double length = length_of(found.sum);
  if (!(length > 4.0 * apart)) return false;
  return text_holds_within(normal, 2.0 * apart / length * 1.01 + 16.0 * UNIT_ROUNDOFF);
}

Vector FanIndex::corner_normal(uint32_t t) const {
  const Vector& own = index_.face(t);
  const double own_length = length_of(own);
  if (own_length == 0.0) return zero_face_normal_;
  const Found found = find(own, own_length);
  const Vector normal = unit_or_zero(found.sum);
  if (text_is_certain(found, normal)) return normal;
  return index_.corner_normal(t, vertex_, test_);
}

}  // namespace converter
