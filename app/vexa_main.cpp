// vexa: the modeller in a window. It takes no arguments, as it never did, and
// works in the current directory.
#include <cstdio>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main(int argc, char**) {
  if (argc > 1) std::fprintf(stderr, "vexa: takes no arguments; ignoring them\n");
  try {
    platform::sdl::SdlBackend backend;
    platform::Machine machine(backend);
    return shell::run_program(machine);
  } catch (const platform::SessionEnded& e) {
    return e.status;
  } catch (const platform::sdl::WindowError& e) {
    std::fprintf(stderr, "vexa: %s\n", e.what());
    return 1;
  }
}
