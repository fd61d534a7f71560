// write_shape_body and the primitive table: the opening lines, scale values
// and quartic coefficients of each kind.
//
// Mended: the pyramid's side planes meet at the apex over the base +-1, so it
// fills its box as its wireframe does (the old 40 degree planes made it 30 %
// too wide and 22 % too short). The inverse of a CSG list is written inside
// the shape's body, where POV-Ray takes it.
#include "pov/shape_body.h"

#include <cmath>

#include "model/scene.h"
#include "pov/body_parts.h"
#include "pov/placement.h"
#include "pov/writer.h"

namespace pov {

namespace {

struct Primitive {
  uint16_t kind;
  const char* opening;  // the opening lines, one string
  float factor[3];      // scale = factor x half extent; 0 for none
};

// The scale line follows the opening lines unless every factor is 0.
constexpr Primitive PRIMITIVES[] = {
    {model::SHAPE_SPHERE, "\n\tquadric { Ellipsoid ", {1, 1, 1}},  // three times hx, below
    {model::SHAPE_ELLIPSOID, "\n\tquadric { Ellipsoid ", {1, 1, 1}},
    {model::SHAPE_CUBE, "\n\tintersection { Cube ", {1, 1, 1}},
    {model::SHAPE_CYLINDER_X,
     "\n\tintersection\n\t{\n\tquadric { Cylinder_X }\n\tplane { <1.0 0.0 0.0> 1.0  }\n\tplane { <-1.0 0.0 0.0> 1.0 }",
     {1, 1, 1}},
    {model::SHAPE_CYLINDER_Y,
     "\n\tintersection\n\t{\n\tquadric { Cylinder_Y }\n\tplane { <0.0 1.0 0.0> 1.0  }\n\tplane { <0.0 -1.0 0.0> 1.0 }",
     {1, 1, 1}},
    {model::SHAPE_CYLINDER_Z,
     "\n\tintersection\n\t{\n\tquadric { Cylinder_Z }\n\tplane { <0.0 0.0 1.0> 1.0  }\n\tplane { <0.0 0.0 -1.0> 1.0 }",
     {1, 1, 1}},
    // The unit cone runs from its base at -0.5 to its apex at +0.5, hence twice
    // the half extent along its axis.
    {model::SHAPE_CONE_X,
     "\n\tintersection { \n\tquadric { QCone_X }\n\tplane { <1.0 0.0 0.0> 0.0  }\n\tplane { <-1.0 0.0 0.0> 1.0 }"
     "\n\ttranslate  <0.5 0.0 0.0>",
     {2, 1, 1}},
    {model::SHAPE_CONE_Y,
     "\n\tintersection { \n\tquadric {  QCone_Y }\n\tplane { <0.0 1.0 0.0> 0.0  }\n\tplane { <0.0 -1.0 0.0> 1.0 }"
     "\n\ttranslate  <0.0 0.5 0.0>",
     {1, 2, 1}},
    {model::SHAPE_CONE_Z,
     "\n\tintersection { \n\tquadric {  QCone_Z }\n\tplane { <0.0 0.0 1.0> 0.0  }\n\tplane { <0.0 0.0 -1.0> 1.0 }"
     "\n\ttranslate  <0.0 0.0 0.5>",
     {1, 1, 2}},
    // Base at y = 0 reaching +-1, apex at y = 2, then moved down by one: each
    // side plane has the normal (2, 1)/sqrt(5) (26.565 degrees) and lies
    // 2/sqrt(5) from the origin.
    {model::SHAPE_PYRAMID,
     "\n\t\tintersection {"
     "\n\tplane { <1 0 0> 0.89443 rotate <0 0 26.565> } "
     "\n\tplane { <-1 0 0> 0.89443 rotate <0 0 -26.565> } "
     "\n\tplane { <0 0 1> 0.89443 rotate <-26.565 0 0> }"
     "\n\tplane { <0 0 -1> 0.89443 rotate <26.565 0 0> }"
     "\n\tplane { <0 -1 0> 0 }"
     "\n\ttranslate <0 -1 0>",
     {1, 1, 1}},
};

const Primitive* find_primitive(uint16_t kind) {
  for (const Primitive& p : PRIMITIVES)
    if (p.kind == kind) return &p;
  return nullptr;
}

// (x^2 + y^2 + z^2 + R^2 - r^2)^2 - 4 R^2 (x^2 + z^2): a ring about Y whose
// outer radius is hx and whose tube radius is hy.
void write_torus(PovText& out, const ShapeExtent& e) {
  const float r = std::fabs(e.hy);
  const float ring = std::fabs(e.hx - e.hy);
  const float a = static_cast<float>(-2.0 * (std::pow(ring, 2.0) + std::pow(r, 2.0)));
  const float b = static_cast<float>(2.0 * (std::pow(ring, 2.0) - std::pow(r, 2.0)));
  const float c = static_cast<float>(std::pow(std::pow(ring, 2.0) - std::pow(r, 2.0), 2.0));
  out.put("\n\t quartic { ");
  out.put("\n\t < 1.0 0.0 0.0 0.0 2.0 0.0 0.0 2.0 0.0 ");
  out.add("\n\t   %.5f  0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 ", a);
  out.add("\n\t   0.0 0.0 1.0 0.0 0.0 2.0 0.0 %.5f  0.0 ", b);
  out.add("\n\t   0.0 0.0 0.0 1.0 0.0 %.5f  0.0 %.5f  >", a, c);
}

}  // namespace

void close_body(Writer& m, PovText& out, int shape, bool inverse) {
  write_placement(out, m.scene.shapes[static_cast<std::size_t>(shape)], m.pov.extent);
  if (inverse) out.put("\n\tinverse");
  out.put("\n\t}");
}

void write_primitive_body(Writer& m, PovText& out, int shape, bool inverse) {
  const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(shape)];
  const ShapeExtent& e = m.pov.extent;
  switch (s.kind) {
    case model::SHAPE_PLANE_Z:
      out.add("\n\tplane { <0.0 0.0 %.5f> 0.0 ", e.cz >= 0 ? 1.0 : -1.0);
      break;
    case model::SHAPE_PLANE_Y:
      out.add("\n\tplane { <0.0 %.5f 0.0> 0.0 ", e.cy >= 0 ? 1.0 : -1.0);
      break;
    case model::SHAPE_PLANE_X:
      out.add("\n\tplane { <%.5f 0.0 0.0> 0.0 ", e.cx >= 0 ? 1.0 : -1.0);
      break;
    case model::SHAPE_TORUS:
      write_torus(out, e);
      break;
    default: {
      const Primitive* p = find_primitive(s.kind);
      if (p == nullptr) return;  // kinds 0 and 2 have no primitive
      out.put(p->opening);
      if (s.kind == model::SHAPE_SPHERE)
        out.add("\n\tscale < %.5f %.5f %.5f>", e.hx, e.hx, e.hx);
      else
        out.add("\n\tscale < %.5f %.5f %.5f>", p->factor[0] * e.hx, p->factor[1] * e.hy, p->factor[2] * e.hz);
    }
  }
  close_body(m, out, shape, inverse);
}

int write_shape_body(Writer& m, PovText& out, int shape, int mode, const std::string& side_file, bool inverse) {
  if (shape < 1 || shape >= model::SHAPE_TABLE_SIZE) return 0;
  const uint16_t kind = m.scene.shapes[static_cast<std::size_t>(shape)].kind;
  if (kind > model::SHAPE_TORUS && kind != model::SHAPE_EXTRA) return 0;
  compute_shape_extent(m, shape);
  if (kind == model::SHAPE_EXTRA) {
    write_extra_body(m, out, shape, inverse);
    return 0;
  }
  if (kind == model::SHAPE_MESH) {
    if (mode == POV_SIDE_FILE) return append_side_record(m, shape, side_file);
    write_inline_mesh(m, out, shape, inverse);
    return 0;
  }
  write_primitive_body(m, out, shape, inverse);
  return 0;
}

}  // namespace pov
