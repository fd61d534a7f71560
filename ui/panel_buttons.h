// The panels of the tools: their ground, and the buttons a panel defines
// while it is open: icon records given a place, a colour and a label when the
// panel opens, and made inactive again when it closes. The duplication,
// mirror, alignment and profile panels share them.
#pragma once

#include <span>

namespace ui {

struct Screen;

struct PanelButton {
  int slot, x1, y1, x2, y2, colour;
  const char* label;
};

// The rectangle filled in `fill_colour` and framed in colour 14, which stays
// the current colour, the pointer hidden while it is drawn.
void draw_panel(Screen& m, int x1, int y1, int x2, int y2, int fill_colour);

// Each record gets its place, colour, label and its slot as code, becomes
// active and is drawn raised.
void show_panel_buttons(Screen& m, std::span<const PanelButton> buttons);
void hide_panel_buttons(Screen& m, std::span<const PanelButton> buttons);

}  // namespace ui
