// The panels' own buttons.
#include "ui/panel_buttons.h"

#include "ui/buttons.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"

namespace ui {

void draw_panel(Screen& m, int x1, int y1, int x2, int y2, int fill_colour) {
  PointerHidden hidden(m.mouse);
  m.vga.set_colour(fill_colour);
  m.vga.rectangle(platform::Fill::Interior, x1, y1, x2, y2);
  m.vga.set_colour(14);
  m.vga.rectangle(platform::Fill::Border, x1, y1, x2, y2);
}

void show_panel_buttons(Screen& m, std::span<const PanelButton> buttons) {
  for (const PanelButton& b : buttons) {
    // The slot is both the index into the icon table and the button's code; the record is filled
    // in before draw_button is handed it.
    place_button(m.icons[b.slot], b.x1, b.y1, b.x2, b.y2, b.colour, b.slot, BUTTON_ACTIVE, b.label);
    draw_button(m, m.icons[b.slot], BUTTON_RAISED);
  }
}

void hide_panel_buttons(Screen& m, std::span<const PanelButton> buttons) {
  // Only the state changes here: the buttons' pixels stay on the screen until something else is
  // drawn over them.
  for (const PanelButton& b : buttons) m.icons[b.slot].state = BUTTON_INACTIVE;
}

}  // namespace ui
