// The main screen, drawn from the current state: the buttons, the toggles,
// the view window, the zoom, the title and group name, the two labels and
// the icon strip.
//
// Faithful: the order of the drawing, the text positions, the zoom with
// "%.1f" here only, and the strip picture drawn last over the buttons under
// it.
#include "views/main_screen.h"

#include <algorithm>
#include <cstring>

#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "views/workspace.h"

namespace views {

namespace {

void copy_label(ui::IconButton& button, const char* text, std::size_t limit) {
  std::size_t n = static_cast<std::size_t>(std::find(text, text + limit, '\0') - text);
  if (n > ui::BUTTON_LABEL_SIZE - 1) n = ui::BUTTON_LABEL_SIZE - 1;
  std::memcpy(button.label, text, n);
  button.label[n] = '\0';
}

}  // namespace

void build_main_screen(Workspace& m) {
  platform::Vga& vga = m.vga;
  model::Scene& scene = m.scene;
  vga.set_mode(platform::VideoMode::Colour16);

  // Slot 1 is the view window's record, so that window is drawn twice, as the
  // program drew it.
  for (int slot = 0; slot < ui::ICON_TABLE_SIZE; ++slot)
    if (m.icons[slot].state != ui::BUTTON_INACTIVE) ui::draw_button(m, m.icons[slot], ui::BUTTON_RAISED);
  ui::draw_button(m, m.icons[ui::SLOT_AUTO_COLOUR], scene.auto_colour != 0 ? ui::BUTTON_PRESSED : ui::BUTTON_RAISED);
  ui::draw_button(m, m.icons[ui::SLOT_AUTO_REDRAW], m.view.auto_redraw ? ui::BUTTON_PRESSED : ui::BUTTON_RAISED);

  m.mouse.show();
  m.mouse.move_to(320, 240);
  m.mouse.set_pointer_shape(platform::POINTER_CROSSHAIR);
  m.icons.view_area_slot = ui::SLOT_SINGLE_WINDOW;

  const model::Group& group = scene.groups[static_cast<std::size_t>(scene.current_group) % model::MAX_GROUPS];
  {
    ui::PointerHidden hidden(m.mouse);
    // Deliberate: one decimal here only; every later zoom display has two.
    vga.set_text_position(3, 3);
    vga.out_textf("%.1f", scene.zoom);
    vga.set_text_position(1, 19);
    vga.out_text("VEXA V1.00");
    // Deliberate: the group name lands on the title's columns (nine blanks
    // from column 10), as the program printed it.
    vga.set_text_position(1, 10);
    vga.out_textf("         %.8s", group.name);
  }

  const model::Shape& shape = scene.shapes[scene.active_shape % model::SHAPE_TABLE_SIZE];
  ui::IconButton& shape_label = m.icons[ui::SLOT_SHAPE_LABEL];
  copy_label(shape_label, shape.name, 8);
  shape_label.colour = shape.colour_index;
  ui::draw_button(m, shape_label, ui::BUTTON_RAISED);
  ui::IconButton& group_label = m.icons[ui::SLOT_GROUP_LABEL];
  copy_label(group_label, group.name, sizeof group.name);
  ui::draw_button(m, group_label, ui::BUTTON_RAISED);

  ui::show_strip_page(m, m.animation_page ? "vexaim04.img" : "vexaim01.img");
}

}  // namespace views
