// The machine: one poll for every device read.
//
// A poll lets the backend deliver input, keeps the mouse within the current
// video mode, presents the picture when it changed, and lets the backend sleep
// when neither input nor picture changed since the previous poll, so that the
// program's busy waits cost no CPU.
#include "platform/machine.h"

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
  if (input_generation_ == seen_input_ && picture == seen_picture_) backend_.idle(what);
  seen_input_ = input_generation_;
  seen_picture_ = picture;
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
