// Mesh building for the catalogue and the examples. Triangles wind
// counter-clockwise seen from outside, so normals computed from them point out.
#include "datagen/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datagen {

namespace {

// Computes the triangles of solid and flat shapes and turns a mesh into file text. Each shape
// function samples corner points from its formula, joins them with Mesh::add or Mesh::quad and
// returns a new mesh. Cylinder, cone and plane place their points through on_axis, so one winding
// order serves all three axes. translated and scaled copy a mesh vertex by vertex, and Mesh::text
// writes the triangles in the order they were added, each number through mesh_number.
constexpr double PI = 3.14159265358979323846;

// A point given in axis-relative terms: along the axis, then the two others
// in the order that keeps the frame right-handed.
Point on_axis(int axis, double along, double u, double v) {
  // The other two axes follow cyclically, so u cross v points along the axis: for axis 1, u is z
  // and v is x. Swapping them would turn the cylinders, cones and planes built on this inside out.
  // Values other than 0 and 1 count as Z.
  switch (axis) {
    case 0:
      return {along, u, v};
    case 1:
      return {v, along, u};
    default:
      return {u, v, along};
  }
}

}  // namespace

std::string mesh_number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.5f", value);
  // The loop stops at the decimal point, so 100 goes from "100.00000" through "100." to "100" and
  // keeps its own zeros.
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative, such as the -2.4e-16 that sin gives at a full turn, prints as "-0.00000". It
  // has to read "0" like the same point computed at angle 0.
  if (s == "-0") s = "0";
  return s;
}

std::string Mesh::text() const {
  std::string out;
  for (const Triangle& t : triangles_) {
    std::string line;
    for (const Point& p : t)
      for (double value : {p.x, p.y, p.z}) {
        if (!line.empty()) line += ' ';
        line += mesh_number(value);
      }
    out += line;
    out += "\r\n";
  }
  return out;
}

Mesh sphere_mesh(double r, int slices, int stacks) {
  Mesh m;
  auto at = [&](int stack, int slice) {
    double polar = PI * stack / stacks, around = 2 * PI * slice / slices;
    // The minus on z makes growing slices run counter-clockwise seen from +Y; without it the
    // triangles would face inward.
    return Point{r * std::sin(polar) * std::cos(around), r * std::cos(polar), -r * std::sin(polar) * std::sin(around)};
  };
  for (int stack = 0; stack < stacks; ++stack)
    for (int slice = 0; slice < slices; ++slice) {
      Point a = at(stack, slice), b = at(stack + 1, slice), c = at(stack + 1, slice + 1), d = at(stack, slice + 1);
      // At the top pole a and d coincide, at the bottom one b and c, so a quad there would add a
      // triangle without area. With 8 slices and 4 stacks this gives 8 + 16 + 16 + 8 = 48
      // triangles. At least 2 stacks are needed.
      if (stack == 0)
        m.add(a, b, c);
      else if (stack == stacks - 1)
        m.add(a, b, d);
      else
        m.quad(a, b, c, d);
    }
  return m;
}

Mesh box_mesh(const Point& l, const Point& h) {
  Mesh m;
  Point p[8] = {{l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {l.x, h.y, l.z},
                {l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}};
  // Opposite faces run in opposite senses because they are seen from opposite sides. This holds
  // while l is below h on every axis.
  m.quad(p[0], p[3], p[2], p[1]);  // z low
  m.quad(p[4], p[5], p[6], p[7]);  // z high
  m.quad(p[0], p[1], p[5], p[4]);  // y low
  m.quad(p[3], p[7], p[6], p[2]);  // y high
  m.quad(p[0], p[4], p[7], p[3]);  // x low
  m.quad(p[1], p[2], p[6], p[5]);  // x high
  return m;
}

Mesh cylinder_mesh(int axis, double r, double half, int segments) {
  Mesh m;
  Point top = on_axis(axis, half, 0, 0), bottom = on_axis(axis, -half, 0, 0);
  for (int i = 0; i < segments; ++i) {
    double a0 = 2 * PI * i / segments, a1 = 2 * PI * (i + 1) / segments;
    Point b0 = on_axis(axis, -half, r * std::cos(a0), r * std::sin(a0)),
          b1 = on_axis(axis, -half, r * std::cos(a1), r * std::sin(a1));
    Point t0 = on_axis(axis, half, r * std::cos(a0), r * std::sin(a0)),
          t1 = on_axis(axis, half, r * std::cos(a1), r * std::sin(a1));
    // The bottom cap takes b1 before b0 to face away from the top. The outline reaches r on both
    // cross axes only when segments is a multiple of 4: with 6, the largest v is 0.866 r.
    m.quad(b0, b1, t1, t0);
    m.add(top, t0, t1);
    m.add(bottom, b1, b0);
  }
  return m;
}

Mesh cone_mesh(int axis, double r, double half, int segments) {
  Mesh m;
  Point apex = on_axis(axis, half, 0, 0), centre = on_axis(axis, -half, 0, 0);
  for (int i = 0; i < segments; ++i) {
    double a0 = 2 * PI * i / segments, a1 = 2 * PI * (i + 1) / segments;
    Point b0 = on_axis(axis, -half, r * std::cos(a0), r * std::sin(a0)),
          b1 = on_axis(axis, -half, r * std::cos(a1), r * std::sin(a1));
    m.add(b0, b1, apex);
    m.add(centre, b1, b0);
  }
  return m;
}

Mesh plane_mesh(int axis, double r, int cells) {
  Mesh m;
  double step = 2 * r / cells;
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      double u0 = -r + i * step, u1 = u0 + step, v0 = -r + j * step, v1 = v0 + step;
      // The cells face the positive end of the axis.
      m.quad(on_axis(axis, 0, u0, v0), on_axis(axis, 0, u1, v0), on_axis(axis, 0, u1, v1), on_axis(axis, 0, u0, v1));
    }
  return m;
}

Mesh pyramid_mesh(double r) {
  Mesh m;
  Point apex{0, r, 0};
  Point b[4] = {{-r, -r, -r}, {r, -r, -r}, {r, -r, r}, {-r, -r, r}};
  // The base corners run clockwise seen from above, so the apex goes between them here, while the
  // base below takes them as they stand.
  for (int i = 0; i < 4; ++i) m.add(b[i], apex, b[(i + 1) % 4]);
  m.quad(b[0], b[1], b[2], b[3]);
  return m;
}

Mesh torus_mesh(double big, double small, int ring, int tube) {
  Mesh m;
  // The tube's height is stretched so that its highest sample reaches
  // +-small even when no sample falls on the top of the circle: the POV torus
  // takes its tube radius from the mesh's Y extent.
  double top = 0;
  for (int j = 0; j < tube; ++j) top = std::max(top, std::sin(2 * PI * j / tube));
  // With 6 tube segments the highest sine is 0.866, so heights are multiplied by 1.1547; the
  // radius is left unstretched.
  double stretch = top > 0 ? 1 / top : 1;
  auto at = [&](int i, int j) {
    double a = 2 * PI * i / ring, b = 2 * PI * j / tube;
    double radius = big + small * std::cos(b);
    return Point{radius * std::cos(a), small * stretch * std::sin(b), -radius * std::sin(a)};
  };
  for (int i = 0; i < ring; ++i)
    for (int j = 0; j < tube; ++j) m.quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  return m;
}

Mesh revolve_mesh(const std::vector<Point>& profile, int segments) {
  Mesh m;
  auto at = [&](const Point& p, int i) {
    double a = 2 * PI * i / segments;
    return Point{p.x * std::cos(a), p.y, -p.x * std::sin(a)};
  };
  // The profile must run upward on its outer side for normals to point out, and start and end at x
  // = 0 for a closed surface: (0,-1), (1,-1), (1,1), (0,1) gives a capped cylinder. Writing k + 1
  // < size keeps an empty profile from wrapping below zero.
  for (std::size_t k = 0; k + 1 < profile.size(); ++k)
    for (int i = 0; i < segments; ++i) {
      Point a = at(profile[k], i), b = at(profile[k], i + 1), c = at(profile[k + 1], i + 1), d = at(profile[k + 1], i);
      // A profile point on the axis makes the band a fan of single triangles.
      if (profile[k].x == 0)
        m.add(a, c, d);
      else if (profile[k + 1].x == 0)
        m.add(a, b, c);
      else
        m.quad(a, b, c, d);
    }
  return m;
}

Mesh octahedron_mesh(const Point& c, double rx, double ry, double rz) {
  Mesh m;
  Point px{c.x + rx, c.y, c.z}, nx{c.x - rx, c.y, c.z}, py{c.x, c.y + ry, c.z}, ny{c.x, c.y - ry, c.z};
  Point pz{c.x, c.y, c.z + rz}, nz{c.x, c.y, c.z - rz};
  // Each face mirrors a neighbour in one axis, which reverses its winding, so two corners trade
  // places to compensate.
  m.add(px, py, pz);
  m.add(py, nx, pz);
  m.add(nx, ny, pz);
  m.add(ny, px, pz);
  m.add(py, px, nz);
  m.add(nx, py, nz);
  m.add(ny, nx, nz);
  m.add(px, ny, nz);
  return m;
}

Mesh translated(const Mesh& mesh, const Point& d) {
  Mesh m;
  for (const Triangle& t : mesh.triangles())
    m.add({t[0].x + d.x, t[0].y + d.y, t[0].z + d.z}, {t[1].x + d.x, t[1].y + d.y, t[1].z + d.z},
          {t[2].x + d.x, t[2].y + d.y, t[2].z + d.z});
  return m;
}

Mesh scaled(const Mesh& mesh, const Point& k) {
  Mesh m;
  // Scaling is about the origin, so an off-centre mesh also moves. A negative factor on one or
  // three axes reverses the winding.
  for (const Triangle& t : mesh.triangles())
    m.add({t[0].x * k.x, t[0].y * k.y, t[0].z * k.z}, {t[1].x * k.x, t[1].y * k.y, t[1].z * k.z},
          {t[2].x * k.x, t[2].y * k.y, t[2].z * k.z});
  return m;
}

}  // namespace datagen
