// The writer's messages on the screen's status line.
#include "pov/report.h"

#include "ui/screen.h"
#include "ui/status_line.h"

namespace pov {

void ScreenReport::clear() { ui::clear_status_line(m_); }

void ScreenReport::show(const std::string& text) { ui::show_status(m_, "%s", text.c_str()); }

void ScreenReport::overwrite(const std::string& text) {
  // As the program printed its running count: no blanking, the pointer left
  // as it is.
  m_.vga.set_text_position(ui::STATUS_ROW, ui::STATUS_COLUMN);
  m_.vga.out_text(text);
}

void ScreenReport::pause(int ms) { ui::delay_ms(m_, ms); }

void ScreenReport::wait_key() {
  if (waits_ == Waits::KEEP) ui::wait_key(m_);
}

void ScreenReport::wait_click_or_key() {
  if (waits_ == Waits::KEEP) ui::wait_click_or_key(m_);
}

}  // namespace pov
