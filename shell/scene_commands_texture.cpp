// The full-screen texture picker (code 28, right): the texture list beside a
// grid of the 256 colours, in the 320 x 200 mode, then the main screen built
// afresh. Texts, rows and the grid's layout are the program's own.
#include <cstdio>

#include "editors/list_modes.h"
#include "model/scene.h"
#include "shell/modeller.h"
#include "shell/scene_commands.h"
#include "ui/choice_file.h"
#include "ui/list_window.h"
#include "ui/pointer_guard.h"
#include "views/main_screen.h"
#include "views/shape_label.h"

namespace shell {
namespace {

// The list at rows 2 to 6 (the end row is exclusive), above the grid.
constexpr int PICKER_FIRST_ROW = 2, PICKER_END_ROW = 7, PICKER_COLUMN = 2, PICKER_COLOUR = 7;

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

void draw_picker_screen(Modeller& m) {
  platform::Vga& vga = m.vga;
  ui::PointerHidden hidden(m.mouse);
  use_colour(vga, 15);
  print_at(vga, 2, 20, "Arrow key to move");
  print_at(vga, 3, 20, "ENTER to select");
  print_at(vga, 4, 20, "ESC to quit");
  use_colour(vga, 7);
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  vga.set_text_position(21, 3);
  vga.out_textf("Shapes {%i} Names {%s}", static_cast<int>(m.scene.active_shape), shape.name);
  vga.rectangle(platform::Fill::Border, 0, 0, 319, 199);
  for (int y : {135, 52, 180}) {
    vga.move_to(0, y);
    vga.line_to(320, y);
  }
  // Sixteen rows of sixteen colours, colour 0 at the top left.
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      int x = 1 + 9 * column, y = 54 + 5 * row;
      vga.set_colour(row * 16 + column);
      vga.rectangle(platform::Fill::Interior, x, y, x + 9, y + 5);
    }
  }
}

}  // namespace

void pick_texture_full_screen(Modeller& m) {
  int count = ui::read_choice_file(m, "vexa.tex");
  m.vga.set_mode(platform::VideoMode::Colour256);
  draw_picker_screen(m);
  const editors::ListModes modes(m);
  int choice = ui::list_window(m, count, PICKER_FIRST_ROW, PICKER_END_ROW, PICKER_COLUMN, PICKER_COLOUR,
                               ui::LIST_TEXTURE_PICTURE, modes.hooks());
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  if (choice == -1) {
    // Escape here takes the texture off, unlike every other list.
    model::set_text(shape.texture_name, "No");
  } else if (choice >= 0 && choice < count) {
    // An empty list still answers entry 0 to Enter; there is nothing to take.
    model::set_text(shape.texture_name, m.choices.text(choice));
    shape.texture_value = m.choices.value(choice, 22);
  }
  m.view.redraw_pending = true;
  views::build_main_screen(m);
  views::update_shape_label(m);
}

}  // namespace shell
