// The BIOS keyboard as the program read it: a small buffer of key strokes, a
// test for a waiting key, and a read without echo that gives an extended key
// as 0 followed by its scan code.
#pragma once

#include <cstdint>
#include <deque>

namespace platform {

class Machine;

// BIOS codes of the keys the program reads (scan code << 8 | ASCII).
enum BiosKey : uint16_t {
  KEY_ENTER = 0x1C0D,
  KEY_ESCAPE = 0x011B,
  KEY_BACKSPACE = 0x0E08,
  KEY_TAB = 0x0F09,
  KEY_F1 = 0x3B00,  // F2..F10 follow at 0x3C00..0x4400
  KEY_HOME = 0x4700,
  KEY_UP = 0x4800,
  KEY_PGUP = 0x4900,
  KEY_LEFT = 0x4B00,
  KEY_RIGHT = 0x4D00,
  KEY_END = 0x4F00,
  KEY_DOWN = 0x5000,
  KEY_PGDN = 0x5100,
  KEY_INSERT = 0x5200,
  KEY_DELETE = 0x5300,
  KEY_ALT_X = 0x2D00,
};

class Keyboard {
 public:
  // The BIOS buffer held 15 strokes; further keys were dropped with a beep.
  static constexpr std::size_t BUFFER_SIZE = 15;

  explicit Keyboard(Machine& machine) : machine_(machine) {}

  // Polls: true when a key (or the second byte of an extended key) waits.
  bool key_waiting();
  // Polls until a key is there and returns it: the ASCII code, or 0 for an
  // extended key, whose scan code the next call returns.
  int read_key();

  // For the machine: no polling.
  void device_key(uint16_t bios_code);
  int waiting() const { return static_cast<int>(buffer_.size()) + (pending_scan_ >= 0 ? 1 : 0); }

 private:
  Machine& machine_;
  std::deque<uint16_t> buffer_;
  int pending_scan_ = -1;
};

}  // namespace platform
