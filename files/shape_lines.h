// The lines a shape has in a scene header and in a group file alike, and the
// triangle line both write, each in the program's own format.
#pragma once

#include <cstdio>

#include "model/scene.h"

namespace files {

// Name, scale, rotation, translation, colour and colour index, texture name
// and value, kind and orbital: the first seven lines of a record.
void write_shape_lines(std::FILE* out, const model::Shape& s);
// The box: x min, x max, y min, y max, z min, z max.
void write_box_line(std::FILE* out, const model::Shape& s);
// Nine "%.5f": x0 y0 z0 x1 y1 z1 x2 y2 z2.
void write_triangle_line(std::FILE* out, const model::Triangle& t);

}  // namespace files
