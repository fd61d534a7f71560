// The status line (row 28, column 15, 66 characters), its messages, and the
// busy-wait pause.
//
// Faithful: the texts and positions are the program's own, and the pause
// reads the millisecond clock until it has moved on by n.
#include "ui/status_line.h"

#include <cstdarg>
#include <cstdint>

#include "platform/format.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"

namespace ui {

namespace {

void show_status_v(Screen& m, const char* format, std::va_list args) {
  clear_status_line(m);
  const std::string text = platform::vformat(format, args);
  PointerHidden hidden(m.mouse);
  m.vga.out_text(text);
}

}  // namespace

void clear_status_line(Screen& m) {
  PointerHidden hidden(m.mouse);
  m.vga.set_text_position(STATUS_ROW, STATUS_COLUMN);
  m.vga.out_text(std::string(STATUS_WIDTH, ' '));
  m.vga.set_text_position(STATUS_ROW, STATUS_COLUMN);
}

void show_status(Screen& m, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  show_status_v(m, format, args);
  va_end(args);
}

void show_status_for(Screen& m, int ms, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  show_status_v(m, format, args);
  va_end(args);
  delay_ms(m, ms);
}

void print_at(Screen& m, int row, int column, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = platform::vformat(format, args);
  va_end(args);
  PointerHidden hidden(m.mouse);
  m.vga.set_text_position(row, column);
  m.vga.out_text(text);
}

void show_not_available(Screen& m, int code) {
  // The other refusals of the main screen stay on the line for 500 ms; so does this one.
  show_status_for(m, 500, "Object %i no available at this time", code);
}

void delay_ms(Screen& m, int ms) {
  // The elapsed time is taken modulo 2^32, so a pause neither ends early nor
  // hangs when the clock wraps.
  if (ms <= 0) return;
  const uint32_t start = m.clock.ms();
  while (m.clock.ms() - start < static_cast<uint32_t>(ms)) {
  }
}

}  // namespace ui
