// The two kinds of line of the triangle side file: a record header and a
// triangle line of nine or twelve numbers.
#pragma once

#include <array>
#include <string>

namespace converter {

struct RecordHeader {
  std::string shape_name;
  std::string texture_name;
  std::array<float, 3> texture_scale{};
  int triangle_count = 0;
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
};

// Parses a NUL-terminated header line with "%s %s %f %f %f %i %f %f %f".
// Deliberate: only the fields actually read are stored; the others keep the
// values of the previous record, as the program has always done. Names are
// not cut: they are as long as the line allows.
void parse_header(const char* line, RecordHeader& header);

// True when a number that reaches the POV text (the colour for the texture
// "No", the texture scale otherwise) is not finite; such a header would make
// the output unreadable by POV-Ray.
bool header_has_bad_number(const RecordHeader& header);

struct TriangleLine {
  std::array<float, 9> corners;  // x1 y1 z1 x2 y2 z2 x3 y3 z3
  std::array<float, 3> colour;
};

// Parses a NUL-terminated triangle line: nine numbers, the colour being
// white, or twelve with a colour of its own (numbers after the twelfth are
// ignored, as "%f" times twelve ignores them). False for any other count, and
// also when a number is NaN or infinite: such a triangle would make the
// sorting and the costs meaningless and the POV text unreadable.
bool parse_triangle_line(const char* line, TriangleLine& triangle);

}  // namespace converter
