// The list window's loop and the keys of the plain list.
//
// Faithful: ">" left of the first row; the selected entry on the top row in
// the highlight colour (text colour XOR 15), the following entries in the
// text colour with "%-18s"; the digit keys of the numeric pad act like the
// arrows they carry, and a key's value acts alike whether it came as an
// ASCII character or as an extended key's scan code ("H" is Up). Guarded: a
// count beyond the choice list is held to its 300 entries, and an entry's
// text is never read past its 34 bytes.
#include "ui/list_window.h"

#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {

namespace {

void draw_rows(Screen& m, const ListWindowState& state) {
  platform::Vga& vga = m.vga;
  for (int row = state.first_row; row < state.end_row; ++row) {
    const int entry = state.selection + (row - state.first_row);
    vga.set_text_colour(row == state.first_row ? (state.colour ^ 15) : state.colour);
    vga.set_text_position(row, state.column);
    if (entry < state.count)
      vga.out_textf("%-18.33s", m.choices.text(entry));
    else
      // Deliberate: only twelve blanks, so the tail of a longer name that
      // scrolled away may stay visible, as the program showed it.
      vga.out_text("            ");
  }
}

// The keys every mode shares; true when the window ends with `result`.
bool plain_key(ListWindowState& state, int key, int& result) {
  const int page = state.end_row - state.first_row;
  switch (key) {
    case 72:
    case 56:
      state.selection -= 1;
      break;  // Up, "H", "8"
    case 80:
    case 50:
      state.selection += 1;
      break;  // Down, "P", "2"
    case 73:
    case 57:
      state.selection -= page;
      break;  // PgUp, "I", "9"
    case 81:
    case 51:
      state.selection += page;
      break;  // PgDn, "Q", "3"
    case 71:
    case 55:
      state.selection = 0;
      break;  // Home, "G", "7"
    case 79:
    case 49:
      state.selection = state.count - 1;
      break;  // End, "O", "1"
    case LIST_KEY_ENTER:
      result = state.selection;
      return true;
    case LIST_KEY_ESCAPE:
      result = -1;
      return true;
    default:
      break;
  }
  return false;
}

// The hooks of a mode; a mode beyond the table has none, as the plain list.
const ListModeHooks& hooks_of(ListModes modes, int mode) {
  static const ListModeHooks PLAIN{};
  if (mode < 0 || static_cast<std::size_t>(mode) >= modes.size()) return PLAIN;
  return modes[static_cast<std::size_t>(mode)];
}

}  // namespace

int list_window(Screen& m, int count, int first_row, int end_row, int column, int colour, int mode, ListModes modes) {
  ListWindowState state;
  state.count = count < CHOICE_LIST_CAPACITY ? count : CHOICE_LIST_CAPACITY;
  state.first_row = first_row;
  state.end_row = end_row;
  state.column = column;
  state.colour = colour;
  state.mode = mode;

  platform::Vga& vga = m.vga;
  // The rows change the text colour; the caller's comes back at the end, so
  // the messages that follow a choice are not printed in the list's colours.
  const int caller_text_colour = vga.text_colour();
  m.mouse.hide();
  vga.set_text_position(first_row, column - 1);
  vga.out_text(">");

  int result = -1;
  for (;;) {
    if (state.count > CHOICE_LIST_CAPACITY) state.count = CHOICE_LIST_CAPACITY;
    if (state.selection > state.count - 1) state.selection = state.count - 1;
    if (state.selection < 0) state.selection = 0;
    draw_rows(m, state);

    const ListModeHooks& hooks = hooks_of(modes, state.mode);
    if (hooks.show) hooks.show(state);
    if (hooks.prompt != nullptr) show_status(m, "%s", hooks.prompt);

    int key = m.keyboard.read_key();
    if (key == 0) key = m.keyboard.read_key();

    if (hooks.key) {
      const ListKey handled = hooks.key(state, key, result);
      if (handled == ListKey::Return) break;
      if (handled == ListKey::Handled) continue;
    }
    if (plain_key(state, key, result)) break;
  }
  vga.set_text_colour(caller_text_colour);
  m.mouse.show();
  return result;
}

}  // namespace ui
