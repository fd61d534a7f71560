// The exclusive-or line of rubber bands, selection markers and previews:
// drawing the same segments twice gives the screen back.
#pragma once

namespace shell {

struct Modeller;

// Moves the graphics position and the pen to (x, y).
void xor_move_to(Modeller& m, int x, int y);
// Inverts (colour 15) the line from the pen to (x, y): the start pixel once,
// the end pixel twice (left unchanged). The pen ends at (x, y).
void xor_line_to(Modeller& m, int x, int y);

}  // namespace shell
