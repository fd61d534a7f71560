// The headless front end: a script instead of a person, and a virtual clock.
//
// Script lines are carried out inside the program's polls, one after the
// other, each once the previous one is complete, so the program sees every
// line as a real device change: a button held across polls and then released,
// a key that waits in the BIOS buffer until it is read. The clock moves 1 ms
// at every idle poll, so a session is deterministic and runs as fast as the
// program can poll. While a program the modeller started runs, the clock
// stands still and the replay sleeps in real time instead, so that program's
// time does not show in the script's. docs/replay.md gives the rules for
// users.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/replay/script.h"

namespace platform {
class Machine;
}

namespace platform::replay {

constexpr int SCRIPT_ERROR_STATUS = 3;
// Polls after which a line stops waiting for a program that does not look at
// the device it changed.
constexpr int PATIENCE_POLLS = 100;

// A script line that cannot be carried out when its turn comes. It ends the
// session with status 3; `message` names the line.
struct ScriptError : SessionEnded {
  explicit ScriptError(std::string message) : SessionEnded(SCRIPT_ERROR_STATUS), message(std::move(message)) {}
  std::string message;
};

struct Point {
  int x, y;
};
// Where to click for `click-code CODE`, or none when no active record has it.
using IconLookup = std::function<std::optional<Point>(int code)>;

class ReplayBackend final : public Backend {
 public:
  // Console text goes to `console` (standard output by default).
  explicit ReplayBackend(Script script, std::FILE* console = stdout);

  // The machine whose screen `shot` writes and whose pointer `click` checks.
  void attach(const Machine& machine) { machine_ = &machine; }
  void set_icon_lookup(IconLookup lookup) { lookup_ = std::move(lookup); }

  void present(const Screen&) override {}
  // Carries the script forward; throws SessionEnded(0) at a mouse or keyboard
  // poll once the script has run out, ScriptError for a line that fails.
  void pump(Poll what, InputSink& sink) override;
  uint32_t now_ms() override { return now_; }
  void idle(Poll) override { ++now_; }
  // Sleeps 1 ms of real time; the virtual clock holds.
  void idle_while_program_runs(Poll) override;
  void console(std::string_view text) override;

  bool ran_out() const { return ran_out_; }

 private:
  enum class StepKind { Move, Press, Release, ReleaseAll, Key, Wait, Shot };
  struct Step {
    StepKind kind;
    int x = 0, y = 0;
    unsigned buttons = 0;
    uint16_t key = 0;
    uint32_t ms = 0;
  };

  void expand(const ScriptLine& line);
  void start(const Step& step, InputSink& sink);
  bool complete(const InputSink& sink) const;
  void take_shot(const ScriptLine& line) const;

  Script script_;
  std::FILE* console_;
  const Machine* machine_ = nullptr;
  IconLookup lookup_;
  uint32_t now_ = 0;
  bool ran_out_ = false;
  unsigned held_ = 0;

  std::size_t next_line_ = 0;
  const ScriptLine* line_ = nullptr;  // the line being carried out
  std::deque<Step> pending_;          // its steps not yet started
  std::optional<Step> step_;          // the step in progress
  // Progress of the step in progress.
  bool done_ = false;  // complete as soon as it started (shot, dropped key)
  int mouse_reads_ = 0, keyboard_polls_ = 0, device_polls_ = 0;
  uint32_t started_ms_ = 0;
};

}  // namespace platform::replay
