// The extra shape's ".sdf" copy over arbitrary bytes: any line length, NUL
// bytes or line count ends in a copy within its limits or the reader's
// message, and never holds more than the copy's bounds.
#include <cstdlib>

#include "fuzz/modeller/reader_harness.h"
#include "model/scene.h"
#include "pov/pov_text.h"
#include "pov/shape_body.h"
#include "pov/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("fuzz.sdf", data, size);
  h.run([](shell::Modeller& m) {
    model::Scene& scene = m.scene;
    scene.triangle_count = 1;
    model::triangle_at(scene.store, 0).v = {-1, -1, -1, 1, 1, 1, 0, 1, 0};
    scene.shape_count = 1;
    model::Shape& shape = scene.shapes[1];
    shape = model::Shape{};
    model::set_text(shape.name, "fuzz");
    shape.kind = model::SHAPE_EXTRA;
    shape.first_triangle = 0;
    shape.end_triangle = 1;
    shape.scale_x = shape.scale_y = shape.scale_z = 1;
    pov::PovText out;
    pov::ScreenReport report(m, pov::Waits::KEEP);
    pov::Writer writer{m.scene, m.pov, report};
    pov::write_shape_body(writer, out, 1, pov::POV_INLINE, "");
    // 10000 lines of at most 64 KB, and the shape's own lines.
    if (out.size() > 10000u * (64u * 1024u + 1u) + 1024u) std::abort();
  });
  return 0;
}
