// Rotation and translate lines of a placed shape.
//
// The whole-degree angles are written as they are stored.
//
// Mended: POV-Ray turns by the rotate lines in the order they stand, so they
// go Z, X, Y, the order in which the views turn every shape; a shape turned
// about several axes renders as its wireframe shows it (the old Y, X, Z
// lines turned it elsewhere).
#include "pov/placement.h"

namespace pov {

void write_rotations(PovText& out, const model::Shape& shape) {
  if (shape.rotation_z != 0) out.add("\n\trotate < 0.0 0.0 %i>", shape.rotation_z);
  if (shape.rotation_x != 0) out.add("\n\trotate < %i 0.0 0.0>", shape.rotation_x);
  if (shape.rotation_y != 0) out.add("\n\trotate < 0.0 %i 0.0>", shape.rotation_y);
}

namespace {

// The views treat any orbital value but 0 as orbital; so does the writer.
template <typename Translate>
void in_orbital_order(PovText& out, const model::Shape& shape, Translate translate) {
  if (shape.orbital != 0) {
    translate();
    write_rotations(out, shape);
  } else {
    write_rotations(out, shape);
    translate();
  }
}

}  // namespace

void write_placement(PovText& out, const model::Shape& shape, const ShapeExtent& extent) {
  in_orbital_order(out, shape, [&] { out.add("\n\ttranslate < %.5f %.5f %.5f> ", extent.cx, extent.cy, extent.cz); });
}

void write_own_placement(PovText& out, const model::Shape& shape) {
  in_orbital_order(out, shape, [&] {
    out.add("\n\ttranslate < %.5f %.5f %.5f>", shape.translation_x, shape.translation_y, shape.translation_z);
  });
}

}  // namespace pov
