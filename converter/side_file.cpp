// Side-file line parsing; see side_file.h.
#include "converter/side_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "converter/float_scan.h"

namespace converter {

void parse_header(const char* line, RecordHeader& header) {
  // Each "%s" field gets a buffer as long as the whole line, so nothing is
  // cut and nothing is written past a buffer.
  size_t length = std::strlen(line);
  std::vector<char> shape(length + 1), texture(length + 1);
  float sx = 0, sy = 0, sz = 0, r = 0, g = 0, b = 0;
  int count = 0;
  int fields =
      std::sscanf(line, "%s %s %f %f %f %i %f %f %f", shape.data(), texture.data(), &sx, &sy, &sz, &count, &r, &g, &b);
  if (fields >= 1) header.shape_name = shape.data();
  if (fields >= 2) header.texture_name = texture.data();
  if (fields >= 3) header.texture_scale[0] = sx;
  if (fields >= 4) header.texture_scale[1] = sy;
  if (fields >= 5) header.texture_scale[2] = sz;
  if (fields >= 6) header.triangle_count = count;
  if (fields >= 7) header.red = r;
  if (fields >= 8) header.green = g;
  if (fields >= 9) header.blue = b;
}

bool header_has_bad_number(const RecordHeader& header) {
  if (header.texture_name == "No") {
    return !std::isfinite(header.red) || !std::isfinite(header.green) || !std::isfinite(header.blue);
  }
  for (float s : header.texture_scale)
    if (!std::isfinite(s)) return true;
  return false;
}

bool parse_triangle_line(const char* line, TriangleLine& triangle) {
  // Deliberate: numbers after the twelfth are not looked at, so a line of
  // thirteen numbers is a coloured triangle, as it always was.
  float numbers[MAX_SCANNED_NUMBERS];
  int count = scan_floats(line, numbers, MAX_SCANNED_NUMBERS);
  if (count != 9 && count != 12) return false;
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(numbers[i])) return false;
  for (int i = 0; i < 9; ++i) triangle.corners[i] = numbers[i];
  if (count == 12) {
    triangle.colour = {numbers[9], numbers[10], numbers[11]};
  } else {
    triangle.colour = {1.0f, 1.0f, 1.0f};
  }
  return true;
}

}  // namespace converter
