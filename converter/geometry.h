// Small value types shared by the converter's stages: points, triangles and
// axis-aligned boxes. Coordinates stay single precision as the side file
// gives them; anything derived from them (extents, areas) is double.
#pragma once

#include <array>
#include <cstdint>

namespace converter {

using Point = std::array<float, 3>;

// Three vertex numbers, corners in the order the side file gave them.
struct Triangle {
  std::array<uint32_t, 3> corner;
};

// The empty box every box starts from; any real corner replaces both ends.
constexpr float EMPTY_BOX_MIN = 1.0e37f;
constexpr float EMPTY_BOX_MAX = -1.0e37f;

struct Box {
  Point lo{EMPTY_BOX_MIN, EMPTY_BOX_MIN, EMPTY_BOX_MIN};
  Point hi{EMPTY_BOX_MAX, EMPTY_BOX_MAX, EMPTY_BOX_MAX};

  // Strict comparisons: of two equal values (0.0 and -0.0) the first one met
  // stays, so the order in which corners are offered is part of the result.
  void widen(int axis, float low, float high) {
    if (low < lo[axis]) lo[axis] = low;
    if (high > hi[axis]) hi[axis] = high;
  }
  double extent(int axis) const { return static_cast<double>(hi[axis]) - static_cast<double>(lo[axis]); }
};

// Surface of a box with side lengths a, b, c.
inline double box_area(double a, double b, double c) { return 2.0 * (a * b + b * c + c * a); }
inline double box_area(const Box& box) { return box_area(box.extent(0), box.extent(1), box.extent(2)); }

// Smallest and largest of three values, the first one met winning a tie.
inline float smallest_of(float a, float b, float c) {
  float m = a;
  if (b < m) m = b;
  if (c < m) m = c;
  return m;
}
inline float largest_of(float a, float b, float c) {
  float m = a;
  if (b > m) m = b;
  if (c > m) m = c;
  return m;
}

}  // namespace converter
