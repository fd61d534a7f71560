// The whole program: start-up, the main loop and shut-down.
#pragma once

namespace platform {
class Machine;
}

namespace shell {

struct Modeller;

// Runs the modeller on a machine and returns its exit status (1 at every end,
// as it always was).
int run_program(platform::Machine& machine);

// Start-up in its order; false when it ended fatally (its message printed).
bool start_up(Modeller& m);
// (Re)draws the whole main screen from the current state.
void build_main_screen(Modeller& m);
// Back to text mode; the exit status.
int shut_down(Modeller& m);

}  // namespace shell
