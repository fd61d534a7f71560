// Faithful: the texts, the panels and their DAC entries (254 the present
// colour, 255 the preview), the list's place and the main screen built
// afresh after Enter and Escape alike. Only the render colour changes: the
// wireframe colour, alpha and the texture stay. Guarded: Enter on an empty
// list answers entry 0, which holds no colour, so nothing is taken.
#include "editors/colour_editor.h"

#include "editors/colour_preview.h"
#include "editors/full_screen_picker.h"
#include "ui/choice_file.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace editors {
namespace {

constexpr int PRESENT_ENTRY = 254, PREVIEW_ENTRY = 255;

void fill(views::Workspace& m, int colour, int x1, int y1, int x2, int y2) {
  ui::PointerHidden hidden(m.mouse);
  m.vga.set_colour(colour);
  m.vga.rectangle(platform::Fill::Interior, x1, y1, x2, y2);
}

}  // namespace

void pick_colour_full_screen(views::Workspace& m) {
  ui::clear_status_line(m);
  const int count = ui::read_choice_file(m, "vexa.col");
  open_full_screen_picker(m, 4, 5);
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  fill(m, PRESENT_ENTRY, 160, 53, 318, 134);
  show_colour_in_dac(m, PRESENT_ENTRY, shape.colour_red, shape.colour_green, shape.colour_blue);
  fill(m, PREVIEW_ENTRY, 1, 53, 159, 134);

  const int choice = run_full_screen_list(m, count, ui::LIST_COLOUR);
  if (choice >= 0 && choice < count) {
    shape.colour_red = m.choices.value(choice, 22);
    shape.colour_green = m.choices.value(choice, 26);
    shape.colour_blue = m.choices.value(choice, 30);
  }
  close_full_screen_picker(m);
}

}  // namespace editors
