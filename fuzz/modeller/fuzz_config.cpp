// "vexa.cfg" over arbitrary bytes: six paths or the defaults, never a path
// longer than its field.
#include "fuzz/modeller/reader_harness.h"
#include "shell/paths_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("vexa.cfg", data, size);
  h.run([](shell::Modeller& m) { shell::read_config(m, m.paths); });
  return 0;
}
