// The panels' own buttons.
#include "tools/panel_buttons.h"

#include "ui/buttons.h"
#include "ui/screen.h"

namespace tools {

void show_panel_buttons(ui::Screen& m, std::span<const PanelButton> buttons) {
  for (const PanelButton& b : buttons) {
    // Placed first, because the draw call below is given only the icon entry, not the rectangle or
    // label.
    ui::place_button(m.icons[b.slot], b.x1, b.y1, b.x2, b.y2, b.colour, b.slot, ui::BUTTON_ACTIVE, b.label);
    ui::draw_button(m, m.icons[b.slot], ui::BUTTON_RAISED);
  }
}

// Only the state changes and nothing is drawn, so the picture stays until something paints over
// it.
void hide_panel_buttons(ui::Screen& m, std::span<const PanelButton> buttons) {
  for (const PanelButton& b : buttons) m.icons[b.slot].state = ui::BUTTON_INACTIVE;
}

}  // namespace tools
