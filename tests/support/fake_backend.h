// A headless backend for tests: a virtual clock and a script of input.
//
//   tests::FakeMachine t;                 // a FakeBackend and a Machine on it
//   t.backend.move(100, 50).press().release().key(platform::KEY_ENTER);
//   run_the_command(t.machine);
//   EXPECT_EQ(t.backend.presents, ...);
//
// The clock starts at 0 and advances 1 ms at every idle poll (and by wait()
// steps), so a delay_ms(500) costs 500 polls and no real time. While a
// program the modeller started runs (platform/process.h), an idle poll
// sleeps 1 ms of real time instead and the clock holds, as in the replay.
//
// Steps are applied one at a time, in order, at the machine's polls:
// - a mouse step (move, press, release) at the next poll of the mouse, so the
//   program reads the new state right after it; the next step waits for a
//   later poll;
// - a key step when no key is waiting, that is once the keys typed before it
//   have been read;
// - a wait step (wait(ms)) advances the clock at any poll;
// - after_program() at a poll when no program the modeller started runs.
// No step is applied while a key typed before it is still waiting.
//
// When the script has run out and end_when_done is set, the next poll of the
// mouse or keyboard ends the session (SessionEnded(0)): that is how a test
// runs a command up to the point where it waits for the user. Whatever the
// script, a program that polls more than poll_limit times is stopped with
// SessionEnded(2), so that a test never hangs.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/machine.h"

namespace tests {

class FakeBackend : public platform::Backend {
 public:
  // Script steps; each returns *this so that steps chain.
  FakeBackend& move(int x, int y);
  FakeBackend& press(unsigned buttons = 1);  // buttons held from now: bit 0 left, bit 1 right
  FakeBackend& release();
  FakeBackend& key(uint16_t bios_code);
  FakeBackend& type(std::string_view text);  // printable ASCII keys, Enter for '\n'
  FakeBackend& wait(uint32_t ms);
  // The steps after it wait until no program the modeller started runs.
  FakeBackend& after_program();
  bool script_done() const { return steps_.empty(); }

  // platform::Backend
  void present(const platform::Screen& screen) override;
  void pump(platform::Poll what, platform::InputSink& sink) override;
  uint32_t now_ms() override { return now; }
  void idle(platform::Poll what) override { ++now; }
  // As the replay: a program the modeller started takes real time, none of the clock's.
  void idle_while_program_runs(platform::Poll what) override;
  void console(std::string_view text) override { console_text += text; }
  void bell() override { ++bells; }
  void pointer_warped(int x, int y) override { ++warps; }
  int mouse_buttons() override { return mouse_button_count; }

  // What the test sets and looks at.
  uint32_t now = 0;
  bool end_when_done = false;
  uint64_t poll_limit = 50'000'000;
  int mouse_button_count = 2;
  uint64_t polls = 0;
  int presents = 0;
  uint32_t last_present_ms = 0;
  int bells = 0;
  int warps = 0;
  std::string console_text;
  // With record_status set, every status line a presented picture shows
  // (row 28 from column 15, trailing blanks removed), each change once: the
  // messages a command showed for a pause or while it waited.
  bool record_status = false;
  std::vector<std::string> status_seen;

 private:
  enum class StepKind { Move, Buttons, Key, Wait, AfterProgram };
  struct Step {
    StepKind kind;
    int x = 0, y = 0;
    unsigned value = 0;
  };
  std::deque<Step> steps_;
};

// A backend and a machine on it, for tests that need nothing else.
struct FakeMachine {
  FakeBackend backend;
  platform::Machine machine{backend};
};

}  // namespace tests
