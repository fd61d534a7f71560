// Triangle meshes in the program's triangle file format: one triangle per
// line, nine numbers x0 y0 z0 x1 y1 z1 x2 y2 z2, CR LF line ends. The
// catalogue meshes, the ".txt" examples, the ".pro" profiles and the ".sha"
// extra shapes all share it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace datagen {

struct Point {
  double x = 0, y = 0, z = 0;
};

using Triangle = std::array<Point, 3>;

class Mesh {
 public:
  void add(const Point& a, const Point& b, const Point& c) { triangles_.push_back({a, b, c}); }
  // Two triangles for the quad a b c d (corners in order round it).
  void quad(const Point& a, const Point& b, const Point& c, const Point& d) {
    add(a, b, c);
    add(a, c, d);
  }
  void append(const Mesh& other) {
    triangles_.insert(triangles_.end(), other.triangles_.begin(), other.triangles_.end());
  }
  const std::vector<Triangle>& triangles() const { return triangles_; }

  // The file text. Numbers are "%.5f" with trailing zeros dropped, so every
  // line stays well inside the 127 characters the reader takes.
  std::string text() const;

 private:
  std::vector<Triangle> triangles_;
};

// A number as the mesh files write it: at most five decimals, no trailing zeros,
// never "-0".
std::string mesh_number(double value);

// Shapes of the catalogue, each filling the box -r..r on every axis the way
// the POV primitive of the same kind fills its unit box. `axis` is 0 X, 1 Y, 2 Z.
Mesh sphere_mesh(double r, int slices, int stacks);
Mesh box_mesh(const Point& low, const Point& high);
Mesh cylinder_mesh(int axis, double r, double half_length, int segments);
// The apex at +half_length on the axis, the base of radius r at -half_length.
Mesh cone_mesh(int axis, double r, double half_length, int segments);
// A flat square across the axis, -r..r on the other two, split into n x n cells.
Mesh plane_mesh(int axis, double r, int cells);
// Square base -r..r across Y at y = -r, apex at (0, r, 0).
Mesh pyramid_mesh(double r);
// Ring round the Y axis: ring radius big, tube radius small (its Y extent is
// exactly +-small whatever the number of tube segments).
Mesh torus_mesh(double big, double small, int ring_segments, int tube_segments);
// A surface of revolution about Y through the profile points (x is the radius).
Mesh revolve_mesh(const std::vector<Point>& profile, int segments);
Mesh octahedron_mesh(const Point& centre, double rx, double ry, double rz);

// Moves every vertex by d.
Mesh translated(const Mesh& mesh, const Point& d);
// Multiplies every vertex by k, axis by axis.
Mesh scaled(const Mesh& mesh, const Point& k);

}  // namespace datagen
