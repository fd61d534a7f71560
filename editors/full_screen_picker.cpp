// The full-screen pickers' common screen. Texts, rows, colours and lines are
// the program's own.
#include "editors/full_screen_picker.h"

#include "editors/list_modes.h"
#include "ui/list_window.h"
#include "ui/pointer_guard.h"
#include "views/main_screen.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace editors {
namespace {

// The list at rows 2 to 6 (the end row is exclusive), above the panels.
constexpr int LIST_FIRST_ROW = 2, LIST_END_ROW = 7, LIST_COLUMN = 2, LIST_COLOUR = 7;

void print_at(platform::Vga& vga, int row, int column, const char* text) {
  vga.set_text_position(row, column);
  vga.out_text(text);
}

// Text and lines take the drawing colour; the text grid has a colour of its
// own, so both are set.
void use_colour(platform::Vga& vga, int colour) {
  vga.set_colour(colour);
  vga.set_text_colour(colour);
}

}  // namespace

void open_full_screen_picker(views::Workspace& m, int select_row, int quit_row) {
  platform::Vga& vga = m.vga;
  vga.set_mode(platform::VideoMode::Colour256);
  ui::PointerHidden hidden(m.mouse);
  use_colour(vga, 15);
  print_at(vga, 2, 20, "Arrow key to move");
  print_at(vga, select_row, 20, "ENTER to select");
  print_at(vga, quit_row, 20, "ESC to quit");
  use_colour(vga, 7);
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  vga.set_text_position(21, 3);
  vga.out_textf("Shapes {%i} Names {%s}", static_cast<int>(m.scene.active_shape), shape.name);
  vga.rectangle(platform::Fill::Border, 0, 0, 319, 199);
  for (int y : {135, 52, 180}) {
    vga.move_to(0, y);
    vga.line_to(320, y);
  }
}

int run_full_screen_list(views::Workspace& m, int count, int mode) {
  const ListModes modes(m);
  return ui::list_window(m, count, LIST_FIRST_ROW, LIST_END_ROW, LIST_COLUMN, LIST_COLOUR, mode, modes.hooks());
}

void close_full_screen_picker(views::Workspace& m) {
  m.view.redraw_pending = true;
  views::build_main_screen(m);
  views::update_shape_label(m);
}

}  // namespace editors
