// The modal services: the yes/no box, the acknowledge button, the waits for
// a click or a key, and the questions of the status line answered by a key.
//
// Faithful: the box's layout, its refusal when it would leave the screen, the
// order of its loop (the mouse first, then a waiting key becomes the stored
// key, so a key held before the box answers on the second turn) and its pause
// of 500 ms after the answer. Guarded: a key that is read only to be dropped
// is read whole, so an extended key leaves no scan code behind for the next
// reader to take as a command.
#include <cstdarg>
#include <cstdio>

#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {

namespace {

constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int LEFT_BUTTON = 1;

void read_whole_key(Screen& m) {
  if (m.keyboard.read_key() == 0) m.keyboard.read_key();
}

bool left_click_on(const IconButton& button, int x, int y, int buttons) {
  return buttons == LEFT_BUTTON && hit_button(button, x, y) != -1;
}

}  // namespace

int confirm_box(Screen& m, const char* message, int x, int y, int panel_colour, int button_colour) {
  // Asked before the save-under, so a refused box leaves picture_buffer (a
  // caller's own save-under) as it was.
  if (x + 100 > 640 || y + 80 > 480) return -1;
  save_screen_rectangle(m, x, y, x + 100, y + 80);

  IconButton& panel = m.icons[SLOT_DIALOG_PANEL];
  place_button(panel, x, y, x + 100, y + 80, panel_colour, -1, BUTTON_AREA, nullptr);
  draw_button(m, panel, BUTTON_RAISED);
  {
    PointerHidden hidden(m.mouse);
    m.vga.move_to(x + 10, y + 20);
    m.vga.out_gtext(message);
  }
  IconButton& yes = m.icons[SLOT_YES];
  place_button(yes, x + 10, y + 50, x + 40, y + 75, button_colour, SLOT_YES, BUTTON_ACTIVE, "Yes");
  draw_button(m, yes, BUTTON_RAISED);
  IconButton& no = m.icons[SLOT_NO];
  place_button(no, x + 60, y + 50, x + 90, y + 75, button_colour, SLOT_NO, BUTTON_ACTIVE, "No");
  draw_button(m, no, BUTTON_RAISED);

  int stored_key = 0;
  int answer = 0;
  while (answer == 0) {
    int mx = 0, my = 0, buttons = 0;
    m.mouse.read(mx, my, buttons);
    if (left_click_on(yes, mx, my, buttons) || stored_key == KEY_ENTER)
      answer = 1;
    else if (left_click_on(no, mx, my, buttons) || stored_key == KEY_ESCAPE)
      answer = 2;
    // Deliberate: the key is stored only after the mouse was looked at, so a
    // key already waiting answers on the second turn.
    if (m.keyboard.key_waiting()) stored_key = m.keyboard.read_key();
  }

  panel.state = yes.state = no.state = BUTTON_INACTIVE;
  restore_screen_rectangle(m, x, y);
  delay_ms(m, 500);
  return answer;
}

void wait_acknowledge(Screen& m) {
  IconButton& button = m.icons[SLOT_ACKNOWLEDGE];
  button.state = BUTTON_ACTIVE;
  draw_button(m, button, BUTTON_RAISED);
  for (;;) {
    int x = 0, y = 0, buttons = 0;
    m.mouse.read(x, y, buttons);
    if (left_click_on(button, x, y, buttons)) break;
    if (m.keyboard.key_waiting()) {
      read_whole_key(m);
      break;
    }
  }
  button.state = BUTTON_INACTIVE;
}

void wait_click_or_key(Screen& m) {
  int x = 0, y = 0, buttons = 0;
  do {
    m.mouse.read(x, y, buttons);
  } while (buttons != 0);
  for (;;) {
    m.mouse.read(x, y, buttons);
    if (buttons != 0) return;
    if (m.keyboard.key_waiting()) {
      read_whole_key(m);
      return;
    }
  }
}

void wait_key(Screen& m) { read_whole_key(m); }

bool ask_yes(Screen& m, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  show_status(m, "%s", text);
  const int key = m.keyboard.read_key();
  // An extended key is read whole and answers no.
  if (key == 0) m.keyboard.read_key();
  return key == 'Y' || key == 'y';
}

}  // namespace ui
