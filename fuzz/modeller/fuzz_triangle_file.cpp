// Triangle files (catalogue meshes, ".txt", ".pro", ".sha") over arbitrary
// text: every line kind, count and number form ends in the reader's message
// or a clean load, and the store never grows past its capacity.
#include "fuzz/modeller/reader_harness.h"
#include "model/object_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("fuzz.txt", data, size);
  h.run([](shell::Modeller& m) {
    m.scene.triangle_count = 0;
    m.scene.shape_count = 0;
    m.scene.active_shape = 0;
    model::load_object_file(m, m.scene, "fuzz.txt");
  });
  return 0;
}
