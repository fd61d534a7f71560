/*
 * Prints a shape's or triangle's fields as text to a stream the caller opens and closes; nothing
 * is returned, so a failed write shows only in the stream's error state.
 */
#include "files/shape_lines.h"

namespace files {

void write_shape_lines(std::FILE* out, const model::Shape& s) {
  std::fprintf(out, "%s\n", s.name);
  // "%f" keeps six decimals: 0.0000004 is written as 0.000000.
  std::fprintf(out, "%f %f %f\n", s.scale_x, s.scale_y, s.scale_z);
  std::fprintf(out, "%i %i %i\n", s.rotation_x, s.rotation_y, s.rotation_z);
  std::fprintf(out, "%f %f %f\n", s.translation_x, s.translation_y, s.translation_z);
  std::fprintf(out, "%f %f %f %i\n", s.colour_red, s.colour_green, s.colour_blue, s.colour_index);
  std::fprintf(out, "%s %f\n", s.texture_name, s.texture_value);
  // "%u" of the program's 16-bit fields.
  std::fprintf(out, "%u %u\n", unsigned{s.kind}, unsigned{static_cast<uint16_t>(s.orbital)});
}

void write_box_line(std::FILE* out, const model::Shape& s) {
  const auto& b = s.bbox;
  std::fprintf(out, "%f %f %f %f %f %f\n", b[0], b[1], b[2], b[3], b[4], b[5]);
}

void write_triangle_line(std::FILE* out, const model::Triangle& t) {
  const auto& v = t.v;
  // Five decimals, one fewer than the box line: 1.234567 becomes 1.23457 here but stays 1.234567
  // there.
  std::fprintf(out, "%.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
               v[8]);
}

}  // namespace files
