// The machine: one poll for every device read.
//
// A poll lets the backend deliver input, keeps the mouse within the current
// video mode, presents the picture when it changed, and lets the backend sleep
// when neither input nor picture changed since the previous poll, so that the
// program's busy waits cost no CPU.
#include "platform/machine.h"

#include <algorithm>

#include "platform/process.h"
#include "platform/screen.h"

namespace platform {

Machine::Machine(Backend& backend) : backend_(backend), vga(backend), mouse(*this), keyboard(*this), clock(*this) {}

void Machine::poll(Poll what) {
  mouse.set_limits(vga.width(), vga.height());
  backend_.pump(what, *this);
  // Both generations only grow, so their sum changes whenever either does.
  const uint64_t picture = vga.generation() + mouse.generation();
  if (picture != presented_picture_) {
    backend_.present(Screen(vga, mouse));
    presented_picture_ = picture;
  }
  if (input_generation_ == seen_input_ && picture == seen_picture_) {
    if (program_running())
      backend_.idle_while_program_runs(what);
    else
      backend_.idle(what);
  }
  seen_input_ = input_generation_;
  seen_picture_ = picture;
}

void Machine::watch_program(Process& program) {
  if (std::find(programs_.begin(), programs_.end(), &program) == programs_.end()) programs_.push_back(&program);
}

void Machine::forget_program(Process& program) { std::erase(programs_, &program); }

bool Machine::program_running() {
  // A program found ended forgets itself, which takes it off the list: the
  // entries below it keep their places.
  for (std::size_t i = programs_.size(); i-- > 0;)
    if (i < programs_.size() && programs_[i]->running()) return true;
  return false;
}

void Machine::pointer_moved(int x, int y) {
  mouse.device_moved(x, y);
  ++input_generation_;
}

void Machine::buttons_changed(unsigned buttons) {
  mouse.device_buttons(buttons);
  ++input_generation_;
}

void Machine::key_pressed(uint16_t bios_code) {
  keyboard.device_key(bios_code);
  ++input_generation_;
}

uint32_t Clock::ms() {
  machine_.poll(Poll::Clock);
  return machine_.backend().now_ms();
}

}  // namespace platform
