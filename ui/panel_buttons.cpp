// The panels' own buttons.
#include "ui/panel_buttons.h"

#include "ui/buttons.h"
#include "ui/screen.h"

namespace ui {

void show_panel_buttons(Screen& m, std::span<const PanelButton> buttons) {
  for (const PanelButton& b : buttons) {
    place_button(m.icons[b.slot], b.x1, b.y1, b.x2, b.y2, b.colour, b.slot, BUTTON_ACTIVE, b.label);
    draw_button(m, m.icons[b.slot], BUTTON_RAISED);
  }
}

void hide_panel_buttons(Screen& m, std::span<const PanelButton> buttons) {
  for (const PanelButton& b : buttons) m.icons[b.slot].state = BUTTON_INACTIVE;
}

}  // namespace ui
