// The writer's messages, formatted and handed to its report, and the current
// extent.
#include "pov/writer.h"

#include <cstdarg>

#include "platform/format.h"

namespace pov {

void show_status(Writer& m, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  m.report.show(platform::vformat(format, args));
  va_end(args);
}

void show_status_for(Writer& m, int ms, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  m.report.show(platform::vformat(format, args));
  va_end(args);
  m.report.pause(ms);
}

// Nothing is blanked first, so a shorter text leaves the tail of a longer one: "99" over "100"
// reads "990".
void overwrite_status(Writer& m, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  m.report.overwrite(platform::vformat(format, args));
  va_end(args);
}

void clear_status_line(Writer& m) { m.report.clear(); }
void wait_key(Writer& m) { m.report.wait_key(); }
void wait_click_or_key(Writer& m) { m.report.wait_click_or_key(); }

// Replaces whatever message stood on the status line and leaves the line empty.
model::ShapeExtent compute_shape_extent(Writer& m, int shape) {
  show_status(m, "Compute right scale ...");
  // close_body and write_texture_block read this stored extent, so measuring another shape before
  // they run would place their text at the wrong shape.
  m.pov.extent = model::shape_extent(m.scene, shape);
  clear_status_line(m);
  // Returned by value, so a caller's copy survives the next measurement.
  return m.pov.extent;
}

}  // namespace pov
