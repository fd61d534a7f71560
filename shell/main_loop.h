// The main loop: one reading of the keyboard and the mouse per pass, then the
// command of every active button under the pointer, in slot order.
#pragma once

#include <cstdint>

namespace shell {

struct Modeller;

// The stored key is one byte, blank when none.
constexpr uint8_t NO_KEY = ' ';

// The loop's own variables; they live as long as the loop.
struct LoopState {
  int x = 0, y = 0, b = 0;                 // this pass
  int prev_x = 0, prev_y = 0, prev_b = 0;  // the pass before
  uint8_t stored_key = NO_KEY;
  bool quit = false;
  int pointer_shape = 2;  // the cross-hair, as start-up leaves it
};

// Runs until the user confirms "Exit to VEXA ?".
void run_main_loop(Modeller& m);

// The pieces of the loop, for the loop itself and for tests that drive it one
// pass at a time.
void main_loop_prologue(Modeller& m);
void run_main_loop_pass(Modeller& m, LoopState& loop);
// The command of the record in `slot`, whose code is `code`.
void dispatch(Modeller& m, LoopState& loop, int slot, int code);
// The two command tables (command_tables.h), each in its order.
void dispatch_left_or_both(Modeller& m, LoopState& loop, int code);
void dispatch_left_or_right(Modeller& m, LoopState& loop, int code);

}  // namespace shell
