// The body writers behind write_shape_body, one per family of kinds. Each is
// called with the shape's extent just computed (m.pov.extent).
#pragma once

#include <string>

#include "pov/pov_text.h"

namespace pov {

struct Writer;

// Sphere to torus: the table of primitives.
void write_primitive_body(Writer& m, PovText& out, int shape, bool inverse);
// The ".sdf" file of the shape's name, copied.
void write_extra_body(Writer& m, PovText& out, int shape, bool inverse);
// A mesh as a union of triangles in the POV file.
void write_inline_mesh(Writer& m, PovText& out, int shape, bool inverse);
// A mesh as a record of the run's side file (m.pov.side_records, saved with
// the POV file); 0.
int append_side_record(Writer& m, int shape, const std::string& side_file);

// The closing of every primitive body: placement, inverse, brace.
void close_body(Writer& m, PovText& out, int shape, bool inverse);

}  // namespace pov
