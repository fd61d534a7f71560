// The BIOS keyboard: its 15-stroke buffer and the C library's reads on it.
//
// Faithful: a stroke typed while the buffer is full is dropped with a beep,
// as the BIOS did; an extended key (ASCII 0, or 0xE0 from the grey keys) is
// read as 0 and then its scan code.
#include "platform/keyboard.h"

#include "platform/machine.h"

namespace platform {

bool Keyboard::key_waiting() {
  machine_.poll(Poll::Keyboard);
  return waiting() > 0;
}

int Keyboard::read_key() {
  while (!key_waiting()) {
  }
  if (pending_scan_ >= 0) {
    const int scan = pending_scan_;
    pending_scan_ = -1;
    return scan;
  }
  const uint16_t code = buffer_.front();
  buffer_.pop_front();
  const int ascii = code & 0xFF, scan = code >> 8;
  if (ascii == 0 || (ascii == 0xE0 && scan != 0)) {
    pending_scan_ = scan;
    return 0;
  }
  return ascii;
}

void Keyboard::device_key(uint16_t bios_code) {
  // Deliberate: keys typed ahead of a busy program are lost beyond 15, with
  // the beep the BIOS gave, rather than queued without end.
  if (buffer_.size() >= BUFFER_SIZE) {
    machine_.backend().bell();
    return;
  }
  buffer_.push_back(bios_code);
}

}  // namespace platform
