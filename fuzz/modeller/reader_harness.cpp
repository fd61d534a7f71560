#include "fuzz/modeller/reader_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "model/scene.h"
#include "ui/pictures.h"

namespace fuzzing {

Harness::Harness() {
  char pattern[] = "/tmp/vexa-fuzz-XXXXXX";
  folder = mkdtemp(pattern);
  if (chdir(folder.c_str()) != 0) std::abort();
  machine.vga.set_mode(platform::VideoMode::Colour16);
  m = std::make_unique<shell::Modeller>(machine);
  model::claim_triangle_blocks(m->scene, 1);
  model::give_start_values(m->scene);
  m->pictures.picture_buffer.resize(32425);
  backend.end_when_done = true;
}

void Harness::write_file(const char* name, const uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

Harness& harness() {
  static Harness h;
  return h;
}

}  // namespace fuzzing
