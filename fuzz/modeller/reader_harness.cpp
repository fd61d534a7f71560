/*
 * Builds one modeller on first use and keeps it for the whole process, so what one input changes
 * in the scene is still there for the next. Files are written by full path, while enter() and
 * leave() bracket a reader's run and keep the old directory as an open descriptor.
 */
#include "fuzz/modeller/reader_harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "model/scene.h"
#include "ui/pictures.h"

namespace fuzzing {

Harness::Harness() {
  // mkdtemp fills in the X characters in place, so this must be a writable array.
  char pattern[] = "/tmp/vexa-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  folder = pattern;
  machine.vga.set_mode(platform::VideoMode::Colour16);
  m = std::make_unique<shell::Modeller>(machine);
  model::claim_triangle_blocks(m->scene, 1);
  model::give_start_values(m->scene);
  m->pictures.picture_buffer.resize(32425);
  backend.end_when_done = true;
}

Harness::~Harness() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void Harness::enter() {
  previous_folder_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (previous_folder_ == -1 || chdir(folder.c_str()) != 0) std::abort();
}

void Harness::leave() {
  if (fchdir(previous_folder_) != 0) std::abort();
  close(previous_folder_);
  previous_folder_ = -1;
}

void Harness::write_file(const char* name, const uint8_t* data, std::size_t size) {
  // Mode "wb" truncates, so no tail of a longer earlier input survives.
  std::FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

Harness& harness() {
  static Harness h;
  return h;
}

}  // namespace fuzzing
