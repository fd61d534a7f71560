// The machine the modeller believes it runs on: a VGA screen, a mouse, a BIOS
// keyboard and a millisecond clock, over one Backend.
//
// Every poll of a device goes through Machine::poll, which lets the backend
// deliver input, presents the picture when it changed, and lets the backend
// sleep when nothing changed since the previous poll. So the program's busy
// waits stay busy waits in its logic while the process sleeps. While a
// program the modeller started runs (process.h), the sleep is the backend's
// idle_while_program_runs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/vga.h"

namespace platform {

class Process;

class Clock {
 public:
  explicit Clock(Machine& machine) : machine_(machine) {}
  // Polls: milliseconds since the machine started.
  uint32_t ms();

 private:
  Machine& machine_;
};

class Machine final : public InputSink {
 public:
  explicit Machine(Backend& backend);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Backend& backend() { return backend_; }
  void poll(Poll what);

  // For platform::Process: a program it started runs from watch_program
  // until forget_program. While one runs, idle polls go to the backend's
  // idle_while_program_runs.
  void watch_program(Process& program);
  void forget_program(Process& program);

  // InputSink
  void pointer_moved(int x, int y) override;
  void buttons_changed(unsigned buttons) override;
  void key_pressed(uint16_t bios_code) override;
  int keys_waiting() const override { return keyboard.waiting(); }
  bool program_running() override;

 private:
  Backend& backend_;

 public:
  Vga vga;
  Mouse mouse;
  Keyboard keyboard;
  Clock clock;

 private:
  uint64_t input_generation_ = 0;
  uint64_t seen_input_ = 0;
  uint64_t seen_picture_ = ~0ull;
  uint64_t presented_picture_ = ~0ull;
  std::vector<Process*> programs_;
};

}  // namespace platform
