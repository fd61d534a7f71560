// vexa-replay's whole run, apart from the program it runs: read the script,
// build the headless machine, run the program on it and turn the way the
// session ended into the exit status.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "platform/replay/replay_backend.h"

namespace platform::replay {

// Runs `program` (which returns its exit status) with the script at
// `script_path`. Returns the program's status when it ends during the script,
// 0 when the script runs out first, 3 for a script error, whose message goes
// to `errors`.
using Program = std::function<int(Machine& machine, ReplayBackend& backend)>;
int run_replay(const std::string& script_path, const Program& program, std::FILE* errors = stderr,
               std::FILE* console = stdout);

}  // namespace platform::replay
