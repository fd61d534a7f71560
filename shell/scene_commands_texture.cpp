// The full-screen texture picker (code 28, right): the texture list beside a
// grid of the 256 colours and the highlighted texture's preview, in the
// 320 x 200 mode, then the main screen built afresh. Texts, rows and the
// grid's layout are the program's own.
#include "editors/full_screen_picker.h"
#include "model/scene.h"
#include "shell/modeller.h"
#include "shell/scene_commands.h"
#include "ui/choice_file.h"
#include "ui/list_window.h"
#include "ui/pointer_guard.h"

namespace shell {
namespace {

// Sixteen rows of sixteen colours, colour 0 at the top left: the preview's
// colour table as it stands in the DAC.
void draw_palette_grid(Modeller& m) {
  platform::Vga& vga = m.vga;
  ui::PointerHidden hidden(m.mouse);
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
  editors::open_full_screen_picker(m, 3, 4);
  draw_palette_grid(m);
  int choice = editors::run_full_screen_list(m, count, ui::LIST_TEXTURE_PICTURE);
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  if (choice == -1) {
    // Deliberate: Escape here takes the texture off, unlike every other list.
    model::set_text(shape.texture_name, "No");
  } else if (choice >= 0 && choice < count) {
    // An empty list still answers entry 0 to Enter; there is nothing to take.
    model::set_text(shape.texture_name, m.choices.text(choice));
    shape.texture_value = m.choices.value(choice, 22);
  }
  editors::close_full_screen_picker(m);
}

}  // namespace shell
