// What one run of the POV writer works with: the scene it reads, the state it
// keeps for the whole run (pov_state.h), and the report its messages go to.
// The writer takes nothing else, so it writes the same file whoever calls it.
#pragma once

#include "model/extent.h"
#include "model/scene.h"
#include "pov/pov_state.h"
#include "pov/report.h"

namespace pov {

struct Writer {
  const model::Scene& scene;
  PovState& pov;
  Report& report;
};

// The status line of the report, printf-style.
void show_status(Writer& m, const char* format, ...) __attribute__((format(printf, 2, 3)));
void show_status_for(Writer& m, int ms, const char* format, ...) __attribute__((format(printf, 3, 4)));
void overwrite_status(Writer& m, const char* format, ...) __attribute__((format(printf, 2, 3)));
void clear_status_line(Writer& m);
void wait_key(Writer& m);
void wait_click_or_key(Writer& m);

// The shape's extent with the program's "Compute right scale ..." while it is
// measured; it also becomes the writer's current extent (m.pov.extent), which
// the texture blocks and bodies that follow are placed at.
model::ShapeExtent compute_shape_extent(Writer& m, int shape);

}  // namespace pov
