// The exclusive-or line of rubber bands, selection markers and previews:
// drawing the same segments twice gives the screen back.
#pragma once

namespace ui {

struct Screen;

// Where the next exclusive-or line starts.
struct XorPen {
  int x = 0, y = 0;
};

// Moves the graphics position and the pen to (x, y).
void xor_move_to(Screen& m, int x, int y);
// Inverts (colour 15) the line from the pen to (x, y): the start pixel once,
// the end pixel twice (left unchanged). The pen ends at (x, y).
void xor_line_to(Screen& m, int x, int y);

}  // namespace ui
