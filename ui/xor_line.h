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

// Every pixel of the rectangle (inclusive corners) shown inverted, as an
// image of it put back with NOT; doing it twice gives the screen back. The
// drawing colour is kept.
void invert_rectangle(Screen& m, int x1, int y1, int x2, int y2);

}  // namespace ui
