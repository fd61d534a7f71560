// ".img" pictures over arbitrary bytes: any header, size or truncation is
// refused or put within the screen and the picture buffer.
#include "fuzz/modeller/reader_harness.h"
#include "ui/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("fuzz.img", data, size);
  h.run([&](shell::Modeller& m) {
    int x = size > 0 ? data[0] * 3 - 100 : 64;
    ui::load_picture(m, "fuzz.img", x, 451, size > 1 ? data[1] & 1 : 0);
  });
  return 0;
}
