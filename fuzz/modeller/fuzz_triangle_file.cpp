// Triangle files (catalogue meshes, ".txt", ".pro", ".sha") over arbitrary
// text: every line kind, count and number form ends in the reader's message
// or a clean load, the store never grows past its capacity, and nothing that
// is not finite enters it. Each input is loaded into an empty store and into
// one a few lines short of its 1200 triangles, so the capacity is reached.
#include <cmath>
#include <cstdlib>

#include "fuzz/modeller/reader_harness.h"
#include "model/object_file.h"

namespace {

constexpr unsigned ROOM_LEFT = 64;

void load_from(shell::Modeller& m, unsigned first) {
  m.scene.triangle_count = static_cast<uint16_t>(first);
  m.scene.shape_count = 0;
  m.scene.active_shape = 0;
  m.scene.fastdraw_enabled = 1;
  const bool loaded = model::load_object_file(m, m.scene, "fuzz.txt");
  if (m.scene.triangle_count > m.scene.triangle_capacity()) std::abort();
  if (!loaded) return;
  for (unsigned t = first; t < m.scene.triangle_count; ++t)
    for (float v : model::triangle_at(m.scene.store, t).v)
      if (!std::isfinite(v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("fuzz.txt", data, size);
  h.run([](shell::Modeller& m) { load_from(m, 0); });
  h.run([](shell::Modeller& m) { load_from(m, m.scene.triangle_capacity() - ROOM_LEFT); });
  return 0;
}
