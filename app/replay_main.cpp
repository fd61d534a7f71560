// vexa-replay SCRIPT: the modeller, headless, in the current directory, driven
// by a script (docs/replay.md). Exits with the program's own status when it
// ends during the script, 0 when the script runs out first, 3 for a script
// error.
#include <cstdio>

#include "app/icon_centre.h"
#include "platform/machine.h"
#include "platform/replay/run_replay.h"
#include "shell/modeller.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vexa-replay SCRIPT\n");
    return platform::replay::SCRIPT_ERROR_STATUS;
  }
  return platform::replay::run_replay(
      argv[1], [](platform::Machine& machine, platform::replay::ReplayBackend& backend) {
        return shell::run_program(machine, [&backend](shell::Modeller& m) {
          backend.set_icon_lookup([&m](int code) { return app::icon_centre(m.icons, code); });
        });
      });
}
