// vexa: the modeller in a window. It takes no arguments, as it never did, and
// works in the current directory; an installed vexa started in a folder
// without the data files works in the user's own folder instead
// (platform/work_folder.h).
#include <cstdio>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/work_folder.h"
#include "shell/program.h"

int main(int argc, char**) {
  if (argc > 1) std::fprintf(stderr, "vexa: takes no arguments; ignoring them\n");
  const platform::WorkFolder work = platform::enter_work_folder(platform::beside_program(VEXA_INSTALLED_DATA));
  if (!work.error.empty()) {
    std::fprintf(stderr, "vexa: %s\n", work.error.c_str());
    return 1;
  }
  if (work.copied > 0) std::printf("vexa: working in %s (%d data files copied in)\n", work.folder.c_str(), work.copied);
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
