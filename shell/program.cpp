// One run of the modeller: start-up, the session on the main screen, and
// shut-down, ending with status 1 at every end as the program always did.
#include "shell/program.h"

#include <memory>

#include "shell/main_loop.h"
#include "shell/modeller.h"

namespace shell {

namespace {

// The session is the main loop, until the user confirms "Exit to VEXA ?".
void run_session(Modeller& m) { run_main_loop(m); }

}  // namespace

int run_program(platform::Machine& machine) { return run_program(machine, {}); }

int run_program(platform::Machine& machine, const std::function<void(Modeller&)>& on_start) {
  // The modeller is large (the shape table, the choice list, the buffers), so
  // it lives on the heap.
  auto m = std::make_unique<Modeller>(machine);
  if (on_start) on_start(*m);
  if (!start_up(*m)) return 1;
  run_session(*m);
  return shut_down(*m);
}

int shut_down(Modeller& m) {
  m.vga.set_mode(platform::VideoMode::Text);
  m.pictures.picture_buffer.clear();
  m.pictures.picture_buffer.shrink_to_fit();
  m.scene.store.blocks.clear();
  m.scene.store.blocks.shrink_to_fit();
  return 1;
}

}  // namespace shell
