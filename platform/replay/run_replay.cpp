// The exit status of a replay. A script error is reported in one line that
// names the script and the line, so a failing scenario says where it broke.
#include "platform/replay/run_replay.h"

#include "platform/machine.h"

namespace platform::replay {

int run_replay(const std::string& script_path, const Program& program, std::FILE* errors, std::FILE* console) {
  Script script;
  if (const std::optional<std::string> error = load_script(script_path, script)) {
    std::fprintf(errors, "vexa-replay: %s: %s\n", script_path.c_str(), error->c_str());
    return SCRIPT_ERROR_STATUS;
  }
  ReplayBackend backend(std::move(script), console);
  Machine machine(backend);
  backend.attach(machine);
  int status = 0;
  try {
    status = program(machine, backend);
  } catch (const ScriptError& e) {
    std::fprintf(errors, "vexa-replay: %s: %s\n", script_path.c_str(), e.message.c_str());
    status = SCRIPT_ERROR_STATUS;
  } catch (const SessionEnded& e) {
    status = e.status;
  }
  backend.set_icon_lookup(nullptr);
  if (console != nullptr) std::fflush(console);
  return status;
}

}  // namespace platform::replay
