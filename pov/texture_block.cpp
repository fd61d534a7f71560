// Texture blocks and bounding lines.
//
// Faithful: a shape without a texture ("No") is coloured plainly inside the
// block; a named texture is scaled and placed with the shape and followed by
// the object colour (which POV-Ray's quick preview shows). The commented
// bounding line shows the running box, which lives for the whole run and is
// emptied only here, so a box left from one file carries into the next.
#include "pov/texture_block.h"

#include <cstring>

#include "pov/placement.h"
#include "pov/writer.h"

namespace pov {

bool is_plane(uint16_t kind) {
  return kind == model::SHAPE_PLANE_X || kind == model::SHAPE_PLANE_Y || kind == model::SHAPE_PLANE_Z;
}

void grow_running_box(RunningBox& box, const model::Shape& shape) {
  if (is_plane(shape.kind) || shape.kind == model::SHAPE_GROUP_INSTANCE) return;
  const auto& b = shape.bbox;
  if (box.empty) {
    for (int axis = 0; axis < 3; ++axis) {
      box.box[static_cast<std::size_t>(2 * axis)] = b[static_cast<std::size_t>(2 * axis)] - RUNNING_BOX_MARGIN;
      box.box[static_cast<std::size_t>(2 * axis + 1)] = b[static_cast<std::size_t>(2 * axis + 1)] + RUNNING_BOX_MARGIN;
    }
    box.empty = false;
    return;
  }
  for (int axis = 0; axis < 3; ++axis) {
    const auto lo = static_cast<std::size_t>(2 * axis), hi = lo + 1;
    if (b[lo] < box.box[lo]) box.box[lo] = b[lo] - RUNNING_BOX_MARGIN;
    if (b[hi] > box.box[hi]) box.box[hi] = b[hi] + RUNNING_BOX_MARGIN;
  }
}

void write_texture_block(Writer& m, PovText& out, int shape, float& sx, float& sy, float& sz, Bounding bounding) {
  const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(shape)];
  const bool plain = std::strcmp(s.texture_name, "No") == 0;
  out.put("\n\ttexture");
  out.put("\n\t{");
  if (plain) {
    out.add("\n\tcolour red %f green %f blue %f alpha %f", s.colour_red, s.colour_green, s.colour_blue, s.alpha);
  } else {
    out.add("\n\t%s", s.texture_name);
    if (s.kind == model::SHAPE_PLANE_X) sx = 1.0f;
    if (s.kind == model::SHAPE_PLANE_Y) sy = 1.0f;
    if (s.kind == model::SHAPE_PLANE_Z) sz = 1.0f;
    out.add("\n\tscale < %.5f %.5f %.5f>", sx, sy, sz);
    write_placement(out, s, m.pov.extent);
  }
  out.put("\n\t}  /* End Texture */");
  if (!plain)
    out.add("\ncolour red %f green %f blue %f alpha %f", s.colour_red, s.colour_green, s.colour_blue, s.alpha);

  if (is_plane(s.kind)) return;
  if (s.kind == model::SHAPE_MESH && bounding == Bounding::OWN_OBJECT) {
    out.add("\n\tbounded_by { box { <%.5f %.5f %.5f> <%.5f %.5f %.5f>}}", s.bbox[model::X_MIN], s.bbox[model::Y_MIN],
            s.bbox[model::Z_MIN], s.bbox[model::X_MAX], s.bbox[model::Y_MAX], s.bbox[model::Z_MAX]);
    return;
  }
  const auto& r = m.pov.running_box.box;
  out.add("\n\t// bounded_by { box { <%.5f %.5f %.5f> <%.5f %.5f %.5f>}}", r[model::X_MIN], r[model::Y_MIN],
          r[model::Z_MIN], r[model::X_MAX], r[model::Y_MAX], r[model::Z_MAX]);
  m.pov.running_box.empty = true;
}

}  // namespace pov
