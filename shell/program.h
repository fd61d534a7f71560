// The whole program: start-up, the main loop and shut-down.
#pragma once

#include <functional>

namespace platform {
class Machine;
}

namespace shell {

struct Modeller;

// Runs the modeller on a machine and returns its exit status (1 at every end,
// as it always was).
int run_program(platform::Machine& machine);
// The same, calling `on_start` once the Modeller exists and before start-up,
// so that a front end can look into it while the program runs (the replay
// finds icon records for `click-code`). The reference is valid until
// run_program returns.
int run_program(platform::Machine& machine, const std::function<void(Modeller&)>& on_start);

// Start-up in its order; false when it ended fatally (its message printed).
bool start_up(Modeller& m);
// Back to text mode; the exit status.
int shut_down(Modeller& m);

}  // namespace shell
