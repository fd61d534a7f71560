// The generator's panel: the values of both generations, typed into their
// fields, the name of the shape to be made, and the choice that closes it.
#pragma once

#include "profiles/sweep.h"

namespace views {
struct Workspace;
}

namespace profiles {

enum class PanelChoice { EXTRUDE, SWEEP, QUIT };

// Draws the panel over the view, with its buttons 77 to 89 active and the
// values' start values, and runs it until "Poly ok", "Rota ok" or "Quit".
// "Rota ok" answers only with at least 2 dots and a step above 0. The panel
// leaves its buttons active and the screen under it in picture_buffer.
PanelChoice run_panel(views::Workspace& m, PanelValues& values, int dot_count);

// Buttons 77 to 89 back to inactive.
void close_panel_buttons(views::Workspace& m);

// The panel's rectangle, saved and restored around it.
constexpr int PANEL_X1 = 67, PANEL_Y1 = 304, PANEL_X2 = 397, PANEL_Y2 = 416;

}  // namespace profiles
