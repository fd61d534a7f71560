// Triangle meshes: inline as a union of triangles, or as a record of the side
// file that the converter turns into a smoothed mesh.
//
// The side-file record, in DOS text mode:
//   name texture hx hy hz N  red green blue
//   N lines " x1 y1 z1 x2 y2 z2 x3 y3 z3" in world coordinates
// The vertices go through scale, rotation and translation in the order of the
// views (translation first for an orbital shape), so the converter's mesh
// stands where the modeller draws it.
//
// The records of a run are gathered with the POV file and saved with it
// (scene_writer.cpp), so the side file is replaced only together with a POV
// file that was written whole.
//
// Mended: an orbital mesh written inline is translated, then rotated, like
// every other orbital shape and like its side-file record (the old text
// turned it about its own origin whatever its orbital status).
//
// Mended: the converter reads the name and the texture name of a record as
// one blank-free field each, but a name may hold blanks (typed, or read from
// a scene or group file); every blank is written as "_", and an empty name
// as "_" alone, so the record's numbers stay in their places.
#include <cctype>
#include <string>

#include "model/transform.h"
#include "model/triangle_range.h"
#include "pov/body_parts.h"
#include "pov/placement.h"
#include "pov/writer.h"

namespace pov {

void write_inline_mesh(Writer& m, PovText& out, int shape, bool inverse) {
  const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(shape)];
  const model::TriangleRange range = model::triangle_range(m.scene, s);
  out.put("\n\tunion");
  out.put("\n\t{");
  for (unsigned t = range.first; t < range.end; ++t) {
    const auto& v = model::triangle_at(m.scene.store, t).v;
    out.add("\n\t\ttriangle  { <%.5f %.5f %.5f> <%.5f %.5f %.5f> <%.5f %.5f %.5f>", v[0] * s.scale_x, v[1] * s.scale_y,
            v[2] * s.scale_z, v[3] * s.scale_x, v[4] * s.scale_y, v[5] * s.scale_z, v[6] * s.scale_x, v[7] * s.scale_y,
            v[8] * s.scale_z);
    out.put(" }");
    overwrite_status(m, "Save object %i triangle n\xf8 %i                        ", shape, static_cast<int>(t));
  }
  write_own_placement(out, s);
  if (inverse) out.put("\n\tinverse");
  out.put("\n\t}");
}

namespace {

// One field of the record's header: no white space in it, never empty.
std::string header_field(const char* text) {
  std::string field(text);
  for (char& c : field)
    if (std::isspace(static_cast<unsigned char>(c))) c = '_';
  return field.empty() ? "_" : field;
}

}  // namespace

int append_side_record(Writer& m, int shape, const std::string& side_file) {
  const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(shape)];
  show_status(m, "Generate %s file for VEXA2POV", side_file.c_str());
  const model::TriangleRange range = model::triangle_range(m.scene, s);
  const ShapeExtent& e = m.pov.extent;
  PovText& f = m.pov.side_records;
  f.add("%s %s %f %f %f %i  %f %f %f\n", header_field(s.name).c_str(), header_field(s.texture_name).c_str(), e.hx, e.hy,
        e.hz, static_cast<int>(range.count()), s.colour_red, s.colour_green, s.colour_blue);
  for (unsigned t = range.first; t < range.end; ++t) {
    const auto& v = model::triangle_at(m.scene.store, t).v;
    const model::Point3 a = model::transform_vertex(s, {v[0], v[1], v[2]});
    const model::Point3 b = model::transform_vertex(s, {v[3], v[4], v[5]});
    const model::Point3 c = model::transform_vertex(s, {v[6], v[7], v[8]});
    f.add(" %f %f %f %f %f %f %f %f %f\n", a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
  }
  return 0;
}

}  // namespace pov
